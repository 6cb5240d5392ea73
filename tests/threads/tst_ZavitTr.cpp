/*
 * Checks the Tr thread calculation and the tables behind it with Qt Test. The calculation tests
 * fill a TZavitTr through VypocetRozmeru, turn it into named strings with Pole and hand these to
 * porovnej with "name=value" expectations. R and S translate a diameter or pitch into the table
 * index that the calculation and the pitch queries take. The remaining tests read the tables
 * directly, checking known cells, ordering and the rules that tie one table to another.
 * Throughout, -1 stands for a value that is not defined, and index 255 for no selection.
 */
#include "tests/support/TestSupport.h"
#include "tests/threads/ZavityTest.h"
#include "threads/Zavity.h"
#include "threads/ZavityTabulky.h"

#include <QTest>

#include <cmath>
#include <cstdlib>

using namespace Zavity;
using namespace zavitytest;

namespace {

// The keys must match the names used in the expected strings, so a field becomes checkable only
// once it is listed here. Lengths go through mm, which yields text such as "40.000" but plain "-1"
// for an undefined size; deviations and tolerances are whole micrometres. DelkaZasroubovani is
// already text and passes through unchanged.
QMap<QString, QString> Pole(const TZavitTr &z)
{
    const auto n = [](int v) { return QString::number(v); };
    return {
        { QStringLiteral("TrojuhelnikH"), mm(z.TrojuhelnikH) },
        { QStringLiteral("HloubkaH1"), mm(z.HloubkaH1) },
        { QStringLiteral("HloubkaProfilu"), mm(z.HloubkaProfilu) },
        { QStringLiteral("PolomerHrbetu"), mm(z.PolomerHrbetu) },
        { QStringLiteral("VuleHrbetu"), mm(z.VuleHrbetu) },
        { QStringLiteral("PolomerDna"), mm(z.PolomerDna) },
        { QStringLiteral("DelkaZasroubovani"), z.DelkaZasroubovani },
        { QStringLiteral("ZavituNaPalec"), n(z.ZavituNaPalec) },
        { QStringLiteral("PrumerVelky"), mm(z.PrumerVelky) },
        { QStringLiteral("PrumerVelky4"), mm(z.PrumerVelky4) },
        { QStringLiteral("PrumerStredni"), mm(z.PrumerStredni) },
        { QStringLiteral("PrumerMaly"), mm(z.PrumerMaly) },
        { QStringLiteral("PrumerMaly3"), mm(z.PrumerMaly3) },
        { QStringLiteral("ZakladniUchylkaVelky"), n(z.ZakladniUchylkaVelky) },
        { QStringLiteral("ZakladniUchylkaStredni"), n(z.ZakladniUchylkaStredni) },
        { QStringLiteral("ZakladniUchylkaMaly"), n(z.ZakladniUchylkaMaly) },
        { QStringLiteral("ZakladniUchylkaMaly3"), n(z.ZakladniUchylkaMaly3) },
        { QStringLiteral("ToleranceVelky"), n(z.ToleranceVelky) },
        { QStringLiteral("ToleranceStredni"), n(z.ToleranceStredni) },
        { QStringLiteral("ToleranceMaly"), n(z.ToleranceMaly) },
        { QStringLiteral("ToleranceMaly3"), n(z.ToleranceMaly3) },
        { QStringLiteral("UchylkaHorniVelky"), n(z.UchylkaHorniVelky) },
        { QStringLiteral("UchylkaHorniStredni"), n(z.UchylkaHorniStredni) },
        { QStringLiteral("UchylkaHorniMaly"), n(z.UchylkaHorniMaly) },
        { QStringLiteral("UchylkaHorniMaly3"), n(z.UchylkaHorniMaly3) },
        { QStringLiteral("UchylkaDolniVelky"), n(z.UchylkaDolniVelky) },
        { QStringLiteral("UchylkaDolniStredni"), n(z.UchylkaDolniStredni) },
        { QStringLiteral("UchylkaDolniMaly"), n(z.UchylkaDolniMaly) },
        { QStringLiteral("UchylkaDolniMaly3"), n(z.UchylkaDolniMaly3) },
        { QStringLiteral("RozmerHorniVelky"), mm(z.RozmerHorniVelky) },
        { QStringLiteral("RozmerDolniVelky"), mm(z.RozmerDolniVelky) },
        { QStringLiteral("RozmerHorniStredni"), mm(z.RozmerHorniStredni) },
        { QStringLiteral("RozmerDolniStredni"), mm(z.RozmerDolniStredni) },
        { QStringLiteral("RozmerHorniMaly"), mm(z.RozmerHorniMaly) },
        { QStringLiteral("RozmerDolniMaly"), mm(z.RozmerDolniMaly) },
        { QStringLiteral("RozmerHorniMaly3"), mm(z.RozmerHorniMaly3) },
        { QStringLiteral("RozmerDolniMaly3"), mm(z.RozmerDolniMaly3) },
    };
}

// Finds the pitch index by exact comparison, which works because callers pass the same literals as
// the table holds. A pitch that is not listed gives -1, which a cast to quint8 turns into 255, so
// callers must check the result or rely on 255 being rejected.
int S(double stoupani)
{
    for (int i = 0; i < int(StoupaniTr.size()); ++i)
        if (StoupaniTr[i] == stoupani)
            return i;
    return -1;
}

// Same lookup for the nominal diameter: R(40) is 18, and a diameter outside the table gives -1.
int R(double prumer)
{
    for (int i = 0; i < int(PrumeryTr.size()); ++i)
        if (PrumeryTr[i] == prumer)
            return i;
    return -1;
}

// One diameter range with the pitches that have tolerance rows in it, in the order the rows are
// stored.
struct Rozsah
{
    double nad, do_;
    QList<double> stoupani;
};

// Independent copy of the row layout of RadkyTr. The order matters, because rowsFollowTheRanges
// walks both side by side. The pitch counts 3 + 5 + 8 + 11 + 13 + 12 + 5 add up to the 57 rows
// that the loops over the row tables use.
const QList<Rozsah> rozsahy {
    { 5.6, 11.2, { 1.5, 2, 3 } },
    { 11.2, 22.4, { 2, 3, 4, 5, 8 } },
    { 22.4, 45, { 2, 3, 5, 6, 7, 8, 10, 12 } },
    { 45, 90, { 3, 4, 5, 8, 9, 10, 12, 14, 16, 18, 20 } },
    { 90, 180, { 4, 5, 6, 8, 12, 14, 16, 18, 20, 22, 24, 28, 32 } },
    { 180, 355, { 8, 10, 12, 18, 20, 22, 24, 32, 36, 40, 44, 48 } },
    { 355, 640, { 12, 16, 20, 24, 48 } },
};

// Tells whether the values never decrease, ignoring undefined entries: 300, -1, 335 passes and
// 335, 300 does not. Equal neighbours are allowed, and an empty range passes. Since -1 means
// undefined, negative deviations have to be negated before they are passed in.
template<typename Range> bool Neklesa(const Range &hodnoty)
{
    int predchozi = -1;
    for (const int v : hodnoty) {
        if (v == -1)
            continue;
        if (v < predchozi)
            return false;
        predchozi = v;
    }
    return true;
}

// The order c, e, g must match the first index within a Td3Tr row, as td3FollowsTheRule uses one
// index for both.
const std::array<const std::array<qint16, 23> *, 3> es { &Tabulky::ZakladniUchylkaTr_c,
    &Tabulky::ZakladniUchylkaTr_e, &Tabulky::ZakladniUchylkaTr_g };

} // namespace

