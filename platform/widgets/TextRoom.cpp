#include "platform/widgets/TextRoom.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QToolTip>
#include <QtMath>

#include <algorithm>

namespace platform {

namespace {

// The blank a line edit keeps on either side of its text.
constexpr int TextMargin = 2;

// The style option a line edit paints with; its initStyleOption is protected, reached here through
// a pointer to the member.
struct StyleOptionAccess : QLineEdit
{
    static QStyleOptionFrame of(const QLineEdit &edit)
    {
        QStyleOptionFrame option;
        (edit.*&StyleOptionAccess::initStyleOption)(&option);
        return option;
    }
};

} // namespace

int textRoom(const QLineEdit &edit)
{
    const QStyleOptionFrame option = StyleOptionAccess::of(edit);
    QRect area = edit.style()
                     ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                     .marginsRemoved(edit.textMargins());
    for (const QWidget *button : edit.findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        if (button->isVisibleTo(&edit))
            area.setRight(std::min(area.right(), button->geometry().left() - 1));
    }
    const int caret = edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, &edit);
    return area.width() - 2 * TextMargin - caret;
}

int textWidth(const QLineEdit &edit, const QString &text)
{
    return textWidth(edit.font(), text);
}

int textWidth(const QFont &font, const QString &text)
{
    // As a line edit lays its text out: rounded up, with a pixel for the caret's place.
    return qCeil(QFontMetricsF(font).horizontalAdvance(text)) + 1;
}

bool fitsIn(const QLineEdit &edit, const QString &text)
{
    return textWidth(edit, text) <= textRoom(edit);
}

bool changesTextRoom(QEvent::Type type)
{
    return type == QEvent::Show || type == QEvent::FontChange || type == QEvent::StyleChange;
}

void showWholeText(QWidget *widget, const QHelpEvent &event, const QString &whole)
{
    QString tip = whole;
    if (!widget->toolTip().isEmpty())
        tip += QLatin1Char('\n') + widget->toolTip();
    QToolTip::showText(event.globalPos(), tip, widget);
}

} // namespace platform
