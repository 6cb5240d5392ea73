// The limits-and-fits chart as the chart module draws it (Qt Charts).
#include "frame/grafy/ModulGrafu.h"
#include "frame/grafy/ObrazekGrafu.h"
#include "frame/grafy/OsaGrafu.h"
#include "precision/limits_fits/GrafUchylekRozhrani.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QPainter>
#include <QPainterPath>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>

namespace {

enum class TZnacka { Kruh, Trojuhelnik, Dolu, Kosoctverec, Ctverec };

struct TPopisRady
{
    const char *Nazev;
    QColor Barva;
    TZnacka Znacka;
};

const TPopisRady Rady[IGrafUchylek::PocetRad] = {
    { "Jmenovitý", QColor(0x00, 0xA2, 0xE8), TZnacka::Kruh },
    { "Horní", QColor(0x22, 0xB1, 0x4C), TZnacka::Trojuhelnik },
    { "Dolní", QColor(0xED, 0x1C, 0x24), TZnacka::Dolu },
    { "Středový", QColor(0xA3, 0x49, 0xA4), TZnacka::Kosoctverec },
    { "Změřený", QColor(0xFF, 0x7F, 0x27), TZnacka::Ctverec },
};

// A marker drawn large, so that it stays sharp when scaled.
QImage Znacka(const TPopisRady &Rada)
{
    QImage obraz(32, 32, QImage::Format_ARGB32_Premultiplied);
    obraz.fill(Qt::transparent);
    QPainter malir(&obraz);
    malir.setRenderHint(QPainter::Antialiasing);
    malir.setPen(QPen(Rada.Barva.darker(140), 2));
    malir.setBrush(Rada.Barva);
    QPainterPath cesta;
    switch (Rada.Znacka) {
    case TZnacka::Kruh:
        cesta.addEllipse(QRectF(4, 4, 24, 24));
        break;
    case TZnacka::Trojuhelnik:
        cesta.addPolygon(QPolygonF({ { 16, 4 }, { 29, 27 }, { 3, 27 }, { 16, 4 } }));
        break;
    case TZnacka::Dolu:
        cesta.addPolygon(QPolygonF({ { 3, 5 }, { 29, 5 }, { 16, 28 }, { 3, 5 } }));
        break;
    case TZnacka::Kosoctverec:
        cesta.addPolygon(QPolygonF({ { 16, 3 }, { 29, 16 }, { 16, 29 }, { 3, 16 }, { 16, 3 } }));
        break;
    case TZnacka::Ctverec:
        cesta.addRect(QRectF(5, 5, 22, 22));
        break;
    }
    malir.drawPath(cesta);
    return obraz;
}

// The vertical range: every point with a little room above and below; 0 to 1 without points.
void Rozsah(QValueAxis *Osa, const QList<QPointF> Body[IGrafUchylek::PocetRad])
{
    bool prvni = true;
    double dole = 0, nahore = 1;
    for (int r = 0; r < IGrafUchylek::PocetRad; ++r) {
        for (const QPointF &b : Body[r]) {
            dole = prvni ? b.y() : std::min(dole, b.y());
            nahore = prvni ? b.y() : std::max(nahore, b.y());
            prvni = false;
        }
    }
    const double okraj = nahore > dole ? (nahore - dole) * 0.15 : std::max(1e-3, nahore * 1e-4);
    Osa->setRange(dole - okraj, nahore + okraj);
    // Grid lines at round values.
    const double krok = grafy::KulatyKrok(nahore - dole + 2 * okraj);
    grafy::Znacky(Osa, krok);
}

// Builds the chart's look and its five series with the points Body into Graf.
void Sestavit(QChart *Graf, QScatterSeries *Vysledek[IGrafUchylek::PocetRad],
    const QList<QPointF> Body[IGrafUchylek::PocetRad])
{
    Graf->setBackgroundBrush(Qt::white);
    Graf->setBackgroundRoundness(0);
    Graf->legend()->hide();
    Graf->setMargins(QMargins(4, 4, 4, 4));
    auto *osaX = new QCategoryAxis(Graf);
    osaX->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    for (int r = 0; r < IGrafUchylek::PocetRad; ++r)
        osaX->append(QString::fromUtf8(Rady[r].Nazev), r);
    osaX->setRange(-0.5, IGrafUchylek::PocetRad - 0.5);
    osaX->setGridLineVisible(false);
    QFont popisky = osaX->labelsFont();
    popisky.setPointSizeF(popisky.pointSizeF() * 0.7);
    osaX->setLabelsFont(popisky);
    auto *osaY = grafy::OsaHodnot(Graf);
    osaY->setGridLinePen(QPen(QColor(0xd8, 0xd8, 0xd8), 1));
    Graf->addAxis(osaX, Qt::AlignBottom);
    Graf->addAxis(osaY, Qt::AlignLeft);
    for (int r = 0; r < IGrafUchylek::PocetRad; ++r) {
        auto *rada = new QScatterSeries(Graf);
        rada->setName(QString::fromUtf8(Rady[r].Nazev));
        rada->setColor(Rady[r].Barva);
        rada->setLightMarker(Znacka(Rady[r]));
        rada->setMarkerSize(12);
        rada->setPointLabelsFormat(rada->name());
        rada->setPointLabelsVisible(true);
        rada->setPointLabelsColor(Rady[r].Barva.darker(130));
        rada->append(Body[r]);
        Graf->addSeries(rada);
        rada->attachAxis(osaX);
        rada->attachAxis(osaY);
        Vysledek[r] = rada;
    }
    Rozsah(osaY, Body);
}

class TGrafUchylekQt : public QChartView, public IGrafUchylek
{
public:
    explicit TGrafUchylekQt(QWidget *parent)
        : QChartView(new QChart, parent)
    {
        const QList<QPointF> body[PocetRad];
        Sestavit(chart(), FRady, body);
        setRenderHint(QPainter::Antialiasing);
        for (QScatterSeries *rada : FRady)
            QObject::connect(rada, &QScatterSeries::clicked, this, [this](const QPointF &Bod) {
                if (FKliknuti)
                    FKliknuti(Bod.y());
            });
    }

