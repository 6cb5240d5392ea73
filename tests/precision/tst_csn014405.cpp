#include "precision/csn014405.h"
#include "precision/csn014405_tabulky.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace csn014405;

Q_DECLARE_METATYPE(TDruhPolohy)
Q_DECLARE_METATYPE(TDruhZavislosti)

namespace {

// A result that no lookup gives, so a refusal that writes it shows.
constexpr double Drive = 7.25;

TGeometrickeTolerance Model(double Rozmer)
{
    TGeometrickeTolerance m;
    m.Rozmer = Rozmer;
    m.Tolerance = Drive;
    m.ToleranceM = Drive;
    return m;
}

// A degree table's row of 16 degrees.
QList<double> Radek(const double (&Radek)[tabulky::PocetStupnu])
{
    return QList<double>(std::begin(Radek), std::end(Radek));
}

} // namespace

// The geometric tolerances: the degree tables, the tables by IT grade and level, the checks in
// their order and the selector's degree texts.
class tst_csn014405 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vypocetTolerance_data()
    {
        QTest::addColumn<TDruhPolohy>("druh");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("mm");
        QTest::addColumn<double>("um");
        const auto radek
            = [](const char *nazev, TDruhPolohy druh, int stupen, double rozmer, double mm, double um,
                  int kod = 0) { QTest::newRow(nazev) << druh << stupen << rozmer << kod << mm << um; };
        radek("flatness 1 at 10: the bracket's end", dptPlochost, 1, 10, 0.00025, 0.25);
        radek("flatness 1 just above 10", dptPlochost, 1, 10.001, 0.0003, 0.3);
        radek("flatness 16 at 10000", dptPlochost, 16, 10000, 8.0, 8000.0);
        radek("flatness above 10000", dptPlochost, 16, 10000.1, 0, Drive, 401);
        radek("orientation 7 at 50", dptOrientace, 7, 50, 0.016, 16.0);
        radek("orientation 16 at 10000", dptOrientace, 16, 10000, 12.0, 12000.0);
        radek("orientation above 10000", dptOrientace, 1, 10000.1, 0, Drive, 401);
        radek("location 6 at 40", dptLokace, 6, 40, 0.02, 20.0);
        radek("location above 2500", dptLokace, 1, 2500.1, 0, Drive, 402);
        radek("cylindricity 5 at 2500", dptKulatost, 5, 2500, 0.025, 25.0);
        radek("cylindricity above 2500", dptKulatost, 5, 2500.1, 0, Drive, 402);
        radek("cylindricity above 2500 also in the flatness range", dptKulatost, 1, 5000, 0, Drive, 402);
        radek("size 0", dptPlochost, 1, 0, 0, Drive, 300);
        radek("negative size", dptLokace, 1, -1, 0, Drive, 300);
        radek("no degree 17", dptPlochost, 17, 10, 0, 0);
        radek("no degree 0", dptKulatost, 0, 10, 0, 0);
        radek("no kind 4", TDruhPolohy(4), 1, 10, 0, 0);
    }

    void vypocetTolerance()
    {
        QFETCH(TDruhPolohy, druh);
        QFETCH(int, stupen);
        QFETCH(double, rozmer);
        QFETCH(int, kod);
        QFETCH(double, mm);
        QFETCH(double, um);
        TGeometrickeTolerance m = Model(rozmer);
        m.Pidx = stupen - 1;
        m.Tidx = -1;
        m.Gidx = -1;
        m.VypocetTolerance(druh);
        QCOMPARE(m.CisloChyby, kod);
        PRESNE(m.Tolerance, mm);
        PRESNE(m.ToleranceM, um);
    }

    void vypocetZavislosti_data()
    {
        QTest::addColumn<TDruhZavislosti>("druh");
        QTest::addColumn<int>("it");
        QTest::addColumn<int>("uroven");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("mm");
        QTest::addColumn<double>("um");
        const auto radek = [](const char *nazev, TDruhZavislosti druh, int it, char uroven, double rozmer,
                               double mm, double um, int kod = 0) {
            QTest::newRow(nazev) << druh << it << int(uroven - 'A') << rozmer << kod << mm << um;
        };
        radek("cylinder IT7 A at 40: degree 6", dztValec, 7, 'A', 40, 0.008, 8.0);
        radek("cylinder IT4 A at 3: degree 3", dztValec, 4, 'A', 3, 0.0008, 0.8);
        radek("cylinder IT4 C at 3: degree 1", dztValec, 4, 'C', 3, 0.0003, 0.3);
        radek("cylinder IT12 B at 2500: degree 10", dztValec, 12, 'B', 2500, 0.25, 250.0);
        radek("cylinder C IT8 over 1600: 30, not the rule's 25", dztValec, 8, 'C', 2000, 0.03, 30.0);
        radek("cylinder C IT8 at 2500", dztValec, 8, 'C', 2500, 0.03, 30.0);
        radek("cylinder C IT8 at 1600: the rule", dztValec, 8, 'C', 1600, 0.02, 20.0);
        radek("cylinder C IT7 at 2000: the rule", dztValec, 7, 'C', 2000, 0.016, 16.0);
        radek("plane IT10 A at 40: as printed", dztPlocha, 10, 'A', 40, 0.04, 40.0);
        radek("plane IT10 B at 1800: as printed", dztPlocha, 10, 'B', 1800, 0.4, 400.0);
        radek("plane IT12 C at 2500", dztPlocha, 12, 'C', 2500, 0.5, 500.0);
        radek("plane IT4 A just above 3", dztPlocha, 4, 'A', 3.001, 0.0025, 2.5);
        radek("plane above 2500", dztPlocha, 10, 'A', 2600, 0, Drive, 402);
        radek("cylinder above 2500", dztValec, 10, 'A', 2500.1, 0, Drive, 402);
        radek("plane size 0", dztPlocha, 10, 'A', 0, 0, Drive, 300);
        radek("no IT13", dztPlocha, 13, 'A', 40, 0, 0);
        radek("no IT3", dztValec, 3, 'A', 40, 0, 0);
        radek("no level D", dztValec, 7, 'D', 40, 0, 0);
        radek("no kind 2", TDruhZavislosti(2), 7, 'A', 40, 0, 0);
    }

    void vypocetZavislosti()
    {
        QFETCH(TDruhZavislosti, druh);
        QFETCH(int, it);
        QFETCH(int, uroven);
        QFETCH(double, rozmer);
        QFETCH(int, kod);
        QFETCH(double, mm);
        QFETCH(double, um);
        TGeometrickeTolerance m = Model(rozmer);
        m.Pidx = -1;
        m.Tidx = it - 4;
        m.Gidx = uroven;
        m.VypocetZavislosti(druh);
        QCOMPARE(m.CisloChyby, kod);
        PRESNE(m.Tolerance, mm);
        PRESNE(m.ToleranceM, um);
    }

    // The printed rows of the degree tables (µm): the first bracket in full, the last one's
    // degrees 1 and 16.
    void tabulkyStupnu_data()
    {
        namespace t = tabulky;
        QTest::addColumn<QList<double>>("radek");
        QTest::addColumn<QList<double>>("mikrometry");
        QTest::addColumn<bool>("cely");
        QTest::newRow("flatness 0-10")
            << Radek(t::Plochost[0])
            << QList<double> { 0.25, 0.4, 0.6, 1, 1.6, 2.5, 4, 6, 10, 16, 25, 40, 60, 100, 160, 250 } << true;
        QTest::newRow("flatness 6300-10000") << Radek(t::Plochost[15]) << QList<double> { 8, 8000 } << false;
        QTest::newRow("roundness 0-3")
            << Radek(t::Kulatost[0])
            << QList<double> { 0.3, 0.5, 0.8, 1.2, 2, 3, 5, 8, 12, 20, 30, 50, 80, 120, 200, 300 } << true;
        QTest::newRow("roundness 1600-2500") << Radek(t::Kulatost[11]) << QList<double> { 4, 4000 } << false;
        QTest::newRow("orientation 0-10")
            << Radek(t::Orientace[0])
            << QList<double> { 0.4, 0.6, 1, 1.6, 2.5, 4, 6, 10, 16, 25, 40, 60, 100, 160, 250, 400 } << true;
        QTest::newRow("orientation 6300-10000")
            << Radek(t::Orientace[15]) << QList<double> { 12, 12000 } << false;
        QTest::newRow("location 0-3")
            << Radek(t::Lokace[0])
            << QList<double> { 0.8, 1.2, 2, 3, 5, 8, 12, 20, 30, 50, 80, 120, 200, 300, 500, 800 } << true;
        QTest::newRow("location 1600-2500") << Radek(t::Lokace[11]) << QList<double> { 10, 10000 } << false;
    }

    void tabulkyStupnu()
    {
        QFETCH(QList<double>, radek);
        QFETCH(QList<double>, mikrometry);
        QFETCH(bool, cely);
        QList<double> skutecne;
        for (double mm : radek)
            skutecne << mm * 1000;
        if (!cely)
            skutecne = { skutecne.first(), skutecne.last() };
        for (qsizetype i = 0; i < skutecne.size(); ++i)
            QCOMPARE(skutecne[i], mikrometry[i]);
    }

    void pridatStupne_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<QString>("prvni");
        QTest::addColumn<QString>("posledni");
        QTest::addColumn<int>("pocet");
        QTest::newRow("flatness") << 0 << "1"
                                  << "16" << 16;
        QTest::newRow("location") << 3 << "1"
                                  << "16" << 16;
        QTest::newRow("cylinder by IT") << 4 << "4"
                                        << "12" << 9;
        QTest::newRow("plane by IT") << 5 << "4"
                                     << "12" << 9;
        QTest::newRow("no kind 6") << 6 << QString() << QString() << 0;
        QTest::newRow("no kind chosen") << -1 << QString() << QString() << 0;
    }

    void pridatStupne()
    {
        QFETCH(int, druh);
        QFETCH(QString, prvni);
        QFETCH(QString, posledni);
        QFETCH(int, pocet);
        QStringList seznam { QStringLiteral("old") };
        PridatStupne(druh, seznam);
        QCOMPARE(seznam.size(), pocet);
        QCOMPARE(seznam.value(0), prvni);
        QCOMPARE(pocet ? seznam.last() : QString(), posledni);
    }
};

PELVANT_TEST(tst_csn014405)
#include "tst_csn014405.moc"
