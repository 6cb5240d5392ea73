/*
 * Holds the content of a report's parts and draws it with a QPainter. Each part keeps its frame
 * relative to its band, while the paint methods receive the frame in page coordinates from the
 * caller, so a part needs no knowledge of pages. Labels and memos turn their FontSpec into a QFont
 * and map symbol text only when drawing, leaving the stored text as it was given. A picture holds
 * one kind of content at a time, and its size, placement and drawing all branch on that kind.
 * Painter state changed while drawing is saved and restored, so parts can be painted one after
 * another.
 */
#include "platform/report/ReportItems.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <cmath>

namespace report {

// QFont::bold() is true for weights above Medium, so a demi-bold widget font is reported as Bold
// as well.
FontStyles fontStyleOf(const QFont &font)
{
    FontStyles style;
    style.setFlag(FontStyle::Bold, font.bold());
    style.setFlag(FontStyle::Italic, font.italic());
    style.setFlag(FontStyle::Underline, font.underline());
    style.setFlag(FontStyle::StrikeOut, font.strikeOut());
    return style;
}

QFont FontSpec::toQFont() const
{
    QFont font;
    // Matches any family with Courier in its name; the hint steers Qt to a similar font where the
    // family is not installed, which keeps a memo's columns aligned.
    const bool fixedPitch = family.contains(QLatin1String("Courier"), Qt::CaseInsensitive);
    font.setFamily(isSymbol() ? QStringLiteral("Arial") : family);
    font.setStyleHint(fixedPitch ? QFont::TypeWriter : QFont::SansSerif);
    // Pixels rather than points, so the text scales with the painter's transform like the frames
    // and not with the device's resolution.
    font.setPixelSize(pixelSize);
    font.setBold(style.testFlag(FontStyle::Bold));
    font.setItalic(style.testFlag(FontStyle::Italic));
    font.setUnderline(style.testFlag(FontStyle::Underline));
    font.setStrikeOut(style.testFlag(FontStyle::StrikeOut));
    // Printer and screen must lay text out alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int FontSpec::lineHeight() const
{
    // The default size of 13 gives 15.6, so 16 pixels. Memo heights and line positions build on
    // this value, not on the metrics of the installed font.
    return static_cast<int>(std::ceil(pixelSize * 1.2));
}

QString symbolToUnicode(const QString &text)
{
    // Greek letters at the positions of the Latin ones in the symbol encoding.
    static const char16_t upper[26] = { 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397,
        0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F, 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4,
        0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396 };
    static const char16_t lower[26] = { 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7,
        0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF, 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4,
        0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6 };
    QString result = text;
    // Each letter is replaced by exactly one character, so the length never changes. For example
    // "G" has index 6 and becomes 0x0393; digits, blanks and signs pass through.
    for (QChar &c : result) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(upper[u - u'A']);
        else if (u >= u'a' && u <= u'z')
            c = QChar(lower[u - u'a']);
    }
    return result;
}

Item::Item(const QString &name, const QRect &geometry, QObject *band)
    : QObject(band)
    , m_geometry(geometry)
{
    setObjectName(name);
}

// The mask drops vertical bits, as painting aligns to the top. The design alignment copies the
// masked member, which relies on m_alignment being declared before it in the class.
Label::Label(
    const QString &name, const QRect &geometry, const FontSpec &font, Qt::Alignment alignment, QObject *band)
    : Item(name, geometry, band)
    , m_font(font)
    , m_designStyle(font.style)
    , m_alignment(alignment & Qt::AlignHorizontal_Mask)
    , m_designAlignment(m_alignment)
{ }

// Going through setCaption also empties the sign and the unit. Geometry, colour and auto-size are
// left as they are.
void Label::clear()
{
    setCaption(QString());
    m_font.style = m_designStyle;
    m_alignment = m_designAlignment;
    m_cellType = m_designCellType;
}

void Label::setValue(const QString &sign, const QString &number, const QString &unit)
{
    m_caption = sign + number + unit;
    m_sign = sign;
    m_unit = unit;
}

QString Label::number() const
{
    // Cuts by length, so it depends on the sign and unit matching the ends of the caption. For
    // "0,375 inch" with the unit " inch", 10 - 0 - 5 characters from position 0 give "0,375".
    // After setCaption both are empty and the whole caption is returned.
    return m_caption.mid(m_sign.size(), m_caption.size() - m_sign.size() - m_unit.size());
}

QString Label::displayText() const
{
    return m_font.isSymbol() ? symbolToUnicode(m_caption) : m_caption;
}

void Label::paint(QPainter &painter, const QRectF &frame, int, int) const
{
    if (m_caption.isEmpty())
        return;
    painter.save();
    painter.setFont(m_font.toQFont());
    painter.setPen(m_font.color);
    int flags = int(m_alignment) | Qt::AlignTop | Qt::TextSingleLine;
    if (m_autoSize)
        flags |= Qt::TextDontClip;
    else
        painter.setClipRect(frame, Qt::IntersectClip);
    painter.drawText(frame, flags, displayText());
    painter.restore();
}

// The fitted lines are drawn as they stand, without symbol mapping. With an 11-pixel font (line
// height 14) and a shift of 3, they start 3, 17 and 31 pixels below the frame's top.
void Label::paint(QPainter &painter, const QRectF &frame, const FittedText &fitted) const
{
    painter.save();
    painter.setFont(fitted.font.toQFont());
    painter.setPen(fitted.font.color);
    const int flags = int(m_alignment) | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip;
    for (int i = 0; i < fitted.lines.size(); ++i) {
        const QRectF line(
            frame.left(), frame.top() + fitted.lineTop(i), frame.width(), fitted.font.lineHeight());
        painter.drawText(line, flags, fitted.lines[i]);
    }
    painter.restore();
}

Memo::Memo(const QString &name, const QRect &geometry, const FontSpec &font, QObject *band)
    : Item(name, geometry, band)
    , m_font(font)
{ }

void Memo::setLines(const QStringList &lines, const QList<LineCells> &cells)
{
    m_lines = lines;
    m_cells = cells;
    // Keeps one cell list per line: missing ones are added empty and surplus ones are dropped.
    m_cells.resize(lines.size());
}

int Memo::contentHeight() const
{
    // The design height is a minimum: three lines of 16 pixels in a frame of 20 take 48, a single
    // line still takes 20.
    return qMax(geometry().height(), int(m_lines.size()) * lineHeight());
}

void Memo::paint(QPainter &painter, const QRectF &frame, int firstLine, int lineCount) const
{
    const int last = qMin(int(m_lines.size()), firstLine + lineCount);
    if (firstLine >= last)
        return;
    painter.save();
    painter.setFont(m_font.toQFont());
    painter.setPen(m_font.color);
    const int step = lineHeight();
    const bool symbol = m_font.isSymbol();
    for (int i = firstLine; i < last; ++i) {
        // Rows count from firstLine, so a memo continued on another page starts at the top of its
        // frame there.
        const QRectF row(frame.left(), frame.top() + (i - firstLine) * step, frame.width(), step);
        const QString &line = m_lines.at(i);
        painter.drawText(row, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
            symbol ? symbolToUnicode(line) : line);
    }
    painter.restore();
}

Picture::Picture(const QString &name, const QRect &geometry, bool centered, QObject *band)
    : Item(name, geometry, band)
    , m_centered(centered)
{ }

void Picture::setImage(const QImage &image)
{
    if (image.isNull())
        m_content = std::monostate();
    else
        m_content = image;
}

void Picture::setPixmap(const QPixmap &pixmap)
{
    setImage(pixmap.toImage());
}

void Picture::setPicture(const QPicture &picture)
{
    // An empty bounding rectangle is refused because drawInto divides by its width and height.
    if (picture.isNull() || picture.boundingRect().isEmpty())
        m_content = std::monostate();
    else
        m_content = picture;
}

bool Picture::setSvg(const QByteArray &svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid() || renderer.viewBoxF().isEmpty()) {
        m_content = std::monostate();
        return false;
    }
    // The document is kept as bytes and parsed again whenever its size is asked for or it is
    // drawn.
    m_content = svg;
    return true;
}

