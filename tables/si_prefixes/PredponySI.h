#pragma once

namespace platform {
class ListView;
}

// The SI prefixes as the SI tables library gives them.
namespace PredponySI {

class TPredponyJednotek
{
public:
    // Empties Seznam and fills it: the factor, then name, symbol and value of each prefix.
    void NaplnSeznam(platform::ListView *Seznam) const;
};

extern TPredponyJednotek PredponyJednotek;

} // namespace PredponySI
