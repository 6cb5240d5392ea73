#include "platform/report/PageLayout.h"

#include "platform/report/Report.h"
#include "platform/report/TextFit.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace report {

namespace {

// Space between the header band and content continued on a new page, as the layouts leave
// above their first row.
constexpr qreal ContinuationGap = 6;

// The bottom of an endless page: far below anything a report holds, small enough that a count
// of memo lines down to it stays an int.
constexpr qreal EndlessBottom = 1e8;

// A content part with its top after memos and rows above it have grown.
struct Laid
{
    const Item *item;
    QRectF rect;
    std::optional<FittedText> fitted;
};

// Tops of the band's parts after growth: a part below a growing memo (overlapping it
// horizontally) moves down by the memo's growth, a part below a grown row (overlapping the
// row's span) by the row's growth.
QList<Laid> growBand(const Band &band, const QHash<const Label *, FittedText> &fits)
{
    const QList<Item *> items = band.items();
    const auto fittedOf = [&fits](const Item *item) -> const FittedText * {
        const auto *label = qobject_cast<const Label *>(item);
        const auto it = label ? fits.constFind(label) : fits.constEnd();
        return it != fits.constEnd() ? &*it : nullptr;
    };
    QList<Laid> laid;
    laid.reserve(items.size());
    for (const Item *item : items) {
        const QRect g = item->geometry();
        qreal push = 0;
        for (const Item *other : items) {
            const QRect o = other->geometry();
            const FittedText *row = fittedOf(other);
            const int growth = row ? row->growth : other->contentHeight() - o.height();
            if (other == item || growth <= 0 || o.top() + o.height() > g.top())
                continue;
            const int left = row ? row->spanLeft : o.left();
            const int right = row ? row->spanRight : o.left() + o.width();
            if (left < g.left() + g.width() && g.left() < right)
                push += growth;
        }
        const FittedText *fitted = fittedOf(item);
        const int height = fitted ? std::max(g.height(), fitted->height()) : item->contentHeight();
        laid.append({ item, QRectF(g.left(), g.top() + push, g.width(), height),
            fitted ? std::optional<FittedText>(*fitted) : std::nullopt });
    }
    std::stable_sort(
        laid.begin(), laid.end(), [](const Laid &a, const Laid &b) { return a.rect.top() < b.rect.top(); });
    return laid;
}

// Whether a placed part shows anything.
bool isFilled(const PlacedItem &placed)
{
    if (const auto *label = qobject_cast<const Label *>(placed.item))
        return !label->caption().isEmpty();
    if (const auto *picture = qobject_cast<const Picture *>(placed.item))
        return !picture->isEmpty();
    if (placed.item->kind() == Item::Kind::Memo)
        return placed.lineCount > 0;
    return true;
}

class Paginator
{
public:
    // An endless paginator never breaks a page and leaves the footer to finishEndless().
    explicit Paginator(const Report &report, bool endless = false)
        : m_endless(endless)
    {
        for (const Band *band : report.bands()) {
            if (band->type() == BandType::Header && !m_header)
                m_header = band;
            else if (band->type() == BandType::Footer && !m_footer)
                m_footer = band;
        }
        m_top = Report::Margin + (m_header ? m_header->height() : 0);
        m_bottom = endless ? EndlessBottom
                           : Report::PageHeight - Report::Margin - (m_footer ? m_footer->height() : 0);
        newPage();
    }

    void flow(const Band &band)
    {
        qreal delta = m_cursor; // page y = band y + delta
        // A sheet's columns widen to their texts: only pages fit them into their rows.
        const QList<Laid> laid
            = growBand(band, m_endless ? QHash<const Label *, FittedText>() : fitRows(band));
        qreal bandBottom = band.height();
        for (int i = 0; i < laid.size();) {
            int end = i;
            while (end < laid.size() && laid[end].rect.top() == laid[i].rect.top())
                ++end;
            const qreal groupTop = laid[i].rect.top();
            // Parts that share a top stay together on one page; an empty part needs no page.
            bool overflows = false;
            for (int k = i; k < end; ++k)
                if (laid[k].item->kind() != Item::Kind::Memo && laid[k].rect.bottom() + delta > m_bottom
                    && isFilled({ laid[k].item, {}, 0, 0, std::nullopt }))
                    overflows = true;
            if (overflows && groupTop + delta > continuationTop()) {
                newPage();
                delta = continuationTop() - groupTop;
            }
            for (int k = i; k < end; ++k)
                if (laid[k].item->kind() != Item::Kind::Memo)
                    place(laid[k], delta);
            for (int k = i; k < end; ++k)
                if (const auto *memo = qobject_cast<const Memo *>(laid[k].item))
                    delta = flowMemo(*memo, laid[k].rect, delta);
            for (int k = i; k < end; ++k)
                bandBottom = qMax(bandBottom, laid[k].rect.bottom());
            i = end;
        }
        m_cursor = qMin<qreal>(bandBottom + delta, m_bottom);
    }

