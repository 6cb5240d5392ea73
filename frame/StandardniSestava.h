#pragma once

#include "platform/report/ReportItems.h"

#include <QList>
#include <QString>

#include <optional>

class PictureBox;
class QAbstractButton;
class QLabel;
class QWidget;

namespace platform {
class RadioGroup;
}

// The steps every page's Nahled shares when it fills the standard layout of the report form
// (ReportForm->rlrptStandard): the title, rows of text, value and unit, the footer, and the
// preview or print. Nothing happens while there is no report form.
namespace sestava {

// Empties the content and sets the title: the module's caption, " (", the sub-page's caption
// and " )"; the module's caption alone when there is no sub-page.
void Zacit(const QString &Modul, const QString &Podlist = QString());

// Row N (from 1): the text, the value in the font style of control Prvek (a computed value
// prints bold, a not-used one struck out; plain without a control) and the unit. A spreadsheet
// keeps the value as a number where it reads as one, unless Prvek is a choice (JeVolba): then
// as text.
void Radek(int N, const QString &Text, const QWidget *Prvek, const QString &Hodnota, const QString &Jednotka);
// Row N of a field: its caption (the result button's or the caption label's text), the field's
// displayed text in the field's font style and the unit.
void Radek(int N, const QString &Titulek, const QWidget *Pole, const QString &Jednotka);
void Radek(int N, const QAbstractButton *Tlacitko, const QWidget *Pole, const QString &Jednotka);
void Radek(int N, const QLabel *Popisek, const QWidget *Pole, const QString &Jednotka = QString());
// Row N of a radio group: its caption and the chosen item, no unit.
void Radek(int N, const platform::RadioGroup *Volba);

// Where the value label of a table row takes its font style from.
enum class TStylHodnoty {
    Pole, // the whole font style of the control Zdroj (the row's own field or another)
    Zadny, // plain
    Ponechany, // not set: what the previous report left on the label
};

// Whether the text of control Prvek is a chosen item (of a combo box that takes no typing, of a
// radio group): a designation, which a spreadsheet keeps as text. A combo box that takes typing
// holds a value, such as a pitch.
bool JeVolba(const QWidget *Prvek);

// One row of a report's row table, its texts as the page shows them at that moment. A
// spreadsheet keeps the value as a number where it reads as one, as text where Zdroj is a choice
// (JeVolba) or the page says so (JakoText).
struct TRadekSestavy
{
    TRadekSestavy(int N, const QString &Text, const QString &Hodnota, TStylHodnoty Styl = TStylHodnoty::Zadny,
        const QWidget *Zdroj = nullptr, const QString &Jednotka = QString())
        : N(N)
        , Text(Text)
        , Hodnota(Hodnota)
        , Styl(Styl)
        , Zdroj(Zdroj)
        , Jednotka(Jednotka)
        , Typ(JeVolba(Zdroj) ? report::CellType::Text : report::CellType::Number)
    { }
    // The row of a field as it shows it, in the field's font style.
    static TRadekSestavy ZPole(
        int N, const QString &Text, const QWidget *Pole, const QString &Jednotka = QString());
    // The row only when Splneno holds; otherwise it stays empty from the clearing.
    TRadekSestavy &Kdyz(bool Splneno)
    {
        Podminka = Splneno;
        return *this;
    }
    // The value label's alignment, set before its caption (the clearing restores the design's).
    TRadekSestavy &Zarovnat(Qt::Alignment Jak)
    {
        Zarovnani = Jak;
        return *this;
    }
    // The sign that prints before the value ("±") and what prints after it (a fit " H7"), which
    // a spreadsheet keeps in cells of their own beside the value's.
    TRadekSestavy &SeZnamenkem(const QString &Jake)
    {
        Znamenko = Jake;
        return *this;
    }
    TRadekSestavy &SPriponou(const QString &Jaka)
    {
        Pripona = Jaka;
        return *this;
    }
    // The unit column shows a value with its unit after the sign Znamenko (a meaning such as
    // "120°" or "± 0,025 mm"), written as Hodnota writes it.
    TRadekSestavy &HodnotaVJednotce(const QString &Znamenko = QString())
    {
        JednotkaJeHodnota = true;
        ZnamenkoJednotky = Znamenko;
        return *this;
    }
    // The value is a designation, a code or a chosen item: a spreadsheet keeps it as text.
    TRadekSestavy &JakoText()
    {
        Typ = report::CellType::Text;
        return *this;
    }

    int N;
    QString Text;
    QString Hodnota;
    TStylHodnoty Styl;
    const QWidget *Zdroj;
    QString Jednotka;
    QString Znamenko;
    QString Pripona;
    bool JednotkaJeHodnota = false;
    QString ZnamenkoJednotky;
    report::CellType Typ;
    bool Podminka = true;
    std::optional<Qt::Alignment> Zarovnani;
};

// A value shown with its unit in one text ("0,025 mm", "120°"), after the sign Znamenko, as the
// caption of Popisek: the start of the text that reads as a number in the program's number format
// is the value, which a spreadsheet keeps as a number, with the sign and the rest of the text in
// cells beside it. A text that does not start with a number is written as it is, after the sign.
void Hodnota(report::Label &Popisek, const QString &Znamenko, const QString &Text);

// Writes the rows in order: text, value style, value, unit.
void Radky(const QList<TRadekSestavy> &Radky);

// The report's main picture becomes a copy of what the page's picture shows (its drawing, or
// the canvas with the message of a picture that could not be loaded).
void Obrazek(const PictureBox &Obrazek);

// The footer text ("Obecne" / "rsINFODATA"), then the preview when convar::NahledSestavy is on,
// the print otherwise.
void Dokoncit();

// The text a field shows when it does not have the focus (a list's chosen item).
QString TextPole(const QWidget *Pole);

} // namespace sestava