    QWidget *Widget() override { return this; }

    void Vyprazdnit(int Rada) override
    {
        if (Rada < 0 || Rada >= PocetRad)
            return;
        FRady[Rada]->clear();
        UpravitOsu();
    }

    void PridatBod(int Rada, double Y) override
    {
        if (Rada < 0 || Rada >= PocetRad)
            return;
        FRady[Rada]->append(Rada, Y);
        UpravitOsu();
    }

    QList<QPointF> Body(int Rada) const override
    {
        return Rada < 0 || Rada >= PocetRad ? QList<QPointF>() : FRady[Rada]->points();
    }

    QString NazevRady(int Rada) const override
    {
        return Rada < 0 || Rada >= PocetRad ? QString() : FRady[Rada]->name();
    }

    void PriKliknuti(std::function<void(double Y)> Kliknuti) override { FKliknuti = std::move(Kliknuti); }

    QPicture Obrazek(const QSize &Velikost) const override
    {
        auto *graf = new QChart;
        QScatterSeries *rady[PocetRad] = {};
        QList<QPointF> body[PocetRad];
        for (int r = 0; r < PocetRad; ++r)
            body[r] = Body(r);
        Sestavit(graf, rady, body);
        return grafy::Obrazek(graf, Velikost);
    }

private:
    void UpravitOsu()
    {
        QList<QPointF> body[PocetRad];
        for (int r = 0; r < PocetRad; ++r)
            body[r] = Body(r);
        Rozsah(qobject_cast<QValueAxis *>(chart()->axes(Qt::Vertical).constFirst()), body);
    }

    QScatterSeries *FRady[PocetRad] = {};
    std::function<void(double)> FKliknuti;
};

const bool Registrovan = grafy::Registrovat(IGrafUchylek::Druh,
    [](QWidget *Rodic) -> void * { return static_cast<IGrafUchylek *>(new TGrafUchylekQt(Rodic)); });

} // namespace
