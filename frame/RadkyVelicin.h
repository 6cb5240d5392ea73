#pragma once

#include "frame/HlavniRozhrani.h"

#include <QList>
#include <QString>

#include <optional>

class QGridLayout;
class QLabel;
class QToolButton;
class QWidget;

namespace platform {
class NumericEdit;
class ResultButton;
class SpinEdit;
} // namespace platform

// Whether 0 is a value of a row's quantity (a diameter turned to the centre, no safety distance:
// see varianty::PovolitNulu) or, as for most quantities, only a number above it is.
enum class TNula : bool { Ne, JeHodnota };

// Most of a calculation sheet is rows of a result button, a field and a unit. A sheet lists its
// rows as a table (one TPopisRadku per row, as the sheet's layout reads) and builds them
// with VytvoritRadky, which also binds them to the main window's shared handlers.
struct TPopisRadku
{
    // Result button "bb..." (Tag -1: caption and hint from the language file), or the caption
    // label "lbl..." (Tag -1) of a quantity that is only an input on its sub-page.
    const char *Tlacitko;
    const char *Titulek; // its design caption
    const char *Pole; // field: "jvce..." numeric edit, "jvse..." spin edit for counts
    const char *JednotkaNazev; // "sb..." unit button, "lbl..." unit label, nullptr: no unit
    const char *Jednotka; // the unit's caption ("mm", "m/min", "1/min")
    std::optional<TJednotkaPole> Konverze = std::nullopt; // a unit button's conversion
    TNula Nula = TNula::Ne; // whether the field gives an input at 0
};

// The controls of one built row; a row has a result button or a caption label, not both.
struct TRadekVeliciny
{
    platform::ResultButton *Tlacitko = nullptr;
    QLabel *Popisek = nullptr;
    QWidget *Pole = nullptr;
    QToolButton *JednotkaTlacitko = nullptr;
    QLabel *JednotkaPopisek = nullptr;

    platform::NumericEdit *Cislo() const;
    platform::SpinEdit *Spin() const;
    // The caption of the unit button or label; "" without a unit.
    QString Jednotka() const;
    // The unit control, whichever it is.
    QWidget *JednotkaPrvek() const;
    // The caption of the row: its result button's or its label's text; "" for an empty row.
    QString Titulek() const;
    // Enables or disables the whole row: caption, field and unit.
    void Povolit(bool Povolit) const;
};

// Builds the rows into columns 0 (button or caption label), 1 (field) and 2 (unit) of Mrizka
// from row PrvniRadek on, as children of Rodic. Numeric fields get 15 decimal places and the
// mask ",0.###" (the main window applies the options later); spin edits count from 0 with digit
// grouping; a field whose quantity's 0 is a value is declared so. Every control gets help
// context Kontext; fields get the focus colouring, buttons the hint hiding on leave, unit
// buttons their conversion.
QList<TRadekVeliciny> VytvoritRadky(
    QWidget *Rodic, QGridLayout *Mrizka, int PrvniRadek, const QList<TPopisRadku> &Radky, int Kontext);
