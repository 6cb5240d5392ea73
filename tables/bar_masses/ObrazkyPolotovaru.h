#pragma once

#include <QIcon>

namespace platform {
class ImageList;
}

// The pictures of the semi-product kinds (the data module's ilHmotnostiMaterialu): 0 round,
// 1 square, 2 flat, 3 hexagonal and 4 triangular bar.
namespace ObrazkyPolotovaru {

inline constexpr int Pocet = 5;

// Fills an empty list with the five pictures; a list that has pictures is left alone.
void Naplnit(platform::ImageList *Seznam);
// Picture Index of Seznam; an empty icon without a list or outside its pictures.
QIcon Obrazek(const platform::ImageList *Seznam, int Index);

} // namespace ObrazkyPolotovaru
