#include "platform/report/XlsxWriter.h"

#include "platform/report/PageText.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QMap>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <tuple>

namespace report {

namespace {

// Column edges of a page: nearby edges (2 pixels) merge into one.
class Edges
{
public:
    void add(qreal x) { m_raw.append(std::lround(x)); }

    void finish()
    {
        std::sort(m_raw.begin(), m_raw.end());
        for (const int x : std::as_const(m_raw))
            if (m_edges.isEmpty() || x - m_edges.last() > 2)
                m_edges.append(x);
    }

    // Index of the edge nearest to x.
    int index(qreal x) const
    {
        int best = 0;
        for (int i = 1; i < m_edges.size(); ++i)
            if (std::abs(m_edges[i] - x) < std::abs(m_edges[best] - x))
                best = i;
        return best;
    }

    // Index of the last edge at or before x.
    int floorIndex(qreal x) const
    {
        int i = 0;
        while (i + 1 < m_edges.size() && m_edges[i + 1] <= x)
            ++i;
        return i;
    }

    int at(int i) const { return m_edges[i]; }
    int count() const { return m_edges.size(); }

private:
    QList<int> m_raw;
    QList<int> m_edges;
};

class Book
{
public:
    explicit Book(const QString &path)
        : m_book(workbook_new(QFile::encodeName(path).constData()))
    { }

    ~Book()
    {
        if (m_book)
            workbook_close(m_book); // only after a failure: close() clears m_book
    }

    bool isValid() const { return m_book != nullptr; }

    lxw_error close()
    {
        const lxw_error result = workbook_close(m_book);
        m_book = nullptr;
        return result;
    }

