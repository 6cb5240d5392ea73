#pragma once

namespace platform {
class ListView;
}

// The SI units and the units used with them, as the SI tables library gives them.
namespace SIJednotky {

class TJednotkySI
{
public:
    // The group whose rows NaplnSeznam appends (1 to 5); 0 until one is set.
    unsigned char Skupina = 0;

    // Appends to Seznam, without emptying it, the rows of group Skupina in the library's order:
    // quantity and unit name from section "Polozky", symbol, relation and group. A group field
    // that is no whole number raises platform::ConversionError.
    void NaplnSeznam(platform::ListView *Seznam) const;
};

extern TJednotkySI JednotkySI;

} // namespace SIJednotky
