#pragma once

namespace platform {
class ImageList;
}

// The pictures of the material groups (the data module's ilRezneMaterialy): 0 steel (P),
// 1 stainless steel (M), 2 cast iron (K), 3 non-ferrous metals (N), 4 superalloys and titanium
// (S), 5 hardened materials (H), 6 unalloyed and 7 alloyed steel.
namespace ObrazkyMaterialu {

inline constexpr int Pocet = 8;

// Fills an empty list with the eight pictures; a list that has pictures is left alone.
void Naplnit(platform::ImageList *Seznam);

} // namespace ObrazkyMaterialu
