#include "precision/iso3650.h"
#include "precision/iso3650_tabulky.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using iso3650::TUchylkyMerek;

// The gauge-block deviations (ISO 3650): the length checks and the bracket ends of both tables.
class tst_iso3650 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uchylky_data()
    {
        QTest::addColumn<double>("delka");
        QTest::addColumn<int>("trida");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("uchylka");
        QTest::addColumn<double>("tolerance");
        const auto radek = [](const char *nazev, double delka, int trida, int kod, double uchylka = 0,
                               double tolerance = 0) {
            QTest::newRow(nazev) << delka << trida << kod << uchylka << tolerance;
        };
        constexpr int K = 0, t0 = 1, t2 = 3;
        radek("0.5: the thinnest block, in the first bracket", 0.5, K, 0, 0.2, 0.05);
        radek("just under 0.5", 0.4999, K, 901);
        radek("0", 0, K, 901);
        radek("below 0", -3, t2, 901);
        radek("0.501 K", 0.501, K, 0, 0.2, 0.05);
        radek("10 class 2: the first bracket", 10, t2, 0, 0.45, 0.3);
        radek("10.001 class 2", 10.001, t2, 0, 0.6, 0.3);
        radek("100 K", 100, K, 0, 0.6, 0.07);
        radek("100 class 0", 100, t0, 0, 0.3, 0.12);
        radek("750 class 1", 750, 2, 0, 3.4, 0.5);
        radek("1000 class 2", 1000, t2, 0, 8.0, 1.0);
        radek("1000.001", 1000.001, t2, 990);
        radek("class outside the table", 100, 4, 0, 0, 0);
    }

    void uchylky()
    {
        QFETCH(double, delka);
        QFETCH(int, trida);
        QFETCH(int, kod);
        QFETCH(double, uchylka);
        QFETCH(double, tolerance);
        TUchylkyMerek m;
        m.Delka = delka;
        m.Tidx = trida;
        m.Uchylka = m.Tolerance = 7.25;
        m.CisloChyby = 5;
        m.Vypocet();
        QCOMPARE(m.CisloChyby, kod);
        PRESNE(m.Uchylka, uchylka);
        PRESNE(m.Tolerance, tolerance);
    }

    // Every length the checks accept, just inside, in the middle and at the end of its bracket,
    // reads both values from filled cells.
    void everyAcceptedLengthHasBothValues()
    {
        namespace t = iso3650::tabulky;
        for (const t::TPasmo &p : t::Pasma) {
            for (const double delka : { p.Od + 0.001, (p.Od + p.Do) / 2, p.Do }) {
                for (int trida = 0; trida < t::PocetTrid; ++trida) {
                    TUchylkyMerek m;
                    m.Delka = delka;
                    m.Tidx = trida;
                    m.Vypocet();
                    QCOMPARE(m.CisloChyby, 0);
                    QVERIFY2(m.Uchylka > 0 && m.Tolerance > 0,
                        qPrintable(QStringLiteral("length %1, class %2").arg(delka).arg(trida)));
                }
            }
        }
    }
};

PELVANT_TEST(tst_iso3650)
#include "tst_iso3650.moc"
