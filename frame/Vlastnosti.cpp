#include "frame/Vlastnosti.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

namespace Vlastnosti {

namespace {

void applyTips(QObject *object)
{
    const QString hint = hintOf(object);
    const QString tip = showHintOf(object) ? shortHint(hint) : QString();
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        widget->setToolTip(tip);
        widget->setStatusTip(longHint(hint));
    } else if (auto *action = qobject_cast<QAction *>(object)) {
        action->setToolTip(tip);
        action->setStatusTip(longHint(hint));
    }
}

} // namespace

QString hintOf(const QObject *object)
{
    return object ? object->property(HintProperty).toString() : QString();
}

void setHint(QObject *object, const QString &hint)
{
    if (!object)
        return;
    object->setProperty(HintProperty, hint);
    applyTips(object);
}

bool showHintOf(const QObject *object)
{
    if (!object)
        return true;
    const QVariant show = object->property(ShowHintProperty);
    return show.isValid() ? show.toBool() : true;
}

void setShowHint(QObject *object, bool show)
{
    if (!object)
        return;
    object->setProperty(ShowHintProperty, show);
    applyTips(object);
}

QString shortHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString &hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

} // namespace Vlastnosti
