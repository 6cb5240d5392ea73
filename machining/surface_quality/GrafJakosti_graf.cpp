// The surface-quality chart as the chart module draws it (Qt Charts).
#include "frame/grafy/ModulGrafu.h"
#include "frame/grafy/ObrazekGrafu.h"
#include "frame/grafy/OsaGrafu.h"
#include "machining/surface_quality/GrafJakostiRozhrani.h"

#include <QChartView>

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QValueAxis>

#include <algorithm>

namespace {

// A triangle marker pointing up or down, drawn large so that it stays sharp when scaled.
QImage Trojuhelnik(const QColor &barva, bool dolu)
{
    QImage obraz(32, 32, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter malir(&obraz);
    malir.setRenderHint(QPainter::Antialiasing);
    QPainterPath cesta;
    if (dolu) {
        cesta.moveTo(3, 5);
        cesta.lineTo(29, 5);
        cesta.lineTo(16, 28);
    } else {
        cesta.moveTo(16, 4);
        cesta.lineTo(29, 27);
        cesta.lineTo(3, 27);
    }
    cesta.closeSubpath();
    malir.setPen(QPen(barva.darker(140), 2));
    malir.setBrush(barva);
    malir.drawPath(cesta);
    return obraz;
}

struct TPopisRady
{
    const char *Nazev;
    QColor Barva;
    int Znacka; // 0 none, 1 triangle, 2 downward triangle
};

const TPopisRady Rady[3] = {
    { "Nejvyšší", QColor(0xd0, 0x10, 0x10), 1 },
    { "Rz", QColor(0x10, 0x90, 0x20), 0 },
    { "Nejnižší", QColor(0x10, 0x30, 0xd0), 2 },
};

// Builds the chart's look and its three series (points of series 0 and 2 at the heights
// given) into Graf; returns the series.
void Sestavit(QChart *Graf, QLineSeries *Vysledek[3], const QList<double> Vysky[3])
{
    Graf->setBackgroundBrush(Qt::white);
    Graf->setBackgroundRoundness(0);
    Graf->setPlotAreaBackgroundVisible(true);
    Graf->setPlotAreaBackgroundBrush(Qt::white);
    Graf->setPlotAreaBackgroundPen(QPen(Qt::black, 1.5));
    Graf->legend()->hide();
    Graf->setMargins(QMargins(4, 4, 4, 4));
    // The points 1 to 5 with room beside the outer ones, so that their markers show whole.
    auto *osaX = new QCategoryAxis(Graf);
    osaX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    osaX->setStartValue(0.5);
    for (int i = 1; i <= 5; ++i)
        osaX->append(QString::number(i), i);
    osaX->setRange(0.5, 5.5);
    osaX->setGridLineVisible(false);
    // Grid lines at round heights from 0; the frame stays black above the highest one.
    auto *osaY = grafy::OsaHodnot(Graf);
    osaY->setGridLinePen(QPen(QColor(0xd8, 0xd8, 0xd8), 1));
    for (QAbstractAxis *osa : { static_cast<QAbstractAxis *>(osaX), static_cast<QAbstractAxis *>(osaY) })
        osa->setLinePen(QPen(Qt::black, 1.5));
    Graf->addAxis(osaX, Qt::AlignBottom);
    Graf->addAxis(osaY, Qt::AlignLeft);
    for (int r = 0; r < 3; ++r) {
        auto *rada = new QLineSeries(Graf);
        rada->setName(QString::fromUtf8(Rady[r].Nazev));
        rada->setPen(QPen(Rady[r].Barva, 2));
        if (Rady[r].Znacka != 0) {
            rada->setLightMarker(Trojuhelnik(Rady[r].Barva, Rady[r].Znacka == 2));
            rada->setMarkerSize(11);
        }
        for (int i = 0; i < Vysky[r].size(); ++i)
            rada->append(i + 1, Vysky[r][i]);
        Graf->addSeries(rada);
        rada->attachAxis(osaX);
        rada->attachAxis(osaY);
        Vysledek[r] = rada;
    }
}

// The vertical range: every value and 0, with a little room above and below.
void Rozsah(QValueAxis *Osa, const QList<double> Vysky[3])
{
    double dole = 0, nahore = 0;
    for (int r = 0; r < 3; ++r) {
        for (double v : Vysky[r]) {
            dole = std::min(dole, v);
            nahore = std::max(nahore, v);
        }
    }
    if (nahore == dole)
        nahore = dole + 1;
    const double okraj = (nahore - dole) * 0.08;
    Osa->setRange(dole < 0 ? dole - okraj : 0, nahore + okraj);
    grafy::Znacky(Osa, grafy::KulatyKrok(nahore - dole));
}

// The chart: white, framed in black, without title or legend.
class TGrafJakostiQt : public QChartView, public IGrafJakosti
{
public:
    explicit TGrafJakostiQt(QWidget *parent)
        : QChartView(new QChart, parent)
    {
        const QList<double> vysky[3] = { QList<double>(5, 0.0), {}, QList<double>(5, 0.0) };
        Sestavit(chart(), FRady, vysky);
        setRenderHint(QPainter::Antialiasing);
        UpravitOsy();
    }

    QWidget *Widget() override { return this; }

    void NastavitVysku(int Rada, int Bod, double Vyska) override
    {
        if (Rada < 0 || Rada > 2 || Bod < 0 || Bod >= FRady[Rada]->count())
            return;
        FRady[Rada]->replace(Bod, Bod + 1, Vyska);
        UpravitOsy();
    }

    void VyprazdnitRz() override
    {
        FRady[Rz]->clear();
        UpravitOsy();
    }

    void NastavitRz(double Vyska) override
    {
        FRady[Rz]->clear();
        for (int i = 1; i <= 5; ++i)
            FRady[Rz]->append(i, Vyska);
        UpravitOsy();
    }

    QList<double> Vysky(int Rada) const override
    {
        QList<double> vysky;
        if (Rada < 0 || Rada > 2)
            return vysky;
        for (const QPointF &bod : FRady[Rada]->points())
            vysky.append(bod.y());
        return vysky;
    }

    QString NazevRady(int Rada) const override
    {
        return Rada < 0 || Rada > 2 ? QString() : FRady[Rada]->name();
    }

    QPicture Obrazek(const QSize &Velikost) const override
    {
        auto *graf = new QChart;
        QLineSeries *rady[3] = {};
        const QList<double> vysky[3] = { Vysky(0), Vysky(1), Vysky(2) };
        Sestavit(graf, rady, vysky);
        Rozsah(qobject_cast<QValueAxis *>(graf->axes(Qt::Vertical).constFirst()), vysky);
        return grafy::Obrazek(graf, Velikost);
    }

private:
    void UpravitOsy()
    {
        const QList<double> vysky[3] = { Vysky(0), Vysky(1), Vysky(2) };
        Rozsah(qobject_cast<QValueAxis *>(chart()->axes(Qt::Vertical).constFirst()), vysky);
    }

    QLineSeries *FRady[3] = {};
};

const bool Registrovan = grafy::Registrovat(IGrafJakosti::Druh,
    [](QWidget *Rodic) -> void * { return static_cast<IGrafJakosti *>(new TGrafJakostiQt(Rodic)); });

} // namespace