    void addPage(const Page &page, int number)
    {
        lxw_worksheet *sheet = workbook_add_worksheet(m_book, QByteArray::number(number).constData());
        worksheet_set_paper(sheet, 9); // A4
        worksheet_set_portrait(sheet);
        const double margin = Report::Margin / 96.0;
        worksheet_set_margins(sheet, margin, margin, margin, margin);
        worksheet_fit_to_pages(sheet, 1, 0);
        worksheet_gridlines(sheet, LXW_HIDE_ALL_GRIDLINES);

        const QList<TextRow> rows = textRows(page.items);
        Edges edges;
        edges.add(0);
        edges.add(Report::PageWidth);
        for (const TextRow &row : rows) {
            for (const TextPiece &piece : row.pieces) {
                if (piece.alignment & (Qt::AlignRight | Qt::AlignHCenter))
                    edges.add(piece.rect.right());
                if (!(piece.alignment & Qt::AlignRight))
                    edges.add(piece.rect.left());
            }
        }
        edges.finish();
        for (int i = 0; i + 1 < edges.count(); ++i)
            worksheet_set_column_pixels(
                sheet, lxw_col_t(i), lxw_col_t(i), edges.at(i + 1) - edges.at(i), nullptr);

        // Row 0 is the space above the first text; row r + 1 holds text row r.
        QList<qreal> rowTops { 0 };
        for (const TextRow &row : rows)
            rowTops.append(row.top);
        for (int r = 0; r < rowTops.size(); ++r) {
            const qreal next = r + 1 < rowTops.size() ? rowTops[r + 1] : rowTops[r] + rows.last().height;
            worksheet_set_row_pixels(
                sheet, lxw_row_t(r), std::max(1L, std::lround(next - rowTops[r])), nullptr);
        }

        QMap<std::pair<int, int>, QString> cells;
        QMap<std::pair<int, int>, lxw_format *> formats;
        QList<std::tuple<int, int, int>> spans; // row, first, last column of centred texts
        for (int r = 0; r < rows.size(); ++r) {
            for (const TextPiece &piece : rows[r].pieces) {
                int first, last;
                if (piece.alignment & Qt::AlignRight) {
                    first = last = qMax(0, edges.index(piece.rect.right()) - 1);
                } else {
                    first = last = edges.index(piece.rect.left());
                    if (piece.alignment & Qt::AlignHCenter)
                        last = qMax(first, edges.index(piece.rect.right()) - 1);
                }
                const auto key = std::make_pair(r + 1, first);
                QString &text = cells[key];
                if (!text.isEmpty())
                    text += QLatin1Char(' ');
                text += piece.text;
                if (!formats.contains(key))
                    formats.insert(key, format(piece));
                if (last > first)
                    spans.append({ r + 1, first, last });
            }
        }
        for (const auto &[row, first, last] : std::as_const(spans))
            for (int c = first + 1; c <= last; ++c)
                if (!cells.contains({ row, c }))
                    worksheet_write_blank(sheet, lxw_row_t(row), lxw_col_t(c), formats.value({ row, first }));
        for (auto it = cells.cbegin(); it != cells.cend(); ++it)
            worksheet_write_string(sheet, lxw_row_t(it.key().first), lxw_col_t(it.key().second),
                it.value().toUtf8().constData(), formats.value(it.key()));

        for (const PlacedItem &placed : page.items) {
            const auto *picture = qobject_cast<const Picture *>(placed.item);
            if (!picture || picture->isEmpty())
                continue;
            const QRectF target = picture->targetRect(placed.rect);
            QImage image = picture->toImage((target.size() * 2).toSize().expandedTo(QSize(1, 1)));
            image.setDotsPerMeterX(3780); // 96 dpi, the unit the offsets are given in
            image.setDotsPerMeterY(3780);
            QByteArray &png = m_images.emplace_back();
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            int r = 0;
            while (r + 1 < rowTops.size() && rowTops[r + 1] <= target.top())
                ++r;
            const int c = edges.floorIndex(target.left());
            lxw_image_options options {};
            options.x_offset = int32_t(std::lround(target.left() - edges.at(c)));
            options.y_offset = int32_t(std::lround(target.top() - rowTops[r]));
            options.x_scale = 0.5;
            options.y_scale = 0.5;
            worksheet_insert_image_buffer_opt(sheet, lxw_row_t(r), lxw_col_t(c),
                reinterpret_cast<const unsigned char *>(png.constData()), size_t(png.size()), &options);
        }
    }

private:
    lxw_format *format(const TextPiece &piece)
    {
        const FontSpec &font = piece.font;
        const QString key = QStringLiteral("%1|%2|%3|%4|%5")
                                .arg(font.isSymbol() ? QStringLiteral("Arial") : font.family)
                                .arg(font.pixelSize)
                                .arg(int(font.style))
                                .arg(font.color.rgb())
                                .arg(int(piece.alignment));
        if (lxw_format *existing = m_formats.value(key))
            return existing;
        lxw_format *f = workbook_add_format(m_book);
        const QByteArray family = (font.isSymbol() ? QStringLiteral("Arial") : font.family).toUtf8();
        format_set_font_name(f, family.constData());
        format_set_font_size(f, font.pixelSize * 0.75);
        if (font.style & FontStyle::Bold)
            format_set_bold(f);
        if (font.style & FontStyle::Italic)
            format_set_italic(f);
        if (font.style & FontStyle::Underline)
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (font.style & FontStyle::StrikeOut)
            format_set_font_strikeout(f);
        format_set_font_color(f, font.color.rgb() & 0xFFFFFF);
        if (piece.alignment & Qt::AlignRight)
            format_set_align(f, LXW_ALIGN_RIGHT);
        else if (piece.alignment & Qt::AlignHCenter)
            format_set_align(f, LXW_ALIGN_CENTER_ACROSS);
        else
            format_set_align(f, LXW_ALIGN_LEFT);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        m_formats.insert(key, f);
        return f;
    }

    lxw_workbook *m_book;
    QHash<QString, lxw_format *> m_formats;
    std::list<QByteArray> m_images; // kept until the workbook is closed
};

} // namespace

bool XlsxWriter::write(const Report &report, QIODevice &out, QString *error) const
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    // The library writes only to a named file: build it in a private folder, then copy.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(folder.errorString());
    const QString path = folder.filePath(QStringLiteral("report.xlsx"));
    {
        Book book(path);
        if (!book.isValid())
            return fail(QStringLiteral("cannot create %1").arg(path));
        const QList<Page> pages = layoutPages(report);
        for (int i = 0; i < pages.size(); ++i)
            book.addPage(pages[i], i + 1);
        if (const lxw_error result = book.close(); result != LXW_NO_ERROR)
            return fail(QString::fromUtf8(lxw_strerror(result)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    const QByteArray bytes = file.readAll();
    if (out.write(bytes) != bytes.size())
        return fail(out.errorString());
    return true;
}

} // namespace report
