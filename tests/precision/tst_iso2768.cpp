#include "precision/iso2768.h"
#include "precision/iso2768_tabulky.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <span>

using namespace iso2768;

namespace {

// Outputs no computation gives, so a result that keeps one shows.
constexpr double Drive = 7.25;

// Sizes at both ends of every bracket, just inside its lower end and in its middle.
QList<double> Body(std::span<const iso2768::tabulky::TPasmo> Pasma)
{
    QList<double> body;
    for (const auto &p : Pasma) {
        if (p.VcetneOd)
            body << p.Od;
        body << p.Od + 0.001;
        if (std::isfinite(p.Do))
            body << (p.Od + p.Do) / 2 << p.Do;
        else
            body << p.Od * 2 + 1;
    }
    return body;
}

} // namespace

// The general deviations (ISO 2768-1) and general geometrical tolerances (ISO 2768-2): the
// checks in their order, the bracket ends and the outputs a refusal clears.
class tst_iso2768 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void uchylky_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("trida");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("tolerance");
        QTest::addColumn<double>("horni");
        QTest::addColumn<double>("dolni");
        const auto radek = [](const char *nazev, TDruhRozmeru druh, double rozmer, int trida, int kod,
                               double tolerance = 0, double horni = 0, double dolni = 0) {
            QTest::newRow(nazev) << int(druh) << rozmer << trida << kod << tolerance << horni << dolni;
        };
        constexpr int f = 0, m = 1, c = 2, v = 3;
        radek("linear 0.5 m: the first bracket is closed", drtDelkove, 0.5, m, 0, 0.1, 0.6, 0.4);
        radek("linear 0.49: below the table", drtDelkove, 0.49, m, 200);
        radek("linear 0.5 v: no class v up to 3", drtDelkove, 0.5, v, 201);
        radek("linear 3 v", drtDelkove, 3, v, 201);
        radek("linear 3.01 v", drtDelkove, 3.01, v, 0, 0.5, 3.51, 2.51);
        radek("linear 2000 f", drtDelkove, 2000, f, 0, 0.5, 2000.5, 1999.5);
        radek("linear 2000.5 f: no class f over 2000", drtDelkove, 2000.5, f, 202);
        radek("linear 2000.5 m", drtDelkove, 2000.5, m, 0, 2.0, 2002.5, 1998.5);
        radek("linear 4000 v", drtDelkove, 4000, v, 0, 8.0, 4008, 3992);
        radek("linear 4000.01: above the table", drtDelkove, 4000.01, v, 203);
        radek("linear class outside the table", drtDelkove, 40, 4, 0, 0, 40, 40);
        radek("edge 0.5 c", drtZkoseniZaobleni, 0.5, c, 0, 0.4, 0.9, 0.09999999999999998);
        radek("edge 0.49", drtZkoseniZaobleni, 0.49, c, 200);
        radek("edge 3.01 m", drtZkoseniZaobleni, 3.01, m, 0, 0.5, 3.51, 2.51);
        radek("edge 7 f", drtZkoseniZaobleni, 7, f, 0, 1.0, 8, 6);
        radek("edge 10000 v: no upper bound", drtZkoseniZaobleni, 10000, v, 0, 2.0, 10002, 9998);
        radek("angle 10 c", drtUhlove, 10, c, 0, 1.5);
        radek("angle 10.01 c", drtUhlove, 10.01, c, 0, 1.0);
        radek("angle 120 f: 20 minutes", drtUhlove, 120, f, 0, 1.0 / 3);
        radek("angle 500 m: 5 minutes", drtUhlove, 500, m, 0, 0.08333333333333333);
        radek("angle leg 0: no deviation, no code", drtUhlove, 0, m, 0);
        radek("angle leg below 0", drtUhlove, -5, v, 0);
        radek("angle class outside the table", drtUhlove, 40, -1, 0);
    }

    void uchylky()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(int, trida);
        QFETCH(int, kod);
        QFETCH(double, tolerance);
        QFETCH(double, horni);
        QFETCH(double, dolni);
        TVseobecneUchylky u;
        u.Rozmer = rozmer;
        u.Tidx = trida;
        u.Tolerance = u.RozmerHorni = u.RozmerDolni = Drive;
        u.CisloChyby = 5;
        u.Vypocet(TDruhRozmeru(druh));
        QCOMPARE(u.CisloChyby, kod);
        PRESNE(u.Tolerance, tolerance);
        PRESNE(u.RozmerHorni, horni);
        PRESNE(u.RozmerDolni, dolni);
        PRESNE(u.Rozmer, rozmer);
    }

    // Every size and class the checks accept reads a deviation from a filled cell.
    void everyAcceptedSizeHasADeviation()
    {
        namespace t = iso2768::tabulky;
        const std::pair<TDruhRozmeru, QList<double>> druhy[] = { { drtDelkove, Body(t::PasmaDelkove) },
            { drtZkoseniZaobleni, Body(t::PasmaZkoseni) }, { drtUhlove, Body(t::PasmaUhlove) } };
        for (const auto &[druh, body] : druhy) {
            for (const double rozmer : body) {
                for (int trida = 0; trida < t::PocetTridUchylek; ++trida) {
                    TVseobecneUchylky u;
                    u.Rozmer = rozmer;
                    u.Tidx = trida;
                    u.Vypocet(druh);
                    QVERIFY2(u.CisloChyby != 0 || u.Tolerance > 0,
                        qPrintable(
                            QStringLiteral("kind %1, size %2, class %3").arg(druh).arg(rozmer).arg(trida)));
                }
            }
        }
    }

    void tolerance_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<int>("trida");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("tolerance");
        const auto radek = [](const char *nazev, TDruhTvaru druh, double rozmer, int trida, int kod,
                               double tolerance = 0) {
            QTest::newRow(nazev) << int(druh) << rozmer << trida << kod << tolerance;
        };
        constexpr int H = 0, K = 1, L = 2;
        radek("flatness 10 H", dttRovinnostPrimost, 10, H, 0, 0.02);
        radek("flatness 10.001 H", dttRovinnostPrimost, 10.001, H, 0, 0.05);
        radek("flatness 3000 L", dttRovinnostPrimost, 3000, L, 0, 1.6);
        radek("flatness 3000.1: above the table", dttRovinnostPrimost, 3000.1, L, 301);
        radek("flatness 0", dttRovinnostPrimost, 0, H, 300);
        radek("perpendicularity 100 K", dttKolmost, 100, K, 0, 0.4);
        radek("perpendicularity 100.001 K", dttKolmost, 100.001, K, 0, 0.6);
        radek("perpendicularity 3000.1", dttKolmost, 3000.1, K, 301);
        radek("symmetry 0.001 H", dttSoumernost, 0.001, H, 0, 0.5);
        radek("symmetry 3000 H", dttSoumernost, 3000, H, 0, 0.5);
        radek("symmetry 300.5 L", dttSoumernost, 300.5, L, 0, 1.5);
        radek("symmetry 3000.1", dttSoumernost, 3000.1, H, 301);
        radek("run-out 5000 L: any length", dttKruhoveHazeni, 5000, L, 0, 0.5);
        radek("run-out 0.001 K", dttKruhoveHazeni, 0.001, K, 0, 0.2);
        radek("run-out 0", dttKruhoveHazeni, 0, H, 300);
        radek("run-out below 0", dttKruhoveHazeni, -1, H, 300);
        radek("flatness class outside the table", dttRovinnostPrimost, 10, 3, 0, 0);
        radek("run-out class outside the table", dttKruhoveHazeni, 10, -1, 0, 0);
    }

    void tolerance()
    {
        QFETCH(int, druh);
        QFETCH(double, rozmer);
        QFETCH(int, trida);
        QFETCH(int, kod);
        QFETCH(double, tolerance);
        TVseobecneTolerance t;
        t.Rozmer = rozmer;
        t.Tidx = trida;
        t.Tolerance = Drive;
        t.CisloChyby = 5;
        t.Vypocet(TDruhTvaru(druh));
        QCOMPARE(t.CisloChyby, kod);
        PRESNE(t.Tolerance, tolerance);
    }

    // Every length the checks accept reads a tolerance from a filled cell.
    void everyAcceptedLengthHasATolerance()
    {
        namespace t = iso2768::tabulky;
        const std::pair<TDruhTvaru, QList<double>> druhy[]
            = { { dttRovinnostPrimost, Body(t::PasmaPrimosti) }, { dttKolmost, Body(t::PasmaPolohy) },
                  { dttSoumernost, Body(t::PasmaPolohy) }, { dttKruhoveHazeni, { 0.001, 1, 3000, 1e6 } } };
        for (const auto &[druh, body] : druhy) {
            for (const double rozmer : body) {
                for (int trida = 0; trida < t::PocetTridTolerance; ++trida) {
                    TVseobecneTolerance u;
                    u.Rozmer = rozmer;
                    u.Tidx = trida;
                    u.Vypocet(druh);
                    QCOMPARE(u.CisloChyby, 0);
                    QVERIFY2(u.Tolerance > 0,
                        qPrintable(
                            QStringLiteral("kind %1, length %2, class %3").arg(druh).arg(rozmer).arg(trida)));
                }
            }
        }
    }
};

PELVANT_TEST(tst_iso2768)
#include "tst_iso2768.moc"
