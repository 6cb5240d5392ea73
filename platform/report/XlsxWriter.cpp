#include "platform/report/XlsxWriter.h"

#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "platform/XlsxLibrary.h"
#include "platform/report/PageText.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QHash>
#include <QIODevice>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <list>
#include <optional>

namespace report {

namespace {

// Column edges closer than this (design pixels) are one edge, so that a value and the unit
// beside it share a border instead of leaving a sliver of a column between them.
constexpr int MergeDistance = 8;
// A worksheet row is at most 409 points high: a taller space is split into rows of at most
// this many pixels.
constexpr int MaxRowHeight = 400;
// Room a spreadsheet leaves around the text of a cell (pixels).
constexpr qreal CellPadding = 8;
// Name of a worksheet whose title leaves nothing usable.
const char *const FallbackSheetName = "Sestava";

// Column edges of the sheet: nearby edges merge into the leftmost.
class Edges
{
public:
    void add(qreal x) { m_raw.append(int(std::lround(x))); }

    void finish()
    {
        std::sort(m_raw.begin(), m_raw.end());
        for (const int x : std::as_const(m_raw))
            if (m_edges.isEmpty() || x - m_edges.last() >= MergeDistance)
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
    int count() const { return int(m_edges.size()); }

private:
    QList<int> m_raw;
    QList<int> m_edges;
};

// The texts that land in one cell of a row, and how the cell is written.
struct Cell
{
    int row = 0; // index of the text row
    int first = 0; // columns the cell spans (a centred text may run over several)
    int last = 0;
    int pieces = 0;
    QString text;
    TextPiece look; // font and alignment of its first text
    std::optional<platform::DisplayedNumber> number; // a single value read as a number
};

// Row borders (pixels): every text row's top (the highest picture's top when there is no
// text), the lowest bottom of a text or a picture, and borders added where a space would make a
// row too tall. Pictures lie over the rows.
QList<int> rowBorders(const QList<TextRow> &rows, const QList<QRectF> &pictures)
{
    QList<int> tops;
    int end = 0;
    for (const TextRow &row : rows) {
        tops.append(int(std::lround(row.top)));
        end = std::max(end, int(std::lround(row.top + row.height)));
    }
    for (const QRectF &picture : pictures) {
        if (rows.isEmpty() && (tops.isEmpty() || picture.top() < tops.first()))
            tops = { int(std::lround(picture.top())) };
        end = std::max(end, int(std::lround(picture.bottom())));
    }
    if (tops.isEmpty())
        return {};
    tops.erase(std::unique(tops.begin(), tops.end()), tops.end());
    if (end > tops.last())
        tops.append(end);
    QList<int> borders;
    for (int i = 0; i + 1 < tops.size(); ++i) {
        const int gap = tops[i + 1] - tops[i];
        const int parts = (gap + MaxRowHeight - 1) / MaxRowHeight;
        for (int k = 0; k < parts; ++k)
            borders.append(tops[i] + gap * k / parts);
    }
    borders.append(tops.last());
    return borders;
}

class Book
{
public:
    Book(const QString &path, const QString &tmpFolder, const QLocale &locale)
        : m_workbook(path, tmpFolder)
        , m_locale(locale)
    { }

    bool isValid() const { return m_workbook.isValid(); }
    QString error() const { return m_workbook.error(); }
    int systemError() const { return m_workbook.systemError(); }
    bool close() { return m_workbook.close(); }

