#pragma once

#include <QList>
#include <QPicture>
#include <QSize>
#include <QString>

class QWidget;

// What the surface-quality page asks of its chart, drawn by the chart module (frame/Grafy.h):
// five peak heights (series 0 "Nejvyšší", red, triangles), the Rz line (series 1, green, no
// points) and five valley heights (series 2 "Nejnižší", blue, downward triangles) over the points
// 1 to 5. The vertical axis follows the values and always shows 0.
class IGrafJakosti
{
public:
    static constexpr char Druh[] = "jakost";
    static constexpr int Vystupky = 0, Rz = 1, Prohlubne = 2;

    virtual ~IGrafJakosti() = default;

    virtual QWidget *Widget() = 0;
    // Height of point Bod (0 to 4) of series Rada.
    virtual void NastavitVysku(int Rada, int Bod, double Vyska) = 0;
    // Series 1: empty, or five points at the height Vyska.
    virtual void VyprazdnitRz() = 0;
    virtual void NastavitRz(double Vyska) = 0;
    // The heights of a series, point by point, and its name.
    virtual QList<double> Vysky(int Rada) const = 0;
    virtual QString NazevRady(int Rada) const = 0;
    // The chart drawn afresh at Velikost, as vector drawing commands, for the report.
    virtual QPicture Obrazek(const QSize &Velikost) const = 0;
};
