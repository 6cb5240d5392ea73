/*
 * Feeds keys, clicks and wheel turns to the X server through its XTEST extension, over the
 * connection Qt already holds. The server then delivers them by focus or pointer position, as it
 * does for a real device, so the window manager gets its share too. A key passes from Qt key to
 * key symbol to key code before it is sent. Without an X11 connection the input functions do
 * nothing and hasFocus answers false.
 */
#include "tests/app/XKeyboard.h"

#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>

namespace xkeyboard {

namespace {

constexpr xcb_keysym_t XK_Alt_L = 0xffe9;
constexpr xcb_keysym_t XK_Control_L = 0xffe3;
constexpr xcb_keysym_t XK_Shift_L = 0xffe1;

// The application's own connection to the X server.
xcb_connection_t *display()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Replies of xcb are allocated with malloc and belong to the caller, hence free as the deleter.
template<typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The key code of a key symbol in the server's keyboard map; 0 when no key has it.
xcb_keycode_t keyCode(xcb_connection_t *x, xcb_keysym_t symbol)
{
    const xcb_setup_t *setup = xcb_get_setup(x);
    // Both ends of the range count: codes 8 to 255 make 248 keys.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Reply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            x, xcb_get_keyboard_mapping(x, setup->min_keycode, quint8(count)), nullptr),
        &std::free);
    if (!mapping)
        return 0;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    // The map is one flat table with perKey symbols for each code. With a lowest code of 8 and 7
    // symbols a key, a match at 409 gives 8 + 409 / 7 = 66.
    for (int i = 0; i < count * perKey; ++i) {
        if (symbols[i] == symbol)
            return xcb_keycode_t(setup->min_keycode + i / perKey);
    }
    return 0;
}

void fakeKey(xcb_connection_t *x, quint8 type, xcb_keycode_t code)
{
    // XTEST takes the time field as a delay; XCB_CURRENT_TIME is 0, so the server does not wait.
    xcb_test_fake_input(x, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

// The key symbol of a Qt key; 0 for a key not listed.
xcb_keysym_t keySymbol(Qt::Key key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return xcb_keysym_t(0x61 + (key - Qt::Key_A)); // the lower-case letters
    // Qt's digit keys and the X symbols share the ASCII values, so no shift is needed.
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return xcb_keysym_t(key);
    // The function keys run without gaps in both sets: F4 gives 0xffbe + 3 = 0xffc1.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return xcb_keysym_t(0xffbe + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Delete:
        return 0xffff;
    case Qt::Key_Insert:
        return 0xff63;
    case Qt::Key_Home:
        return 0xff50;
    case Qt::Key_End:
        return 0xff57;
    case Qt::Key_Left:
        return 0xff51;
    case Qt::Key_Right:
        return 0xff53;
    case Qt::Key_Backspace:
        return 0xff08;
    case Qt::Key_Return:
        return 0xff0d;
    case Qt::Key_Escape:
        return 0xff1b;
    case Qt::Key_Tab:
        return 0xff09;
    case Qt::Key_Minus:
        return 0x2d;
    default:
        return 0;
    }
}

} // namespace

bool hasFocus(const QList<QWidget *> &windows)
{
    xcb_connection_t *x = display();
    if (!x)
        return false;
    const Reply<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr), &std::free);
    if (!focus)
        return false;
    for (const QWidget *window : windows) {
        // internalWinId gives 0 for a widget without a native window, where winId would create
        // one.
        if (window && window->internalWinId() == focus->focus)
            return true;
    }
    return false;
}

void pressAltF4()
{
    pressKey(Qt::Key_F4, Qt::AltModifier);
}

void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    xcb_connection_t *x = display();
    if (!x)
        return;
    QList<xcb_keycode_t> held;
    for (const auto &[modifier, symbol] : { std::pair { Qt::ControlModifier, XK_Control_L },
             { Qt::ShiftModifier, XK_Shift_L }, { Qt::AltModifier, XK_Alt_L } }) {
        if (modifiers & modifier)
            held << keyCode(x, symbol);
    }
    const xcb_keycode_t code = keyCode(x, keySymbol(key));
    // Modifiers go down before the key and up after it, in reverse order, so the key's press and
    // release both fall while they are held. One left down would alter all later input.
    for (const xcb_keycode_t m : std::as_const(held))
        fakeKey(x, XCB_KEY_PRESS, m);
    fakeKey(x, XCB_KEY_PRESS, code);
    fakeKey(x, XCB_KEY_RELEASE, code);
    for (auto m = held.crbegin(); m != held.crend(); ++m)
        fakeKey(x, XCB_KEY_RELEASE, *m);
    xcb_flush(x);
}

} // namespace xkeyboard

namespace xmouse {

namespace {

void moveTo(xcb_connection_t *x, const QPoint &global)
{
    // The false asks for absolute coordinates, counted from the root window of the first screen.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    xcb_test_fake_input(
        x, XCB_MOTION_NOTIFY, false, XCB_CURRENT_TIME, root, qint16(global.x()), qint16(global.y()), 0);
}

void pressButton(xcb_connection_t *x, xcb_button_t button)
{
    xcb_test_fake_input(x, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(x, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

} // namespace

void click(const QPoint &global)
{
    xcb_connection_t *x = xkeyboard::display();
    if (!x)
        return;
    // A button event carries no position of its own and acts where the pointer stands, so the move
    // goes first.
    moveTo(x, global);
    pressButton(x, XCB_BUTTON_INDEX_1);
    xcb_flush(x);
}

void wheel(const QPoint &global, int notches)
{
    xcb_connection_t *x = xkeyboard::display();
    if (!x)
        return;
    // Positive notches turn down: 3 sends button 5 three times, -2 sends button 4 twice, and 0
    // only moves the pointer.
    moveTo(x, global);
    // X gives the wheel as the buttons 4 (up) and 5 (down).
    for (int i = 0; i < std::abs(notches); ++i)
        pressButton(x, notches > 0 ? XCB_BUTTON_INDEX_5 : XCB_BUTTON_INDEX_4);
    xcb_flush(x);
}

} // namespace xmouse
