#pragma once

#include "platform/export/ExportDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace platform {
class ListView;
}

// How the precision result lists are written to export files: one row per list of the page
// with its line patterns, XML element names and HTML cell widths, and the content model built
// from a list's texts. The writers themselves are the export family's.
namespace presnost {

struct TFormatSeznamu
{
    // The list view's object name ("lvZakladniUchylky").
    QString Seznam;
    // Pattern of the header and of each row in the text file and in the Word document.
    QString RadekTxt;
    QString RadekDocx;
    // XML element of each column, in column order.
    QStringList Prvky;
    // HTML cell widths of the header and of the item rows (empty: the header's).
    QList<int> SirkyHlavicky;
    QList<int> SirkyPolozek;
    // The Word document of this list is typed on a landscape page.
    bool NaSirku = false;
    // XML root of a page with two inner sheets ("Uchylky_vykovku"); empty: the list tree
    // " <polozky>" with the "typ" title.
    QString KorenXml;
    // Spaces before the XML "typ" element.
    int OdsazeniTypu = 0;
    // Columns of designations (a grade, a class) that a spreadsheet keeps as texts, digits or not.
    QList<qsizetype> SloupceTextu;
};

// The nine exported lists, in the order of the pages.
const QList<TFormatSeznamu> &FormatySeznamu();
// The format of the named list; nullptr for a list without export.
const TFormatSeznamu *FormatSeznamu(const QString &Seznam);

// The export content of a list: title Nadpis, or "Nadpis (Podlist)" on a page with inner
// sheets; no value rows and no table title, the table as the list shows it.
platform::exports::Document ObsahSeznamu(const TFormatSeznamu &Format, const QString &Nadpis,
    const QString &Podlist, const platform::exports::Table &Tabulka);

// The texts of a list view: its column captions and, per row, the caption and the sub-items.
platform::exports::Table TabulkaSeznamu(const platform::ListView &Seznam);

// The export content of a page on sheet List (found under Okno): a one-list page writes its
// list Seznamy[0]; a page with the inner page control Stranky writes the list of its active
// inner sheet (Seznamy[index]). An empty document when the sheet or the list is missing.
platform::exports::Document ObsahStranky(
    QWidget *Okno, const QString &List, const QString &Stranky, const QStringList &Seznamy);

// Asks for a file and writes the page's list there in the chosen format (the export dispatcher
// of every page).
void ExportStranky(const QString &List, const QString &Stranky, const QStringList &Seznamy);

} // namespace presnost
