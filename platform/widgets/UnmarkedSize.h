#pragma once

#include <QFont>
#include <QSize>
#include <QStringList>

class QStyle;
class QWidget;

// The room a field asks its layout for, whatever mark it carries: a result set bold, an input
// struck out or set in italics is measured as if it were not, so the field keeps its size and
// place, and so do its neighbours, while marks come and go. What the mark makes wider than the
// field is then shown shorter, as any number too wide for its field (formatToFit).
namespace platform {

// The font without a mark's style: no bold, italic, underline or strike-out.
QFont unmarkedFont(QFont font);
// The width of the widest of `texts` in `font`.
int widestText(const QFont &font, const QStringList &texts);

// How much larger a line edit asks to be in a widget's font than in its unmarked font: what a
// field built on a line edit takes from its base class's size hints. Measured again whenever
// the widget's font or style is another than it was measured for.
class MarkGrowth
{
public:
    QSize hint(const QWidget &widget) const;
    QSize minimumHint(const QWidget &widget) const;

private:
    void measure(const QWidget &widget) const;

    mutable QFont m_font;
    mutable const QStyle *m_style = nullptr;
    mutable QSize m_hint { 0, 0 };
    mutable QSize m_minimumHint { 0, 0 };
};

} // namespace platform
