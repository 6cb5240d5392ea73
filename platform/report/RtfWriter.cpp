/*
 * Turns the laid-out pages of a report into one RTF byte string and writes it to a device.
 * RtfWriter::document() makes a fresh Builder, which renders the header, the footer and the pages
 * first and puts the font and colour tables in front afterwards. Those tables fill up as the text
 * is rendered, so this order must stay. Design pixels become twips in num(), and report texts pass
 * through escape() before they enter the output.
 */
#include "platform/report/RtfWriter.h"

#include "platform/report/PageText.h"

#include <QBuffer>
#include <QHash>
#include <QIODevice>
#include <QStringDecoder>

#include <cmath>

namespace report {

namespace {

// A twip is 1/1440 inch and a design pixel 1/96 inch, hence 15: 10 pixels give 150.
constexpr int TwipsPerPixel = 15;

QByteArray num(qreal pixels)
{
    return QByteArray::number(std::lround(pixels * TwipsPerPixel));
}

// Unicode -> byte of windows-1250 for the upper half of the code page.
const QHash<char16_t, uchar> &cp1250()
{
    // Built once, on first use, by decoding each byte alone. Bytes the code page leaves undefined
    // stay out, so escape() never writes them.
    static const QHash<char16_t, uchar> table = [] {
        QHash<char16_t, uchar> result;
        QStringDecoder decoder("windows-1250");
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char byte = char(b);
            const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
            if (decoded.size() == 1 && decoded[0] != QChar::ReplacementCharacter)
                result.insert(decoded[0].unicode(), uchar(b));
        }
        return result;
    }();
    return table;
}

// Collects the state of one document: fonts, colours and shape numbers grow while the parts are
// rendered. A second call of document() on the same object would go on counting shapes, so each
// document gets its own Builder.
class Builder
{
public:
    explicit Builder(const Report &report)
        : m_report(report)
        , m_pages(layoutPages(report))
    {
        // The first band of each type sets the height. A height of -1 means none was found yet and
        // becomes 0 below, so a missing band takes no room.
        for (const Band *band : report.bands()) {
            if (band->type() == BandType::Header && m_headerHeight < 0)
                m_headerHeight = band->height();
            if (band->type() == BandType::Footer && m_footerHeight < 0)
                m_footerHeight = band->height();
        }
        m_headerHeight = qMax(0, m_headerHeight);
        m_footerHeight = qMax(0, m_footerHeight);
    }

    QByteArray document()
    {
        // Rendering comes before the tables are written: run() and bandGroup() add the fonts and
        // colours that the tables must list.
        const QByteArray header = headerGroup();
        const QByteArray footer = footerGroup();
        QByteArray body;
        for (int p = 0; p < m_pages.size(); ++p)
            body += pageBody(m_pages[p], p > 0);

        QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029\\uc1\n{\\fonttbl";
        for (int i = 0; i < m_fonts.size(); ++i) {
            const bool fixed = m_fonts[i].contains(QLatin1String("Courier"), Qt::CaseInsensitive);
            out += "{\\f" + QByteArray::number(i) + (fixed ? "\\fmodern" : "\\fswiss") + "\\fcharset238 "
                + RtfWriter::escape(m_fonts[i]) + ";}";
        }
        // The lone semicolon is entry 0, the automatic colour, so the first colour of m_colors is
        // entry 1.
        out += "}\n{\\colortbl;";
        for (const QColor &c : m_colors)
            out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green())
                + "\\blue" + QByteArray::number(c.blue()) + ";";
        out += "}\n{\\info{\\title " + RtfWriter::escape(m_report.title()) + "}}\n";
        // The body margins include the band heights, so the text starts below the header and ends
        // above the footer, while \headery and \footery measure from the paper's edges to the
        // bands.
        out += "\\paperw" + num(Report::PageWidth) + "\\paperh" + num(Report::PageHeight) + "\\margl"
            + num(Report::Margin) + "\\margr" + num(Report::Margin) + "\\margt"
            + num(Report::Margin + m_headerHeight) + "\\margb" + num(Report::Margin + m_footerHeight)
            + "\\headery" + num(Report::Margin) + "\\footery" + num(Report::Margin) + "\n";
        out += "\\sectd\n" + header + footer + body + "}\n";
        return out;
    }

private:
    int fontIndex(const FontSpec &font)
    {
        // Symbol fonts share the table entry of Arial.
        const QString family = font.isSymbol() ? QStringLiteral("Arial") : font.family;
        int index = m_fonts.indexOf(family);
        if (index < 0) {
            index = m_fonts.size();
            m_fonts << family;
        }
        return index;
    }

    int colorIndex(const QColor &color)
    {
        int index = m_colors.indexOf(color);
        if (index < 0) {
            index = m_colors.size();
            m_colors << color;
        }
        return index + 1; // 0 is the automatic colour
    }

