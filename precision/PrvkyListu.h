#pragma once

#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace platform {
class NumericEdit;
}

// The controls of the precision sheets, each named and tagged for translation by name (-1).
namespace presnost::prvky {

QLabel *Popisek(QWidget *Rodic, const char *Nazev, const char *Text);
// A numeric field of millimetres: an input (0 to 99999, the focus colour) or a read-only result
// (any sign, the read-only colour).
platform::NumericEdit *Cislo(QWidget *Rodic, const char *Nazev, bool Vysledek);
// The unit button "mm" of input Pole.
QToolButton *Jednotka(QWidget *Rodic, const char *Nazev, platform::NumericEdit *Pole);
QPushButton *Tlacitko(QWidget *Rodic, const char *Nazev, const char *Titulek);
// A selector with the items Polozky, the first chosen.
QComboBox *Vyber(QWidget *Rodic, const char *Nazev, const QStringList &Polozky);

} // namespace presnost::prvky
