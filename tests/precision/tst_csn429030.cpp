#include "precision/TabulkyNorem.h"
#include "precision/csn429030.h"
#include "precision/csn429030_tabulky.h"
#include "tests/precision/ProchazeniTabulek.h"
#include "tests/support/TestSupport.h"

#include <QSet>
#include <QTest>

using namespace csn429030;
namespace t = csn429030::tabulky;

// Outputs that no table holds, so a value a calculation forgot to write shows.
constexpr double Drive = 7.25;

// The forging allowance and deviations: table values, the checks in their order, the mirrored
// internal dimension, and scans that every accepted input reads a filled cell and every filled
// cell is reachable.
class tst_csn429030 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pridavek_data()
    {
        QTest::addColumn<double>("kolmo");
        QTest::addColumn<double>("vyska");
        QTest::addColumn<int>("provedeni");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("pridavek");
        const auto radek
            = [](const char *nazev, double kolmo, double vyska, int provedeni, int kod, double pridavek) {
                  QTest::newRow(nazev) << kolmo << vyska << provedeni << kod << pridavek;
              };
        radek("20 x 20 ordinary", 20, 20, pvtObvykle, 0, 1.5);
        radek("20 x 20 precise", 20, 20, pvtPresne, 0, 1.3);
        radek("20 x 20 very precise", 20, 20, pvtVelmiPresne, 0, 1.1);
        radek("25 is the first row", 25, 160, pvtObvykle, 0, 2.0);
        radek("25.001 is the second row", 25.001, 160, pvtObvykle, 0, 2.5);
        radek("200 x 630 accepted", 200, 630, pvtObvykle, 0, 4.5);
        radek("200 x 630.001 too high", 200, 630.001, pvtObvykle, 591, 0);
        radek("20 x 700: the bracket test first", 20, 700, pvtObvykle, 501, 0);
        radek("40 x 300", 40, 300, pvtObvykle, 502, 0);
        radek("100 x 500", 100, 500, pvtObvykle, 503, 0);
        radek("1200 x 700: too wide first", 1200, 700, pvtObvykle, 590, 0);
        radek("0 whatever the height", 0, 700, pvtObvykle, 300, 0);
        radek("height 0", 20, 0, pvtObvykle, 300, 0);
        radek("negative", -5, 20, pvtObvykle, 300, 0);
        radek("1000 x 630 very precise", 1000, 630, pvtVelmiPresne, 0, 5.0);
    }
    void pridavek()
    {
        QFETCH(double, kolmo);
        QFETCH(double, vyska);
        QFETCH(int, provedeni);
        QFETCH(int, kod);
        QFETCH(double, pridavek);
        TPridavkyVykovku m;
        m.RozmerKolmo = kolmo;
        m.RozmerVyska = vyska;
        m.PridavekObrabeni = Drive;
        m.Vypocet(TDruhPridavku(provedeni));
        QCOMPARE(m.CisloChyby, kod);
        PRESNE(m.PridavekObrabeni, pridavek);
    }

    void uchylky_data()
    {
        QTest::addColumn<double>("kolmo");
        QTest::addColumn<double>("smer");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<int>("druh");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("horni");
        QTest::addColumn<double>("dolni");
        QTest::addColumn<double>("tolerance");
        const auto radek = [](const char *nazev, double kolmo, double smer, int stupen, int druh, int kod,
                               double horni, double dolni, double tolerance) {
            QTest::newRow(nazev) << kolmo << smer << stupen << druh << kod << horni << dolni << tolerance;
        };
        const int v = rvtVnejsi, n = rvtVnitrni;
        radek("grade 3 20 x 20 external", 20, 20, 0, v, 0, 0.25, -0.1, 0.35);
        radek("grade 3 20 x 20 internal: mirrored", 20, 20, 0, n, 0, 0.1, -0.25, 0.35);
        radek("grade 3 500 x 50", 500, 50, 0, v, 511, 0, 0, 0);
        radek("grade 4 500 x 50", 500, 50, 1, v, 0, 1.3, -0.6, 1.9);
        radek("grade 3 30 x 120", 30, 120, 0, v, 512, 0, 0, 0);
        radek("grade 4 30 x 120", 30, 120, 1, v, 0, 0.7, -0.3, 1.0);
        radek("grade 3 50 x 200", 50, 200, 0, v, 513, 0, 0, 0);
        radek("grade 3 100 x 300", 100, 300, 0, v, 514, 0, 0, 0);
        radek("grade 3 200 x 450", 200, 450, 0, v, 515, 0, 0, 0);
        radek("grade 4 20 x 200", 20, 200, 1, v, 513, 0, 0, 0);
        radek("grade 4 50 x 300", 50, 300, 1, v, 514, 0, 0, 0);
        radek("grade 4 100 x 500", 100, 500, 1, v, 515, 0, 0, 0);
        radek("grade 4 700 x 700", 700, 700, 1, v, 592, 0, 0, 0);
        radek("grade 4 1500", 1500, 20, 1, v, 516, 0, 0, 0);
        radek("grade 7 0", 0, 20, 4, v, 300, 0, 0, 0);
        radek("grade 7 1000 x 630 internal", 1000, 630, 4, n, 0, 4.1, -8.2, 12.299999999999999);
        radek("grade index outside the tables", 20, 20, 5, v, 0, 0, 0, 0);
    }
    void uchylky()
    {
        QFETCH(double, kolmo);
        QFETCH(double, smer);
        QFETCH(int, stupen);
        QFETCH(int, druh);
        QFETCH(int, kod);
        QFETCH(double, horni);
        QFETCH(double, dolni);
        QFETCH(double, tolerance);
        TUchylkyVykovku m;
        m.RozmerKolmo = kolmo;
        m.RozmerSmeru = smer;
        m.Pidx = stupen;
        m.UchylkaH = m.UchylkaD = m.Tolerance = Drive;
        m.Vypocet(TDruhStrany(druh));
        QCOMPARE(m.CisloChyby, kod);
        PRESNE(m.UchylkaH, horni);
        PRESNE(m.UchylkaD, dolni);
        PRESNE(m.Tolerance, tolerance);
    }

    // The guard of the models' calculations: an overflow becomes code 99 with its message, and
    // what the calculation wrote before stays.
    void failedCalculationIsCode99()
    {
        int kod = 0;
        QString text;
        double hodnota = 0;
        presnost::ZachytitChybu(kod, text, [&] {
            volatile double velke = 1e308;
            hodnota = 1;
            velke = velke * 10;
        });
        QCOMPARE(kod, 99);
        QVERIFY(!text.isEmpty());
        PRESNE(hodnota, 1.0);
        kod = 0;
        presnost::ZachytitChybu(kod, text, [&] { hodnota = 2; });
        QCOMPARE(kod, 0);
    }

    void prochazeniPridavku_data()
    {
        QTest::addColumn<int>("provedeni");
        QTest::newRow("ordinary") << int(pvtObvykle);
        QTest::newRow("precise") << int(pvtPresne);
        QTest::newRow("very precise") << int(pvtVelmiPresne);
    }
    void prochazeniPridavku()
    {
        QFETCH(int, provedeni);
        const double(*tabulky[])[t::PocetSloupcu]
            = { t::PridavekObvykle, t::PridavekPresne, t::PridavekVelmiPresne };
        const auto tabulka = tabulky[provedeni];
        QSet<int> dosazene;
        for (const prochazeni::TBod &k : prochazeni::Body(t::HorniMezeKolmo)) {
            for (const prochazeni::TBod &s : prochazeni::Body(t::HorniMezeDruhy)) {
                TPridavkyVykovku m;
                m.RozmerKolmo = k.Hodnota;
                m.RozmerVyska = s.Hodnota;
                m.Vypocet(TDruhPridavku(provedeni));
                if (m.CisloChyby != 0)
                    continue;
                QVERIFY2(k.Pasmo >= 0 && s.Pasmo >= 0, "accepted outside the brackets");
                QVERIFY(m.PridavekObrabeni > 0);
                PRESNE(m.PridavekObrabeni, tabulka[k.Pasmo][s.Pasmo]);
                dosazene.insert(k.Pasmo * 100 + s.Pasmo);
            }
        }
        for (int r = 0; r < t::PocetRadku; ++r)
            for (int s = 0; s < t::PocetSloupcu; ++s)
                QCOMPARE(dosazene.contains(r * 100 + s), tabulka[r][s] > 0);
    }

    void prochazeniUchylek_data()
    {
        QTest::addColumn<int>("stupen");
        for (int s = 0; s < t::PocetStupnu; ++s)
            QTest::addRow("grade %d", s + 3) << s;
    }
    void prochazeniUchylek()
    {
        QFETCH(int, stupen);
        QSet<int> dosazene;
        for (const prochazeni::TBod &k : prochazeni::Body(t::HorniMezeKolmo)) {
            for (const prochazeni::TBod &s : prochazeni::Body(t::HorniMezeDruhy)) {
                TUchylkyVykovku m;
                m.RozmerKolmo = k.Hodnota;
                m.RozmerSmeru = s.Hodnota;
                m.Pidx = stupen;
                m.Vypocet(rvtVnejsi);
                if (m.CisloChyby != 0)
                    continue;
                QVERIFY2(k.Pasmo >= 0 && s.Pasmo >= 0, "accepted outside the brackets");
                QVERIFY(m.UchylkaH > 0 && m.UchylkaD < 0);
                PRESNE(m.UchylkaH, t::HorniUchylky[stupen][k.Pasmo][s.Pasmo]);
                PRESNE(m.UchylkaD, t::DolniUchylky[stupen][k.Pasmo][s.Pasmo]);
                dosazene.insert(k.Pasmo * 100 + s.Pasmo);
            }
        }
        for (int r = 0; r < t::PocetRadku; ++r)
            for (int s = 0; s < t::PocetSloupcu; ++s) {
                QCOMPARE(t::HorniUchylky[stupen][r][s] > 0, t::DolniUchylky[stupen][r][s] < 0);
                QCOMPARE(dosazene.contains(r * 100 + s), t::HorniUchylky[stupen][r][s] > 0);
            }
    }
};

PELVANT_TEST(tst_csn429030)
#include "tst_csn429030.moc"
