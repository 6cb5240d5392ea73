#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPicture>
#include <QRect>
#include <QStringList>

#include <variant>

class QPainter;
class QPixmap;

// Parts of a banded report: labels, memos, pictures and lines placed on bands. Every geometry
// is in design pixels (1/96 inch) relative to the band's top-left corner.
namespace report {

enum class FontStyle { Bold = 0x1, Italic = 0x2, Underline = 0x4, StrikeOut = 0x8 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)

// The style bits of a widget's font, so a report value can look like its field.
FontStyles fontStyleOf(const QFont &font);

// Family, size in design pixels, style and colour of a part's text. The family "Symbol" means
// the old symbol encoding: Latin letters stand for Greek ones (see symbolToUnicode).
struct FontSpec
{
    QString family = QStringLiteral("Arial");
    int pixelSize = 13;
    FontStyles style;
    QColor color = Qt::black;

    bool isSymbol() const { return family.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0; }
    // A font to draw with; a symbol font is drawn in a sans family with mapped text.
    QFont toQFont() const;
    // Height of one line of text: 1.2 times the size, rounded up.
    int lineHeight() const;
    bool operator==(const FontSpec &) const = default;
};

// What a spreadsheet cell makes of a report's text: a value the page wrote in the locale's number
// form is kept as that number (a text that does not read as one stays text); anything else (a
// caption, a unit, a numeral of another base, a code, a designation) is kept as text.
enum class CellType { Text, Number };

// A value of a memo line in a cell of its own, as a spreadsheet holds it: its text, its type and
// the column it stands in, counted in characters of the memo's fixed-pitch font from the line's
// start; the text stands at the column's left or right edge.
struct LineCell
{
    QString text;
    CellType type = CellType::Text;
    int start = 0;
    int width = 0;
    Qt::Alignment alignment = Qt::AlignLeft;

    bool operator==(const LineCell &) const = default;
};
using LineCells = QList<LineCell>;

// Text in the symbol encoding shown as Unicode: "a" -> alpha, "W" -> Omega; the rest stays.
QString symbolToUnicode(const QString &text);

// A label's text as it prints where the design's room is too small for it (see fitRows): the
// smaller font it takes and its lines, one under the other from `shift` pixels below the frame's
// top (a single line keeps the baseline of the design's font).
struct FittedText
{
    FontSpec font;
    QStringList lines;
    int shift = 0;
    // What the band's parts below it move down by to make room for its lines, and the span of
    // its row across the band (design pixels): the parts below that span move.
    int growth = 0;
    int spanLeft = 0;
    int spanRight = 0;

    int height() const { return shift + int(lines.size()) * font.lineHeight(); }
    // Where line i starts below the frame's top.
    int lineTop(qsizetype i) const { return shift + int(i) * font.lineHeight(); }
};

class Item : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Label, Memo, Picture, Line };

    Item(const QString &name, const QRect &geometry, QObject *band);

    virtual Kind kind() const = 0;
    // Empties what a page put in: caption and style, lines, picture.
    virtual void clear() = 0;

    QRect geometry() const { return m_geometry; }
    void setGeometry(const QRect &geometry) { m_geometry = geometry; }
    // Height the part takes with its current content (memos grow with their lines).
    virtual int contentHeight() const { return m_geometry.height(); }

    // Draws the part into `frame` (page coordinates); a memo draws `lineCount` lines from `firstLine`.
    virtual void paint(QPainter &painter, const QRectF &frame, int firstLine, int lineCount) const = 0;

private:
    QRect m_geometry;
};

// One line of text with an alignment inside its frame. An auto-sized label lets its text run
// past the frame; a fixed one clips it.
class Label : public Item
{
    Q_OBJECT

public:
    Label(const QString &name, const QRect &geometry, const FontSpec &font, Qt::Alignment alignment,
        QObject *band);

    Kind kind() const override { return Kind::Label; }
    // Empty caption, the font style, the alignment and the cell type of the design.
    void clear() override;

    QString caption() const { return m_caption; }
    // A caption of one piece: a spreadsheet keeps it in one cell.
    void setCaption(const QString &caption)
    {
        m_caption = caption;
        m_sign.clear();
        m_unit.clear();
    }
    // A value with the sign before it and the unit after it, printed as one caption of the three
    // as they are given ("±0,3", "0,375 inch", "120°"). A spreadsheet keeps the number in the
    // label's cell (of the label's cell type), the sign in a cell of its own at the label's left
    // edge and the unit in one at its right edge, without their blanks.
    void setValue(const QString &sign, const QString &number, const QString &unit);
    QString sign() const { return m_sign; }
    QString unit() const { return m_unit; }
    // The caption without its sign and unit.
    QString number() const;
    // The caption as it prints (Greek letters for a symbol font).
    QString displayText() const;