    bool addSheet(const Page &page, const QString &name)
    {
        lxw_worksheet *sheet = x().workbook_add_worksheet(m_workbook.book(), name.toUtf8().constData());
        if (!sheet)
            return false;
        x().worksheet_set_paper(sheet, 9); // A4
        x().worksheet_set_portrait(sheet);
        const double margin = Report::Margin / 96.0;
        x().worksheet_set_margins(sheet, margin, margin, margin, margin);
        x().worksheet_fit_to_pages(sheet, 1, 0);
        x().worksheet_gridlines(sheet, LXW_HIDE_ALL_GRIDLINES);

        // The content's texts decide the columns; the header and the footer take the nearest.
        Edges edges;
        edges.add(Report::Margin);
        edges.add(Report::PageWidth - Report::Margin);
        for (const TextRow &row : cellRows(itemsOfBand(page, BandType::Summary))) {
            for (const TextPiece &piece : row.pieces) {
                edges.add(piece.rect.left());
                if (piece.alignment & (Qt::AlignRight | Qt::AlignHCenter))
                    edges.add(piece.rect.right());
            }
        }
        edges.finish();
        const int columns = edges.count() - 1;

        const QList<TextRow> rows = cellRows(page.items);
        const QMap<std::pair<int, int>, Cell> cells = fillCells(rows, edges);
        const QList<qreal> widths = columnWidths(cells, edges);
        for (int c = 0; c < columns; ++c)
            x().worksheet_set_column_pixels(
                sheet, lxw_col_t(c), lxw_col_t(c), uint32_t(std::lround(widths[c])), nullptr);

        QList<std::pair<const Picture *, QRectF>> pictures;
        QList<QRectF> pictureRects;
        for (const PlacedItem &placed : page.items) {
            const auto *picture = qobject_cast<const Picture *>(placed.item);
            if (picture && !picture->isEmpty()) {
                pictures.append({ picture, picture->targetRect(placed.rect) });
                pictureRects.append(pictures.last().second);
            }
        }
        const QList<int> borders = rowBorders(rows, pictureRects);
        for (int r = 0; r + 1 < borders.size(); ++r)
            x().worksheet_set_row_pixels(
                sheet, lxw_row_t(r), uint32_t(std::max(1, borders[r + 1] - borders[r])), nullptr);
        const auto rowAt = [&borders](qreal y) {
            const auto after = std::upper_bound(borders.begin(), borders.end(), int(std::lround(y)));
            return int(std::max<qsizetype>(0, after - borders.begin() - 1));
        };

        for (const Cell &cell : cells) {
            const auto row = lxw_row_t(rowAt(rows[cell.row].top));
            lxw_format *look = format(cell);
            if (cell.number)
                x().worksheet_write_number(sheet, row, lxw_col_t(cell.first), cell.number->value, look);
            else
                x().worksheet_write_string(
                    sheet, row, lxw_col_t(cell.first), cell.text.toUtf8().constData(), look);
            // a centred text is centred across the blank cells it spans
            for (int c = cell.first + 1; c <= cell.last; ++c)
                if (!cells.contains({ cell.row, c }))
                    x().worksheet_write_blank(sheet, row, lxw_col_t(c), look);
        }

        for (const auto &[picture, target] : std::as_const(pictures)) {
            QImage image = picture->toImage((target.size() * 2).toSize().expandedTo(QSize(1, 1)));
            image.setDotsPerMeterX(3780); // 96 dpi, the unit the offsets are given in
            image.setDotsPerMeterY(3780);
            QByteArray &png = m_images.emplace_back();
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            const int r = rowAt(target.top());
            const int c = std::min(edges.floorIndex(target.left()), columns - 1);
            lxw_image_options options {};
            options.x_offset = int32_t(std::max(0L, std::lround(target.left() - edges.at(c))));
            options.y_offset = int32_t(std::max(0L, std::lround(target.top() - borders[r])));
            options.x_scale = 0.5;
            options.y_scale = 0.5;
            x().worksheet_insert_image_buffer_opt(sheet, lxw_row_t(r), lxw_col_t(c),
                reinterpret_cast<const unsigned char *>(png.constData()), size_t(png.size()), &options);
        }
        return true;
    }

private:
    // The cells of the text rows, by (text row, first column). A right-aligned text ends at its
    // column's right edge, any other starts at its column's left edge; texts that meet in one
    // cell are joined with a blank.
    QMap<std::pair<int, int>, Cell> fillCells(const QList<TextRow> &rows, const Edges &edges) const
    {
        const int lastColumn = edges.count() - 2;
        QMap<std::pair<int, int>, Cell> cells;
        for (int r = 0; r < rows.size(); ++r) {
            for (const TextPiece &piece : rows[r].pieces) {
                int first, last;
                if (piece.alignment & Qt::AlignRight) {
                    first = last = std::clamp(edges.index(piece.rect.right()) - 1, 0, lastColumn);
                } else {
                    first = last = std::clamp(edges.index(piece.rect.left()), 0, lastColumn);
                    if (piece.alignment & Qt::AlignHCenter)
                        last = std::clamp(edges.index(piece.rect.right()) - 1, first, lastColumn);
                }
                Cell &cell = cells[{ r, first }];
                if (cell.pieces++ == 0) {
                    cell.row = r;
                    cell.first = first;
                    cell.last = last;
                    cell.text = piece.text;
                    cell.look = piece;
                } else {
                    cell.text += QLatin1Char(' ') + piece.text;
                    cell.last = std::max(cell.last, last);
                }
            }
        }
        for (Cell &cell : cells)
            if (cell.pieces == 1 && cell.look.type == CellType::Number)
                cell.number = platform::readDisplayedNumber(cell.text, m_locale);
        return cells;
    }

