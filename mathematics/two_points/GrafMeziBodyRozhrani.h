#pragma once

#include <QList>
#include <QPicture>
#include <QPointF>
#include <QSize>
#include <QString>

class QWidget;

// What the two-points page asks of its chart, drawn by the chart module (frame/Grafy.h). The
// series in their order: 0 "Vzdalenost" the black segment from A to B, 1 "Body" the points A
// (green) and B (red) as circles, 2 "Stred" the midpoint (purple) as a diamond; the points of
// series 1 and 2 are labelled with both coordinates. The page sets the axes' maxima; each
// minimum follows the smallest coordinate of the points on that axis, and an axis whose range
// is zero is drawn from its maximum − 1 to its maximum.
class IGrafMeziBody
{
public:
    static constexpr char Druh[] = "mezibody";
    static constexpr int Vzdalenost = 0, BodyAB = 1, Stred = 2;

    virtual ~IGrafMeziBody() = default;

    virtual QWidget *Widget() = 0;
    // Replaces the points of series Rada.
    virtual void NastavitBody(int Rada, const QList<QPointF> &Body) = 0;
    virtual QList<QPointF> Body(int Rada) const = 0;
    virtual QString NazevRady(int Rada) const = 0;
    // The maxima of the left (Y) and bottom (X) axes.
    virtual void NastavitMaxima(double MaxX, double MaxY) = 0;
    virtual double MaximumX() const = 0;
    virtual double MaximumY() const = 0;
    // The minima as the points give them (the maximum when there is no point).
    virtual double MinimumX() const = 0;
    virtual double MinimumY() const = 0;
    // No points, both axes from 0 to 0.
    virtual void Vycistit() = 0;
    // The chart drawn afresh at Velikost, as vector drawing commands, for the report.
    virtual QPicture Obrazek(const QSize &Velikost) const = 0;
};
