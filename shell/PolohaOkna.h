#pragma once

#include <QList>
#include <QRect>

#include <optional>

// Where the main window opens from its saved geometry, so that a damaged or outdated setting
// (a monitor that is gone, a position of two billion pixels) never puts it out of reach: the
// saved rectangle when it lies at least partly on one of the screens' available areas, a size
// larger than that screen's area clamped to it (and moved onto it along that axis); nothing
// (the designed size and position stay) when it is on no screen or its size is not positive.
std::optional<QRect> PolohaNaObrazovce(
    int Vlevo, int Nahore, int Sirka, int Vyska, const QList<QRect> &Obrazovky);
