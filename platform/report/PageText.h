#pragma once

#include "platform/report/PageLayout.h"
#include "platform/report/Report.h"

namespace report {

// One printed text of a page: a label's caption or one memo line, as it prints.
struct TextPiece
{
    QString text;
    FontSpec font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QRectF rect; // page coordinates, design pixels; one line high
    bool autoSize = true;
    CellType type = CellType::Text; // what a spreadsheet makes of it

    // The x the text hangs on: left edge, right edge or centre by its alignment.
    qreal anchor() const;
};

// Texts that print on one line of a page, left to right.
struct TextRow
{
    qreal top = 0;
    qreal height = 0; // the tallest line among its pieces
    QList<TextPiece> pieces;
};

// Type of the band a part belongs to.
BandType bandTypeOf(const Item *item);

// The texts of `items` grouped into rows: pieces whose tops lie within `tolerance` pixels of a
// row's first top join it. Empty captions are left out. Rows come top to bottom.
QList<TextRow> textRows(const QList<PlacedItem> &items, qreal tolerance = 3);

// The texts of `items` as a spreadsheet takes them, grouped into rows as by textRows: a memo line
// that carries cells gives one piece per cell with a text, placed over its column and aligned
// to its edge; every other text is one piece as textRows has it.
QList<TextRow> cellRows(const QList<PlacedItem> &items, qreal tolerance = 3);

// The placed parts of a page on bands of `type`.
QList<PlacedItem> itemsOfBand(const Page &page, BandType type);

} // namespace report
