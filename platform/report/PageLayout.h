#pragma once

#include "platform/report/ReportItems.h"

#include <QLineF>
#include <QList>
#include <QRectF>

#include <optional>

class QPagedPaintDevice;

namespace report {

class Report;

// A part placed on a page; a memo piece shows `lineCount` of its lines from `firstLine`; a
// label that had to make room for its text prints it as `fitted` says.
struct PlacedItem
{
    const Item *item = nullptr;
    QRectF rect; // page coordinates, design pixels
    int firstLine = 0;
    int lineCount = 0;
    std::optional<FittedText> fitted;
};

// A band's rule drawn on a page.
struct Rule
{
    QLineF line;
    QColor color;
};

struct Page
{
    QList<PlacedItem> items;
    QList<Rule> rules;
};

// Lays the report out on pages: the header at the top and the footer at the bottom of every
// page, the content bands in between. A value too long for its row's room is fitted (see
// fitRows); a memo or a fitted row that grows pushes the parts below it down; parts that share
// a top move to the next page together when one does not fit; a memo breaks between lines; what
// continues on a new page starts a little below the header. There is always at least one page.
QList<Page> layoutPages(const Report &report);

// Lays the report out on one endless page, as a spreadsheet holds it: the header at the top,
// the content bands one under the other without page breaks, the footer a little below the
// lowest filled part. Texts keep their fonts: the sheet's columns widen to hold them.
Page layoutSheet(const Report &report);

// Paints one page; the painter's coordinates are design pixels with the page's top-left at 0,0.
void paintPage(QPainter &painter, const Page &page);

// Paints every page on a printer or PDF writer (A4, no margins, design pixels scaled to its
// resolution); false when painting could not start.
bool paintPages(const QList<Page> &pages, QPagedPaintDevice &device);

} // namespace report
