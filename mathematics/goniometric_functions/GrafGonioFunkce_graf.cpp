// The goniometric chart as the chart module draws it (Qt Charts).
#include "frame/grafy/ModulGrafu.h"
#include "frame/grafy/ObrazekGrafu.h"
#include "frame/grafy/OsaGrafu.h"
#include "mathematics/goniometric_functions/GrafGonioFunkceRozhrani.h"

#include <QChartView>

#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTextDocument>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The look, the axes and the three series in their order, with the points given.
void Sestavit(QChart *Graf, QXYSeries *Rady[3], const std::array<QList<QPointF>, 3> &Body)
{
    Graf->setBackgroundBrush(Qt::white);
    Graf->setBackgroundRoundness(0);
    Graf->legend()->hide();
    Graf->setMargins(QMargins(4, 4, 4, 4));
    // Degrees every 60: whole numbers, which Qt's own ticks add up exactly and label in full
    // however narrow the chart is.
    auto *osaX = new QValueAxis(Graf);
    osaX->setLabelFormat(QStringLiteral("%.6g"));
    osaX->setTickType(QValueAxis::TicksDynamic);
    osaX->setTickAnchor(0);
    osaX->setTickInterval(60);
    QValueAxis *osaY = grafy::OsaHodnot(Graf);
    Graf->addAxis(osaX, Qt::AlignBottom);
    Graf->addAxis(osaY, Qt::AlignLeft);

    auto *krivka = new QLineSeries(Graf);
    krivka->setPen(QPen(QColor(255, 0, 128), 2));
    Rady[IGrafGonioFunkce::Krivka] = krivka;
    const QColor barvy[2] = { QColor(0, 128, 64), QColor(128, 0, 255) };
    for (int r = 0; r < 2; ++r) {
        auto *body = new QScatterSeries(Graf);
        body->setMarkerShape(QScatterSeries::MarkerShapeCircle);
        body->setMarkerSize(7);
        body->setColor(barvy[r]);
        body->setBorderColor(barvy[r].darker(150));
        Rady[IGrafGonioFunkce::Vypocet + r] = body;
    }
    for (int r = 0; r < 3; ++r) {
        Rady[r]->replace(Body[r]);
        Graf->addSeries(Rady[r]);
        Rady[r]->attachAxis(osaX);
        Rady[r]->attachAxis(osaY);
    }
}

// Both axes over all points with a little room; 0 to 360 and −1 to 1 without any.
void Rozsah(QChart *Graf, const std::array<QList<QPointF>, 3> &Body)
{
    double x0 = 0, x1 = 360, y0 = -1, y1 = 1;
    bool prvni = true;
    for (const QList<QPointF> &rada : Body) {
        for (const QPointF &b : rada) {
            if (!std::isfinite(b.x()) || !std::isfinite(b.y()))
                continue;
            x0 = prvni ? b.x() : std::min(x0, b.x());
            x1 = prvni ? b.x() : std::max(x1, b.x());
            y0 = prvni ? b.y() : std::min(y0, b.y());
            y1 = prvni ? b.y() : std::max(y1, b.y());
            prvni = false;
        }
    }
    if (!(x0 < x1))
        x0 = x1 - 1;
    if (!(y0 < y1))
        y0 = y1 - 1;
    auto *osaX = qobject_cast<QValueAxis *>(Graf->axes(Qt::Horizontal).constFirst());
    auto *osaY = qobject_cast<QValueAxis *>(Graf->axes(Qt::Vertical).constFirst());
    osaX->setRange(x0, x1);
    const double okraj = (y1 - y0) * 0.05;
    osaY->setRange(y0 - okraj, y1 + okraj);
    grafy::Znacky(osaY, grafy::KulatyKrok(y1 - y0));
}

// The width the chart gives an axis label: its text in a text box with a margin of half a
// pixel. A label is shortened with "…" when this is more than the axis' width shared equally by
// its labels, less PaddingPopisku on each side.
double SirkaPopisku(const QFont &Pismo, const QString &Text)
{
    QGraphicsTextItem popisek;
    popisek.document()->setDocumentMargin(0.5);
    popisek.setFont(Pismo);
    popisek.setPlainText(Text);
    return popisek.boundingRect().width();
}
constexpr double PaddingPopisku = 4;

// The width of the bottom axis at which each of its labels (the multiples of 60 within its
// range) stays whole.
double SirkaOsyX(const QValueAxis *Osa)
{
    double nejsirsi = 0;
    int pocet = 0;
    for (double k = std::ceil(Osa->min() / 60); k * 60 <= Osa->max(); ++k, ++pocet)
        nejsirsi = std::max(nejsirsi, SirkaPopisku(Osa->labelsFont(), QString::number(k * 60, 'g', 6)));
    return pocet * (nejsirsi + 2 * PaddingPopisku);
}

// The chart: white, without title, legend, zoom or panning. It asks its page for the width its
// X labels need: the bottom axis spans the chart less its margins.
class TGrafGonioFunkceQt : public QChartView, public IGrafGonioFunkce
{
public:
    explicit TGrafGonioFunkceQt(QWidget *parent)
        : QChartView(new QChart, parent)
    {
        Sestavit(chart(), FRady, {});
        setRenderHint(QPainter::Antialiasing);
        Rozsah(chart(), {});
        NastavitNejmensiSirku();
    }

    QWidget *Widget() override { return this; }

    void NastavitBody(int Rada, const QList<QPointF> &Body) override
    {
        if (Rada < 0 || Rada > 2)
            return;
        FRady[Rada]->replace(Body);
        Rozsah(chart(), VsechnyBody());
        NastavitNejmensiSirku();
    }

    QList<QPointF> Body(int Rada) const override
    {
        return Rada < 0 || Rada > 2 ? QList<QPointF>() : FRady[Rada]->points();
    }

    QPicture Obrazek(const QSize &Velikost) const override
    {
        auto *graf = new QChart;
        QXYSeries *rady[3] = {};
        Sestavit(graf, rady, VsechnyBody());
        Rozsah(graf, VsechnyBody());
        return grafy::Obrazek(graf, Velikost);
    }

private:
    std::array<QList<QPointF>, 3> VsechnyBody() const { return { Body(Krivka), Body(Vypocet), Body(Vyber) }; }

    void NastavitNejmensiSirku()
    {
        qreal vlevo = 0, nahore = 0, vpravo = 0, dole = 0;
        chart()->layout()->getContentsMargins(&vlevo, &nahore, &vpravo, &dole);
        const QMargins okraje = chart()->margins();
        const auto *osaX = qobject_cast<QValueAxis *>(chart()->axes(Qt::Horizontal).constFirst());
        // The frame of the view around its chart, the chart's margins, the axis.
        const double sirka
            = 2 * frameWidth() + vlevo + vpravo + okraje.left() + okraje.right() + SirkaOsyX(osaX);
        setMinimumWidth(static_cast<int>(std::ceil(sirka)));
    }

    QXYSeries *FRady[3] = {};
};

const bool Registrovan = grafy::Registrovat(IGrafGonioFunkce::Druh,
    [](QWidget *Rodic) -> void * { return static_cast<IGrafGonioFunkce *>(new TGrafGonioFunkceQt(Rodic)); });

} // namespace
