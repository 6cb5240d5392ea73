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
constexpr xcb_keysym_t XK_F4 = 0xffc1;

// The application's own connection to the X server.
xcb_connection_t *display()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

template<typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The key code of a key symbol in the server's keyboard map; 0 when no key has it.
xcb_keycode_t keyCode(xcb_connection_t *x, xcb_keysym_t symbol)
{
    const xcb_setup_t *setup = xcb_get_setup(x);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const Reply<xcb_get_keyboard_mapping_reply_t> mapping(
        xcb_get_keyboard_mapping_reply(
            x, xcb_get_keyboard_mapping(x, setup->min_keycode, quint8(count)), nullptr),
        &std::free);
    if (!mapping)
        return 0;
    const xcb_keysym_t *symbols = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int perKey = mapping->keysyms_per_keycode;
    for (int i = 0; i < count * perKey; ++i) {
        if (symbols[i] == symbol)
            return xcb_keycode_t(setup->min_keycode + i / perKey);
    }
    return 0;
}

void fakeKey(xcb_connection_t *x, quint8 type, xcb_keycode_t code)
{
    xcb_test_fake_input(x, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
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
        if (window && window->internalWinId() == focus->focus)
            return true;
    }
    return false;
}

void pressAltF4()
{
    xcb_connection_t *x = display();
    if (!x)
        return;
    const xcb_keycode_t alt = keyCode(x, XK_Alt_L);
    const xcb_keycode_t f4 = keyCode(x, XK_F4);
    fakeKey(x, XCB_KEY_PRESS, alt);
    fakeKey(x, XCB_KEY_PRESS, f4);
    fakeKey(x, XCB_KEY_RELEASE, f4);
    fakeKey(x, XCB_KEY_RELEASE, alt);
    xcb_flush(x);
}

} // namespace xkeyboard
