#include "precision/en20286.h"
#include "tests/support/TestSupport.h"

#include <QStringList>
#include <QTest>

#include <limits>

using en20286::TZakladniUchylky;

namespace {

// Pidx of a field text ("h", "H", "js"); -1 for none.
int Pole(const char *text)
{
    static const QStringList pole
        = QStringLiteral("a b c cd d e ef f fg g h js j k m n p r s t u v x y z za zb zc "
                         "A B C CD D E EF F FG G H JS J K M N P R S T U V X Y Z ZA ZB ZC")
              .split(QLatin1Char(' '));
    return int(pole.indexOf(QLatin1String(text)));
}

// ITidx of a grade text ("01", "0", "7").
int Stupen(const char *text)
{
    return QByteArrayView(text) == "01" ? 0 : QByteArray(text).toInt() + 1;
}

// Deviations that no lookup gives, so a result that keeps them shows.
constexpr double Drive = 7.25;

TZakladniUchylky Model(double Rozmer, const char *Pole_, const char *Stupen_)
{
    TZakladniUchylky m;
    m.Rozmer = Rozmer;
    m.Pidx = Pole(Pole_);
    m.ITidx = Stupen(Stupen_);
    m.UchylkaHorni = Drive;
    m.UchylkaDolni = Drive;
    return m;
}

} // namespace