QSizeF Picture::naturalSize() const
{
    if (const auto *image = std::get_if<QImage>(&m_content))
        return image->size();
    if (const auto *picture = std::get_if<QPicture>(&m_content))
        return picture->boundingRect().size();
    if (const auto *svg = std::get_if<QByteArray>(&m_content))
        return QSvgRenderer(*svg).viewBoxF().size();
    return {};
}

QRectF Picture::targetRect(const QRectF &frame) const
{
    const QSizeF natural = naturalSize();
    if (natural.isEmpty())
        return {};
    // A 200 x 100 picture in a 100 x 100 frame becomes 100 x 50; centred, it starts 25 below the
    // frame's top. Small pictures are enlarged in the same way.
    const QSizeF fitted = natural.scaled(frame.size(), Qt::KeepAspectRatio);
    QPointF topLeft = frame.topLeft();
    if (m_centered)
        topLeft += QPointF((frame.width() - fitted.width()) / 2, (frame.height() - fitted.height()) / 2);
    return QRectF(topLeft, fitted);
}

void Picture::drawInto(QPainter &painter, const QRectF &target) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    if (const auto *image = std::get_if<QImage>(&m_content)) {
        painter.drawImage(target, *image);
    } else if (const auto *picture = std::get_if<QPicture>(&m_content)) {
        const QRectF source = picture->boundingRect();
        // The transform set last acts on the picture first: its bounding corner moves to the
        // origin, is scaled to the target's size, then moves to the target's corner.
        painter.translate(target.topLeft());
        painter.scale(target.width() / source.width(), target.height() / source.height());
        painter.translate(-source.topLeft());
        // Playback scales by the device's resolution over the picture's; the transform above
        // already maps picture units to the frame.
        if (const QPaintDevice *device = painter.device(); device && device->logicalDpiX() > 0) {
            // For a picture of 96 dpi on a device of 1200, this factor of 0.08 cancels a playback
            // scale of 12.5.
            painter.scale(qreal(picture->logicalDpiX()) / device->logicalDpiX(),
                qreal(picture->logicalDpiY()) / device->logicalDpiY());
        }
        painter.drawPicture(0, 0, *picture);
    } else if (const auto *svg = std::get_if<QByteArray>(&m_content)) {
        QSvgRenderer renderer(*svg);
        renderer.render(&painter, target);
    }
    painter.restore();
}

