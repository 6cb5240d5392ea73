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

QList<TextRow> rowsOf(const QList<PlacedItem> &items, qreal tolerance, bool cells)
{
    QList<TextPiece> pieces;
    for (const PlacedItem &placed : items) {
        if (const auto *label = qobject_cast<const Label *>(placed.item)) {
            if (label->caption().isEmpty())
                continue;
            if (placed.fitted) {
                const FittedText &fitted = *placed.fitted;
                for (int i = 0; i < fitted.lines.size(); ++i) {
                    const QRectF rect(placed.rect.left(), placed.rect.top() + fitted.lineTop(i),
                        placed.rect.width(), fitted.font.lineHeight());
                    pieces.append({ fitted.lines[i], fitted.font, label->alignment(), rect, label->autoSize(),
                        // a value split over lines is no number
                        fitted.lines.size() == 1 ? label->cellType() : CellType::Text });
                }
                continue;
            }
            const QRectF rect(placed.rect.topLeft(), QSizeF(placed.rect.width(), label->font().lineHeight()));
            pieces.append({ label->displayText(), label->font(), label->alignment(), rect, label->autoSize(),
                label->cellType() });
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
