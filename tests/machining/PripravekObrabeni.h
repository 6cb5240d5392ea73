#pragma once

#include <QString>

#include <memory>

class QWidget;
class TFormHlavni;
class TListRezneRychlosti;

namespace platform {
class NumericEdit;
}

// What the machining tests share: a start like the program's (settings, the language texts of
// pelvant.xml, the data module, the report form and the machining dialogs) and the real main
// window with its cutting-speed sheet.
namespace pripravek {

// Initial settings, no registry file, the language document, the windows created at start-up.
void Start();
// The text of a key, as the program looks it up.
QString Text(const QString &Sekce, const QString &Klic);

// A main window (shown, so the sheets are on screen) with the cutting-speed page opened.
std::unique_ptr<TFormHlavni> Okno();
TListRezneRychlosti *List(TFormHlavni &Okno);

// Writes a value into a field as typing does: the change handler runs.
void Zadat(QWidget *Pole, double Hodnota);

} // namespace pripravek
