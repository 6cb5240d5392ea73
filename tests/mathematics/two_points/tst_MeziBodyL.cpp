#include "frame/ReportF.h"
#include "frame/VystupyStranek.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/two_points/GrafMeziBody.h"
#include "mathematics/two_points/MeziBody.h"
#include "mathematics/two_points/MeziBodyL.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FieldPalette.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QTest>

#include <cmath>

using L = TListMeziBody;
using Matematika::StrankaMeziBody;

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor JenProCteni = 0x00C0C0C0;

// The angle between A and B seen from the origin, from their polar angles in degrees.
double Uhel(double Ax, double Ay, double Bx, double By)
{
    return std::abs(std::atan2(Ay, Ax) * 57.29577951308232 - std::atan2(By, Bx) * 57.29577951308232);
}

} // namespace

// The two-points sheet in the real main window: results, chart and axes, marks, clear-all and
// the report.
class tst_MeziBodyL : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;
    L *FList = nullptr;

    void Zadat(double Ax, double Ay, double Bx, double By)
    {
        pripravek::Zadat(FList->jvceMeziBodyBodAx, Ax);
        pripravek::Zadat(FList->jvceMeziBodyBodAy, Ay);
        pripravek::Zadat(FList->jvceMeziBodyBodBx, Bx);
        pripravek::Zadat(FList->jvceMeziBodyBodBy, By);
    }
    QList<platform::NumericEdit *> Vysledky() const
    {
        return { FList->jvceMeziBodyBodSx, FList->jvceMeziBodyBodSy, FList->jvceMeziBodyVzdalenostAB,
            FList->jvceMeziBodyUhelAB };
    }

    // Where the chart writes the points' labels, in the chart widget: the pixels that change
    // when its series stop writing them.
    static QRect Popisky(QGraphicsView *Pohled)
    {
        QList<QObject *> rady;
        for (QObject *o : Graf(Pohled)->findChildren<QObject *>()) {
            if (o->property("pointLabelsVisible").toBool())
                rady.append(o);
        }
        const QImage s = Pohled->grab().toImage();
        for (QObject *rada : rady)
            rada->setProperty("pointLabelsVisible", false);
        const QImage bez = Pohled->grab().toImage();
        for (QObject *rada : rady)
            rada->setProperty("pointLabelsVisible", true);
        QRect zmena;
        for (int y = 0; y < s.height(); ++y) {
            for (int x = 0; x < s.width(); ++x) {
                if (s.pixel(x, y) != bez.pixel(x, y))
                    zmena |= QRect(x, y, 1, 1);
            }
        }
        return zmena;
    }
    // The chart object in the view's scene (the item with a plot area).
    static QGraphicsObject *Graf(QGraphicsView *Pohled)
    {
        for (QGraphicsItem *i : Pohled->scene()->items()) {
            QGraphicsObject *o = i->toGraphicsObject();
            if (o && o->metaObject()->indexOfProperty("plotArea") >= 0)
                return o;
        }
        return nullptr;
    }
    // The plot area in the chart widget.
    static QRect Plocha(QGraphicsView *Pohled)
    {
        const QGraphicsObject *graf = Graf(Pohled);
        return Pohled->mapFromScene(graf->mapToScene(graf->property("plotArea").toRectF())).boundingRect();
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno(true);
        QVERIFY(FOkno);
        convar::PouzivatBarvy = true;
        convar::Obarvovat = 1;
        convar::HodnotySpocitane = Spocitana;
        StrankaMeziBody.SpravnyVysledek = false;
        FList = pripravek::Otevrit<L>(*FOkno, "aMeziBody", "tsMeziBody");
        QVERIFY(FList);
    }
    void cleanup() { pripravek::Zavrit(FOkno); }

    // Opening with all fields 0: every result 0 shown as "0", a zero-length segment at the
    // origin, both axes ending at 0 and drawn from −1, and the page computed.
    void otevreniSNulami()
    {
        QCOMPARE(convar::PosledniPrikaz, QStringLiteral("C10"));
        QCOMPARE(FOkno->Vypocty(TOblast::Matematika)->activePage(), FList);
        QVERIFY(FOkno->Akce(QStringLiteral("aMeziBody"))->isChecked());
        QVERIFY(VystupyStranek::Najit(QStringLiteral("C10"))->SpravnyVysledek());
        for (platform::NumericEdit *pole : Vysledky()) {
            QVERIFY(pole->isReadOnly());
            QCOMPARE(pole->displayText(), QStringLiteral("0"));
        }
        QCOMPARE(FList->jvceMeziBodyBodAx->displayText(), QStringLiteral("0"));
        const TGrafMeziBody *graf = FList->chMeziBody;
        QCOMPARE(graf->Body(TGrafMeziBody::Vzdalenost), QList<QPointF>({ QPointF(0, 0), QPointF(0, 0) }));
        QCOMPARE(graf->Body(TGrafMeziBody::Stred), QList<QPointF>({ QPointF(0, 0) }));
        QCOMPARE(graf->MaximumX(), 0.0);
        QCOMPARE(graf->MaximumY(), 0.0);
        QCOMPARE(graf->NazevRady(0), QStringLiteral("Vzdalenost"));
        QCOMPARE(graf->NazevRady(1), QStringLiteral("Body"));
        QCOMPARE(graf->NazevRady(2), QStringLiteral("Stred"));
    }

    void vysledkyAOsy_data()
    {
        QTest::addColumn<QList<double>>("body"); // Ax, Ay, Bx, By
        QTest::addColumn<QList<double>>("vysledky"); // Sx, Sy, distance, angle
        QTest::addColumn<double>("maximum");
        QTest::addColumn<QList<double>>("minima"); // X, Y
        QTest::newRow("A (3, 4), B origin")
            << QList<double> { 3, 4, 0, 0 } << QList<double> { 1.5, 2.0, 5.0, 53.13010235415598 } << 4.0
            << QList<double> { 0, 0 };
        QTest::newRow("opposite diagonals")
            << QList<double> { 1, 1, -1, -1 } << QList<double> { 0, 0, 2.828427124746190, 180.0 } << 1.0
            << QList<double> { -1, -1 };
        QTest::newRow("across the negative X axis, not reduced")
            << QList<double> { -1, 0.001, -1, -0.001 } << QList<double> { -1, 0, 0.002, 359.885408479171 }
            << 0.001 << QList<double> { -1, -0.001 };
        QTest::newRow("Y larger: both axes take it")
            << QList<double> { 2, 8, 5, 3 } << QList<double> { 3.5, 5.5, std::sqrt(34.0), Uhel(2, 8, 5, 3) }
            << 8.0 << QList<double> { 2, 3 };
        QTest::newRow("negative quadrant: both end at -1")
            << QList<double> { -4, -2, -1, -3 }
            << QList<double> { -2.5, -2.5, 3.162277660168380, Uhel(-4, -2, -1, -3) } << -1.0
            << QList<double> { -4, -3 };
    }

    // Results exact, the series in their order with their points, both axes' maxima the larger
    // coordinate maximum, the minima from the points.
    void vysledkyAOsy()
    {
        QFETCH(QList<double>, body);
        QFETCH(QList<double>, vysledky);
        QFETCH(double, maximum);
        QFETCH(QList<double>, minima);
        Zadat(body[0], body[1], body[2], body[3]);
        for (int i = 0; i < 4; ++i)
            PRESNE(Vysledky()[i]->value(), vysledky[i]);
        const QPointF a(body[0], body[1]), b(body[2], body[3]);
        const TGrafMeziBody *graf = FList->chMeziBody;
        QCOMPARE(graf->Body(TGrafMeziBody::Vzdalenost), QList<QPointF>({ a, b }));
        QCOMPARE(graf->Body(TGrafMeziBody::BodyAB), QList<QPointF>({ a, b }));
        QCOMPARE(graf->Body(TGrafMeziBody::Stred), QList<QPointF>({ QPointF(vysledky[0], vysledky[1]) }));
        PRESNE(graf->MaximumX(), maximum);
        PRESNE(graf->MaximumY(), maximum);
        PRESNE(graf->MinimumX(), minima[0]);
        PRESNE(graf->MinimumY(), minima[1]);
        PRESNE(MeziBody::BodS.X, vysledky[0]);
        PRESNE(MeziBody::BodS.Y, vysledky[1]);
    }

    void barvy_data()
    {
        QTest::addColumn<bool>("pouzivat");
        QTest::addColumn<int>("obarvovat");
        QTest::newRow("background") << true << 1;
        QTest::newRow("font colour") << true << 0;
        QTest::newRow("colours off") << false << 1;
        QTest::newRow("other mode changes nothing") << true << 2;
    }

    // The four results take the computed colour by the mode; the inputs and the font style stay.
    void barvy()
    {
        QFETCH(bool, pouzivat);
        QFETCH(int, obarvovat);
        convar::PouzivatBarvy = pouzivat;
        convar::Obarvovat = static_cast<quint8>(obarvovat);
        pripravek::Zadat(FList->jvceMeziBodyBodAx, 3);
        const QColor spocitana = platform::toQColor(Spocitana);
        for (platform::NumericEdit *pole : Vysledky()) {
            const QByteArray nazev = pole->objectName().toLatin1();
            QVERIFY2(platform::fieldBackground(pole)
                    == ((pouzivat && obarvovat == 1) ? spocitana : platform::toQColor(JenProCteni)),
                nazev);
            QVERIFY2(platform::fieldTextColor(pole)
                    == ((pouzivat && obarvovat == 0) ? spocitana
                                                     : platform::toQColor(platform::colors::clBlack)),
                nazev);
            QVERIFY2(!pole->font().bold(), nazev);
        }
        QVERIFY(platform::fieldBackground(FList->jvceMeziBodyBodAx) != spocitana);
    }

    // On the freshly opened page, coordinates typed key by key with either decimal separator:
    // the points' labels ("[3; 4]") lie whole inside the plot, none cut by the chart's frame.
    void popiskyBodu_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("zapis"); // Ax, Ay, Bx, By, with a point for the separator
        for (const QLocale &locale :
            { QLocale(QLocale::Czech, QLocale::Czechia), QLocale(QLocale::English, QLocale::UnitedStates) }) {
            const QByteArray j = locale.name().toLatin1();
            QTest::addRow("%s: A (3, 4), B at the origin", j.constData())
                << locale << QStringList { "3", "4" };
            QTest::addRow("%s: long labels at both ends", j.constData())
                << locale << QStringList { "-1234.5", "0.001", "987.25", "-2" };
        }
    }
    void popiskyBodu()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, zapis);
        testsupport::setLocale(locale);
        const QList<platform::NumericEdit *> pole = { FList->jvceMeziBodyBodAx, FList->jvceMeziBodyBodAy,
            FList->jvceMeziBodyBodBx, FList->jvceMeziBodyBodBy };
        for (int i = 0; i < zapis.size(); ++i) {
            QVERIFY(testsupport::showFocused(*FOkno, pole[i]));
            QTest::keyClick(pole[i], Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(pole[i], QString(zapis[i]).replace(QLatin1Char('.'), locale.decimalPoint()));
        }
        PRESNE(pole[0]->value(),
            locale.toDouble(QString(zapis[0]).replace(QLatin1Char('.'), locale.decimalPoint())));
        auto *pohled = FList->chMeziBody->findChild<QGraphicsView *>();
        QVERIFY(pohled);
        // The page lays itself out (posted layout requests, nested a few levels deep).
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        const QRect popisky = Popisky(pohled);
        QVERIFY(!popisky.isEmpty());
        const QRect plocha = Plocha(pohled);
        QVERIFY2(plocha.contains(popisky),
            qPrintable(QStringLiteral("labels %1, plot %2")
                           .arg(QDebug::toString(popisky), QDebug::toString(plocha))));
    }

    // Clear-all empties the eight fields and the chart; an emptied coordinate is no point, so the
    // page shows no result and no point, as a fresh page, and has nothing computed.
    void vymazatVse()
    {
        Zadat(3, 4, 1, 2);
        FOkno->Akce(QStringLiteral("aVymazatVse"))->trigger();
        for (platform::NumericEdit *pole :
            Vysledky() + QList<platform::NumericEdit *> { FList->jvceMeziBodyBodAx })
            QVERIFY2(pole->text().isEmpty(), qPrintable(pole->objectName()));
        const TGrafMeziBody *graf = FList->chMeziBody;
        QCOMPARE(graf->Body(TGrafMeziBody::BodyAB), QList<QPointF>());
        QCOMPARE(graf->Body(TGrafMeziBody::Stred), QList<QPointF>());
        QVERIFY(!StrankaMeziBody.SpravnyVysledek);
    }

    // Rows 01–03, 05–07, 09–11, 13 and 14 with the degree sign, the values as shown, the chart
    // drawn into the picture.
    void sestava()
    {
        Zadat(3, 4, 0, 0);
        const TReportForm &r = pripravek::Sestava("C10");
        QCOMPARE(r.rllblPolozka->caption(), FList->caption());
        const QList<int> radky = { 1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14 };
        for (int n = 1; n <= 16; ++n)
            QVERIFY2(
                r.rllblText(n)->caption().isEmpty() != radky.contains(n), qPrintable(QString::number(n)));
        QCOMPARE(r.rllblText(1)->caption(), QStringLiteral("Bod A"));
        QVERIFY(r.rllblHodnota(1)->caption().isEmpty());
        QCOMPARE(r.rllblText(2)->caption(), QStringLiteral("X"));
        QCOMPARE(r.rllblHodnota(2)->caption(), QStringLiteral("3"));
        QCOMPARE(r.rllblText(9)->caption(), QStringLiteral("Středový bod"));
        QCOMPARE(r.rllblHodnota(11)->caption(), QStringLiteral("2"));
        QCOMPARE(r.rllblText(13)->caption(), QStringLiteral("Vzdálenost mezi body"));
        QCOMPARE(r.rllblHodnota(13)->caption(), QStringLiteral("5"));
        QCOMPARE(r.rllblHodnota(14)->caption(), FList->jvceMeziBodyUhelAB->displayText());
        QCOMPARE(r.rllblJednotka(14)->caption(), QStringLiteral("°"));
        QVERIFY(r.rllblJednotka(13)->caption().isEmpty());
        QVERIFY(!r.rlimgTvorba->isEmpty());
        QVERIFY(r.rlimgZaklad->isEmpty());
    }
};

PELVANT_TEST(tst_MeziBodyL)
#include "tst_MeziBodyL.moc"
