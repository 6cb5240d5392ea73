#include "platform/report/PageText.h"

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

QList<TextRow> textRows(const QList<PlacedItem> &items, qreal tolerance)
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
                    pieces.append(
                        { fitted.lines[i], fitted.font, label->alignment(), rect, label->autoSize() });
                }
                continue;
            }
            const QRectF rect(placed.rect.topLeft(), QSizeF(placed.rect.width(), label->font().lineHeight()));
            pieces.append(
                { label->displayText(), label->font(), label->alignment(), rect, label->autoSize() });
        } else if (const auto *memo = qobject_cast<const Memo *>(placed.item)) {
            const QStringList lines = memo->lines();
            const int step = memo->lineHeight();
            const int last = qMin(int(lines.size()), placed.firstLine + placed.lineCount);
            for (int i = placed.firstLine; i < last; ++i) {
                const QRectF rect(placed.rect.left(), placed.rect.top() + (i - placed.firstLine) * step,
                    placed.rect.width(), step);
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

} // namespace report
