#include "shell/NahradniList.h"

#include "platform/widgets/Tag.h"

#include <QPainter>

TNahradniList::TNahradniList(const QString &Nazev, const QString &Titulek, QWidget *parent)
    : platform::TabSheet(parent)
{
    setObjectName(Nazev);
    setCaption(Titulek);
    // The caption is translated by the sheet's name.
    platform::setTag(this, -1);
}

void TNahradniList::paintEvent(QPaintEvent *event)
{
    platform::TabSheet::paintEvent(event);
    QPainter painter(this);
    QFont pismo = font();
    pismo.setPointSizeF(pismo.pointSizeF() * 1.6);
    pismo.setBold(true);
    painter.setFont(pismo);
    painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, caption());
}
