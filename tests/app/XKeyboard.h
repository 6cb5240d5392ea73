#pragma once

#include <QList>
#include <QPoint>
#include <Qt>

class QWidget;

// A person's keys on a real X display, sent through the X server's test extension as a keyboard
// would send them, so that the window manager sees them first (its own shortcuts such as Alt+F4)
// and the focused window gets the rest. The program must run on the xcb platform.
namespace xkeyboard {

// Whether the X server's keyboard focus is on one of these windows.
bool hasFocus(const QList<QWidget *> &windows);

// Presses and releases Alt+F4.
void pressAltF4();

// Presses and releases a key (a letter, a digit, F1 to F12, Delete, Insert, Home, End, Left,
// Right, Backspace, Return, Escape, Tab, the minus) with the modifiers (Ctrl, Shift, Alt) held.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace xkeyboard

// A person's mouse on the same display, through the same extension: the pointer moves to a point
// of the screen (global coordinates) and the button or the wheel acts there.
namespace xmouse {

void click(const QPoint &global);
// Turns the wheel by Notches (positive: down, towards the end of a page).
void wheel(const QPoint &global, int notches);

} // namespace xmouse
