#pragma once

#include <QIcon>

namespace platform {
class ImageList;
}

// The 16 x 16 pictures of the paper series, in the order of the series list.
namespace ObrazkyFormatu {

constexpr int Pocet = 10;

QIcon Obrazek(int Index); // an empty icon out of range
// Fills an empty image list with the ten pictures; a filled one stays as it is.
void Naplnit(platform::ImageList *Seznam);

} // namespace ObrazkyFormatu
