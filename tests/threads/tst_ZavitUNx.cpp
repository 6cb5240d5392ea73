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
    // Limits as ASME B1.1 tabulates them, in inches: allowance, major max and min, pitch max and
    // min, minor max and min; -1 where the thread type has none.
    void publishedLimits_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<int>("rada");
        QTest::addColumn<int>("trida");
        QTest::addColumn<int>("ridx");
        QTest::addColumn<QList<double>>("meze");
        const int sroub = tztVnejsi;
        const int matice = tztVnitrni;
        const auto radek = [](const char *nazev, int typ, const char *zavit, TRadaUNx rada,
                               TTridaPresnostiUNx trida, int ridx, const QList<double> &meze) {
            QTest::newRow(nazev) << typ << QString::fromLatin1(zavit) << int(rada) << int(trida) << ridx
                                 << meze;
        };
        radek("1/4-20 UNC-1A", sroub, "1/4", prUNC, tp1AB, 9,
            { 0.0011, 0.2489, 0.2367, 0.2164, 0.2108, -1, -1 });
        radek("1/4-20 UNC-2A", sroub, "1/4", prUNC, tp2AB, 9,
            { 0.0011, 0.2489, 0.2408, 0.2164, 0.2127, -1, -1 });
        radek("1/4-20 UNC-3A", sroub, "1/4", prUNC, tp3AB, 9, { 0, 0.25, 0.2419, 0.2175, 0.2147, -1, -1 });
        radek("1/4-20 UNC-2B", matice, "1/4", prUNC, tp2AB, 9, { -1, -1, -1, 0.2224, 0.2175, 0.207, 0.196 });
        radek("1/4-20 UNC-3B", matice, "1/4", prUNC, tp3AB, 9, { -1, -1, -1, 0.2211, 0.2175, 0.2067, 0.196 });
        radek("3/8-16 UNC-2A", sroub, "3/8", prUNC, tp2AB, 11,
            { 0.0013, 0.3737, 0.3643, 0.3331, 0.3287, -1, -1 });
        radek("3/8-16 UNC-3A", sroub, "3/8", prUNC, tp3AB, 11, { 0, 0.375, 0.3656, 0.3344, 0.3311, -1, -1 });
        radek("3/8-16 UNC-2B", matice, "3/8", prUNC, tp2AB, 11, { -1, -1, -1, 0.3401, 0.3344, 0.321, 0.307 });
        radek(
            "3/8-16 UNC-3B", matice, "3/8", prUNC, tp3AB, 11, { -1, -1, -1, 0.3387, 0.3344, 0.3182, 0.307 });
        radek("1/2-13 UNC-2A", sroub, "1/2", prUNC, tp2AB, 13,
            { 0.0015, 0.4985, 0.4876, 0.4485, 0.4435, -1, -1 });
        radek("1/2-13 UNC-3A", sroub, "1/2", prUNC, tp3AB, 13, { 0, 0.5, 0.4891, 0.45, 0.4463, -1, -1 });
        radek("1/2-13 UNC-2B", matice, "1/2", prUNC, tp2AB, 13, { -1, -1, -1, 0.4565, 0.45, 0.434, 0.417 });
        radek("1/2-13 UNC-3B", matice, "1/2", prUNC, tp3AB, 13, { -1, -1, -1, 0.4548, 0.45, 0.4284, 0.417 });
        radek("1/2-20 UNF-2A", sroub, "1/2", prUNF, tp2AB, 14,
            { 0.0013, 0.4987, 0.4906, 0.4662, 0.4619, -1, -1 });
        radek("1/2-20 UNF-3A", sroub, "1/2", prUNF, tp3AB, 14, { 0, 0.5, 0.4919, 0.4675, 0.4643, -1, -1 });
        radek("1/2-20 UNF-2B", matice, "1/2", prUNF, tp2AB, 14, { -1, -1, -1, 0.4731, 0.4675, 0.457, 0.446 });
        radek(
            "1/2-20 UNF-3B", matice, "1/2", prUNF, tp3AB, 14, { -1, -1, -1, 0.4717, 0.4675, 0.4537, 0.446 });
        // Below 0.138 inch the minor diameter keeps four places.
        radek(
            "#1-64 UNC-2A", sroub, "#1", prUNC, tp2AB, 0, { 0.0006, 0.0724, 0.0686, 0.0623, 0.0603, -1, -1 });
        radek("#1-64 UNC-2B", matice, "#1", prUNC, tp2AB, 0, { -1, -1, -1, 0.0655, 0.0629, 0.0623, 0.0561 });
        // Allowances that are a half: 0.3 x 0.0055 = 0.00165 and 0.3 x 0.0045 = 0.00135.
        radek("5/8-11 UNC-2A", sroub, "5/8", prUNC, tp2AB, 15,
            { 0.0016, 0.6234, 0.6113, 0.5644, 0.5589, -1, -1 });
        radek("15/16-20 UNEF-2A", sroub, "15/16", prUNEF, tp2AB, 12,
            { 0.0014, 0.9361, 0.928, 0.9036, 0.8991, -1, -1 });
    }

    void publishedLimits()
    {
        QFETCH(int, typ);
        QFETCH(QString, zavit);
        QFETCH(int, rada);
        QFETCH(int, trida);
        QFETCH(int, ridx);
        QFETCH(QList<double>, meze);
        TZavitUNx z;
        z.VypocetRozmeru(TTypZavitu(typ), zavit, TRadaUNx(rada), TTridaPresnostiUNx(trida), quint8(ridx), 0);
        PRESNE(z.NejmensiVule, meze[0]);
        PRESNE(z.RozmerHorniVelky, meze[1]);
        PRESNE(z.RozmerDolniVelky, meze[2]);
        PRESNE(z.RozmerHorniStredni, meze[3]);
        PRESNE(z.RozmerDolniStredni, meze[4]);
        PRESNE(z.RozmerHorniMaly, meze[5]);
        PRESNE(z.RozmerDolniMaly, meze[6]);
    }

    void vypocet_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<QString>("zavit");
        QTest::addColumn<int>("rada");
        QTest::addColumn<int>("trida");
        QTest::addColumn<int>("ridx");
        QTest::addColumn<int>("didx");
        QTest::addColumn<QStringList>("ocekavane");

        QTest::newRow("1/2-20 UNF bolt 2A, basic sizes and tolerances")
            << int(tztVnejsi) << "1/2" << int(prUNF) << int(tp2AB) << 14 << 0
            << QStringList { "Stoupani=0.05000000", "TrojuhelnikH=0.04330100", "PrumerStredni=0.46752400",
                   "PrumerMaly=0.44587400", "ToleranceVelky=0.00810000", "ToleranceStredni=0.00430000",
                   "ToleranceMaly=-1", "ZavituNaPalec=20", "PrumerVelky=0.50000000" };
        QTest::newRow("1/2-20 UNF bolt 2A, group 2")
            << int(tztVnejsi) << "1/2" << int(prUNF) << int(tp2AB) << 14 << 2
            << QStringList { "ToleranceStredni=0.00640000", "RozmerHorniStredni=0.46620000",
                   "RozmerDolniStredni=0.45980000", "NejmensiVule=0.00130000" };
        QTest::newRow("1/2-20 UNF bolt 1A")
            << int(tztVnejsi) << "1/2" << int(prUNF) << int(tp1AB) << 14 << 0
            << QStringList { "ToleranceVelky=0.01220000", "ToleranceStredni=0.00640000",
                   "RozmerHorniVelky=0.49870000", "RozmerDolniVelky=0.48650000" };
        // Class 1A outside UNC and UNF has no major tolerance, so no minimum major diameter.
        QTest::newRow("1/2 UN20 bolt 1A") << int(tztVnejsi) << "1/2" << int(prUN20) << int(tp1AB) << 4 << 0
                                          << QStringList { "ToleranceVelky=-1", "ToleranceStredni=0.00420000",
                                                 "NejmensiVule=0.00130000", "RozmerDolniVelky=-1" };
        QTest::newRow("#10-32 UNF bolt 1A below 1/4 inch")
            << int(tztVnejsi) << "#10" << int(prUNF) << int(tp1AB) << 8 << 0
            << QStringList { "ToleranceVelky=-1", "RozmerDolniVelky=-1", "PrumerVelky=0.19000000" };
        QTest::newRow("1/2-20 UNF nut 2B")
            << int(tztVnitrni) << "1/2" << int(prUNF) << int(tp2AB) << 14 << 0
            << QStringList { "NejmensiVule=-1", "ToleranceVelky=-1", "RozmerHorniVelky=-1",
                   "RozmerDolniVelky=-1", "ToleranceStredni=0.00560000", "ToleranceMaly=0.01150000" };
        QTest::newRow("1/2-20 UNF nut 2B, group 2")
            << int(tztVnitrni) << "1/2" << int(prUNF) << int(tp2AB) << 14 << 2
            << QStringList { "ToleranceStredni=0.00840000", "ToleranceMaly=0.01440000",
                   "RozmerHorniMaly=0.46000000" };
        QTest::newRow("#4-40 UNC bolt 3A")
            << int(tztVnejsi) << "#4" << int(prUNC) << int(tp3AB) << 3 << 0
            << QStringList { "NejmensiVule=0.00000000", "RozmerHorniVelky=0.11200000",
                   "RozmerDolniVelky=0.10690000", "ToleranceStredni=0.00190000",
                   "RozmerHorniStredni=0.09580000", "RozmerDolniStredni=0.09390000" };
        // From 0.138 inch on the minimum minor diameter has three places, the 3B maximum four.
        QTest::newRow("#10-32 UNF nut 3B")
            << int(tztVnitrni) << "#10" << int(prUNF) << int(tp3AB) << 8 << 0
            << QStringList { "ToleranceStredni=0.00290000", "ToleranceMaly=0.00790000",
                   "RozmerHorniMaly=0.16410000", "RozmerDolniMaly=0.15600000", "PrumerMaly=0.15617100" };
        QTest::newRow("#4-40 UNC nut 1B") << int(tztVnitrni) << "#4" << int(prUNC) << int(tp1AB) << 3 << 0
                                          << QStringList { "ToleranceMaly=0.00900000", "RozmerDolniMaly=-1",
                                                 "RozmerHorniMaly=-0.99100000" };
        QTest::newRow("2-4.5 UNC") << int(tztVnejsi) << "2" << int(prUNC) << int(tp2AB) << 24 << 0
                                   << QStringList { "ZavituNaPalec=4.5", "Stoupani=0.22222200",
                                          "PrumerVelky=2.00000000" };
        QTest::newRow("1 3/8-6 UNC") << int(tztVnejsi) << "1 3/8" << int(prUNC) << int(tp2AB) << 21 << 0
                                     << QStringList { "PrumerVelky=1.37500000", "Stoupani=0.16666700" };
        QTest::newRow("5/16-18 UNC") << int(tztVnitrni) << "5/16" << int(prUNC) << int(tp2AB) << 10 << 1
                                     << QStringList { "PrumerVelky=0.31250000", "Stoupani=0.05555600" };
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
        PRESNE(z.NejmensiVule, es);
        PRESNE(z.NejmensiVule, 0.0013);
        PRESNE(z.RozmerHorniVelky, 0.4987);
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
