#pragma once

#include <QList>
#include <QPicture>
#include <QPointF>
#include <QSize>

class QWidget;

// What the goniometric page asks of its chart, drawn by the chart module (frame/Grafy.h). The
// series in their order: 0 the curve of the chosen function (a line, (255, 0, 128)), 1 the point
// computed by a button and 2 the point of the selected table row (circles in (0, 128, 64) and
// (128, 0, 255)). The axes follow the points; the X axis is labelled every 60°.
class IGrafGonioFunkce
{
public:
    static constexpr char Druh[] = "goniofunkce";
    static constexpr int Krivka = 0, Vypocet = 1, Vyber = 2;

    virtual ~IGrafGonioFunkce() = default;

    virtual QWidget *Widget() = 0;
    // Replaces the points of series Rada.
    virtual void NastavitBody(int Rada, const QList<QPointF> &Body) = 0;
    virtual QList<QPointF> Body(int Rada) const = 0;
    // The chart drawn afresh at Velikost, as vector drawing commands, for the report.
    virtual QPicture Obrazek(const QSize &Velikost) const = 0;
};
