#include "precision/iso8062.h"
#include "precision/iso8062_tabulky.h"
#include "tests/precision/ProchazeniTabulek.h"
#include "tests/support/TestSupport.h"

#include <QSet>
#include <QTest>

using namespace iso8062;
namespace t = iso8062::tabulky;

Q_DECLARE_METATYPE(const double *)

// Outputs that no table holds, so a value a calculation forgot to write shows.
constexpr double Drive = 7.25;

// The casting allowance and tolerances: table values, the checks, the grade lists, and scans
// that every accepted input reads a filled cell and every filled cell is reachable.
class tst_iso8062 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pridavek_data()
    {
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("pridavek");
        QTest::newRow("RMAG C 40") << 40.0 << 2 << 0 << 0.2;
        QTest::newRow("RMAG C 40.001") << 40.001 << 2 << 0 << 0.3;
        QTest::newRow("RMAG K 10000") << 10000.0 << 9 << 0 << 24.0;
        QTest::newRow("RMAG K 10000.001") << 10000.001 << 9 << 790 << 0.0;
        QTest::newRow("RMAG A 0") << 0.0 << 0 << 300 << 0.0;
        QTest::newRow("grade outside the table") << 100.0 << 10 << 0 << 0.0;
    }
    void pridavek()
    {
        QFETCH(double, rozmer);
        QFETCH(int, stupen);
        QFETCH(int, kod);
        QFETCH(double, pridavek);
        TToleranceOdlitku m;
        m.Rozmer = rozmer;
        m.Pidx = stupen;
        m.Pridavek = m.Tolerance = Drive;
        m.VypocetPridavku();
        QCOMPARE(m.CisloChyby, kod);
        PRESNE(m.Pridavek, pridavek);
        PRESNE(m.Tolerance, Drive);
    }

    void tolerance_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("tolerance");
        const auto radek
            = [](const char *nazev, int druh, double rozmer, int stupen, int kod, double tolerance) {
                  QTest::newRow(nazev) << druh << rozmer << stupen << kod << tolerance;
              };
        radek("DCTG 1 at 10", dttDelka, 10, 0, 0, 0.09);
        radek("DCTG 1 at 170", dttDelka, 170, 0, 701, 0);
        radek("DCTG 2 at 170", dttDelka, 170, 1, 0, 0.24);
        radek("DCTG 3 at 400.001", dttDelka, 400.001, 2, 703, 0);
        radek("DCTG 9 at 6300.001", dttDelka, 6300.001, 8, 709, 0);
        radek("DCTG 10 at 10000", dttDelka, 10000, 9, 0, 11);
        radek("DCTG 13 at 12", dttDelka, 12, 12, 710, 0);
        radek("DCTG 16 at 16", dttDelka, 16, 15, 710, 0);
        radek("DCTG 13 at 20", dttDelka, 20, 12, 0, 6);
        radek("straightness GCTG 2 at 1500", dttPrimost, 1500, 0, 705, 0);
        radek("straightness GCTG 5 at 1500", dttPrimost, 1500, 3, 0, 3);
        radek("flatness GCTG 4 at 1000", dttRovinnost, 1000, 2, 0, 1.4);
        radek("roundness GCTG 8 at 5", dttKruhovitostPlus, 5, 6, 0, 2);
        radek("coaxiality GCTG 8 at 6000", dttSouosost, 6000, 6, 0, 60);
        radek("coaxiality GCTG 8 at 6000.001", dttSouosost, 6000.001, 6, 0, 120);
        radek("any kind over 10000", dttSouosost, 10000.001, 6, 790, 0);
        radek("any kind at 0", dttDelka, 0, 6, 300, 0);
        radek("a geometrical grade outside the list", dttRovinnost, 20, 7, 0, 0);
    }
    void tolerance()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(int, stupen);
        QFETCH(int, kod);
        QFETCH(double, tolerance);
        TToleranceOdlitku m;
        m.Rozmer = rozmer;
        m.Tidx = stupen;
        m.Pridavek = m.Tolerance = Drive;
        m.VypocetTolerance(TDruhTolerance(druh));
        QCOMPARE(m.CisloChyby, kod);
        PRESNE(m.Tolerance, tolerance);
        PRESNE(m.Pridavek, Drive);
    }

    void stupne()
    {
        QStringList s { QStringLiteral("old") };
        TToleranceOdlitku::PridatStupne(dttDelka, s);
        QCOMPARE(s.size(), 16);
        QCOMPARE(s.first(), QStringLiteral("DCTG 1"));
        QCOMPARE(s.last(), QStringLiteral("DCTG 16"));
        for (int druh = dttPrimost; druh <= dttSouosost; ++druh) {
            TToleranceOdlitku::PridatStupne(druh, s);
            QCOMPARE(
                s, QStringList({ "GCTG 2", "GCTG 3", "GCTG 4", "GCTG 5", "GCTG 6", "GCTG 7", "GCTG 8" }));
        }
        TToleranceOdlitku::PridatStupne(5, s);
        QVERIFY(s.isEmpty());
    }

    void prochazeniPridavku()
    {
        QSet<int> dosazene;
        for (const prochazeni::TBod &b : prochazeni::Body(t::HorniMezePridavku)) {
            for (int stupen = 0; stupen < t::PocetStupnuPridavku; ++stupen) {
                TToleranceOdlitku m;
                m.Rozmer = b.Hodnota;
                m.Pidx = stupen;
                m.VypocetPridavku();
                if (m.CisloChyby != 0)
                    continue;
                QVERIFY2(b.Pasmo >= 0, "accepted outside the brackets");
                QVERIFY(m.Pridavek > 0);
                PRESNE(m.Pridavek, t::Pridavky[b.Pasmo][stupen]);
                dosazene.insert(b.Pasmo * 100 + stupen);
            }
        }
        QCOMPARE(dosazene.size(), t::PocetPasemPridavku * t::PocetStupnuPridavku);
    }

    void prochazeniTolerance_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<const double *>("tabulka");
        QTest::newRow("linear") << int(dttDelka) << &t::ToleranceDelky[0][0];
        QTest::newRow("straightness") << int(dttPrimost) << &t::TolerancePrimosti[0][0];
        QTest::newRow("flatness") << int(dttRovinnost) << &t::ToleranceRovinnosti[0][0];
        QTest::newRow("roundness and the others")
            << int(dttKruhovitostPlus) << &t::ToleranceKruhovitosti[0][0];
        QTest::newRow("coaxiality") << int(dttSouosost) << &t::ToleranceSouososti[0][0];
    }
    void prochazeniTolerance()
    {
        QFETCH(int, druh);
        QFETCH(const double *, tabulka);
        const bool delka = druh == dttDelka;
        const QList<prochazeni::TBod> body
            = delka ? prochazeni::Body(t::HorniMezeDelky) : prochazeni::Body(t::HorniMezeGeometrie);
        const int stupnu = delka ? t::PocetStupnuDelky : t::PocetStupnuGeometrie;
        const int pasem = delka ? t::PocetPasemDelky : t::PocetPasemGeometrie;
        QSet<int> dosazene;
        for (const prochazeni::TBod &b : body) {
            for (int stupen = 0; stupen < stupnu; ++stupen) {
                TToleranceOdlitku m;
                m.Rozmer = b.Hodnota;
                m.Tidx = stupen;
                m.VypocetTolerance(TDruhTolerance(druh));
                if (m.CisloChyby != 0)
                    continue;
                QVERIFY2(b.Pasmo >= 0, "accepted outside the brackets");
                QVERIFY(m.Tolerance > 0);
                PRESNE(m.Tolerance, tabulka[b.Pasmo * stupnu + stupen]);
                dosazene.insert(b.Pasmo * 100 + stupen);
            }
        }
        for (int r = 0; r < pasem; ++r)
            for (int s = 0; s < stupnu; ++s)
                QCOMPARE(dosazene.contains(r * 100 + s), tabulka[r * stupnu + s] > 0);
    }
};

PELVANT_TEST(tst_iso8062)
#include "tst_iso8062.moc"
