/*
 * Formats a number in full once and shows it whole, or in a shorter form when the label is too
 * narrow. setNumber() and later resizes go through fit(), which records the text it sets in
 * m_shown; size hints, tool tip and wholeText() treat the label as a number only while its text
 * still equals that record.
 */
#include "platform/widgets/NumberLabel.h"

#include "platform/NumberText.h"
#include "platform/widgets/TextRoom.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QtMath>

namespace platform {

NumberLabel::NumberLabel(QWidget *parent)
    : QLabel(parent)
{ }

void NumberLabel::setNumber(double value, int decimals, const QLocale &locale)
{
    m_value = value;
    m_decimals = decimals;
    m_locale = locale;
    m_whole = formatFixed(value, decimals, locale);
    fit();
    // The size hint follows m_whole, which can change while the shown text stays the same.
    updateGeometry();
}

QString NumberLabel::wholeText() const
{
    return showsNumber() ? m_whole : text();
}

bool NumberLabel::showsNumber() const
{
    // A text written since (setText, clear) replaced the number.
    return m_value && text() == m_shown;
}

QString NumberLabel::shortest() const
{
    // Refusing every candidate drives formatToFit() to its last form. Needs m_value to be set.
    return formatToFit(
        displayMask({ .decimals = m_decimals }), *m_value, [](const QString &) { return false; }, m_locale);
}

QSize NumberLabel::sizeHint() const
{
    return showsNumber() ? sizeFor(m_whole, QLabel::sizeHint()) : QLabel::sizeHint();
}

QSize NumberLabel::minimumSizeHint() const
{
    return showsNumber() ? sizeFor(shortest(), QLabel::minimumSizeHint()) : QLabel::minimumSizeHint();
}

int NumberLabel::widthOf(const QString &shown) const
{
    return qCeil(QFontMetricsF(font()).horizontalAdvance(shown));
}

QSize NumberLabel::sizeFor(const QString &shown, QSize size) const
{
    const QMargins margins = contentsMargins();
    return { widthOf(shown) + margins.left() + margins.right() + 2 * margin(), size.height() };
}

void NumberLabel::fit()
{
    // contentsRect() already excludes the contents margins. With 60 pixels and a margin of 2, 56
    // remain; an advance of 56.2 counts as 57 and does not fit.
    const int room = contentsRect().width() - 2 * margin();
    const auto fits = [this, room](const QString &text) { return widthOf(text) <= room; };
    m_shown = fits(m_whole) ? m_whole
                            : formatToFit(displayMask({ .decimals = m_decimals }), *m_value, fits, m_locale);
    setText(m_shown);
}

bool NumberLabel::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && showsNumber() && text() != m_whole) {
        showWholeText(this, *static_cast<QHelpEvent *>(event), m_whole);
        return true;
    }
    return QLabel::event(event);
}

void NumberLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Otherwise a resize would replace a text written with setText(), or read an empty m_value.
    if (showsNumber())
        fit();
}

} // namespace platform
