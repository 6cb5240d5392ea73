#pragma once

#include <QLocale>
#include <QString>

namespace platform {
class TabSheet;
}

// The program's windows as its start makes them (every step of Spusteni, in order), with the main
// window shown and active, for tests that work in the whole program as a user does.
namespace oknaprogramu {

// Creates the windows in Jazyk (the locale made the default, and the fields write and read
// numbers in it, as on a desktop of that language) and shows the main window; false when it did
// not become the active window.
bool Spustit(const QLocale &Jazyk = QLocale(QLocale::Czech, QLocale::Czechia));
// Runs the calculation action Akce as the menu does; its sheet, shown, or nullptr.
platform::TabSheet *Otevrit(const QString &Akce);
// Destroys the windows; the tests' Czech locale again.
void Zavrit();

} // namespace oknaprogramu