    QByteArray run(const TextPiece &piece)
    {
        // \fs counts half points: a 16 pixel font is 12 points, so \fs24. The group's braces keep
        // the style from reaching the next piece.
        QByteArray out = "{\\f" + QByteArray::number(fontIndex(piece.font)) + "\\fs"
            + QByteArray::number(std::lround(piece.font.pixelSize * 1.5));
        const FontStyles style = piece.font.style;
        if (style & FontStyle::Bold)
            out += "\\b";
        if (style & FontStyle::Italic)
            out += "\\i";
        if (style & FontStyle::Underline)
            out += "\\ul";
        if (style & FontStyle::StrikeOut)
            out += "\\strike";
        out += "\\cf" + QByteArray::number(colorIndex(piece.font.color)) + " " + RtfWriter::escape(piece.text)
            + "}";
        return out;
    }

    // One paragraph: `before` pixels of space above, exact line height, tab stops at the pieces.
    QByteArray paragraph(
        const TextRow &row, qreal before, const QByteArray &extra, const QByteArray &anchored = {})
    {
        // Stops are measured from the left margin. A left-aligned piece at 0 followed by a
        // right-aligned one anchored at 200 gives the stop \tqr\tx3000 and one \tab between the
        // two texts.
        QByteArray tabs, content;
        qreal lastStop = -1;
        for (int i = 0; i < row.pieces.size(); ++i) {
            const TextPiece &piece = row.pieces[i];
            const qreal stop = piece.anchor() - Report::Margin;
            const bool left = !(piece.alignment & (Qt::AlignRight | Qt::AlignHCenter));
            // A first left-aligned piece at or before the margin already starts in the right
            // place, so it needs no tab.
            if (!(i == 0 && left && stop <= 0)) {
                // Stops are added in rising order only; a piece anchored no further right than the
                // last stop gets a \tab but no stop of its own. The alignment word must come
                // before the \tx it applies to.
                if (stop > lastStop) {
                    if (piece.alignment & Qt::AlignRight)
                        tabs += "\\tqr";
                    else if (piece.alignment & Qt::AlignHCenter)
                        tabs += "\\tqc";
                    tabs += "\\tx" + num(qMax<qreal>(stop, 0));
                    lastStop = stop;
                }
                content += "\\tab";
            }
            content += run(piece);
        }
        // The minus sign makes the line height exact; a positive value would be a minimum that a
        // tall font could stretch. Rows that overlap give a negative space above, which is cut to
        // 0. \pard\plain clears what the previous paragraph set.
        return "\\pard\\plain" + extra + "\\sb" + num(qMax<qreal>(before, 0)) + "\\sa0\\sl-" + num(row.height)
            + "\\slmult0" + tabs + " " + anchored + content + "\\par\n";
    }

    QByteArray bandGroup(BandType type, const char *word, qreal bandTop, const QByteArray &rule)
    {
        // RTF repeats one header and footer on the pages of a section, so the texts of the first
        // page stand for all pages.
        if (m_pages.isEmpty())
            return {};
        QList<TextRow> rows = textRows(itemsOfBand(m_pages.first(), type));
        const Band *band = nullptr;
        for (const Band *b : m_report.bands())
            if (b->type() == type && !band)
                band = b;
        if (!band)
            return {};
        const bool ruled
            = type == BandType::Header ? band->bottomRule().isValid() : band->topRule().isValid();
        if (rows.isEmpty() && !ruled)
            return {};
        // A rule is a paragraph border, so a band with a rule but no text gets an empty row one
        // pixel high to carry it.
        if (rows.isEmpty())
            rows.append({ bandTop, 1, {} });
        QByteArray out = QByteArray("{\\") + word + "\n";
        qreal cursor = bandTop;
        for (int i = 0; i < rows.size(); ++i) {
            // The header's rule lies under its last row, the footer's above its first.
            // colorIndex() runs for the ruled row alone, so the invalid colour of a band without a
            // rule never enters the table.
            const bool ruledHere = ruled && (type == BandType::Header ? i == rows.size() - 1 : i == 0);
            const QColor color = type == BandType::Header ? band->bottomRule() : band->topRule();
            const QByteArray border = ruledHere
                ? rule + "\\brdrs\\brdrw15\\brsp20\\brdrcf" + QByteArray::number(colorIndex(color))
                : QByteArray();
            // The space above a row is its distance from the bottom of the row before: a row at 40
            // with height 20, then one at 70, leaves 10 pixels, \sb150.
            out += paragraph(rows[i], rows[i].top - cursor, border);
            cursor = rows[i].top + rows[i].height;
        }
        return out + "}\n";
    }

    QByteArray headerGroup() { return bandGroup(BandType::Header, "header", Report::Margin, "\\brdrb"); }

    QByteArray footerGroup()
    {
        const qreal top = Report::PageHeight - Report::Margin - m_footerHeight;
        return bandGroup(BandType::Footer, "footer", top, "\\brdrt");
    }

