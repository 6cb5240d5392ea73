#include "platform/report/PageText.h"

#include <QFontMetricsF>

#include <algorithm>

namespace report {

qreal TextPiece::anchor() const
{
    if (alignment & Qt::AlignRight)
        return rect.right();
    if (alignment & Qt::AlignHCenter)
        return rect.center().x();
    return rect.left();
}

BandType bandTypeOf(const Item *item)
{
    const auto *band = qobject_cast<const Band *>(item->parent());
    return band ? band->type() : BandType::Summary;
}

QList<PlacedItem> itemsOfBand(const Page &page, BandType type)
{
    QList<PlacedItem> result;
    for (const PlacedItem &placed : page.items)
        if (bandTypeOf(placed.item) == type)
            result.append(placed);
    return result;
}

namespace {

// The cells of a memo line as pieces over their columns.
void appendCells(QList<TextPiece> &pieces, const LineCells &cells, const FontSpec &font,
    const QFontMetricsF &metrics, const QRectF &line)
{
    const auto x = [&](int characters) {
        return line.left() + metrics.horizontalAdvance(QString(characters, QLatin1Char(' ')));
    };
    for (const LineCell &cell : cells) {
        if (cell.text.trimmed().isEmpty())
            continue;
        const QRectF rect(
            x(cell.start), line.top(), x(cell.start + cell.width) - x(cell.start), line.height());
        const QString text = font.isSymbol() ? symbolToUnicode(cell.text) : cell.text;
        pieces.append({ text, font, cell.alignment & Qt::AlignHorizontal_Mask, rect, true, cell.type });
    }
}

// A value label's caption in a font and frame as it prints: in cells, the number in the frame,
// the sign right-aligned in a cell that ends at the frame's left edge (as wide as the sign with a
// blank either side) and the unit in one that starts at its right edge; else one piece.
void appendLabel(QList<TextPiece> &pieces, const Label &label, const FontSpec &font, const QRectF &rect,
    CellType type, bool cells)
{
    const auto shown
        = [&font](const QString &text) { return font.isSymbol() ? symbolToUnicode(text) : text; };
    if (!cells || (label.sign().isEmpty() && label.unit().isEmpty())) {
        pieces.append({ shown(label.caption()), font, label.alignment(), rect, label.autoSize(), type });
        return;
    }
    if (const QString number = shown(label.number()).trimmed(); !number.isEmpty())
        pieces.append({ number, font, label.alignment(), rect, label.autoSize(), type });
    const QFontMetricsF metrics(font.toQFont());
    if (const QString sign = shown(label.sign()).trimmed(); !sign.isEmpty()) {
        const qreal width = metrics.horizontalAdvance(QLatin1Char(' ') + sign + QLatin1Char(' '));
        pieces.append({ sign, font, Qt::AlignRight,
            QRectF(rect.left() - width, rect.top(), width, rect.height()), true, CellType::Text });
    }
    if (const QString unit = shown(label.unit()).trimmed(); !unit.isEmpty()) {
        const qreal width = metrics.horizontalAdvance(unit + QLatin1Char(' '));
        pieces.append({ unit, font, Qt::AlignLeft, QRectF(rect.right(), rect.top(), width, rect.height()),
            true, CellType::Text });
    }
}

QList<TextRow> rowsOf(const QList<PlacedItem> &items, qreal tolerance, bool cells)
{
    QList<TextPiece> pieces;
    for (const PlacedItem &placed : items) {
        if (const auto *label = qobject_cast<const Label *>(placed.item)) {
            if (label->caption().isEmpty())
                continue;
            if (placed.fitted) {
                const FittedText &fitted = *placed.fitted;
                if (fitted.lines.size() == 1) {
                    const QRectF rect(placed.rect.left(), placed.rect.top() + fitted.lineTop(0),
                        placed.rect.width(), fitted.font.lineHeight());
                    appendLabel(pieces, *label, fitted.font, rect, label->cellType(), cells);
                    continue;
                }
                for (int i = 0; i < fitted.lines.size(); ++i) {
                    const QRectF rect(placed.rect.left(), placed.rect.top() + fitted.lineTop(i),
                        placed.rect.width(), fitted.font.lineHeight());
                    // a value split over lines is no number
                    pieces.append({ fitted.lines[i], fitted.font, label->alignment(), rect, label->autoSize(),
                        CellType::Text });
                }
                continue;
            }
            const QRectF rect(placed.rect.topLeft(), QSizeF(placed.rect.width(), label->font().lineHeight()));
            appendLabel(pieces, *label, label->font(), rect, label->cellType(), cells);
        } else if (const auto *memo = qobject_cast<const Memo *>(placed.item)) {
            const QStringList lines = memo->lines();
            const int step = memo->lineHeight();
            const QFontMetricsF metrics(memo->font().toQFont());
            const int last = qMin(int(lines.size()), placed.firstLine + placed.lineCount);
            for (int i = placed.firstLine; i < last; ++i) {
                const QRectF rect(placed.rect.left(), placed.rect.top() + (i - placed.firstLine) * step,
                    placed.rect.width(), step);
                if (const LineCells lineCells = memo->cells(i); cells && !lineCells.isEmpty()) {
                    appendCells(pieces, lineCells, memo->font(), metrics, rect);
                    continue;
                }
                const QString text = memo->font().isSymbol() ? symbolToUnicode(lines[i]) : lines[i];
                pieces.append({ text, memo->font(), Qt::AlignLeft, rect, true });
            }
        }
    }
    std::stable_sort(pieces.begin(), pieces.end(),
        [](const TextPiece &a, const TextPiece &b) { return a.rect.top() < b.rect.top(); });
    QList<TextRow> rows;
    for (const TextPiece &piece : pieces) {
        if (rows.isEmpty() || piece.rect.top() - rows.last().top > tolerance)
            rows.append({ piece.rect.top(), 0, {} });
        TextRow &row = rows.last();
        row.height = qMax(row.height, piece.rect.height());
        row.pieces.append(piece);
    }
    for (TextRow &row : rows)
        std::stable_sort(row.pieces.begin(), row.pieces.end(),
            [](const TextPiece &a, const TextPiece &b) { return a.anchor() < b.anchor(); });
    return rows;
}

} // namespace

QList<TextRow> textRows(const QList<PlacedItem> &items, qreal tolerance)
{
    return rowsOf(items, tolerance, false);
}

QList<TextRow> cellRows(const QList<PlacedItem> &items, qreal tolerance)
{
    return rowsOf(items, tolerance, true);
}

} // namespace report
