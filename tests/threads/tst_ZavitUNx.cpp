#include "platform/Exception.h"
#include "tests/support/TestSupport.h"
#include "tests/threads/ZavityTest.h"
#include "threads/Zavity.h"

#include <QTest>

#include <numeric>

using namespace Zavity;
using namespace zavitytest;

namespace {

QMap<QString, QString> Pole(const TZavitUNx &z)
{
    const auto t = [](double v) { return mm(v, 8); };
    return {
        { "Stoupani", t(z.Stoupani) },
        { "TrojuhelnikH", t(z.TrojuhelnikH) },
        { "NejmensiVule", t(z.NejmensiVule) },
        { "ZavituNaPalec", platform::formatGeneral(z.ZavituNaPalec, anglicky()) },
        { "PrumerVelky", t(z.PrumerVelky) },
        { "PrumerStredni", t(z.PrumerStredni) },
        { "PrumerMaly", t(z.PrumerMaly) },
        { "ToleranceVelky", t(z.ToleranceVelky) },
        { "ToleranceStredni", t(z.ToleranceStredni) },
        { "ToleranceMaly", t(z.ToleranceMaly) },
        { "RozmerHorniVelky", t(z.RozmerHorniVelky) },
        { "RozmerDolniVelky", t(z.RozmerDolniVelky) },
        { "RozmerHorniStredni", t(z.RozmerHorniStredni) },
        { "RozmerDolniStredni", t(z.RozmerDolniStredni) },
        { "RozmerHorniMaly", t(z.RozmerHorniMaly) },
        { "RozmerDolniMaly", t(z.RozmerDolniMaly) },
    };
}

const QStringList &Rozmery(TRadaUNx rada)
{
    static const QList<const QStringList *> seznamy { &RozmeryUNC, &RozmeryUNF, &RozmeryUNEF, &RozmeryUN4,
        &RozmeryUN6, &RozmeryUN8, &RozmeryUN12, &RozmeryUN16, &RozmeryUN20, &RozmeryUN28, &RozmeryUN32 };
    return *seznamy[rada];
}

// A designation's value in sixteenths of an inch; -1 for a numbered size.
int Sestnactiny(const QString &nazev)
{
    if (nazev.startsWith(QLatin1Char('#')))
        return -1;
    int cele = 0;
    QString zlomek = nazev;
    if (!nazev.contains(QLatin1Char('/')))
        return nazev.toInt() * 16;
    if (nazev.contains(QLatin1Char(' '))) {
        cele = nazev.section(QLatin1Char(' '), 0, 0).toInt();
        zlomek = nazev.section(QLatin1Char(' '), 1);
    }
    const int citatel = zlomek.section(QLatin1Char('/'), 0, 0).toInt();
    const int jmenovatel = zlomek.section(QLatin1Char('/'), 1).toInt();
    if (std::gcd(citatel, jmenovatel) != 1 || citatel >= jmenovatel || 16 % jmenovatel != 0)
        return -2;
    return cele * 16 + citatel * (16 / jmenovatel);
}

} // namespace

