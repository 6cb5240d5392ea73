// The two-points chart as the chart module draws it (Qt Charts).
#include "frame/grafy/ModulGrafu.h"
#include "frame/grafy/ObrazekGrafu.h"
#include "frame/grafy/OsaGrafu.h"
#include "mathematics/two_points/GrafMeziBodyRozhrani.h"

#include <QChartView>

#include <QChart>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <array>

namespace {

const QColor Cerna(0, 0, 0), Zelena(0, 128, 0), Cervena(255, 0, 0), Fialova(128, 0, 128);

// The room the axes keep at each end of their range, in pixels, at the least: a marker's.
constexpr double Odsazeni = 10;

// A point's label: both its coordinates. The chart writes it centred above its point.
const QString FormatPopisku = QStringLiteral("[@xPoint; @yPoint]");

// A series of points: circles or diamonds, each labelled with both its coordinates.
QScatterSeries *RadaBodu(
    QChart *Graf, const char *Nazev, QScatterSeries::MarkerShape Tvar, const QColor &Barva)
{
    auto *rada = new QScatterSeries(Graf);
    rada->setName(QLatin1String(Nazev));
    rada->setMarkerShape(Tvar);
    rada->setMarkerSize(12);
    rada->setColor(Barva);
    rada->setBorderColor(Barva.darker(150));
    rada->setPointLabelsVisible(true);
    rada->setPointLabelsFormat(FormatPopisku);
    rada->setPointLabelsClipping(false);
    return rada;
}

// The chart's look, its two axes and its three series in their order, with the points given.
void Sestavit(QChart *Graf, QXYSeries *Rady[3], const QList<QPointF> Body[3])
{
    Graf->setBackgroundBrush(Qt::white);
    Graf->setBackgroundRoundness(0);
    Graf->setPlotAreaBackgroundVisible(true);
    Graf->setPlotAreaBackgroundBrush(Qt::white);
    Graf->legend()->hide();
    Graf->setMargins(QMargins(4, 4, 4, 4));
    QValueAxis *osaX = grafy::OsaHodnot(Graf);
    QValueAxis *osaY = grafy::OsaHodnot(Graf);
    osaX->setTitleText(QStringLiteral("X"));
    osaY->setTitleText(QStringLiteral("Y"));
    for (QValueAxis *osa : { osaX, osaY }) {
        osa->setLinePen(QPen(Qt::black, 1));
        osa->setGridLinePen(QPen(QColor(0xd8, 0xd8, 0xd8), 1));
    }
    Graf->addAxis(osaX, Qt::AlignBottom);
    Graf->addAxis(osaY, Qt::AlignLeft);

    auto *usecka = new QLineSeries(Graf);
    usecka->setName(QStringLiteral("Vzdalenost"));
    usecka->setPen(QPen(Cerna, 2));
    Rady[IGrafMeziBody::Vzdalenost] = usecka;
    Rady[IGrafMeziBody::BodyAB] = RadaBodu(Graf, "Body", QScatterSeries::MarkerShapeCircle, Zelena);
    Rady[IGrafMeziBody::Stred]
        = RadaBodu(Graf, "Stred", QScatterSeries::MarkerShapeRotatedRectangle, Fialova);
    for (int r = 0; r < 3; ++r) {
        Rady[r]->replace(Body[r]);
        Graf->addSeries(Rady[r]);
        Rady[r]->attachAxis(osaX);
        Rady[r]->attachAxis(osaY);
    }
}

// Point colours: A green and B red; the midpoint purple.
void Obarvit(QXYSeries *Rady[3])
{
    const QColor body[2] = { Zelena, Cervena };
    for (int i = 0; i < std::min<qsizetype>(2, Rady[IGrafMeziBody::BodyAB]->count()); ++i)
        Rady[IGrafMeziBody::BodyAB]->setPointConfiguration(i, QXYSeries::PointConfiguration::Color, body[i]);
    for (int i = 0; i < Rady[IGrafMeziBody::Stred]->count(); ++i)
        Rady[IGrafMeziBody::Stred]->setPointConfiguration(i, QXYSeries::PointConfiguration::Color, Fialova);
}

// The smallest coordinate (X when PodelX) of the points, or Maximum when there is none.
double Minimum(const QList<QPointF> Body[3], bool PodelX, double Maximum)
{
    bool nejaky = false;
    double nejmensi = Maximum;
    for (int r = 0; r < 3; ++r) {
        for (const QPointF &b : Body[r]) {
            const double v = PodelX ? b.x() : b.y();
            nejmensi = nejaky ? std::min(nejmensi, v) : v;
            nejaky = true;
        }
    }
    return nejmensi;
}

// The room the point labels need beside and above their points, in pixels.
struct TMistoPopisku
{
    double Bok = 0; // half the widest label, on either side of its point
    double Nahore = 0; // from a point up to the top of its label
};

// As the chart writes a label: the format with the coordinates in the chart's number format;
// the label's baseline MarkerSize / 2 + the pen's width + 2 pixels above its point.
TMistoPopisku MistoPopisku(const QChart *Graf, QXYSeries *const Rady[3])
{
    const auto cislo = [Graf](double Hodnota) {
        return Graf->localizeNumbers() ? Graf->locale().toString(Hodnota, 'g', 6)
                                       : QString::number(Hodnota, 'g', 6);
    };
    TMistoPopisku misto;
    for (const int r : { IGrafMeziBody::BodyAB, IGrafMeziBody::Stred }) {
        const auto *rada = static_cast<const QScatterSeries *>(Rady[r]);
        const QFontMetricsF pismo(rada->pointLabelsFont());
        for (const QPointF &b : rada->points()) {
            QString text = FormatPopisku;
            text.replace(QStringLiteral("@xPoint"), cislo(b.x()))
                .replace(QStringLiteral("@yPoint"), cislo(b.y()));
            misto.Bok = std::max(misto.Bok, pismo.horizontalAdvance(text) / 2);
            misto.Nahore
                = std::max(misto.Nahore, rada->markerSize() / 2 + rada->pen().widthF() + 2 + pismo.ascent());
        }
    }
    return misto;
}

// The range an axis shows: from Minimum to Maximum (from Maximum − 1 when they are equal) with
// OkrajMin and OkrajMax pixels of room at its ends on an axis Delka pixels long.
void Rozsah(QValueAxis *Osa, double Minimum, double Maximum, double Delka, double OkrajMin, double OkrajMax)
{
    if (!(Minimum < Maximum))
        Minimum = Maximum - 1;
    const double naPixel = (Maximum - Minimum) / std::max(Delka - OkrajMin - OkrajMax, 1.0);
    Osa->setRange(Minimum - OkrajMin * naPixel, Maximum + OkrajMax * naPixel);
    grafy::Znacky(Osa, grafy::KulatyKrok(Maximum - Minimum));
}

// Both axes of Graf over its points for a plot Plocha large, with room for the markers and for
// the labels: a pixel more than they need beside the points and above them.
void Rozsahy(QChart *Graf, QXYSeries *const Rady[3], const QSizeF &Plocha, double MinX, double MaxX,
    double MinY, double MaxY)
{
    const TMistoPopisku misto = MistoPopisku(Graf, Rady);
    const double bok = std::max(Odsazeni, misto.Bok + 1);
    const QList<QAbstractAxis *> x = Graf->axes(Qt::Horizontal), y = Graf->axes(Qt::Vertical);
    Rozsah(qobject_cast<QValueAxis *>(x.constFirst()), MinX, MaxX, Plocha.width(), bok, bok);
    Rozsah(qobject_cast<QValueAxis *>(y.constFirst()), MinY, MaxY, Plocha.height(), Odsazeni,
        std::max(Odsazeni, misto.Nahore + 1));
}

// The chart: white, without title or legend. Dragging with the right button zooms into the
// dragged rectangle widened to the plot's aspect ratio (dragging up and left shows the whole
// range again); dragging with the left button scrolls.
class TGrafMeziBodyQt : public QChartView, public IGrafMeziBody
{
public:
    explicit TGrafMeziBodyQt(QWidget *parent)
        : QChartView(new QChart, parent)
    {
        const QList<QPointF> body[3];
        Sestavit(chart(), FRady, body);
        setRenderHint(QPainter::Antialiasing);
        setRubberBand(QChartView::NoRubberBand);
        UpravitOsy();
        // The room for the labels is in pixels: the ranges follow the plot's size as the chart
        // lays it out (on the page's first show, after the axes' labels changed width).
        connect(chart(), &QChart::plotAreaChanged, this, [this] {
            if (!FVlastniPohled)
                UpravitOsy();
        });
    }

