#include "platform/report/TextFit.h"

#include "platform/report/Report.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

// Tops closer than this (design pixels) are one row, as the layouts place a symbol or a value a
// pixel off its caption.
constexpr int RowTolerance = 3;
// Space kept between the end of a caption and the start of a value.
constexpr qreal Gap = 6;
// The smallest font a value shrinks to, as a share of its design size.
constexpr qreal SmallestShare = 0.6;

int smallestSize(const FontSpec &font)
{
    return std::max(1, int(std::ceil(font.pixelSize * SmallestShare)));
}

FontSpec withSize(const FontSpec &font, int pixelSize)
{
    FontSpec sized = font;
    sized.pixelSize = pixelSize;
    return sized;
}

// Where a label's text ends on the right as it prints (a fixed label is cut at its frame).
qreal printedRight(const Label &label)
{
    const QRect g = label.geometry();
    const qreal width = textWidth(label.displayText(), label.font());
    qreal right = g.left() + width;
    if (label.alignment() & Qt::AlignRight)
        right = g.left() + g.width();
    else if (label.alignment() & Qt::AlignHCenter)
        right = g.left() + (g.width() + width) / 2;
    return label.autoSize() ? right : std::min(right, qreal(g.left() + g.width()));
}

// Breaks text into lines no wider than width: each line as long as fits, ended after the last
// space in it when there is one in its second half.
QStringList breakLines(const QString &text, const FontSpec &font, qreal width)
{
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty()) {
        qsizetype n = 1;
        while (n < rest.size() && textWidth(rest.left(n + 1), font) <= width)
            ++n;
        if (n < rest.size()) {
            for (qsizetype i = n; i > n / 2; --i) {
                if (rest[i - 1].isSpace()) {
                    n = i;
                    break;
                }
            }
        }
        lines << rest.left(n).trimmed();
        rest = rest.mid(n);
    }
    return lines;
}

// The text of label in the room it has: a smaller font, then lines; the lines take the space
// down to the next part below before the row grows.
FittedText fit(const Label &label, qreal room, int below)
{
    const QString text = label.displayText();
    const FontSpec font = label.font();
    const int smallest = smallestSize(font);
    int size = std::max(smallest, int(font.pixelSize * room / textWidth(text, font)));
    while (size > smallest && textWidth(text, withSize(font, size)) > room)
        --size;
    FittedText fitted;
    fitted.font = withSize(font, size);
    fitted.lines
        = textWidth(text, fitted.font) <= room ? QStringList { text } : breakLines(text, fitted.font, room);
    fitted.growth = std::max(0, fitted.height() - std::max(below, label.geometry().height()));
    return fitted;
}

} // namespace

qreal textWidth(const QString &text, const FontSpec &font)
{
    return QFontMetricsF(font.toQFont()).horizontalAdvance(text);
}

QHash<const Label *, FittedText> fitRows(const Band &band)
{
    const QList<Item *> items = band.items();
    QList<const Label *> labels;
    for (const Item *item : items)
        if (const auto *label = qobject_cast<const Label *>(item); label && !label->caption().isEmpty())
            labels << label;
    QHash<const Label *, FittedText> result;
    for (const Label *label : std::as_const(labels)) {
        if (!(label->alignment() & Qt::AlignRight) || !label->autoSize())
            continue;
        const QRect g = label->geometry();
        const qreal right = g.left() + g.width();
        qreal limit = -1e9;
        int spanLeft = g.left(), spanRight = g.left() + g.width();
        for (const Label *other : std::as_const(labels)) {
            const QRect o = other->geometry();
            if (other == label || std::abs(o.top() - g.top()) > RowTolerance)
                continue;
            spanLeft = std::min(spanLeft, o.left());
            spanRight = std::max(spanRight, o.left() + o.width());
            if (o.left() < g.left())
                limit = std::max(limit, printedRight(*other) + Gap);
        }
        const qreal room = right - limit;
        if (textWidth(label->displayText(), label->font()) <= room)
            continue;
        // Down to the nearest part under the row, less a pixel or two of air.
        int below = band.height() - g.top();
        for (const Item *item : items) {
            const QRect o = item->geometry();
            if (o.top() > g.top() + RowTolerance && o.left() < spanRight && spanLeft < o.left() + o.width())
                below = std::min(below, o.top() - g.top() - 2);
        }
        FittedText fitted = fit(*label, std::max<qreal>(room, 1), below);
        fitted.spanLeft = spanLeft;
        fitted.spanRight = spanRight;
        result.insert(label, fitted);
    }
    return result;
}

} // namespace report
