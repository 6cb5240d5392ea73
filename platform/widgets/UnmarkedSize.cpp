#include "platform/widgets/UnmarkedSize.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>

namespace platform {

QFont unmarkedFont(QFont font)
{
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

int widestText(const QFont &font, const QStringList &texts)
{
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QString &text : texts)
        width = std::max(width, metrics.horizontalAdvance(text));
    return width;
}

QSize MarkGrowth::hint(const QWidget &widget) const
{
    measure(widget);
    return m_hint;
}

QSize MarkGrowth::minimumHint(const QWidget &widget) const
{
    measure(widget);
    return m_minimumHint;
}

void MarkGrowth::measure(const QWidget &widget) const
{
    const QFont font = widget.font();
    if (m_style == widget.style() && m_font == font)
        return;
    m_font = font;
    m_style = widget.style();
    const QFont unmarked = unmarkedFont(font);
    if (unmarked == font) {
        m_hint = m_minimumHint = QSize(0, 0);
        return;
    }
    // A bare line edit in the same style, once in each font: what else a field adds to its hints
    // (frame, margins, a button inside) does not depend on the font.
    QLineEdit probe;
    if (widget.style() != QApplication::style())
        probe.setStyle(widget.style());
    probe.setFont(font);
    const QSize hint = probe.sizeHint();
    const QSize minimumHint = probe.minimumSizeHint();
    probe.setFont(unmarked);
    m_hint = hint - probe.sizeHint();
    m_minimumHint = minimumHint - probe.minimumSizeHint();
}

} // namespace platform
