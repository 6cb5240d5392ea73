#pragma once

#include "platform/widgets/Tag.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class ComboBox;
class NumericEdit;
} // namespace platform

// The controls the precision sheets build alike. Every control named here is translated by its
// name (Tag -1).
namespace presnost::prvky {

template<typename T> T *Prvek(QWidget *Rodic, const char *Nazev)
{
    auto *prvek = new T(Rodic);
    prvek->setObjectName(QLatin1String(Nazev));
    platform::setTag(prvek, -1);
    return prvek;
}

QLabel *Popisek(QWidget *Rodic, const char *Nazev, const char *Text);
// A numeric field: an input takes sizes 0 to 99999 and shows the focus colour; a result field
// (any value) is read-only in the read-only colour.
platform::NumericEdit *Cislo(QWidget *Rodic, const char *Nazev, bool Vysledek);
// The unit button "mm" of an input field, which converts the field's value.
QToolButton *Jednotka(QWidget *Rodic, const char *Nazev, platform::NumericEdit *Pole);
// A result button.
QPushButton *Tlacitko(QWidget *Rodic, const char *Nazev, const char *Titulek);
// A selector with the items Polozky, the first chosen.
platform::ComboBox *Vyber(QWidget *Rodic, const char *Nazev, const QStringList &Polozky);

} // namespace presnost::prvky