    FontSpec font() const { return m_font; }
    FontStyles fontStyle() const { return m_font.style; }
    void setFontStyle(FontStyles style) { m_font.style = style; }
    void setFontStyle(const QFont &font) { m_font.style = fontStyleOf(font); }
    FontStyles designStyle() const { return m_designStyle; }

    Qt::Alignment alignment() const { return m_alignment; }
    // Horizontal alignment until the next clear.
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment & Qt::AlignHorizontal_Mask; }
    bool autoSize() const { return m_autoSize; }
    void setAutoSize(bool autoSize) { m_autoSize = autoSize; }

    // What a spreadsheet makes of the caption: the design's type (text, unless the design says
    // the label holds values), or what a page set until the next clear.
    CellType cellType() const { return m_cellType; }
    void setCellType(CellType type) { m_cellType = type; }
    void setDesignCellType(CellType type) { m_cellType = m_designCellType = type; }

    void paint(QPainter &painter, const QRectF &frame, int firstLine, int lineCount) const override;
    // The caption as fitted: its lines in the fitted font, each aligned in the frame's width.
    void paint(QPainter &painter, const QRectF &frame, const FittedText &fitted) const;

private:
    QString m_caption;
    QString m_sign;
    QString m_unit;
    FontSpec m_font;
    FontStyles m_designStyle;
    Qt::Alignment m_alignment;
    Qt::Alignment m_designAlignment;
    bool m_autoSize = true;
    CellType m_cellType = CellType::Text;
    CellType m_designCellType = CellType::Text;
};

// Lines of text, one under the other, growing downwards; a memo may flow over pages.
class Memo : public Item
{
    Q_OBJECT

public:
    Memo(const QString &name, const QRect &geometry, const FontSpec &font, QObject *band);

    Kind kind() const override { return Kind::Memo; }
    void clear() override
    {
        m_lines.clear();
        m_cells.clear();
    }

    QStringList lines() const { return m_lines; }
    // Lines that a spreadsheet keeps as they are, one text a line.
    void setLines(const QStringList &lines)
    {
        m_lines = lines;
        m_cells.clear();
    }
    // Lines of a table and, line by line, the values they show, which a spreadsheet keeps one a
    // cell (the lines print as they are).
    void setLines(const QStringList &lines, const QList<LineCells> &cells);
    void appendLine(const QString &line) { m_lines << line; }
    // The cells of line i; none for a line a spreadsheet keeps whole.
    LineCells cells(qsizetype line) const { return m_cells.value(line); }

    FontSpec font() const { return m_font; }
    int lineHeight() const { return m_font.lineHeight(); }
    int contentHeight() const override;

    void paint(QPainter &painter, const QRectF &frame, int firstLine, int lineCount) const override;

private:
    QStringList m_lines;
    QList<LineCells> m_cells;
    FontSpec m_font;
};

// A picture scaled into its frame with its proportions kept: a bitmap, a recorded vector
// picture (a chart rendered directly) or an SVG drawing.
class Picture : public Item
{
    Q_OBJECT

public:
    Picture(const QString &name, const QRect &geometry, bool centered, QObject *band);

    Kind kind() const override { return Kind::Picture; }
    void clear() override { m_content = std::monostate(); }

    void setImage(const QImage &image);
    void setPixmap(const QPixmap &pixmap);
    void setPicture(const QPicture &picture);
    // SVG document; false (and the picture cleared) when it cannot be read.
    bool setSvg(const QByteArray &svg);

    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_content); }
    bool centered() const { return m_centered; }
    // The picture's own size in its units (pixels, picture units, SVG user units); empty when none.
    QSizeF naturalSize() const;
    // Where the picture lands inside `frame`: scaled to fit, centred or at the top-left corner.
    QRectF targetRect(const QRectF &frame) const;
    // The picture drawn at `size` on white, for writers that embed bitmaps.
    QImage toImage(const QSize &size) const;

    void paint(QPainter &painter, const QRectF &frame, int firstLine, int lineCount) const override;

private:
    void drawInto(QPainter &painter, const QRectF &target) const;

    std::variant<std::monostate, QImage, QPicture, QByteArray> m_content;
    bool m_centered = false;
};

// A straight line from the frame's top-left to its bottom-right corner (vertical or horizontal).
class Line : public Item
{
    Q_OBJECT

public:
    Line(const QString &name, const QRect &geometry, const QColor &color, QObject *band);

    Kind kind() const override { return Kind::Line; }
    void clear() override { }
    QColor color() const { return m_color; }

    void paint(QPainter &painter, const QRectF &frame, int firstLine, int lineCount) const override;

private:
    QColor m_color;
};

} // namespace report

Q_DECLARE_OPERATORS_FOR_FLAGS(report::FontStyles)