// The limits-and-fits calculation: the deviations of the standard's fields, the checks in their
// order, deviations given by hand, and the distances of a measured size.
class tst_en20286 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { testsupport::modals().reset(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void uchylky_data()
    {
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("stupen");
        QTest::addColumn<bool>("zaokrouhlit");
        QTest::addColumn<int>("kod");
        QTest::addColumn<double>("horni");
        QTest::addColumn<double>("dolni");

        const auto radek = [](const char *nazev, double rozmer, const char *pole, const char *stupen,
                               double horni, double dolni, bool zaokrouhlit = false, int kod = 0) {
            QTest::newRow(nazev) << rozmer << QString::fromLatin1(pole) << QString::fromLatin1(stupen)
                                 << zaokrouhlit << kod << horni << dolni;
        };
        radek("g6 at 40", 40, "g", "6", -0.009, -0.025);
        radek("k6 at 40", 40, "k", "6", 0.018000000000000002, 0.002);
        radek("k9 at 40: no k above IT7", 40, "k", "9", 0.062, 0.0);
        radek("k6 at 2: no k up to 3 mm", 2, "k", "6", 0.006, 0.0);
        radek("js7 at 40", 40, "js", "7", 0.0125, -0.0125);
        radek("js7 at 40 rounded", 40, "js", "7", 0.012, -0.012, true);
        radek("js6 at 40 rounded stays", 40, "js", "6", 0.008, -0.008, true);
        radek("js5 at 40 rounded keeps the half", 40, "js", "5", 0.0055, -0.0055, true);
        radek("JS11 at 40 rounded", 40, "JS", "11", 0.08, -0.08, true);
        radek("JS12 at 40 not rounded", 40, "JS", "12", 0.125, -0.125, true);
        radek("M6 at 280: the special case", 280, "M", "6", -0.009, -0.041);
        radek("M7 at 280", 280, "M", "7", 0.0, -0.052);
        radek("M6 at 250: outside the special case", 250, "M", "6", -0.008000000000000002,
            -0.037000000000000005);
        radek("K7 at 15", 15, "K", "7", 0.006, -0.011999999999999999);
        radek("N9 at 15", 15, "N", "9", 0.0, -0.043);
        radek("N9 at 2", 2, "N", "9", -0.004, -0.029);
        radek("N7 at 600: no delta above 500", 600, "N", "7", -0.044, -0.114);
        radek("P7 at 25", 25, "P", "7", -0.013999999999999999, -0.035);
        radek("P8 at 25: no delta above IT7", 25, "P", "8", -0.022, -0.055);
        radek("j6 at 2", 2, "j", "6", 0.004, -0.002);
        radek("j8 at 2", 2, "j", "8", 0.008, -0.006);
        radek("J6 at 2", 2, "J", "6", 0.002, -0.004);
        radek("K9 at 2", 2, "K", "9", 0.0, -0.025);
        radek("t6 at 24.5", 24.5, "t", "6", 0.054, 0.041);
        radek("cd6 at 10", 10, "cd", "6", -0.056, -0.065);
        radek("D10 at 3000", 3000, "D", "10", 1.38, 0.52);
        radek("h7 at 3", 3, "h", "7", 0.0, -0.01);
        radek("h7 at 3.000001", 3.000001, "h", "7", 0.0, -0.012);
        radek("h7 at 3150", 3150, "h", "7", 0.0, -0.21);
        radek("IT01 at 500: no warning", 500, "h", "01", 0.0, -0.004);
        radek("H5 above 500: warned, computed", 500.000001, "H", "5", 0.032, 0.0, false, 102);
    }
    void uchylky()
    {
        QFETCH(double, rozmer);
        QFETCH(QString, pole);
        QFETCH(QString, stupen);
        QFETCH(bool, zaokrouhlit);
        QFETCH(int, kod);
        QFETCH(double, horni);
        QFETCH(double, dolni);
        TZakladniUchylky m = Model(rozmer, qPrintable(pole), qPrintable(stupen));
        m.Vypocet(true, zaokrouhlit);
        QCOMPARE(int(m.CisloChyby), kod);
        PRESNE(m.UchylkaHorni, horni);
        PRESNE(m.UchylkaDolni, dolni);
        PRESNE(m.RozmerHorni, rozmer + horni);
        PRESNE(m.RozmerDolni, rozmer + dolni);
    }

    // Every derived value of one result, in the order the sizes are written.
    void celyVysledek()
    {
        TZakladniUchylky m = Model(40, "H", "7");
        m.Vypocet(true, false);
        QCOMPARE(int(m.CisloChyby), 0);
        PRESNE(m.Tolerance, 0.025);
        PRESNE(m.ToleranceMikro, 25.0);
        PRESNE(m.UchylkaHorni, 0.025);
        PRESNE(m.UchylkaDolni, 0.0);
        PRESNE(m.RozmerHorni, 40.025);
        PRESNE(m.RozmerDolni, 40.0);
        PRESNE(m.RozmerStred, 40.012499999999996);
        PRESNE(m.RozmerPolovina, 20.006249999999998);
    }

    // The checks in their order: the first that holds gives the code; nothing is looked up, the
    // deviations keep what they held and a later swap check does not replace the code.
    void kontroly_data()
    {
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("stupen");
        QTest::addColumn<int>("kod");

        const auto radek = [](const char *nazev, double rozmer, const char *pole, const char *stupen,
                               int kod) {
            QTest::newRow(nazev) << rozmer << QString::fromLatin1(pole) << QString::fromLatin1(stupen) << kod;
        };
        radek("117 no size: h7 at 0", 0, "h", "7", 117);
        radek("117 before the other checks: a14 at -5", -5, "a", "14", 117);
        radek("100 above 3150", 3150.0001, "h", "7", 100);
        radek("101 IT14 at 0.5", 0.5, "h", "14", 101);
        radek("101 before 104: a14 at 1", 1, "a", "14", 101);
        radek("103 IT0 above 500", 501, "h", "0", 103);
        radek("104 a at 0.5", 0.5, "a", "7", 104);
        radek("104 B at 1", 1, "B", "9", 104);
        radek("105 j8 at 5", 5, "j", "8", 105);
        radek("106 t6 at 24", 24, "t", "6", 106);
        radek("106 T7 at 10", 10, "T", "7", 106);
        radek("107 V6 at 14", 14, "V", "6", 107);
        radek("108 y6 at 18", 18, "y", "6", 108);
        radek("109 N9 at 1", 1, "N", "9", 109);
        radek("110 K9 at 4", 4, "K", "9", 110);
        radek("111 zc above 500", 600, "zc", "7", 111);
        radek("111 C above 500", 600, "C", "9", 111);
        radek("112 cd at 10.5", 10.5, "cd", "7", 112);
        radek("112 FG at 11", 11, "FG", "7", 112);
        radek("113 J7 above 500", 600, "J", "7", 113);
        radek("114 j4", 40, "j", "4", 114);
        radek("115 J5", 40, "J", "5", 115);
        radek("116 P2", 40, "P", "2", 116);
        radek("116 ZC01", 40, "ZC", "01", 116);
    }
    void kontroly()
    {
        QFETCH(double, rozmer);
        QFETCH(QString, pole);
        QFETCH(QString, stupen);
        QFETCH(int, kod);
        TZakladniUchylky m = Model(rozmer, qPrintable(pole), qPrintable(stupen));
        m.UchylkaHorni = -0.2; // swapped: would give code 1 had the check passed
        m.UchylkaDolni = 0.1;
        m.Vypocet(true, false);
        QCOMPARE(int(m.CisloChyby), kod);
        PRESNE(m.Tolerance, 0.0);
        PRESNE(m.ToleranceMikro, 0.0);
        PRESNE(m.UchylkaHorni, -0.2);
        PRESNE(m.UchylkaDolni, 0.1);
    }

    // Deviations given by hand: only the sizes are derived, then the distances.
    void rucniUchylky()
    {
        TZakladniUchylky m = Model(50, "zc", "18");
        m.UchylkaHorni = 0.1;
        m.UchylkaDolni = -0.2;
        m.Tolerance = 1;
        m.Vypocet(false, true);
        QCOMPARE(int(m.CisloChyby), 0);
        PRESNE(m.Tolerance, 0.0);
        PRESNE(m.RozmerHorni, 50.1);
        PRESNE(m.RozmerDolni, 49.8);
        PRESNE(m.RozmerStred, 49.95);
        PRESNE(m.RozmerPolovina, 24.975);

        m.RozmerZmereny = 50.05;
        m.VypocetVzdalenosti();
        PRESNE(m.VzdalenostHorni, -0.05000000000000426);
        PRESNE(m.VzdalenostStred, 0.09999999999999432);
        PRESNE(m.VzdalenostDolni, 0.25);

        std::swap(m.UchylkaHorni, m.UchylkaDolni);
        m.Vypocet(false, false);
        QCOMPARE(int(m.CisloChyby), 1);
        PRESNE(m.RozmerHorni, 0.0);
        PRESNE(m.RozmerStred, 0.0);

        // Without a nominal size nothing is derived, whatever the deviations.
        std::swap(m.UchylkaHorni, m.UchylkaDolni);
        m.Rozmer = 0;
        m.Vypocet(false, false);
        QCOMPARE(int(m.CisloChyby), int(TZakladniUchylky::BezRozmeru));
        PRESNE(m.RozmerHorni, 0.0);
        PRESNE(m.RozmerDolni, 0.0);
    }

    // A size computation that overflows: code 99 with the reason, the sizes before it written,
    // the failed one and those after it left at 0. No box: the page shows it.
    void selhaniVypoctu_data()
    {
        QTest::addColumn<double>("rozmer");
        QTest::addColumn<double>("horni");
        QTest::addColumn<double>("dolni");
        QTest::addColumn<double>("rozmerHorni");
        QTest::addColumn<double>("rozmerDolni");
        const double max = std::numeric_limits<double>::max();
        QTest::newRow("upper limit overflows") << max << max << 0.0 << 0.0 << 0.0;
        QTest::newRow("mean overflows") << 1.0 << max / 2 << -max << 1.0 + max / 2 << 1.0 - max;
    }
    void selhaniVypoctu()
    {
        QFETCH(double, rozmer);
        QFETCH(double, horni);
        QFETCH(double, dolni);
        QFETCH(double, rozmerHorni);
        QFETCH(double, rozmerDolni);
        TZakladniUchylky m;
        m.Rozmer = rozmer;
        m.UchylkaHorni = horni;
        m.UchylkaDolni = dolni;
        m.Vypocet(false, false);
        QCOMPARE(int(m.CisloChyby), 99);
        QVERIFY(!m.TextChyby.isEmpty());
        PRESNE(m.RozmerHorni, rozmerHorni);
        PRESNE(m.RozmerDolni, rozmerDolni);
        PRESNE(m.RozmerStred, 0.0);
        PRESNE(m.RozmerPolovina, 0.0);
    }

    // An index outside the selectors' items (an empty selection is -1) reads no table: no
    // tolerance for an unknown grade, no deviation for an unknown field.
    void indexyMimoTabulky_data()
    {
        QTest::addColumn<int>("pidx");
        QTest::addColumn<int>("itidx");
        QTest::addColumn<double>("tolerance");
        QTest::newRow("no field") << -1 << 8 << 0.025;
        QTest::newRow("field after ZC") << 56 << 8 << 0.025;
        QTest::newRow("no grade, shaft k") << 13 << -1 << 0.0;
        QTest::newRow("grade after IT18, hole M") << 42 << 20 << 0.0;
        QTest::newRow("grade far out, hole ZC") << 55 << 1000 << 0.0;
        QTest::newRow("grade far out, hole J") << 40 << 1000 << 0.0;
        QTest::newRow("no grade, shaft j") << 12 << -1000 << 0.0;
    }
    void indexyMimoTabulky()
    {
        QFETCH(int, pidx);
        QFETCH(int, itidx);
        QFETCH(double, tolerance);
        TZakladniUchylky m;
        m.Rozmer = 40;
        m.Pidx = pidx;
        m.ITidx = itidx;
        m.Vypocet(true, true);
        PRESNE(m.Tolerance, tolerance);
        if (m.CisloChyby == 0 && (pidx < 0 || pidx > 55)) {
            PRESNE(m.UchylkaHorni, 0.0);
            PRESNE(m.UchylkaDolni, 0.0);
        }
    }
};

PELVANT_TEST(tst_en20286)
#include "tst_en20286.moc"