    QWidget *Widget() override { return this; }

    void NastavitBody(int Rada, const QList<QPointF> &Body) override
    {
        if (Rada < 0 || Rada > 2)
            return;
        FRady[Rada]->replace(Body);
        Obarvit(FRady);
        UpravitOsy();
    }

    QList<QPointF> Body(int Rada) const override
    {
        return Rada < 0 || Rada > 2 ? QList<QPointF>() : FRady[Rada]->points();
    }

    QString NazevRady(int Rada) const override
    {
        return Rada < 0 || Rada > 2 ? QString() : FRady[Rada]->name();
    }

    void NastavitMaxima(double MaxX, double MaxY) override
    {
        FMaxX = MaxX;
        FMaxY = MaxY;
        UpravitOsy();
    }

    double MaximumX() const override { return FMaxX; }
    double MaximumY() const override { return FMaxY; }
    double MinimumX() const override { return Minimum(VsechnyBody().data(), true, FMaxX); }
    double MinimumY() const override { return Minimum(VsechnyBody().data(), false, FMaxY); }

    void Vycistit() override
    {
        for (QXYSeries *rada : FRady)
            rada->clear();
        FMaxX = FMaxY = 0;
        UpravitOsy();
    }

    QPicture Obrazek(const QSize &Velikost) const override
    {
        auto *graf = new QChart;
        QXYSeries *rady[3] = {};
        const std::array<QList<QPointF>, 3> body = VsechnyBody();
        Sestavit(graf, rady, body.data());
        Obarvit(rady);
        Rozsahy(graf, rady, QSizeF(Velikost) * 0.85, MinimumX(), FMaxX, MinimumY(), FMaxY);
        return grafy::Obrazek(graf, Velikost);
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        FZacatek = event->position().toPoint();
        if (event->button() == Qt::RightButton) {
            if (!FVyber)
                FVyber = new QRubberBand(QRubberBand::Rectangle, viewport());
            FVyber->setGeometry(QRect(FZacatek, QSize()));
            FVyber->show();
        }
        event->accept();
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        const QPoint bod = event->position().toPoint();
        if (event->buttons() & Qt::LeftButton) {
            const QPoint posun = bod - FZacatek;
            FVlastniPohled = true;
            chart()->scroll(-posun.x(), posun.y());
            FZacatek = bod;
        } else if ((event->buttons() & Qt::RightButton) && FVyber) {
            FVyber->setGeometry(QRect(FZacatek, bod).normalized());
        }
        event->accept();
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::RightButton && FVyber) {
            FVyber->hide();
            const QPoint konec = event->position().toPoint();
            if (konec.x() < FZacatek.x() && konec.y() < FZacatek.y())
                UpravitOsy();
            else
                Priblizit(QRectF(FZacatek, konec).normalized());
        }
        event->accept();
    }

