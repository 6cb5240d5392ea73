#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Windows that the program sizes itself fit the screen they open on.
namespace platform {

// `frame` (a window with its frame) made to fit `available`: no wider and no taller than it,
// then moved the least distance that puts it inside.
QRect fitInside(const QRect &frame, const QRect &available);

// Gives the top-level `window` the client size `size`, or less so that it fits the available
// area of its screen with its frame (a title bar until the window has been framed), and moves
// a visible window inside that area. A window not yet shown keeps
// its place: a dialog is placed over its parent when shown, inside the screen. `fixed` makes
// the size the only one the window can have.
void fitToScreen(QWidget &window, const QSize &size, bool fixed = false);

} // namespace platform
