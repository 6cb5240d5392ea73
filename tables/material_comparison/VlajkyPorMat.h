#pragma once

#include <QIcon>

namespace platform {
class ImageList;
}

// The national flags of the material comparison's standards (the data module's ilPorMatVlajky):
// 0 Czech Republic, 1 European Union, 2 Germany, 3 France, 4 Italy, 5 Sweden, 6 Poland,
// 7 Austria, 8 United Kingdom, 9 Russia, 10 USA, 11 China, 12 Japan.
namespace VlajkyPorMat {

inline constexpr int Pocet = 13;

// Flag Index; an empty icon outside 0 to 12.
QIcon Vlajka(int Index);
// Fills an empty list with the thirteen flags; a list that has pictures is left alone.
void Naplnit(platform::ImageList *Seznam);

} // namespace VlajkyPorMat
