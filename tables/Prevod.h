#pragma once

#include "frame/StrankaSestavy.h"
#include "platform/report/ReportItems.h"

#include <QList>

// Page logic of the conversion sub-pages that preview, print or export what they show: number
// systems, numerals and inch fractions, angle display and coordinates. The sub-pages' handlers
// compute and fill their controls; each page object only holds the valid-result flag the
// shell's preview, print and export commands test, and fills the report or the export from
// the sheet.
class QString;

namespace platform {
class ListView;
}

namespace Prevod {

class TPrevody : public TStrankaSestavy
{
};

// Writes Seznam under the heading Nadpis into the table of the thread-deviation layout of the
// report form: its column captions, then its rows, as fixed-width lines (a two-column list leaves
// the middle column blank), whose texts a spreadsheet holds as Typy says of the list's columns.
// An empty list writes nothing.
void TabulkaSestavy(
    const QString &Nadpis, const platform::ListView *Seznam, const QList<report::CellType> &Typy);

// Number systems (D04): the report on the thread-deviation layout and the export of the table.
class TCiselneSoustavy : public TPrevody
{
public:
    void Nahled() const;
    void ExportDat() const;
};

// Roman numerals and inch fractions (D05): report and export of the active tab's list.
class TCislice : public TPrevody
{
public:
    void Nahled() const;
    void ExportDat() const;
};

// Angle display (D06): the standard report with the angle's picture.
class TZobrazeniUhlu : public TPrevody
{
public:
    void Nahled() const;
};

// Cartesian and polar coordinates (D07): the coordinates layout with its two diagrams.
class TSouradnice : public TPrevody
{
public:
    void Nahled() const;
};

// The page objects, created in this order before any window and freed in the same order.
extern TCiselneSoustavy StrankaCiselneSoustavy;
extern TCislice StrankaCislice;
extern TZobrazeniUhlu StrankaZobrazeniUhlu;
extern TSouradnice StrankaSouradnice;

} // namespace Prevod