    // Opens two groups, \shp and \shpinst, which the caller must close after its properties.
    // Coordinates count from the page's corner. The counter runs on across pages, so each shape
    // has its own id and stacking order.
    QByteArray shapeHead(const QRectF &r)
    {
        ++m_shapeId;
        return "{\\shp{\\*\\shpinst\\shpleft" + num(r.left()) + "\\shptop" + num(r.top()) + "\\shpright"
            + num(r.right()) + "\\shpbottom" + num(r.bottom())
            + "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0\\shpfblwtxt0\\shpz"
            + QByteArray::number(m_shapeId - 1) + "\\shplid" + QByteArray::number(1024 + m_shapeId);
    }

    QByteArray shapes(const Page &page)
    {
        QByteArray out;
        for (const PlacedItem &placed : page.items) {
            if (const auto *picture = qobject_cast<const Picture *>(placed.item)) {
                if (picture->isEmpty())
                    continue;
                const QRectF target = picture->targetRect(placed.rect);
                // The image has twice the target's pixels for a sharper print, and \picwgoal and
                // \pichgoal keep the printed size: a 200 by 100 target holds 400 by 200 pixels. At
                // least 1 by 1 avoids a null image.
                const QSize size = (target.size() * 2).toSize().expandedTo(QSize(1, 1));
                QByteArray png;
                QBuffer buffer(&png);
                buffer.open(QIODevice::WriteOnly);
                picture->toImage(size).save(&buffer, "PNG");
                QByteArray hex = png.toHex();
                // Breaks the hex after every 128 digits. The step is 129 because the inserted
                // newline counts too: the breaks go in at 128, 257 and so on.
                for (qsizetype i = 128; i < hex.size(); i += 129)
                    hex.insert(i, '\n');
                out += shapeHead(target) + "{\\sp{\\sn shapeType}{\\sv 75}}{\\sp{\\sn fLine}{\\sv 0}}"
                    + "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip\\picw" + QByteArray::number(size.width())
                    + "\\pich" + QByteArray::number(size.height()) + "\\picwgoal" + num(target.width())
                    + "\\pichgoal" + num(target.height()) + "\n" + hex + "}}}}}\n";
            } else if (const auto *line = qobject_cast<const Line *>(placed.item)) {
                QRectF r = placed.rect;
                // The shorter side collapses to 0, so the rectangle's left or top edge becomes the
                // line; a square counts as vertical.
                if (r.width() <= r.height())
                    r.setWidth(0);
                else
                    r.setHeight(0);
                const QColor c = line->color();
                // Shape properties take colours with red in the lowest byte, so pure blue is
                // 16711680.
                const int bgr = c.red() | c.green() << 8 | c.blue() << 16;
                out += shapeHead(r) + "{\\sp{\\sn shapeType}{\\sv 20}}{\\sp{\\sn lineColor}{\\sv "
                    + QByteArray::number(bgr) + "}}{\\sp{\\sn lineWidth}{\\sv 9525}}}}\n";
            }
        }
        return out;
    }

    QByteArray pageBody(const Page &page, bool breakBefore)
    {
        QList<TextRow> rows = textRows(itemsOfBand(page, BandType::Summary));
        const qreal top = Report::Margin + m_headerHeight;
        // A page without summary text still needs a paragraph, which carries its page break and
        // its shapes.
        if (rows.isEmpty())
            rows.append({ top, 1, {} });
        QByteArray out;
        qreal cursor = top;
        for (int i = 0; i < rows.size(); ++i) {
            // The break is part of the first paragraph, so no empty one is added. The shapes are
            // anchored there as well, which keeps them on this page.
            const QByteArray extra = i == 0 && breakBefore ? "\\pagebb" : "";
            out += paragraph(rows[i], rows[i].top - cursor, extra, i == 0 ? shapes(page) : QByteArray());
            cursor = rows[i].top + rows[i].height;
        }
        return out;
    }

    const Report &m_report;
    QList<Page> m_pages;
    int m_headerHeight = -1;
    int m_footerHeight = -1;
    QStringList m_fonts;
    QList<QColor> m_colors;
    int m_shapeId = 0;
};

} // namespace

QByteArray RtfWriter::escape(const QString &text)
{
    const QHash<char16_t, uchar> &table = cp1250();
    static const char hex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += '\\';
            out += char(u);
        } else if (u == u'\t') {
            out += "\\tab ";
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += char(u);
        } else if (const auto it = table.constFind(u); it != table.constEnd()) {
            // The code page's byte is written as two hex digits, high half first: 0x9A becomes
            // \'9a.
            out += "\\'";
            out += hex[*it >> 4];
            out += hex[*it & 0xF];
        } else {
            out += "\\u" + QByteArray::number(int(qint16(u))) + "?";
        }
    }
    return out;
}

QByteArray RtfWriter::document(const Report &report) const
{
    return Builder(report).document();
}

bool RtfWriter::write(const Report &report, QIODevice &out, QString *error) const
{
    // The whole document is built in memory before the first byte goes out. A short write counts
    // as failure, and the device may then hold part of the document.
    const QByteArray bytes = document(report);
    if (out.write(bytes) != bytes.size()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace report