// The class has no fields; each slot creates the TZavitTr it needs, so the tests do not depend on
// the order in which they run.
class tst_ZavitTr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the inputs of one VypocetRozmeru call and the fields worth checking. tidxS
    // picks the pitch diameter grade, 0 to 3 for grades 6 to 9. tidxMV picks the grade of the
    // major diameter for a bolt and of the minor diameter for a nut. didx picks the engagement
    // group, and poleS and poleMV carry the position letters for the same two choices.
    void vypocet_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("prumer");
        QTest::addColumn<double>("stoupani");
        QTest::addColumn<int>("tidxS");
        QTest::addColumn<int>("tidxMV");
        QTest::addColumn<int>("didx");
        QTest::addColumn<QString>("poleS");
        QTest::addColumn<QString>("poleMV");
        QTest::addColumn<QStringList>("ocekavane");

        // The nut's major limits come out inverted (upper d, lower D4).
        QTest::newRow("Tr 40x7 nut 7H/4H, N")
            << int(tztVnitrni) << 40.0 << 7.0 << 1 << 0 << 0 << "H"
            << "H"
            << QStringList { "PrumerVelky=40.000", "PrumerVelky4=41.000", "ZakladniUchylkaVelky=0",
                   "ToleranceVelky=-1", "UchylkaHorniVelky=-1", "UchylkaDolniVelky=0",
                   "RozmerHorniVelky=40.000", "RozmerDolniVelky=41.000", "PrumerStredni=36.500",
                   "ZakladniUchylkaStredni=0", "ToleranceStredni=475", "UchylkaHorniStredni=475",
                   "UchylkaDolniStredni=0", "RozmerHorniStredni=36.975", "RozmerDolniStredni=36.500",
                   "PrumerMaly=33.000", "ZakladniUchylkaMaly=0", "ToleranceMaly=560", "UchylkaHorniMaly=560",
                   "UchylkaDolniMaly=0", "RozmerHorniMaly=33.560", "RozmerDolniMaly=33.000",
                   "HloubkaProfilu=4.000", "TrojuhelnikH=13.062", "HloubkaH1=3.500", "VuleHrbetu=0.500",
                   "PolomerDna=0.500", "ZavituNaPalec=4", "DelkaZasroubovani=30,000 - 85,000" };
        // The first equals sign ends the field name, so the expected text is "> 85,000": group L
        // has no upper bound and starts where N ends.
        QTest::newRow("Tr 40x7 nut, group L") << int(tztVnitrni) << 40.0 << 7.0 << 1 << 0 << 1 << "H"
                                              << "H" << QStringList { "DelkaZasroubovani=> 85,000" };
        QTest::newRow("Tr 40x7 group out of range") << int(tztVnitrni) << 40.0 << 7.0 << 1 << 0 << 2 << "H"
                                                    << "H" << QStringList { "DelkaZasroubovani=-" };
        // Pitch diameter: 40 - 3.5 = 36.5, less 0.125 gives 36.375, less another 0.355 gives
        // 36.020. PrumerMaly3 is 40 - 7 - 2 x 0.5 = 32, and its tolerance 1.25 x 355 + 125 =
        // 568.75 rounds to 569. ToleranceMaly is undefined for a bolt, so the lower deviation
        // comes out as 0 - (-1) = 1.
        QTest::newRow("Tr 40x7 bolt 7e/4h")
            << int(tztVnejsi) << 40.0 << 7.0 << 1 << 0 << 0 << "e"
            << "h"
            << QStringList { "ZakladniUchylkaVelky=0", "ToleranceVelky=425", "UchylkaHorniVelky=0",
                   "UchylkaDolniVelky=-425", "RozmerHorniVelky=40.000", "RozmerDolniVelky=39.575",
                   "ZakladniUchylkaStredni=-125", "ToleranceStredni=355", "UchylkaHorniStredni=-125",
                   "UchylkaDolniStredni=-480", "RozmerHorniStredni=36.375", "RozmerDolniStredni=36.020",
                   "ZakladniUchylkaMaly=0", "ToleranceMaly=-1", "UchylkaHorniMaly=0", "UchylkaDolniMaly=1",
                   "RozmerHorniMaly=33.000", "RozmerDolniMaly=33.000", "PrumerMaly3=32.000",
                   "ZakladniUchylkaMaly3=0", "ToleranceMaly3=569", "UchylkaHorniMaly3=0",
                   "UchylkaDolniMaly3=-569", "RozmerHorniMaly3=32.000", "RozmerDolniMaly3=31.431",
                   "PolomerHrbetu=0.250" };
        // Td3 9e is not defined: the lower deviation is F + 1, the lower limit not defined.
        QTest::newRow("bolt 9e") << int(tztVnejsi) << 40.0 << 7.0 << 3 << 0 << 0 << "e"
                                 << "h"
                                 << QStringList { "ToleranceMaly3=-1", "UchylkaDolniMaly3=1",
                                        "RozmerHorniMaly3=32.000", "RozmerDolniMaly3=-1",
                                        "ToleranceStredni=560" };
        // The root tolerance is exactly halfway here: 1.25 x 450 + 250 = 812.5, stored as 813. The
        // major limit uses grade 6, so 40 - 0.670 = 39.330.
        QTest::newRow("bolt 8c, 6h") << int(tztVnejsi) << 40.0 << 7.0 << 2 << 1 << 0 << "c"
                                     << "h"
                                     << QStringList { "ZakladniUchylkaStredni=-250", "ToleranceStredni=450",
                                            "ToleranceMaly3=813", "ToleranceVelky=670",
                                            "RozmerDolniVelky=39.330" };
        // Td grade 6 ends at P 12: no lower major limit beyond.
        QTest::newRow("bolt Td grade 6 at P 14")
            << int(tztVnejsi) << 60.0 << 14.0 << 0 << 1 << 0 << "g"
            << "h"
            << QStringList { "ToleranceVelky=-1", "RozmerHorniVelky=60.000", "RozmerDolniVelky=-1",
                   "UchylkaDolniVelky=1" };
        QTest::newRow("Tr 8x3 nut") << int(tztVnitrni) << 8.0 << 3.0 << 0 << 0 << 0 << "H"
                                    << "H"
                                    << QStringList { "ToleranceStredni=224",
                                           "DelkaZasroubovani=10,000 - 28,000" };
        // The range 5.6 to 11.2 has rows for P 1.5, 2 and 3 only. Without a tolerance the upper
        // limit is undefined, while the lower one is still the basic size 8 - 0.5 x 4 = 6.
        QTest::newRow("Tr 8x4 nut, no row")
            << int(tztVnitrni) << 8.0 << 4.0 << 0 << 0 << 0 << "H"
            << "H"
            << QStringList { "ToleranceStredni=-1", "UchylkaHorniStredni=-1", "RozmerHorniStredni=-1",
                   "RozmerDolniStredni=6.000", "DelkaZasroubovani=-" };
        // The nut's minor diameter has a tolerance for index 0 only, so index 1 leaves the upper
        // limit undefined and the lower one at 33.
        QTest::newRow("nut minor grade without value")
            << int(tztVnitrni) << 40.0 << 7.0 << 1 << 1 << 0 << "H"
            << "H" << QStringList { "ToleranceMaly=-1", "RozmerHorniMaly=-1", "RozmerDolniMaly=33.000" };
        // A bolt expects lower-case letters. An unknown letter makes the basic deviation
        // undefined, and the limits that build on it follow.
        QTest::newRow("letters compare case-sensitively")
            << int(tztVnejsi) << 40.0 << 7.0 << 1 << 0 << 0 << "E"
            << "H"
            << QStringList { "ZakladniUchylkaStredni=-1", "ZakladniUchylkaVelky=-1", "ToleranceMaly3=-1",
                   "RozmerHorniVelky=-1", "RozmerHorniStredni=-1", "RozmerHorniMaly3=-1" };
        // The count is 25.4 / P rounded to the nearest whole number: 16.93 becomes 17, 12.7
        // becomes 13, and 0.53 for P 48 becomes 1.
        QTest::newRow("threads per inch, P 1.5")
            << int(tztVnitrni) << 8.0 << 1.5 << 0 << 0 << 0 << "H"
            << "H" << QStringList { "ZavituNaPalec=17", "VuleHrbetu=0.150" };
        QTest::newRow("threads per inch, P 2") << int(tztVnitrni) << 10.0 << 2.0 << 0 << 0 << 0 << "H"
                                               << "H" << QStringList { "ZavituNaPalec=13" };
        QTest::newRow("threads per inch, P 48")
            << int(tztVnitrni) << 400.0 << 48.0 << 0 << 0 << 0 << "H"
            << "H" << QStringList { "ZavituNaPalec=1", "PolomerDna=1.000" };
    }

    void vypocet()
    {
        QFETCH(int, typ);
        QFETCH(double, prumer);
        QFETCH(double, stoupani);
        QFETCH(int, tidxS);
        QFETCH(int, tidxMV);
        QFETCH(int, didx);
        QFETCH(QString, poleS);
        QFETCH(QString, poleMV);
        QFETCH(QStringList, ocekavane);
        // Without this check a mistyped size would become index 255 and quietly test the
        // no-selection case instead.
        QVERIFY(R(prumer) >= 0 && S(stoupani) >= 0);
        TZavitTr z;
        // The calculation takes the sizes both as numbers and as table indexes, which must agree.
        // Only the first character of each letter column is used, so neither may be empty.
        z.VypocetRozmeru(TTypZavitu(typ), prumer, stoupani, quint8(R(prumer)), quint8(S(stoupani)),
            quint8(tidxS), quint8(tidxMV), quint8(didx), poleS[0], poleMV[0]);
        porovnej(Pole(z), ocekavane);
    }

    void tr8x3NutGrades()
    {
        // Collects the tolerance for all four grade indexes; index 2 in the call is P 3.
        QList<int> TD2;
        TZavitTr z;
        for (int t = 0; t < 4; ++t) {
            z.VypocetRozmeru(tztVnitrni, 8, 3, 0, 2, quint8(t), 0, 0, QLatin1Char('H'), QLatin1Char('H'));
            TD2 << z.ToleranceStredni;
        }
        QCOMPARE(TD2, (QList<int> { 224, 280, 355, 450 }));
    }

    void indexesWithoutSelection()
    {
        TZavitTr z;
        // With no diameter row the major sizes are undefined, yet the pitch tolerance is still
        // found, because its row is looked up from the numeric diameter 40 and the pitch index 6.
        z.VypocetRozmeru(tztVnitrni, 40, 7, 255, 6, 1, 0, 0, QLatin1Char('H'), QLatin1Char('H'));
        porovnej(Pole(z),
            { "PrumerVelky=-1", "PrumerVelky4=-1", "RozmerHorniVelky=-1", "RozmerDolniVelky=-1",
                "ToleranceStredni=475" });
        // Now the diameter row is valid and the pitch index is not: only the nominal diameter
        // survives, and whatever depends on the pitch turns undefined. Reusing z also shows that
        // the 475 from the call before is overwritten.
        z.VypocetRozmeru(tztVnejsi, 40, 7, 18, 255, 1, 0, 0, QLatin1Char('e'), QLatin1Char('h'));
        porovnej(Pole(z),
            { "PrumerVelky=40.000", "PrumerVelky4=-1", "PrumerMaly3=-1", "VuleHrbetu=-1", "PolomerDna=-1",
                "HloubkaProfilu=-1", "PolomerHrbetu=-1", "ZakladniUchylkaStredni=-1", "ToleranceVelky=-1",
                "ToleranceStredni=-1", "ToleranceMaly3=-1", "RozmerHorniMaly3=-1", "RozmerDolniMaly3=-1",
                "DelkaZasroubovani=-" });
        // Both sizes are valid here, but the grades and the engagement group are not selected, so
        // the tolerances and the lower limits disappear.
        z.VypocetRozmeru(tztVnejsi, 40, 7, 18, 6, 255, 255, 255, QLatin1Char('e'), QLatin1Char('h'));
        porovnej(Pole(z),
            { "ToleranceVelky=-1", "ToleranceStredni=-1", "ToleranceMaly3=-1", "RozmerDolniVelky=-1",
                "RozmerDolniStredni=-1", "DelkaZasroubovani=-" });
    }

    void otherTypeLeavesLimitSizes()
    {
        TZavitTr z;
        z.VypocetRozmeru(tztVnejsi, 40, 7, 18, 6, 1, 0, 0, QLatin1Char('e'), QLatin1Char('h'));
        // Copy of the bolt result, needed because the next call works on the same object.
        const TZavitTr pred = z;
        // A type that is neither nut nor bolt resets the listed deviations and tolerances to -1
        // but leaves the limit sizes and the PrumerMaly3 group from the previous call. A caller
        // that reuses an object therefore still sees old sizes.
        z.VypocetRozmeru(TTypZavitu(255), 40, 7, 18, 6, 1, 0, 0, QLatin1Char('e'), QLatin1Char('h'));
        for (const qint16 v : { z.ZakladniUchylkaVelky, z.ZakladniUchylkaStredni, z.ToleranceVelky,
                 z.ToleranceStredni, z.ToleranceMaly, z.UchylkaHorniStredni, z.UchylkaDolniMaly })
            QCOMPARE(v, qint16(-1));
        for (const auto pole : { &TZavitTr::RozmerHorniVelky, &TZavitTr::RozmerDolniStredni,
                 &TZavitTr::RozmerHorniMaly, &TZavitTr::PrumerMaly3, &TZavitTr::RozmerDolniMaly3 })
            QCOMPARE(z.*pole, pred.*pole);
        QCOMPARE(z.ToleranceMaly3, pred.ToleranceMaly3);
    }

    // The first flag says whether the pitch is admissible for the diameter, the second whether it
    // is standard. Tr 40 accepts both 6 and 7, but only 7 is standard; Tr 8 x 3 is neither.
    void pitchQuestions_data()
    {
        QTest::addColumn<double>("prumer");
        QTest::addColumn<double>("stoupani");
        QTest::addColumn<bool>("spravne");
        QTest::addColumn<bool>("standardni");
        QTest::newRow("Tr 10 x 3") << 10.0 << 3.0 << true << false;
        QTest::newRow("Tr 8 x 2") << 8.0 << 2.0 << true << false;
        QTest::newRow("Tr 8 x 1.5") << 8.0 << 1.5 << true << true;
        QTest::newRow("Tr 8 x 3") << 8.0 << 3.0 << false << false;
        QTest::newRow("Tr 40 x 6") << 40.0 << 6.0 << true << false;
        QTest::newRow("Tr 40 x 7") << 40.0 << 7.0 << true << true;
        QTest::newRow("Tr 240 x 40") << 240.0 << 40.0 << true << false;
        QTest::newRow("Tr 400 x 48") << 400.0 << 48.0 << true << true;
    }

    void pitchQuestions()
    {
        QFETCH(double, prumer);
        QFETCH(double, stoupani);
        QFETCH(bool, spravne);
        QFETCH(bool, standardni);
        QCOMPARE(ZavitTr.JeSpravneStoupani(quint8(R(prumer)), quint8(S(stoupani))), spravne);
        QCOMPARE(ZavitTr.JeStandardniStoupani(quint8(R(prumer)), quint8(S(stoupani))), standardni);
    }

    void pitchSetsStructure()
    {
        // Tr 420 admits a single pitch, so scanning all 23 indexes must give exactly the index of
        // P 16.
        QList<int> tr420;
        for (int s = 0; s < 23; ++s)
            if (ZavitTr.JeSpravneStoupani(quint8(R(420)), quint8(s)))
                tr420 << s;
        QCOMPARE(tr420, QList<int> { S(16) });
        QCOMPARE(ZavitTr.ZakladniStoupani(0), 1.5);
        QCOMPARE(ZavitTr.ZakladniStoupani(2), 2.0);
        QCOMPARE(ZavitTr.ZakladniStoupani(54), 24.0);
        QCOMPARE(ZavitTr.ZakladniStoupani(55), 12.0);
        QCOMPARE(ZavitTr.ZakladniStoupani(71), 24.0);
        // Row 72 is one past the last diameter, and the answer there is -1 instead of a pitch.
        QCOMPARE(ZavitTr.ZakladniStoupani(72), -1.0);
        for (int r = 0; r < 72; ++r) {
            // The preferred pitch is standard, and every standard pitch admissible.
            QVERIFY(ZavitTr.JeStandardniStoupani(quint8(r), quint8(S(ZavitTr.ZakladniStoupani(quint8(r))))));
            for (int s = 0; s < 23; ++s)
                if (ZavitTr.JeStandardniStoupani(quint8(r), quint8(s)))
                    QVERIFY(ZavitTr.JeSpravneStoupani(quint8(r), quint8(s)));
            // 23 is the first index past the pitch table and 255 means no selection; both must be
            // refused for every diameter.
            QVERIFY(!ZavitTr.JeSpravneStoupani(quint8(r), 23));
            QVERIFY(!ZavitTr.JeSpravneStoupani(quint8(r), 255));
        }
        QVERIFY(!ZavitTr.JeSpravneStoupani(72, 0));
        QVERIFY(!ZavitTr.JeStandardniStoupani(255, 0));
        // The size groups cover the 72 rows once each, in order.
        int dalsi = 0;
        // Do is inclusive, so the next group has to start at Do + 1. A gap or an overlap shows up
        // as a wrong Od, and a missing tail as a final value other than 72.
        for (const auto &radek : Tabulky::StoupaniPodleRozmeruTr) {
            QCOMPARE(int(radek.Od), dalsi);
            dalsi = radek.Do + 1;
        }
        QCOMPARE(dalsi, 72);
    }

    void publicTablesAndPitchList()
    {
        QCOMPARE(PrumeryTr[18], 40.0);
        QCOMPARE(PrumeryTr[54], 300.0);
        QCOMPARE(PrumeryTr[55], 320.0);
        QCOMPARE(PrumeryTr[71], 640.0);
        // Strictly rising diameters also mean that R can match one row at most.
        for (int i = 1; i < 72; ++i)
            QVERIFY(PrumeryTr[i] > PrumeryTr[i - 1]);
        // The two dummy entries prove that SeznamStoupani replaces the contents: appending would
        // give 25 items. The texts use a decimal comma.
        QStringList seznam { QStringLiteral("x"), QStringLiteral("y") };
        ZavitTr.SeznamStoupani(seznam);
        QCOMPARE(seznam.size(), 23);
        QCOMPARE(seznam.first(), QStringLiteral("1,5"));
        QCOMPARE(seznam.last(), QStringLiteral("48"));
    }

    void rowsFollowTheRanges()
    {
        int radek = 0;
        for (const Rozsah &r : rozsahy)
            for (const double p : r.stoupani) {
                // Stops before reading past the table if it has fewer rows than the list above;
                // the final comparison catches surplus rows.
                QVERIFY(radek < int(Tabulky::RadkyTr.size()));
                const auto &t = Tabulky::RadkyTr[radek++];
                QCOMPARE(t.Nad, r.nad);
                QCOMPARE(t.Do, r.do_);
                QCOMPARE(StoupaniTr[t.Sidx], p);
            }
        QCOMPARE(radek, 57);
    }

    // Spot checks of whole rows, four grades each. The P 7 row holds the 475 and 355 that the Tr
    // 40x7 cases in vypocet expect at grade index 1.
    void pitchDiameterKnownRows_data()
    {
        QTest::addColumn<double>("prumer");
        QTest::addColumn<double>("stoupani");
        QTest::addColumn<QList<int>>("TD2");
        QTest::addColumn<QList<int>>("Td2");
        QTest::newRow("5.6 to 11.2, P 1.5")
            << 10.0 << 1.5 << QList<int> { 180, 224, 280, 355 } << QList<int> { 132, 170, 212, 265 };
        QTest::newRow("45 to 90, P 10")
            << 70.0 << 10.0 << QList<int> { 450, 560, 710, 900 } << QList<int> { 335, 425, 530, 670 };
        QTest::newRow("355 to 640, P 48")
            << 400.0 << 48.0 << QList<int> { 1060, 1320, 1700, 2120 } << QList<int> { 800, 1000, 1250, 1600 };
        QTest::newRow("22.4 to 45, P 7")
            << 40.0 << 7.0 << QList<int> { 375, 475, 600, 750 } << QList<int> { 280, 355, 450, 560 };
    }

    void pitchDiameterKnownRows()
    {
        QFETCH(double, prumer);
        QFETCH(double, stoupani);
        QFETCH(QList<int>, TD2);
        QFETCH(QList<int>, Td2);
        // The row number found in RadkyTr also indexes TD2Tr and Td2Tr, so these tables must keep
        // the same row order. A negative result means no row and must not be used as an index.
        const int radek = Tabulky::NajdiRadek(Tabulky::RadkyTr, prumer, quint8(S(stoupani)));
        QVERIFY(radek >= 0);
        QCOMPARE(QList<int>(Tabulky::TD2Tr[radek].begin(), Tabulky::TD2Tr[radek].end()), TD2);
        QCOMPARE(QList<int>(Tabulky::Td2Tr[radek].begin(), Tabulky::Td2Tr[radek].end()), Td2);
    }

    void td3KnownRow()
    {
        // Row 0 is the range 5.6 to 11.2 with P 1.5. The three lines are positions c, e and g, the
        // columns grades 6 to 9.
        const auto &td3 = Tabulky::Td3Tr[0];
        QCOMPARE(QList<int>(td3[0].begin(), td3[0].end()), (QList<int> { -1, -1, 405, 471 }));
        QCOMPARE(QList<int>(td3[1].begin(), td3[1].end()), (QList<int> { 232, 279, 332, -1 }));
        QCOMPARE(QList<int>(td3[2].begin(), td3[2].end()), (QList<int> { 197, 245, -1, -1 }));
    }

    // Td3 is 1.25 Td2 + |es| of the same row, grade and position; the standard rounds the halves
    // up except in five cells of 7e, which it rounds down.
    void td3FollowsTheRule()
    {
        // Lower range bound and pitch of the five exceptions, in table row order, because the list
        // collected below is compared element by element.
        const QList<QPair<double, double>> dolu { { 5.6, 1.5 }, { 22.4, 3 }, { 90, 22 }, { 180, 18 },
            { 355, 24 } };
        QList<QPair<double, double>> zaokrouhlenoDolu;
        for (int r = 0; r < 57; ++r) {
            const int s = Tabulky::RadkyTr[r].Sidx;
            for (int pole = 0; pole < 3; ++pole)
                for (int stupen = 0; stupen < 4; ++stupen) {
                    const int td3 = Tabulky::Td3Tr[r][pole][stupen];
                    // Defined for c8, c9, e6, e7, e8, g6, g7 only.
                    const bool definovano = pole == 0 ? stupen >= 2 : pole == 1 ? stupen <= 2 : stupen <= 1;
                    QCOMPARE(td3 != -1, definovano);
                    if (!definovano)
                        continue;
                    // Four times the exact value, which keeps the arithmetic in whole numbers. For
                    // P 7 at 7e: 5 x 355 + 4 x 125 = 2275, and (2275 + 2) / 4 gives 569.
                    const int ctvrtiny = 5 * Tabulky::Td2Tr[r][stupen] + 4 * std::abs((*es[pole])[s]);
                    const int nahoru = (ctvrtiny + 2) / 4;
                    // A deviating cell must be an exact half, one below the rounded-up value, and
                    // in 7e. In row 0, 1.25 x 170 + 67 = 279.5 is stored as 279, while 7g in the
                    // same row, 244.5, is stored as 245.
                    if (td3 != nahoru) {
                        QCOMPARE(ctvrtiny % 4, 2);
                        QCOMPARE(td3, nahoru - 1);
                        // Folds position and grade into one number, so a single comparison pins
                        // both: 1 and 1 is e in grade 7.
                        QCOMPARE(pole * 4 + stupen, 1 * 4 + 1);
                        zaokrouhlenoDolu << qMakePair(Tabulky::RadkyTr[r].Nad, StoupaniTr[s]);
                    }
                }
        }
        QCOMPARE(zaokrouhlenoDolu, dolu);
    }

    void tolerancesByPitch()
    {
        QList<int> c, e, g, td4, td6, td1;
        for (int s = 0; s < 23; ++s) {
            // The deviations are stored as negative numbers; the sign is turned so that the
            // comparisons and Neklesa work on magnitudes.
            c << -Tabulky::ZakladniUchylkaTr_c[s];
            e << -Tabulky::ZakladniUchylkaTr_e[s];
            g << -Tabulky::ZakladniUchylkaTr_g[s];
            td4 << Tabulky::TdTr_4[s];
            td6 << Tabulky::TdTr_6[s];
            td1 << Tabulky::TD1Tr_4[s];
            QVERIFY(c.last() > e.last() && e.last() > g.last() && g.last() > 0);
            // Comparing the two conditions checks both directions: grade 6 is missing from P 14
            // up, and present for every smaller pitch.
            QCOMPARE(Tabulky::TdTr_6[s] == -1, StoupaniTr[s] >= 14);
            // Grade 6 is wider than grade 4, but an undefined -1 would fail the comparison.
            if (td6.last() != -1)
                QVERIFY(td6.last() > td4.last());
            // Crest clearance and root radius are separate tables with equal values, so a change
            // to one has to be made in the other.
            QCOMPARE(Tabulky::VuleHrbetuTr[s], Tabulky::PolomerDnaTr[s]);
        }
        for (const QList<int> *sloupec : { &c, &e, &g, &td4, &td6, &td1 })
            QVERIFY(Neklesa(*sloupec));
        QCOMPARE(Tabulky::VuleHrbetuTr[0], 0.15);
        QCOMPARE(Tabulky::VuleHrbetuTr[S(5)], 0.25);
        QCOMPARE(Tabulky::VuleHrbetuTr[S(6)], 0.5);
        QCOMPARE(Tabulky::VuleHrbetuTr[S(12)], 0.5);
        QCOMPARE(Tabulky::VuleHrbetuTr[S(14)], 1.0);
    }

    void pitchDiameterTablesStructure()
    {
        for (int r = 0; r < 57; ++r) {
            for (int stupen = 0; stupen < 4; ++stupen) {
                // For the same row and grade the nut tolerance must exceed the bolt tolerance, and
                // each coarser grade must exceed the finer one.
                QVERIFY(Tabulky::TD2Tr[r][stupen] > Tabulky::Td2Tr[r][stupen]);
                if (stupen > 0) {
                    QVERIFY(Tabulky::TD2Tr[r][stupen] > Tabulky::TD2Tr[r][stupen - 1]);
                    QVERIFY(Tabulky::Td2Tr[r][stupen] > Tabulky::Td2Tr[r][stupen - 1]);
                }
                // Tolerances may only be compared with the previous row inside one diameter range.
                // At a range boundary the pitch drops back, for example from 3 to 2, so growth is
                // not expected there.
                if (r > 0 && Tabulky::RadkyTr[r].Nad == Tabulky::RadkyTr[r - 1].Nad) {
                    QVERIFY(Tabulky::TD2Tr[r][stupen] >= Tabulky::TD2Tr[r - 1][stupen]);
                    QVERIFY(Tabulky::Td2Tr[r][stupen] >= Tabulky::Td2Tr[r - 1][stupen]);
                }
            }
            // Column 0 is the lower and column 1 the upper bound of group N, such as 10 and 28 for
            // Tr 8x3.
            QVERIFY(Tabulky::DelkaZasroubovaniTr[r][1] > Tabulky::DelkaZasroubovaniTr[r][0]);
        }
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after the class; without it the meta-object code would be missing at link time.
PELVANT_TEST(tst_ZavitTr)
#include "tst_ZavitTr.moc"
