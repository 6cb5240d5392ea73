#pragma once

#include "platform/report/ReportItems.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;

namespace platform {
class NumericEdit;
class RadioGroup;
class SpinEdit;
} // namespace platform

// Report text built line by line in TiskovaSestava: RTF documents of a head, parameter lines,
// table lines and a foot (code page 1250, Czech), and plain fixed-width table lines for the
// report memos. Widths are minimum widths in characters: a longer text is never cut.
class TTisk
{
public:
    QStringList TiskovaSestava;

    // RTF head; first empties the list. Reads the main window's caption and the caption of
    // the active sub-page of its active area.
    void TiskZahlavi();
    // "\pard\f1%-35s%15s %-1s \par" when Vysledek is not empty.
    void TiskParametru(const QString &Popis, const QString &Vysledek, const QString &Jednotka);
    // "\pard\f1%-35s  %17s %13s \par" when Vysledek is not empty.
    void TiskParametruT(const QString &Popis, const QString &Vysledek, const QString &Jednotka);
    // The field's shown text when its value is above 0, it is enabled and it counts as
    // computed (or TiskVypocitane is off).
    void TiskParametru(const QString &Popis, const platform::NumericEdit &Vysledek, const QString &Jednotka);
    // As above, also for a value of 0.
    void TiskParametruZ(const QString &Popis, const platform::NumericEdit &Vysledek, const QString &Jednotka);
    // As TiskParametru without the enabled test.
    void TiskParametruK(const QString &Popis, const platform::NumericEdit &Vysledek, const QString &Jednotka);
    void TiskParametru(const QString &Popis, const platform::SpinEdit &Vysledek, const QString &Jednotka);
    // The combo box's text when it is not empty and the box is enabled.
    void TiskParametru(const QString &Popis, const QComboBox &Vysledek, const QString &Jednotka);
    // The chosen item's text when an item is chosen.
    void TiskParametru(const QString &Popis, const platform::RadioGroup &Vysledek, const QString &Jednotka);
    // "\pard\f1%6s  %-1s %11s   %-1s %11s \par"
    void TiskTabulky(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3,
        const QString &Sloupec4, const QString &Sloupec5);
    // "\pard\f1%-35s  %17s %13s \par"
    void TiskTabulky(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3);
    // Three empty paragraphs, the centred data note ("rsINFODATA", or "rsINFODATABEZVYPOCTU"
    // when TiskVypocitane is off) and the closing brace.
    void TiskZapati();

    // Plain lines: "%6s  %-1s %11s   %-1s %11s" (hole number and two coordinates with axes),
    // "%-35s  %17s %13s", "%-45s  %17s %13s" (L) and "%-60s" (one column).
    void TiskTabulkyTxt(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3,
        const QString &Sloupec4, const QString &Sloupec5);
    void TiskTabulkyTxt(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3);
    void TiskTabulkyTxtL(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3);
    void TiskTabulkyTxt(const QString &Sloupec);

    // A table into a report memo: TiskovaSestava is emptied and takes one line per row, made by
    // the plain builder of the row's number of texts (five: TiskTabulkyTxt, three:
    // TiskTabulkyTxtL, one: TiskTabulkyTxt); the memo takes those lines and, for a spreadsheet,
    // each text in a cell of its own over its column, of the type its column has in Typy
    // (text where Typy has none).
    void TabulkaTxt(report::Memo &Memo, const QList<QStringList> &Radky, const QList<report::CellType> &Typy);

    // The list as an RTF stream: lines ended by CR LF, in windows-1250.
    QByteArray RtfDokument() const;
    // Text for an RTF line: "\", "{" and "}" escaped, characters outside windows-1250 as
    // Unicode escapes ("\u946?").
    static QString RtfText(const QString &Text);
    // Whether a field is printed as computed: its font colour (Obarvovat 0) or background
    // (Obarvovat 1) is not the not-used colour HodnotyNepocitane; any other Obarvovat: always.
    static bool Spocitano(const QColor &Pismo, const QColor &Pozadi);

private:
    void ParametrRtf(const QString &Popis, const QString &Vysledek, const QString &Jednotka);
    void RadekRtf(const QString &Vzor, const QStringList &Texty);
};

extern TTisk TiskRTF;