QImage Picture::toImage(const QSize &size) const
{
    // At least one pixel each way, since a QImage of zero size is null and cannot be painted on.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    if (!isEmpty()) {
        QPainter painter(&image);
        // Fills the given size exactly, so keeping the proportions is up to the caller; paint()
        // gets them from targetRect().
        drawInto(painter, QRectF(QPointF(0, 0), size));
    }
    return image;
}

void Picture::paint(QPainter &painter, const QRectF &frame, int, int) const
{
    if (!isEmpty())
        drawInto(painter, targetRect(frame));
}

Line::Line(const QString &name, const QRect &geometry, const QColor &color, QObject *band)
    : Item(name, geometry, band)
    , m_color(color)
{ }

void Line::paint(QPainter &painter, const QRectF &frame, int, int) const
{
    painter.save();
    painter.setPen(QPen(m_color, 1));
    // The longer side decides the direction, and a square frame gives a vertical line. The line
    // runs along the frame's left or top edge, so the shorter side has no effect on its thickness.
    if (frame.width() <= frame.height())
        painter.drawLine(QPointF(frame.left(), frame.top()), QPointF(frame.left(), frame.bottom()));
    else
        painter.drawLine(QPointF(frame.left(), frame.top()), QPointF(frame.right(), frame.top()));
    painter.restore();
}

} // namespace report