    void resizeEvent(QResizeEvent *event) override
    {
        QChartView::resizeEvent(event);
        UpravitOsy();
    }

private:
    std::array<QList<QPointF>, 3> VsechnyBody() const
    {
        return { Body(Vzdalenost), Body(BodyAB), Body(Stred) };
    }

    // Zooms into Vyber (view pixels) widened to the plot area's aspect ratio about its centre.
    void Priblizit(const QRectF &Vyber)
    {
        const QRectF plocha = chart()->plotArea();
        if (Vyber.width() < 3 || Vyber.height() < 3 || plocha.isEmpty())
            return;
        const double meritko = std::max(Vyber.width() / plocha.width(), Vyber.height() / plocha.height());
        QRectF cil(QPointF(), plocha.size() * meritko);
        cil.moveCenter(chart()->mapFromScene(mapToScene(Vyber.center().toPoint())));
        FVlastniPohled = true;
        chart()->zoomIn(cil);
    }

    // The axes over the points, for the plot as it is laid out now (300 x 200 before the first
    // layout); the user's zoom or scroll ends.
    void UpravitOsy()
    {
        FVlastniPohled = false;
        const QRectF plocha = chart()->plotArea();
        const double sirka = plocha.width() > 2 * Odsazeni ? plocha.width() : 300;
        const double vyska = plocha.height() > 2 * Odsazeni ? plocha.height() : 200;
        Rozsahy(chart(), FRady, QSizeF(sirka, vyska), MinimumX(), FMaxX, MinimumY(), FMaxY);
    }

    QXYSeries *FRady[3] = {};
    // The axes' maxima as the page set them; 8 until it sets them first.
    double FMaxX = 8, FMaxY = 8;
    QPoint FZacatek;
    QRubberBand *FVyber = nullptr;
    // While the user has zoomed or scrolled, a new layout of the plot keeps the axes.
    bool FVlastniPohled = false;
};

const bool Registrovan = grafy::Registrovat(IGrafMeziBody::Druh,
    [](QWidget *Rodic) -> void * { return static_cast<IGrafMeziBody *>(new TGrafMeziBodyQt(Rodic)); });

} // namespace
