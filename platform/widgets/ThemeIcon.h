#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// The icon of the desktop theme named name, looked up in the theme's folders only when it is
// first drawn or asked about: the main window holds some hundred such icons, most of them in
// menus and lists that are not open at start.
QIcon themeIcon(const QString &name);

} // namespace platform
