#pragma once

#include <QChartView>
#include <QList>

class QLineSeries;
class QPicture;

// The chart of the surface-quality conversions: five peak heights (series 0 "Nejvyšší", red,
// triangles), the Rz line (series 1, green, no points) and five valley heights (series 2
// "Nejnižší", blue, downward triangles) over the points 1 to 5; white, framed in black, without
// title or legend. The vertical axis follows the values and always shows 0.
class TGrafJakosti : public QChartView
{
    Q_OBJECT

public:
    static constexpr int Vystupky = 0, Rz = 1, Prohlubne = 2;

    explicit TGrafJakosti(QWidget *parent = nullptr);

    // Height of point Bod (0 to 4) of series Rada.
    void NastavitVysku(int Rada, int Bod, double Vyska);
    // Series 1: empty, or five points at the height Vyska.
    void VyprazdnitRz();
    void NastavitRz(double Vyska);

    QLineSeries *Rada(int Rada) const { return FRady[Rada]; }
    // The heights of a series, point by point.
    QList<double> Vysky(int Rada) const;

    // The chart drawn afresh at Velikost, as vector drawing commands, for the report.
    QPicture Obrazek(const QSize &Velikost) const;

private:
    void UpravitOsy();

    QLineSeries *FRady[3] = {};
};
