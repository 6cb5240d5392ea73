#include "precision/csn014470.h"
#include "precision/csn014470_tabulky.h"
#include "tests/precision/ProchazeniTabulek.h"
#include "tests/support/TestSupport.h"

#include <QSet>
#include <QTest>

#include <functional>

using csn014470::TUchylkyOdlitku;
namespace t = csn014470::tabulky;

// A grade's brackets and table, for the scan.
struct TStupen
{
    QList<prochazeni::TBod> Radky, Sloupce;
    std::function<double(int, int)> Bunka;
};
Q_DECLARE_METATYPE(TStupen)

namespace {

template<int R, int S>
TStupen Stupen(const double (&Radky)[R], const double (&Sloupce)[S], const double (&Tabulka)[R][S], double Od)
{
    return { prochazeni::Body(Radky, Od), prochazeni::Body(Sloupce, Od),
        [&Tabulka](int r, int s) { return Tabulka[r][s]; } };
}

} // namespace

// The casting deviations: table values, the checks of each grade, and scans that every accepted
// input reads a filled cell and every filled cell is reachable.
class tst_csn014470 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uchylka_data()
    {
        QTest::addColumn<double>("jmenovity");
        QTest::addColumn<double>("smerodatny");
        QTest::addColumn<int>("stupen");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("uchylka");
        const auto radek = [](const char *nazev, double j, double s, int stupen, int kod, double uchylka) {
            QTest::newRow(nazev) << j << s << stupen << kod << uchylka;
        };
        radek(".1 6 / 6", 6, 6, 0, 0, 0.08);
        radek(".1 6.001 / 6", 6.001, 6, 0, 0, 0.1);
        radek(".1 50 / 5", 50, 5, 0, 601, 0);
        radek(".2 50 / 5", 50, 5, 1, 0, 0.35);
        radek(".1 100 / 8", 100, 8, 0, 602, 0);
        radek(".2 100 / 8", 100, 8, 1, 602, 0);
        radek(".3 100 / 8", 100, 8, 2, 0, 0.8);
        radek(".1 600", 600, 100, 0, 691, 0);
        radek(".2 governing 900", 100, 900, 1, 692, 0);
        radek(".3 2000.001", 2000.001, 100, 2, 693, 0);
        radek(".4 governing 5000.001", 100, 5000.001, 3, 694, 0);
        radek(".5 12500 / 12500", 12500, 12500, 4, 0, 30);
        radek(".5 12500.001", 12500.001, 12500, 4, 695, 0);
        radek(".6 2500 / 2500", 2500, 2500, 5, 0, 15);
        radek(".6 2500 / 1500", 2500, 1500, 5, 690, 0);
        radek(".6 1500 / 2500", 1500, 2500, 5, 690, 0);
        radek(".6 governing 12500.001", 2500, 12500.001, 5, 695, 0);
        radek("0 in any grade", 0, 100, 5, 300, 0);
        radek("a grade outside the tables", 100, 100, 6, 0, 0);
    }
    void uchylka()
    {
        QFETCH(double, jmenovity);
        QFETCH(double, smerodatny);
        QFETCH(int, stupen);
        QFETCH(int, kod);
        QFETCH(double, uchylka);
        TUchylkyOdlitku m;
        m.Jmenovity = jmenovity;
        m.Smerodatny = smerodatny;
        m.Pidx = stupen;
        m.Uchylka = 7.25;
        m.Vypocet();
        QCOMPARE(m.CisloChyby, kod);
        PRESNE(m.Uchylka, uchylka);
    }

    void prochazeni_data()
    {
        QTest::addColumn<int>("stupen");
        QTest::addColumn<TStupen>("tabulka");
        QTest::newRow(".1") << 0
                            << Stupen(
                                   t::RadkyStupen1, t::SloupceStupen1, t::UchylkyStupen1, t::DolniMezStupen1);
        QTest::newRow(".2") << 1
                            << Stupen(
                                   t::RadkyStupen2, t::SloupceStupen2, t::UchylkyStupen2, t::DolniMezStupen2);
        QTest::newRow(".3") << 2
                            << Stupen(
                                   t::RadkyStupen3, t::SloupceStupen3, t::UchylkyStupen3, t::DolniMezStupen3);
        QTest::newRow(".4") << 3
                            << Stupen(
                                   t::RadkyStupen4, t::SloupceStupen4, t::UchylkyStupen4, t::DolniMezStupen4);
        QTest::newRow(".5") << 4
                            << Stupen(
                                   t::RadkyStupen5, t::SloupceStupen5, t::UchylkyStupen5, t::DolniMezStupen5);
        QTest::newRow(".6") << 5
                            << Stupen(
                                   t::RadkyStupen6, t::SloupceStupen6, t::UchylkyStupen6, t::DolniMezStupen6);
    }
    void prochazeni()
    {
        QFETCH(int, stupen);
        QFETCH(TStupen, tabulka);
        QSet<int> dosazene;
        int radku = 0, sloupcu = 0;
        for (const prochazeni::TBod &r : tabulka.Radky) {
            radku = qMax(radku, r.Pasmo + 1);
            for (const prochazeni::TBod &s : tabulka.Sloupce) {
                sloupcu = qMax(sloupcu, s.Pasmo + 1);
                TUchylkyOdlitku m;
                m.Jmenovity = r.Hodnota;
                m.Smerodatny = s.Hodnota;
                m.Pidx = stupen;
                m.Vypocet();
                if (m.CisloChyby != 0)
                    continue;
                QVERIFY2(r.Pasmo >= 0 && s.Pasmo >= 0, "accepted outside the brackets");
                QVERIFY(m.Uchylka > 0);
                PRESNE(m.Uchylka, tabulka.Bunka(r.Pasmo, s.Pasmo));
                dosazene.insert(r.Pasmo * 100 + s.Pasmo);
            }
        }
        for (int r = 0; r < radku; ++r)
            for (int s = 0; s < sloupcu; ++s)
                QCOMPARE(dosazene.contains(r * 100 + s), tabulka.Bunka(r, s) > 0);
    }
};

PELVANT_TEST(tst_csn014470)
#include "tst_csn014470.moc"
