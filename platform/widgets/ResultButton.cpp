#include "platform/widgets/ResultButton.h"

#include "platform/widgets/FontStyle.h"

#include <QEnterEvent>
#include <QMouseEvent>

namespace platform {

ResultButton::ResultButton(QWidget *parent)
    : ResultButton(QString(), parent)
{ }

ResultButton::ResultButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

bool ResultButton::isUnderlined() const
{
    return font().underline();
}

void ResultButton::setUnderlined(bool on)
{
    setFontStyle(this, on ? FontStyle(FontStyleFlag::Underline) : FontStyle());
}

void ResultButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    Q_EMIT mouseEntered();
}

void ResultButton::mouseMoveEvent(QMouseEvent *event)
{
    QPushButton::mouseMoveEvent(event);
    Q_EMIT mouseMoved(event->position().toPoint());
}

void ResultButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    Q_EMIT mouseLeft();
}

} // namespace platform
