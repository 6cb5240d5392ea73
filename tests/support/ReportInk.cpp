#include "tests/support/ReportInk.h"

#include "platform/report/Report.h"

#include <QImage>
#include <QPainter>

namespace testsupport {

QRectF inkOf(const report::PlacedItem &placed, int scale)
{
    // Room above and below the part for what it paints outside its frame.
    const qreal margin = 2 * placed.rect.height() + 10;
    const qreal top = placed.rect.top() - margin;
    const qreal height = placed.rect.height() + 2 * margin;
    QImage image(report::Report::PageWidth * scale, int(height * scale), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.translate(0, -top);
        report::Page page;
        page.items = { placed };
        report::paintPage(painter, page);
    }
    int left = image.width(), right = -1, upper = image.height(), lower = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == 0xFFFFFF)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            upper = std::min(upper, y);
            lower = std::max(lower, y);
        }
    }
    if (right < 0)
        return {};
    return QRectF(qreal(left) / scale, top + qreal(upper) / scale, qreal(right - left + 1) / scale,
        qreal(lower - upper + 1) / scale);
}

QStringList overlappingLabels(const report::Page &page)
{
    QList<std::pair<QString, QRectF>> inks;
    for (const report::PlacedItem &placed : page.items) {
        const auto *label = qobject_cast<const report::Label *>(placed.item);
        if (!label || label->caption().isEmpty())
            continue;
        inks.append({ label->objectName(), inkOf(placed) });
    }
    QStringList overlaps;
    for (qsizetype i = 0; i < inks.size(); ++i)
        for (qsizetype k = i + 1; k < inks.size(); ++k)
            if (inks[i].second.intersects(inks[k].second))
                overlaps << inks[i].first + QStringLiteral(" / ") + inks[k].first;
    return overlaps;
}

QString printedText(const report::PlacedItem &placed)
{
    const auto *label = qobject_cast<const report::Label *>(placed.item);
    if (!label)
        return {};
    return placed.fitted ? placed.fitted->lines.join(QString()) : label->displayText();
}

} // namespace testsupport
