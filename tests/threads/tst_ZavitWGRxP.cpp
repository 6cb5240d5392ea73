#include "tests/support/TestSupport.h"
#include "tests/threads/ZavityTest.h"
#include "threads/Zavity.h"
#include "threads/ZavityTabulky.h"

#include <QTest>

#include <iterator>

using namespace Zavity;
using namespace zavitytest;

namespace {

QString n(int v)
{
    return QString::number(v);
}

QMap<QString, QString> Pole(const TZavitW &z)
{
    return {
        { "Stoupani", mm(z.Stoupani) },
        { "TrojuhelnikH", mm(z.TrojuhelnikH) },
        { "HloubkaH1", mm(z.HloubkaH1) },
        { "PolomerZaobleniR", mm(z.PolomerZaobleniR) },
        { "ZavituNaPalec", platform::formatGeneral(z.ZavituNaPalec, anglicky()) },
        { "PrumerVelky", mm(z.PrumerVelky) },
        { "PrumerStredni", mm(z.PrumerStredni) },
        { "PrumerMaly", mm(z.PrumerMaly) },
        { "ToleranceVelky", n(z.ToleranceVelky) },
        { "ToleranceStredni", n(z.ToleranceStredni) },
        { "ToleranceMaly", n(z.ToleranceMaly) },
        { "UchylkaHorniVelky", n(z.UchylkaHorniVelky) },
        { "UchylkaDolniVelky", n(z.UchylkaDolniVelky) },
        { "UchylkaHorniStredni", n(z.UchylkaHorniStredni) },
        { "UchylkaDolniStredni", n(z.UchylkaDolniStredni) },
        { "UchylkaHorniMaly", n(z.UchylkaHorniMaly) },
        { "UchylkaDolniMaly", n(z.UchylkaDolniMaly) },
        { "RozmerHorniVelky", mm(z.RozmerHorniVelky) },
        { "RozmerDolniVelky", mm(z.RozmerDolniVelky) },
        { "RozmerHorniStredni", mm(z.RozmerHorniStredni) },
        { "RozmerDolniStredni", mm(z.RozmerDolniStredni) },
        { "RozmerHorniMaly", mm(z.RozmerHorniMaly) },
        { "RozmerDolniMaly", mm(z.RozmerDolniMaly) },
    };
}

QMap<QString, QString> Pole(const TZavitG &z)
{
    return {
        { "Stoupani", mm(z.Stoupani) },
        { "TrojuhelnikH", mm(z.TrojuhelnikH) },
        { "VyskaH", mm(z.VyskaH) },
        { "PolomerZaobleniR", mm(z.PolomerZaobleniR) },
        { "DelkaZasroubovani", z.DelkaZasroubovani },
        { "ZavituNaPalec", n(z.ZavituNaPalec) },
        { "PrumerVelky", mm(z.PrumerVelky) },
        { "PrumerStredni", mm(z.PrumerStredni) },
        { "PrumerMaly", mm(z.PrumerMaly) },
        { "UchylkaHorniVelky", n(z.UchylkaHorniVelky) },
        { "UchylkaDolniVelky", n(z.UchylkaDolniVelky) },
        { "UchylkaHorniStredni", n(z.UchylkaHorniStredni) },
        { "UchylkaDolniStredni", n(z.UchylkaDolniStredni) },
        { "UchylkaHorniMaly", n(z.UchylkaHorniMaly) },
        { "UchylkaDolniMaly", n(z.UchylkaDolniMaly) },
        { "RozmerHorniVelky", mm(z.RozmerHorniVelky) },
        { "RozmerDolniVelky", mm(z.RozmerDolniVelky) },
        { "RozmerHorniStredni", mm(z.RozmerHorniStredni) },
        { "RozmerDolniStredni", mm(z.RozmerDolniStredni) },
        { "RozmerHorniMaly", mm(z.RozmerHorniMaly) },
        { "RozmerDolniMaly", mm(z.RozmerDolniMaly) },
    };
}

QMap<QString, QString> Pole(const TZavitRx &z)
{
    return {
        { "Stoupani", mm(z.Stoupani) },
        { "TrojuhelnikH", mm(z.TrojuhelnikH) },
        { "VyskaH", mm(z.VyskaH) },
        { "PolomerZaobleniR", mm(z.PolomerZaobleniR) },
        { "ZavituNaPalec", n(z.ZavituNaPalec) },
        { "PrumerVelky", mm(z.PrumerVelky) },
        { "PrumerStredni", mm(z.PrumerStredni) },
        { "PrumerMaly", mm(z.PrumerMaly) },
        { "Tolerance", n(z.Tolerance) },
        { "RozmerHorniVelky", mm(z.RozmerHorniVelky) },
        { "RozmerDolniVelky", mm(z.RozmerDolniVelky) },
        { "RozmerHorniStredni", mm(z.RozmerHorniStredni) },
        { "RozmerDolniStredni", mm(z.RozmerDolniStredni) },
        { "RozmerHorniMaly", mm(z.RozmerHorniMaly) },
        { "RozmerDolniMaly", mm(z.RozmerDolniMaly) },
        { "TolerancePolohy", mm(z.TolerancePolohy, 1) },
        { "DelkaJmenovita", mm(z.DelkaJmenovita, 1) },
        { "DelkaTolerance", mm(z.DelkaTolerance, 1) },
        { "DelkaMaximalni", mm(z.DelkaMaximalni, 1) },
        { "DelkaMinimalni", mm(z.DelkaMinimalni, 1) },
        { "PridavekNaMontaz", mm(z.PridavekNaMontaz, 1) },
        { "MinimalniDelkaJmenovita", mm(z.MinimalniDelkaJmenovita, 1) },
        { "MinimalniDelkaNejvetsi", mm(z.MinimalniDelkaNejvetsi, 1) },
        { "MinimalniDelkaNejmensi", mm(z.MinimalniDelkaNejmensi, 1) },
    };
}

QMap<QString, QString> Pole(const TZavitP &z)
{
    return {
        { "Stoupani", mm(z.Stoupani) },
        { "TrojuhelnikH", mm(z.TrojuhelnikH) },
        { "HloubkaH1", mm(z.HloubkaH1) },
        { "PolomerZaobleniR", mm(z.PolomerZaobleniR) },
        { "ZavituNaPalec", n(z.ZavituNaPalec) },
        { "PrumerVelky", mm(z.PrumerVelky) },
        { "PrumerStredni", mm(z.PrumerStredni) },
        { "PrumerMaly", mm(z.PrumerMaly) },
        { "RozmerHorniVelky", mm(z.RozmerHorniVelky) },
        { "RozmerDolniVelky", mm(z.RozmerDolniVelky) },
        { "RozmerHorniStredni", mm(z.RozmerHorniStredni) },
        { "RozmerDolniStredni", mm(z.RozmerDolniStredni) },
        { "RozmerHorniMaly", mm(z.RozmerHorniMaly) },
        { "RozmerDolniMaly", mm(z.RozmerDolniMaly) },
    };
}

} // namespace