    // Widths of the columns (pixels): the design's, widened where a text would be cut. A text
    // may run over blank cells towards its alignment's side but not into a filled one; a
    // number must fit its own cell. The cell's own column takes the extra width.
    static QList<qreal> columnWidths(const QMap<std::pair<int, int>, Cell> &cells, const Edges &edges)
    {
        QList<qreal> widths;
        for (int c = 0; c + 1 < edges.count(); ++c)
            widths.append(edges.at(c + 1) - edges.at(c));
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            const Cell &cell = it.value();
            const Qt::Alignment alignment = cell.look.alignment;
            if ((alignment & Qt::AlignHCenter) && !cell.number)
                continue;
            int from = cell.first, to = cell.last;
            if (!cell.number && (alignment & Qt::AlignRight)) {
                from = 0;
                if (it != cells.cbegin() && std::prev(it).key().first == it.key().first)
                    from = std::prev(it)->last + 1;
            } else if (!cell.number) {
                const auto next = std::next(it);
                if (next == cells.cend() || next.key().first != it.key().first)
                    continue; // nothing to its right: the sheet goes on
                to = next->first - 1;
            }
            qreal room = 0;
            for (int c = from; c <= to; ++c)
                room += widths[c];
            const qreal needed
                = QFontMetricsF(cell.look.font.toQFont()).horizontalAdvance(cell.text) + CellPadding;
            if (needed > room)
                widths[alignment & Qt::AlignRight ? cell.last : cell.first] += needed - room;
        }
        return widths;
    }

    lxw_format *format(const Cell &cell)
    {
        const FontSpec &font = cell.look.font;
        const Qt::Alignment alignment = cell.look.alignment;
        const QString numbers = cell.number ? platform::xlsxNumberFormat(*cell.number) : QString();
        const QString family = font.isSymbol() ? QStringLiteral("Arial") : font.family;
        const QString key = QStringLiteral("%1|%2|%3|%4|%5|%6")
                                .arg(family)
                                .arg(font.pixelSize)
                                .arg(int(font.style))
                                .arg(font.color.rgb())
                                .arg(int(alignment))
                                .arg(numbers);
        if (lxw_format *existing = m_formats.value(key))
            return existing;
        lxw_format *f = x().workbook_add_format(m_workbook.book());
        x().format_set_font_name(f, family.toUtf8().constData());
        x().format_set_font_size(f, font.pixelSize * 0.75);
        if (font.style & FontStyle::Bold)
            x().format_set_bold(f);
        if (font.style & FontStyle::Italic)
            x().format_set_italic(f);
        if (font.style & FontStyle::Underline)
            x().format_set_underline(f, LXW_UNDERLINE_SINGLE);
        if (font.style & FontStyle::StrikeOut)
            x().format_set_font_strikeout(f);
        x().format_set_font_color(f, font.color.rgb() & 0xFFFFFF);
        if (alignment & Qt::AlignRight)
            x().format_set_align(f, LXW_ALIGN_RIGHT);
        else if (alignment & Qt::AlignHCenter)
            x().format_set_align(f, LXW_ALIGN_CENTER_ACROSS);
        else
            x().format_set_align(f, LXW_ALIGN_LEFT);
        x().format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (!numbers.isEmpty())
            x().format_set_num_format(f, numbers.toUtf8().constData());
        m_formats.insert(key, f);
        return f;
    }

    const platform::XlsxLibrary &x() const { return m_workbook.library(); }

    std::list<QByteArray> m_images; // kept until the workbook is closed
    platform::XlsxWorkbook m_workbook;
    QLocale m_locale;
    QHash<QString, lxw_format *> m_formats;
};

} // namespace

bool XlsxWriter::write(const Report &report, QIODevice &out, QString *error, int *systemError) const
{
    auto fail = [error, systemError](const QString &why, int number) {
        if (error)
            *error = why;
        if (systemError)
            *systemError = number;
        return false;
    };
    // The library writes only to a named file: build it in a private folder, then copy.
    QTemporaryDir folder;
    if (!folder.isValid())
        return fail(folder.errorString(), platform::systemErrorOf(folder.errorString(), errno));
    const QString path = folder.filePath(QStringLiteral("report.xlsx"));
    {
        Book book(path, folder.path(), m_locale);
        if (!book.isValid())
            return fail(book.error(), book.systemError());
        const QString name = platform::xlsxSheetName(report.title(), QString::fromLatin1(FallbackSheetName));
        if (!book.addSheet(layoutSheet(report), name))
            return fail(QStringLiteral("cannot add the worksheet %1").arg(name), ENOMEM);
        if (!book.close())
            return fail(book.error(), book.systemError());
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString(), platform::systemErrorOf(file.errorString(), errno));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString(), platform::systemErrorOf(file.errorString(), errno));
    if (out.write(bytes) != bytes.size())
        return fail(out.errorString(), platform::systemErrorOf(out.errorString(), errno));
    return true;
}

} // namespace report
