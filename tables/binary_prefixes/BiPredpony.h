#pragma once

namespace platform {
class ListView;
}

// The binary prefixes as the binary-prefix library gives them.
namespace BiPredpony {

class TBinarniPredpony
{
public:
    // Empties Seznam and fills it: the factor, then name, symbol, value, origin and the decimal
    // prefix it was derived from, texts as delivered (not translated).
    void NaplnSeznam(platform::ListView *Seznam) const;
};

extern TBinarniPredpony BinarniPredpony;

} // namespace BiPredpony
