#pragma once

#include <QApplication>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>

#include <initializer_list>

// The items of the boxes the widget tests type into, and the wheel they turn.
namespace boxitems {

// The metric pitches as a Czech list shows them.
inline QStringList pitches()
{
    return QStringLiteral(
        "0,2 0,25 0,3 0,35 0,4 0,45 0,5 0,6 0,7 0,75 0,8 1 1,25 1,5 1,75 2 2,5 3 3,5 4 4,5 5 "
        "5,5 6 8")
        .split(QLatin1Char(' '));
}

// One notch of a mouse wheel over `widget`, down (towards the user) or up.
inline void turnWheel(QWidget *widget, bool down)
{
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, down ? -120 : 120),
        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Numbers as the lists show them, with the Czech decimal comma: "1", "1,1", ... "11".
inline QStringList numbers(std::initializer_list<const char *> texts)
{
    QStringList items;
    for (const char *text : texts)
        items << QString::fromLatin1(text);
    return items;
}

} // namespace boxitems
