#pragma once

namespace platform {
class ComboBox;
class ImageList;
class ListView;
} // namespace platform

// The technical-drawing symbols: seven groups, each a list of symbol keys from the drawing-symbol
// library, named in section "Polozky" of the language file and drawn by the group's image list.
namespace TechSymboly {

// The group; its ordinal is the index in the group list and the library's group index.
enum class TSkupiny { Profily, Svary, TolTvarPol, ValLoziska, Potrubi, KinemSchem, HydPneuSchem };

constexpr int PocetSkupin = 7;

class TTechSymboly
{
public:
    // Empties Seznam and fills it with the names of the seven groups, in the library's order.
    void NaplnSkupinySymbolu(platform::ComboBox *Seznam) const;
    // Empties Seznam and fills it with the symbols of Skupina: row i is the name of key i with
    // picture i of the group's image list.
    void NaplnSeznam(platform::ListView *Seznam, TSkupiny Skupina) const;
};

extern TTechSymboly TechSymboly;

// The image list of the data module whose pictures go with the rows of Skupina; nullptr before the
// module exists.
platform::ImageList *ObrazkySkupiny(TSkupiny Skupina);

// Fills the seven empty image lists of the data module with the symbols' pictures, picture i of
// a group drawing its key i + 1; lists already filled stay as they are.
void NaplnitObrazky();

} // namespace TechSymboly