class tst_ZavitWGRxP : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void whitworth_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("ridx");
        QTest::addColumn<QStringList>("ocekavane");
        QTest::newRow("W 1 bolt") << int(tztVnejsi) << 10
                                  << QStringList { "Stoupani=3.175", "TrojuhelnikH=3.050",
                                         "PrumerStredni=23.367", "PrumerMaly=21.334",
                                         "RozmerHorniVelky=25.360", "RozmerDolniVelky=24.850",
                                         "UchylkaHorniVelky=-40", "UchylkaDolniVelky=-550",
                                         "ToleranceVelky=510", "RozmerHorniStredni=23.367",
                                         "RozmerDolniStredni=23.187", "UchylkaHorniStredni=0",
                                         "UchylkaDolniStredni=-180", "ToleranceStredni=180",
                                         "RozmerHorniMaly=21.334", "RozmerDolniMaly=21.334",
                                         "ToleranceMaly=-1", "UchylkaHorniMaly=0", "UchylkaDolniMaly=-1",
                                         "ZavituNaPalec=8" };
        QTest::newRow("W 1 nut") << int(tztVnitrni) << 10
                                 << QStringList { "RozmerHorniVelky=25.400", "RozmerDolniVelky=25.400",
                                        "ToleranceVelky=-1", "UchylkaHorniVelky=-1", "UchylkaDolniVelky=0",
                                        "RozmerHorniStredni=23.547", "RozmerDolniStredni=23.367",
                                        "UchylkaHorniStredni=180", "UchylkaDolniStredni=0",
                                        "RozmerHorniMaly=22.200", "RozmerDolniMaly=21.374",
                                        "ToleranceMaly=826", "UchylkaHorniMaly=866", "UchylkaDolniMaly=40" };
        // Threads per inch as the standard gives them, halves and quarters included.
        QTest::newRow("W 1 7/8: 4.5 threads per inch")
            << int(tztVnejsi) << 17 << QStringList { "ZavituNaPalec=4.5", "Stoupani=5.644" };
        QTest::newRow("W 3: 3.5") << int(tztVnejsi) << 22 << QStringList { "ZavituNaPalec=3.5" };
        QTest::newRow("W 3 1/4: 3.25") << int(tztVnejsi) << 23 << QStringList { "ZavituNaPalec=3.25" };
        QTest::newRow("W 4 1/2: 2.875") << int(tztVnejsi) << 27 << QStringList { "ZavituNaPalec=2.875" };
        QTest::newRow("W 6: 2.5") << int(tztVnejsi) << 30 << QStringList { "ZavituNaPalec=2.5" };
        QTest::newRow("no size") << int(tztVnejsi) << 255
                                 << QStringList { "Stoupani=-1", "PrumerVelky=-1", "ToleranceStredni=-1",
                                        "RozmerDolniVelky=-1", "RozmerHorniMaly=-1", "ZavituNaPalec=0" };
    }

    void whitworth()
    {
        QFETCH(int, typ);
        QFETCH(int, ridx);
        QFETCH(QStringList, ocekavane);
        TZavitW z;
        z.VypocetRozmeru(TTypZavitu(typ), quint8(ridx));
        porovnej(Pole(z), ocekavane);
    }

    // Limit sizes of BS 84's geometry to 0.1 µm: d the size in inches x 25.4, P = 25.4 / n and
    // the profile's 0.640327 P, with the table's deviations.
    void whitworthLimits_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("ridx");
        QTest::addColumn<QStringList>("meze"); // major max, min; pitch max, min; minor max, min
        const int sroub = tztVnejsi;
        const int matice = tztVnitrni;
        QTest::newRow("W 3/16 bolt") << sroub << 0
                                     << QStringList { "4.7475", "4.5205", "4.0848", "3.9948", "3.4071",
                                            "3.4071" };
        QTest::newRow("W 3/16 nut") << matice << 0
                                    << QStringList { "4.7625", "4.7625", "4.1748", "4.0848", "3.7411",
                                           "3.4221" };
        QTest::newRow("W 5/16 bolt") << sroub << 2
                                     << QStringList { "7.9175", "7.6495", "7.0339", "6.9219", "6.1304",
                                            "6.1304" };
        QTest::newRow("W 5/16 nut") << matice << 2
                                    << QStringList { "7.9375", "7.9375", "7.1459", "7.0339", "6.6504",
                                           "6.1504" };
        QTest::newRow("W 9/16 bolt") << sroub << 6
                                     << QStringList { "14.2625", "13.8495", "12.9321", "12.7921", "11.5768",
                                            "11.5768" };
        QTest::newRow("W 9/16 nut") << matice << 6
                                    << QStringList { "14.2875", "14.2875", "13.0721", "12.9321", "12.2508",
                                           "11.6018" };
        QTest::newRow("W 1 1/8 bolt")
            << sroub << 11
            << QStringList { "28.5250", "28.0000", "26.2515", "26.0715", "23.9281", "23.9281" };
        QTest::newRow("W 1 1/8 nut") << matice << 11
                                     << QStringList { "28.5750", "28.5750", "26.4315", "26.2515", "24.8011",
                                            "23.9781" };
        QTest::newRow("W 2 bolt") << sroub << 18
                                  << QStringList { "50.7300", "49.9500", "47.1857", "46.9617", "43.5714",
                                         "43.5714" };
        QTest::newRow("W 2 nut") << matice << 18
                                 << QStringList { "50.8000", "50.8000", "47.4097", "47.1857", "44.8194",
                                        "43.6414" };
        QTest::newRow("W 3 1/4 bolt")
            << sroub << 23
            << QStringList { "82.4500", "81.5000", "77.5456", "77.2656", "72.5412", "72.5412" };
        QTest::newRow("W 3 1/4 nut") << matice << 23
                                     << QStringList { "82.5500", "82.5500", "77.8256", "77.5456", "74.1992",
                                            "72.6412" };
        QTest::newRow("W 5 bolt") << sroub << 28
                                  << QStringList { "126.8900", "125.7000", "121.0857", "120.7707", "115.1714",
                                         "115.1714" };
        QTest::newRow("W 5 nut") << matice << 28
                                 << QStringList { "127.0000", "127.0000", "121.4007", "121.0857", "117.0994",
                                        "115.2814" };
    }

    void whitworthLimits()
    {
        QFETCH(int, typ);
        QFETCH(int, ridx);
        QFETCH(QStringList, meze);
        TZavitW z;
        z.VypocetRozmeru(TTypZavitu(typ), quint8(ridx));
        const QStringList vypoctene { mm(z.RozmerHorniVelky, 4), mm(z.RozmerDolniVelky, 4),
            mm(z.RozmerHorniStredni, 4), mm(z.RozmerDolniStredni, 4), mm(z.RozmerHorniMaly, 4),
            mm(z.RozmerDolniMaly, 4) };
        QCOMPARE(vypoctene, meze);
    }

    void whitworthTable()
    {
        // Sizes in sixteenths of an inch, W 3/16 to W 6.
        const int sestnactiny[] = { 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 36,
            40, 44, 48, 52, 56, 60, 64, 72, 80, 88, 96 };
        QCOMPARE(int(Tabulky::RozmeryW.size()), int(std::size(sestnactiny)));
        for (int i = 0; i < 31; ++i) {
            const auto &r = Tabulky::RozmeryW[i];
            QVERIFY2(qAbs(r.d - sestnactiny[i] * 25.4 / 16) < 1e-12, qPrintable(QString::number(i)));
            QCOMPARE(r.EI, qint16(-r.es));
            QVERIFY(r.Td > 0 && r.T2 > 0 && r.TD1 > 0);
            if (i > 0)
                QVERIFY(r.n <= Tabulky::RozmeryW[i - 1].n);
        }
    }

    void pipeG_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("ridx");
        QTest::addColumn<int>("tidx");
        QTest::addColumn<QStringList>("ocekavane");
        QTest::newRow("G 1/2 bolt A")
            << int(tztVnejsi) << 4 << 0
            << QStringList { "Stoupani=1.814", "TrojuhelnikH=1.742", "VyskaH=1.162", "PolomerZaobleniR=0.249",
                   "PrumerStredni=19.793", "PrumerMaly=18.631", "RozmerHorniVelky=20.955",
                   "RozmerDolniVelky=20.671", "UchylkaHorniVelky=0", "UchylkaDolniVelky=-284",
                   "RozmerHorniStredni=19.793", "RozmerDolniStredni=19.651", "UchylkaHorniStredni=0",
                   "UchylkaDolniStredni=-142", "RozmerHorniMaly=18.631", "RozmerDolniMaly=18.631",
                   "UchylkaHorniMaly=-1", "UchylkaDolniMaly=-1", "ZavituNaPalec=14",
                   "DelkaZasroubovani=> 7,000 <= 22,000" };
        QTest::newRow("G 1/2 bolt B") << int(
            tztVnejsi) << 4 << 1 << QStringList { "RozmerDolniStredni=19.509", "UchylkaDolniStredni=-284" };
        // The class combo without a selection: the deviation is not defined and counts as 0.
        QTest::newRow("G 1/2 bolt without class") << int(
            tztVnejsi) << 4 << 255 << QStringList { "UchylkaDolniStredni=-1", "RozmerDolniStredni=19.793" };
        QTest::newRow("G 1/2 nut") << int(tztVnitrni) << 4 << 255
                                   << QStringList { "RozmerHorniVelky=20.955", "RozmerDolniVelky=20.955",
                                          "UchylkaHorniVelky=-1", "UchylkaDolniVelky=-1",
                                          "RozmerHorniStredni=19.935", "RozmerDolniStredni=19.793",
                                          "UchylkaHorniStredni=142", "UchylkaDolniStredni=0",
                                          "RozmerHorniMaly=19.172", "RozmerDolniMaly=18.631",
                                          "UchylkaHorniMaly=541", "UchylkaDolniMaly=0" };
        QTest::newRow("G 1/4, no 0.001 correction")
            << int(tztVnejsi) << 2 << 0 << QStringList { "PrumerMaly=11.445", "ZavituNaPalec=19" };
        QTest::newRow("G 1/8") << int(tztVnejsi) << 1 << 0 << QStringList { "ZavituNaPalec=28" };
        QTest::newRow("G 6") << int(tztVnejsi) << 23 << 0
                             << QStringList { "ZavituNaPalec=11", "DelkaZasroubovani=> 13,000 <= 40,000" };
        QTest::newRow("no size") << int(tztVnejsi) << 24 << 0
                                 << QStringList { "Stoupani=-1", "PrumerMaly=-1", "RozmerDolniStredni=-1",
                                        "DelkaZasroubovani=-" };
    }

    void pipeG()
    {
        QFETCH(int, typ);
        QFETCH(int, ridx);
        QFETCH(int, tidx);
        QFETCH(QStringList, ocekavane);
        TZavitG z;
        z.VypocetRozmeru(TTypZavitu(typ), quint8(ridx), quint8(tidx));
        porovnej(Pole(z), ocekavane);
    }

    void pipeGCorrectionOnlyAbove18()
    {
        TZavitG z;
        z.VypocetRozmeru(tztVnejsi, 2, 0);
        QCOMPARE(z.PrumerMaly, 13.157 - 1.280654 * 1.337);
        z.VypocetRozmeru(tztVnejsi, 4, 0);
        QCOMPARE(z.PrumerMaly, 20.955 - 1.280654 * 1.814 - 0.001);
    }

    void engagementTextFollowsDecimalPlaces()
    {
        const DesetinnaMista jedno(1);
        TZavitG z;
        z.VypocetRozmeru(tztVnitrni, 4, 0);
        QCOMPARE(z.DelkaZasroubovani, QStringLiteral("> 7,0 <= 22,0"));
    }

    void pipeRx_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("druh");
        QTest::addColumn<int>("ridx");
        QTest::addColumn<QStringList>("ocekavane");
        QTest::newRow("Rp 1/2") << int(tztVnitrni) << int(dzrValcovy) << 4
                                << QStringList { "Tolerance=142", "RozmerHorniVelky=21.097",
                                       "RozmerDolniVelky=20.813", "PrumerStredni=19.793",
                                       "RozmerHorniStredni=19.935", "RozmerDolniStredni=19.651",
                                       "PrumerMaly=18.631", "RozmerHorniMaly=18.773",
                                       "RozmerDolniMaly=18.489", "TolerancePolohy=2.3", "TrojuhelnikH=1.742",
                                       "PolomerZaobleniR=0.249", "DelkaJmenovita=-1", "PridavekNaMontaz=-1",
                                       "ZavituNaPalec=14" };
        QTest::newRow("Rc 1/2") << int(tztVnitrni) << int(dzrKuzelovy) << 4
                                << QStringList { "Tolerance=-1", "RozmerHorniVelky=-1", "RozmerDolniVelky=-1",
                                       "RozmerHorniStredni=-1", "RozmerDolniStredni=-1", "RozmerHorniMaly=-1",
                                       "RozmerDolniMaly=-1", "TolerancePolohy=2.3", "TrojuhelnikH=1.742",
                                       "PolomerZaobleniR=0.249" };
        QTest::newRow("R 1/2") << int(tztVnejsi) << int(dzrKuzelovy) << 4
                               << QStringList { "Tolerance=-1", "RozmerHorniVelky=-1", "RozmerDolniMaly=-1",
                                      "TolerancePolohy=-1", "DelkaJmenovita=8.2", "DelkaTolerance=1.8",
                                      "DelkaMaximalni=10.0", "DelkaMinimalni=6.4", "PridavekNaMontaz=5.0",
                                      "MinimalniDelkaJmenovita=13.2", "MinimalniDelkaNejvetsi=15.0",
                                      "MinimalniDelkaNejmensi=11.4" };
        QTest::newRow("R 1/2 with the parallel constants")
            << int(tztVnejsi) << int(dzrValcovy) << 4
            << QStringList { "Tolerance=-1", "RozmerHorniVelky=-1", "DelkaJmenovita=8.2" };
        QTest::newRow("no size") << int(tztVnitrni) << int(dzrValcovy) << 15
                                 << QStringList { "Stoupani=-1", "Tolerance=-1", "RozmerHorniVelky=-1",
                                        "TolerancePolohy=-1", "DelkaMaximalni=-1" };
    }

    void pipeRx()
    {
        QFETCH(int, typ);
        QFETCH(int, druh);
        QFETCH(int, ridx);
        QFETCH(QStringList, ocekavane);
        TZavitRx z;
        z.VypocetRozmeru(TTypZavitu(typ), TDruhZavituRx(druh), quint8(ridx));
        porovnej(Pole(z), ocekavane);
    }

    void pipeRxProfileFollowsTheForm()
    {
        TZavitRx z;
        z.VypocetRozmeru(tztVnitrni, dzrKuzelovy, 4);
        QCOMPARE(z.TrojuhelnikH, 0.960237 * 1.814);
        QCOMPARE(z.PolomerZaobleniR, 0.137278 * 1.814);
        z.VypocetRozmeru(tztVnejsi, dzrValcovy, 4);
        QCOMPARE(z.TrojuhelnikH, 0.960491 * 1.814);
        QCOMPARE(z.PolomerZaobleniR, 0.137329 * 1.814);
    }

    void pipeTables()
    {
        const auto &rx = Tabulky::RozmeryRxTab;
        QCOMPARE(RozmeryRx.size(), 15);
        QCOMPARE(RozmeryRx.first(), QStringLiteral("1/16"));
        QCOMPARE(RozmeryRx[7], QStringLiteral("1 1/4"));
        QCOMPARE(RozmeryRx.last(), QStringLiteral("6"));
        // 1/16 and 1/8 share every column but d.
        QVERIFY(rx[0].d != rx[1].d);
        QVERIFY(rx[0].P == rx[1].P && rx[0].T == rx[1].T && rx[0].Tp == rx[1].Tp && rx[0].Lg == rx[1].Lg
            && rx[0].Tg == rx[1].Tg && rx[0].A == rx[1].A);
        // The sealing threads are the G sizes without 5/8, 7/8, 1 1/8, 1 3/4, 2 1/4, 2 3/4, 3 1/2, 4 1/2, 5
        // 1/2.
        for (const auto &r : rx) {
            bool nalezeno = false;
            for (const auto &g : Tabulky::RozmeryG)
                nalezeno = nalezeno || (g.d == r.d && g.P == r.P);
            QVERIFY2(nalezeno, qPrintable(QString::number(r.d)));
        }
        for (const auto &g : Tabulky::RozmeryG) {
            QCOMPARE(g.ES2, qint16(-g.ei2A));
            QCOMPARE(g.ei2B, qint16(2 * g.ei2A));
            QVERIFY(g.L2 > g.L1);
        }
    }

    void conduit_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("ridx");
        QTest::addColumn<QStringList>("ocekavane");
        QTest::newRow("P 7 bolt") << int(tztVnejsi) << 0
                                  << QStringList { "Stoupani=1.270", "TrojuhelnikH=0.757", "HloubkaH1=0.605",
                                         "PolomerZaobleniR=0.136", "ZavituNaPalec=20",
                                         "RozmerHorniVelky=12.500", "RozmerDolniVelky=12.300",
                                         "RozmerHorniStredni=11.890", "RozmerDolniStredni=11.690",
                                         "RozmerHorniMaly=11.280", "RozmerDolniMaly=11.080" };
        QTest::newRow("P 7 nut") << int(tztVnitrni) << 0
                                 << QStringList { "RozmerHorniVelky=12.650", "RozmerDolniVelky=12.500",
                                        "RozmerHorniStredni=12.040", "RozmerDolniStredni=11.890",
                                        "RozmerHorniMaly=11.450", "RozmerDolniMaly=11.300",
                                        "PrumerMaly=11.280" };
        QTest::newRow("P 9: 18 threads per inch")
            << int(tztVnejsi) << 1 << QStringList { "ZavituNaPalec=18" };
        QTest::newRow("P 16: 18") << int(tztVnejsi) << 4 << QStringList { "ZavituNaPalec=18" };
        QTest::newRow("P 21: 16") << int(tztVnejsi) << 5 << QStringList { "ZavituNaPalec=16" };
        QTest::newRow("P 48: 16") << int(tztVnitrni) << 9
                                  << QStringList { "ZavituNaPalec=16", "PrumerVelky=59.300",
                                         "RozmerHorniVelky=59.550" };
        QTest::newRow("no size") << int(tztVnitrni) << 10
                                 << QStringList { "Stoupani=-1", "PrumerVelky=-1", "RozmerDolniMaly=-1" };
    }

    void conduit()
    {
        QFETCH(int, typ);
        QFETCH(int, ridx);
        QFETCH(QStringList, ocekavane);
        TZavitP z;
        z.VypocetRozmeru(TTypZavitu(typ), quint8(ridx));
        porovnej(Pole(z), ocekavane);
    }

    void conduitTables()
    {
        for (int r = 0; r < 10; ++r) {
            const auto &z = Tabulky::ZakladniRozmeryP[r];
            const auto &m = Tabulky::MezniRozmeryP[r];
            // The nut's minimum and the bolt's maximum are the basic sizes, but for the nut's
            // minor diameter of P 7.
            QCOMPARE(m[1], z[1]);
            QCOMPARE(m[3], z[2]);
            QCOMPARE(m[5] == z[3], r != 0);
            QCOMPARE(m[6], z[1]);
            QCOMPARE(m[8], z[2]);
            QCOMPARE(m[10], z[3]);
            for (int i = 0; i < 12; i += 2)
                QVERIFY(m[i] > m[i + 1]);
        }
        QCOMPARE(Tabulky::MezniRozmeryP[0][5], 11.3);
    }
};

PELVANT_TEST(tst_ZavitWGRxP)
#include "tst_ZavitWGRxP.moc"