class tst_ZavitUNx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vypocet_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<int>("rada");
        QTest::addColumn<int>("trida");
        QTest::addColumn<int>("ridx");
        QTest::addColumn<int>("didx");
        QTest::addColumn<QStringList>("ocekavane");

        QTest::newRow("1/2-20 UNF bolt 2A")
            << int(tztVnejsi) << "1/2" << int(prUNF) << int(tp2AB) << 14 << 0
            << QStringList { "Stoupani=0.05000000", "TrojuhelnikH=0.04330127", "NejmensiVule=0.00128611",
                   "ToleranceVelky=0.00814325", "RozmerHorniVelky=0.49871389", "RozmerDolniVelky=0.49057064",
                   "PrumerStredni=0.46752405", "ToleranceStredni=0.00428702", "RozmerHorniStredni=0.46623794",
                   "RozmerDolniStredni=0.46195092", "PrumerMaly=0.44587341", "ToleranceMaly=-1",
                   "RozmerHorniMaly=-1", "RozmerDolniMaly=-1", "ZavituNaPalec=20", "PrumerVelky=0.50000000" };
        QTest::newRow("1/2-20 UNF bolt 2A, group 2")
            << int(tztVnejsi) << "1/2" << int(prUNF) << int(tp2AB) << 14 << 2
            << QStringList { "ToleranceStredni=0.00643053", "RozmerHorniStredni=0.46623794",
                   "RozmerDolniStredni=0.45980741", "NejmensiVule=0.00128611" };
        QTest::newRow("1/2-20 UNF bolt 1A")
            << int(tztVnejsi) << "1/2" << int(prUNF) << int(tp1AB) << 14 << 0
            << QStringList { "ToleranceVelky=0.01221488", "ToleranceStredni=0.00643053",
                   "RozmerHorniVelky=0.49871389", "RozmerDolniVelky=0.48649901" };
        // Class 1A outside UNC and UNF has no major tolerance, so no minimum major diameter.
        QTest::newRow("1/2 UN20 bolt 1A") << int(tztVnejsi) << "1/2" << int(prUN20) << int(tp1AB) << 4 << 0
                                          << QStringList { "ToleranceVelky=-1", "ToleranceStredni=0.00423259",
                                                 "NejmensiVule=0.00126978", "RozmerDolniVelky=-1" };
        QTest::newRow("#10-32 UNF bolt 1A below 1/4 inch")
            << int(tztVnejsi) << "#10" << int(prUNF) << int(tp1AB) << 8 << 0
            << QStringList { "ToleranceVelky=-1", "RozmerDolniVelky=-1", "PrumerVelky=0.19000000" };
        QTest::newRow("1/2-20 UNF nut 2B")
            << int(tztVnitrni) << "1/2" << int(prUNF) << int(tp2AB) << 14 << 0
            << QStringList { "NejmensiVule=-1", "ToleranceVelky=-1", "RozmerHorniVelky=-1",
                   "RozmerDolniVelky=-1", "ToleranceStredni=0.00557313", "RozmerHorniStredni=0.47309718",
                   "RozmerDolniStredni=0.46752405", "ToleranceMaly=0.01150000", "RozmerHorniMaly=0.45737341",
                   "RozmerDolniMaly=0.44587341" };
        QTest::newRow("1/2-20 UNF nut 2B, group 2")
            << int(tztVnitrni) << "1/2" << int(prUNF) << int(tp2AB) << 14 << 2
            << QStringList { "ToleranceStredni=0.00835969", "ToleranceMaly=0.01437500" };
        QTest::newRow("#4-40 UNC bolt 3A")
            << int(tztVnejsi) << "#4" << int(prUNC) << int(tp3AB) << 3 << 0
            << QStringList { "NejmensiVule=0.00000000", "RozmerHorniVelky=0.11200000",
                   "RozmerDolniVelky=0.10687007", "ToleranceStredni=0.00188064",
                   "RozmerHorniStredni=0.09576202", "RozmerDolniStredni=0.09388138" };
        QTest::newRow("#10-32 UNF nut 3B")
            << int(tztVnitrni) << "#10" << int(prUNF) << int(tp3AB) << 8 << 0
            << QStringList { "ToleranceStredni=0.00292924", "ToleranceMaly=0.00789484",
                   "RozmerHorniMaly=0.16406572", "RozmerDolniMaly=0.15617088", "PrumerMaly=0.15617089" };
        QTest::newRow("#4-40 UNC nut 1B") << int(tztVnitrni) << "#4" << int(prUNC) << int(tp1AB) << 3 << 0
                                          << QStringList { "ToleranceMaly=0.00897137", "RozmerDolniMaly=-1",
                                                 "RozmerHorniMaly=-0.99102863" };
        QTest::newRow("2-4.5 UNC") << int(tztVnejsi) << "2" << int(prUNC) << int(tp2AB) << 24 << 0
                                   << QStringList { "ZavituNaPalec=4.5", "Stoupani=0.22222222",
                                          "PrumerVelky=2.00000000" };
        QTest::newRow("1 3/8-6 UNC") << int(tztVnejsi) << "1 3/8" << int(prUNC) << int(tp2AB) << 21 << 0
                                     << QStringList { "PrumerVelky=1.37500000", "Stoupani=0.16666667" };
        QTest::newRow("5/16-18 UNC") << int(tztVnitrni) << "5/16" << int(prUNC) << int(tp2AB) << 10 << 1
                                     << QStringList { "PrumerVelky=0.31250000", "Stoupani=0.05555556" };
        // The allowance 0.3 x 0.00373075 is 0.001119225 in decimals: the half rounds up.
        QTest::newRow("1/4-20 UNC bolt 2A, a half in eight places")
            << int(tztVnejsi) << "1/4" << int(prUNC) << int(tp2AB) << 9 << 0
            << QStringList { "NejmensiVule=0.00111923" };
        QTest::newRow("size row outside the series")
            << int(tztVnejsi) << "1/2" << int(prUNF) << int(tp2AB) << 24 << 0
            << QStringList { "ZavituNaPalec=-1", "Stoupani=-1", "PrumerVelky=-1", "ToleranceStredni=-1",
                   "RozmerHorniVelky=-1", "NejmensiVule=-1" };
        QTest::newRow("class without a selection")
            << int(tztVnitrni) << "1/2" << int(prUNF) << 255 << 14 << 0
            << QStringList { "PrumerVelky=-1", "ToleranceStredni=-1", "RozmerHorniMaly=-1" };
    }

    void vypocet()
    {
        QFETCH(int, typ);
        QFETCH(QString, zavit);
        QFETCH(int, rada);
        QFETCH(int, trida);
        QFETCH(int, ridx);
        QFETCH(int, didx);
        QFETCH(QStringList, ocekavane);
        TZavitUNx z;
        z.VypocetRozmeru(
            TTypZavitu(typ), zavit, TRadaUNx(rada), TTridaPresnostiUNx(trida), quint8(ridx), quint8(didx));
        porovnej(Pole(z), ocekavane);
    }

    void allowanceComesFromGroup0()
    {
        TZavitUNx z;
        z.VypocetRozmeru(tztVnejsi, QStringLiteral("1/2"), prUNF, tp2AB, 14, 0);
        const double es = z.NejmensiVule;
        z.VypocetRozmeru(tztVnejsi, QStringLiteral("1/2"), prUNF, tp2AB, 14, 2);
        QCOMPARE(z.NejmensiVule, es);
        QCOMPARE(z.NejmensiVule, 0.00128611);
        QCOMPARE(z.RozmerHorniVelky, 0.49871389);
    }

    void sameResultsWithDecimalPoint()
    {
        testsupport::setLocale(anglicky());
        TZavitUNx z;
        z.VypocetRozmeru(tztVnejsi, QStringLiteral("1 3/8"), prUNC, tp2AB, 21, 0);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        TZavitUNx c;
        c.VypocetRozmeru(tztVnejsi, QStringLiteral("1 3/8"), prUNC, tp2AB, 21, 0);
        QCOMPARE(z.PrumerVelky, 1.375);
        QCOMPARE(z.RozmerDolniStredni, c.RozmerDolniStredni);
        QCOMPARE(z.ToleranceStredni, c.ToleranceStredni);
    }

    void designationThatIsNoNumberRaises()
    {
        TZavitUNx z;
        QVERIFY_THROWS_EXCEPTION(platform::ConversionError,
            z.VypocetRozmeru(tztVnejsi, QStringLiteral("abc"), prUNC, tp2AB, 0, 0));
    }

    void threadsPerInch()
    {
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUNC, 0), 64.0);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUNC, 24), 4.5);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUNC, 32), 4.0);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUNF, 0), 80.0);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUNEF, 24), 18.0);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUN16, 200), 16.0);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUN4, 0), 4.0);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUN32, 0), 32.0);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(TRadaUNx(11), 0), -1.0);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUNC, 33), -1.0);
        QCOMPARE(ZavitUNx.PocetZavituNaPalec(prUNF, 255), -1.0);
        // The graded tables have exactly one value per size of the list, none growing.
        for (const TRadaUNx rada : { prUNC, prUNF, prUNEF }) {
            const int pocet = int(Rozmery(rada).size());
            for (int r = 0; r < pocet; ++r) {
                QVERIFY(ZavitUNx.PocetZavituNaPalec(rada, quint8(r)) > 0);
                if (r > 0)
                    QVERIFY(ZavitUNx.PocetZavituNaPalec(rada, quint8(r))
                        <= ZavitUNx.PocetZavituNaPalec(rada, quint8(r - 1)));
            }
            QCOMPARE(ZavitUNx.PocetZavituNaPalec(rada, quint8(pocet)), -1.0);
        }
    }

    void sizeLists_data()
    {
        QTest::addColumn<int>("rada");
        QTest::addColumn<int>("pocet");
        QTest::addColumn<QString>("prvni");
        QTest::addColumn<QString>("posledni");
        QTest::addColumn<int>("krokNad2"); // sixteenths between sizes above 2 inch; 0 when none
        QTest::newRow("UNC") << int(prUNC) << 33 << "#1"
                             << "4" << 0;
        QTest::newRow("UNF") << int(prUNF) << 24 << "#0"
                             << "1 1/2" << 0;
        QTest::newRow("UNEF") << int(prUNEF) << 25 << "#12"
                              << "1 11/16" << 0;
        QTest::newRow("UN4") << int(prUN4) << 29 << "2 1/2"
                             << "6" << 2;
        QTest::newRow("UN6") << int(prUN6) << 43 << "1 3/8"
                             << "6" << 2;
        QTest::newRow("UN8") << int(prUN8) << 49 << "1"
                             << "6" << 2;
        QTest::newRow("UN12") << int(prUN12) << 56 << "9/16"
                              << "6" << 2;
        QTest::newRow("UN16") << int(prUN16) << 59 << "3/8"
                              << "6" << 2;
        QTest::newRow("UN20") << int(prUN20) << 37 << "1/4"
                              << "3" << 2;
        QTest::newRow("UN28") << int(prUN28) << 22 << "#12"
                              << "1 1/2" << 0;
        QTest::newRow("UN32") << int(prUN32) << 17 << "#6"
                              << "1" << 0;
    }

    void sizeLists()
    {
        QFETCH(int, rada);
        QFETCH(int, pocet);
        QFETCH(QString, prvni);
        QFETCH(QString, posledni);
        QFETCH(int, krokNad2);
        const QStringList &seznam = Rozmery(TRadaUNx(rada));
        QCOMPARE(int(seznam.size()), pocet);
        QCOMPARE(seznam.first(), prvni);
        QCOMPARE(seznam.last(), posledni);
        int predchozi = -1;
        for (const QString &nazev : seznam) {
            const int s = Sestnactiny(nazev);
            QVERIFY2(s != -2, qPrintable(nazev));
            if (s == -1)
                continue;
            QVERIFY2(s > predchozi, qPrintable(nazev));
            // The constant-pitch series go by sixteenths up to 2 inch and by eighths above.
            if (rada >= prUN4 && predchozi >= 0)
                QCOMPARE(s - predchozi, s > 32 && krokNad2 ? krokNad2 : 1);
            predchozi = s;
        }
    }

    void everyListedSizeComputes()
    {
        TZavitUNx z;
        for (int rada = prUNC; rada <= prUN32; ++rada) {
            const QStringList &seznam = Rozmery(TRadaUNx(rada));
            double predchozi = 0;
            for (int r = 0; r < int(seznam.size()); ++r) {
                z.VypocetRozmeru(tztVnitrni, seznam[r], TRadaUNx(rada), tp2AB, quint8(r), 0);
                QVERIFY2(z.PrumerVelky > predchozi, qPrintable(seznam[r]));
                QVERIFY(z.ToleranceStredni > 0 && z.ToleranceMaly > 0);
                QVERIFY(z.RozmerHorniMaly > z.RozmerDolniMaly);
                predchozi = z.PrumerVelky;
            }
        }
    }
};

PELVANT_TEST(tst_ZavitUNx)
#include "tst_ZavitUNx.moc"
