#pragma once

#include <QList>

class QWidget;

// A person's keys on a real X display, sent through the X server's test extension as a keyboard
// would send them, so that the window manager sees them first (its own shortcuts such as Alt+F4)
// and the focused window gets the rest. The program must run on the xcb platform.
namespace xkeyboard {

// Whether the X server's keyboard focus is on one of these windows.
bool hasFocus(const QList<QWidget *> &windows);

// Presses and releases Alt+F4.
void pressAltF4();

} // namespace xkeyboard