    QList<Page> pages() const { return m_pages; }

    // The one page of an endless layout, with the footer under its lowest filled part.
    Page finishEndless()
    {
        Page &page = m_pages.last();
        qreal bottom = m_top;
        for (const PlacedItem &placed : std::as_const(page.items))
            if (isFilled(placed))
                bottom = qMax(bottom, placed.rect.bottom());
        if (m_footer)
            placeBand(page, *m_footer, bottom + ContinuationGap);
        return page;
    }

private:
    // Places a memo's lines, breaking to new pages between lines; returns the new delta.
    qreal flowMemo(const Memo &memo, const QRectF &rect, qreal delta)
    {
        const int count = memo.lines().size();
        const int step = memo.lineHeight();
        int first = 0;
        qreal y = rect.top() + delta;
        while (first < count) {
            int fit = static_cast<int>((m_bottom - y) / step);
            if (fit <= 0) {
                if (y > continuationTop()) {
                    newPage();
                    delta = continuationTop() - (rect.top() + first * step);
                    y = continuationTop();
                    continue;
                }
                fit = 1; // a line taller than the page
            }
            const int n = qMin(fit, count - first);
            m_pages.last().items.append({ &memo,
                QRectF(rect.left() + Report::Margin, y, rect.width(), n * step), first, n, std::nullopt });
            first += n;
            y += n * step;
            if (first < count) {
                newPage();
                delta = continuationTop() - (rect.top() + first * step);
                y = continuationTop();
            }
        }
        return delta;
    }

    qreal continuationTop() const { return m_top + ContinuationGap; }

    void place(const Laid &laid, qreal delta)
    {
        m_pages.last().items.append(
            { laid.item, laid.rect.translated(Report::Margin, delta), 0, 0, laid.fitted });
    }

    // A header or footer keeps its height: a fitted title takes a smaller font, the band no room.
    void placeBand(Page &page, const Band &band, qreal top)
    {
        const QHash<const Label *, FittedText> fits
            = m_endless ? QHash<const Label *, FittedText>() : fitRows(band);
        for (const Item *item : band.items()) {
            const QRect g = item->geometry();
            const auto *label = qobject_cast<const Label *>(item);
            const auto fitted
                = label && fits.contains(label) ? std::optional(fits.value(label)) : std::nullopt;
            page.items.append({ item, QRectF(Report::Margin + g.left(), top + g.top(), g.width(), g.height()),
                0, 0, fitted });
        }
        const qreal left = Report::Margin, right = Report::PageWidth - Report::Margin;
        if (band.topRule().isValid())
            page.rules.append({ QLineF(left, top, right, top), band.topRule() });
        if (band.bottomRule().isValid()) {
            const qreal y = top + band.height() - 1;
            page.rules.append({ QLineF(left, y, right, y), band.bottomRule() });
        }
    }

    void newPage()
    {
        Page page;
        if (m_header)
            placeBand(page, *m_header, Report::Margin);
        if (m_footer && !m_endless)
            placeBand(page, *m_footer, m_bottom);
        m_pages.append(page);
        m_cursor = m_top;
    }

    bool m_endless = false;
    const Band *m_header = nullptr;
    const Band *m_footer = nullptr;
    qreal m_top = 0;
    qreal m_bottom = 0;
    qreal m_cursor = 0;
    QList<Page> m_pages;
};

} // namespace

QList<Page> layoutPages(const Report &report)
{
    Paginator paginator(report);
    for (const Band *band : report.bands())
        if (band->type() == BandType::Summary)
            paginator.flow(*band);
    return paginator.pages();
}

Page layoutSheet(const Report &report)
{
    Paginator paginator(report, true);
    for (const Band *band : report.bands())
        if (band->type() == BandType::Summary)
            paginator.flow(*band);
    return paginator.finishEndless();
}

void paintPage(QPainter &painter, const Page &page)
{
    for (const Rule &rule : page.rules) {
        painter.save();
        painter.setPen(QPen(rule.color, 1));
        painter.drawLine(rule.line);
        painter.restore();
    }
    for (const PlacedItem &placed : page.items) {
        const auto *label = qobject_cast<const Label *>(placed.item);
        if (label && placed.fitted)
            label->paint(painter, placed.rect, *placed.fitted);
        else
            placed.item->paint(painter, placed.rect, placed.firstLine, placed.lineCount);
    }
}

bool paintPages(const QList<Page> &pages, QPagedPaintDevice &device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal scale = device.logicalDpiX() / 96.0;
    for (int i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        painter.save();
        painter.scale(scale, scale);
        paintPage(painter, pages[i]);
        painter.restore();
    }
    return painter.end();
}

} // namespace report
