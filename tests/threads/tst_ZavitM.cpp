/*
 * Checks the M thread model: the diameters, deviations, tolerances and limit sizes computed by
 * VypocetRozmeru, the questions about sizes and pitches, and the tables behind them. For the
 * computed values a data row supplies a size and table indexes, Pole turns the resulting fields
 * into text and porovnej compares those the row lists. The tables are also read directly and held
 * to rules such as order, gaps and row count. Pitches are addressed by their index in StoupaniM
 * throughout, and -1 stands for a value that is not defined.
 */
#include "tests/support/TestSupport.h"
#include "tests/threads/ZavityTest.h"
#include "threads/Zavity.h"
#include "threads/ZavityTabulky.h"

#include <QTest>

#include <cmath>

using namespace Zavity;
using namespace zavitytest;

namespace {

// Gives the fields as text under their own names, so that a data row can list just the ones it
// cares about. Lengths are in mm with three decimals, while tolerances and deviations are whole
// micrometres: 9.026 mm with an upper deviation of 180 gives 9.206 mm. UchylkaMaly3 is the
// exception, a deviation held in mm.
QMap<QString, QString> Pole(const TZavitM &z)
{
    const auto n = [](qint16 v) { return QString::number(v); };
    return {
        { QStringLiteral("TrojuhelnikH"), mm(z.TrojuhelnikH) },
        { QStringLiteral("HloubkaH1"), mm(z.HloubkaH1) },
        { QStringLiteral("PolomerDna"), n(z.PolomerDna) },
        { QStringLiteral("DelkaZasroubovani"), z.DelkaZasroubovani },
        { QStringLiteral("PrumerVelky"), mm(z.PrumerVelky) },
        { QStringLiteral("PrumerStredni"), mm(z.PrumerStredni) },
        { QStringLiteral("PrumerMaly"), mm(z.PrumerMaly) },
        { QStringLiteral("PrumerMaly3"), mm(z.PrumerMaly3) },
        { QStringLiteral("ZakladniUchylkaVelky"), n(z.ZakladniUchylkaVelky) },
        { QStringLiteral("ZakladniUchylkaStredni"), n(z.ZakladniUchylkaStredni) },
        { QStringLiteral("ZakladniUchylkaMaly"), n(z.ZakladniUchylkaMaly) },
        { QStringLiteral("ToleranceVelky"), n(z.ToleranceVelky) },
        { QStringLiteral("ToleranceStredni"), n(z.ToleranceStredni) },
        { QStringLiteral("ToleranceMaly"), n(z.ToleranceMaly) },
        { QStringLiteral("UchylkaHorniVelky"), n(z.UchylkaHorniVelky) },
        { QStringLiteral("UchylkaHorniStredni"), n(z.UchylkaHorniStredni) },
        { QStringLiteral("UchylkaHorniMaly"), n(z.UchylkaHorniMaly) },
        { QStringLiteral("UchylkaDolniVelky"), n(z.UchylkaDolniVelky) },
        { QStringLiteral("UchylkaDolniStredni"), n(z.UchylkaDolniStredni) },
        { QStringLiteral("UchylkaDolniMaly"), n(z.UchylkaDolniMaly) },
        { QStringLiteral("UchylkaMaly3"), mm(z.UchylkaMaly3) },
        { QStringLiteral("RozmerHorniVelky"), mm(z.RozmerHorniVelky) },
        { QStringLiteral("RozmerDolniVelky"), mm(z.RozmerDolniVelky) },
        { QStringLiteral("RozmerHorniStredni"), mm(z.RozmerHorniStredni) },
        { QStringLiteral("RozmerDolniStredni"), mm(z.RozmerDolniStredni) },
        { QStringLiteral("RozmerHorniMaly"), mm(z.RozmerHorniMaly) },
        { QStringLiteral("RozmerDolniMaly"), mm(z.RozmerDolniMaly) },
    };
}

// Pitch index of a pitch in mm.
int S(double stoupani)
{
    // Compares doubles exactly, so the argument has to be the very value in the table; a pitch
    // that was computed with rounding residue would not be found.
    for (int i = 0; i < int(StoupaniM.size()); ++i)
        if (StoupaniM[i] == stoupani)
            return i;
    // Not an index: coarsePitch tests for it before using the result.
    return -1;
}

struct Rozsah
{
    // Limits of the nominal diameter in mm; `stoupani` lists the pitches that have a table row in
    // that range, in row order.
    double nad, do_;
    QList<double> stoupani;
};

// The ranges of the pitch-diameter tolerance and engagement tables and their pitches.
const QList<Rozsah> rozsahy {
    { 0.99, 1.4, { 0.2, 0.25, 0.3 } },
    { 1.4, 2.8, { 0.2, 0.25, 0.35, 0.4, 0.45 } },
    { 2.8, 5.6, { 0.35, 0.5, 0.6, 0.7, 0.75, 0.8 } },
    { 5.6, 11.2, { 0.75, 1, 1.25, 1.5 } },
    { 11.2, 22.4, { 1, 1.25, 1.5, 1.75, 2, 2.5 } },
    { 22.4, 45, { 1, 1.5, 2, 3, 3.5, 4, 4.5 } },
    { 45, 90, { 1.5, 2, 3, 4, 5, 5.5, 6 } },
    { 90, 180, { 2, 3, 4, 6, 8 } },
    { 180, 355, { 3, 4, 6, 8 } },
};

// Values along `hodnoty` that are defined never fall.
template<typename Range> bool Neklesa(const Range &hodnoty)
{
    // Starts below every valid value, so the first defined one always passes. Equal neighbours are
    // allowed.
    int predchozi = -1;
    for (const int v : hodnoty) {
        if (v == -1)
            continue;
        // A gap does not reset the comparison: 100, -1, 90 fails, because 90 is still measured
        // against 100.
        if (v < predchozi)
            return false;
        predchozi = v;
    }
    return true;
}

} // namespace

class tst_ZavitM : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The S indexes choose grade and position of the pitch diameter, the MV indexes those of the
    // major and minor diameter, and `didx` the engagement group (0 S, 1 N, 2 L). Grade indexes
    // depend on the type: grade 6 of the pitch diameter is 2 for a nut but 3 for a bolt, whose
    // grades start one lower.
    void vypocet_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("prumer");
        QTest::addColumn<int>("sidx");
        QTest::addColumn<int>("tidxS");
        QTest::addColumn<int>("pidxS");
        QTest::addColumn<int>("tidxMV");
        QTest::addColumn<int>("pidxMV");
        QTest::addColumn<int>("didx");
        QTest::addColumn<QStringList>("ocekavane");

        // With position H the lower deviations are 0 and each upper limit is the diameter plus its
        // tolerance: 9.026 + 0.180 = 9.206 and 8.376 + 0.300 = 8.676. A nut has no tolerance on
        // the major diameter, so that upper limit is undefined.
        QTest::newRow("M10x1.5 nut 6H/6H, N")
            << int(tztVnitrni) << 10.0 << 13 << 2 << 1 << 2 << 1 << 1
            << QStringList { "TrojuhelnikH=1.299", "HloubkaH1=0.812", "PrumerVelky=10.000",
                   "PrumerStredni=9.026", "PrumerMaly=8.376", "ZakladniUchylkaVelky=0", "ToleranceVelky=-1",
                   "UchylkaHorniVelky=-1", "UchylkaDolniVelky=0", "RozmerHorniVelky=-1",
                   "RozmerDolniVelky=10.000", "ZakladniUchylkaStredni=0", "ToleranceStredni=180",
                   "UchylkaHorniStredni=180", "UchylkaDolniStredni=0", "RozmerHorniStredni=9.206",
                   "RozmerDolniStredni=9.026", "ZakladniUchylkaMaly=0", "ToleranceMaly=300",
                   "UchylkaHorniMaly=300", "UchylkaDolniMaly=0", "RozmerHorniMaly=8.676",
                   "RozmerDolniMaly=8.376", "DelkaZasroubovani=5,000 - 15,000" };
        // A bolt is measured downwards from its fundamental deviation of -32: the major diameter's
        // lower deviation is -32 - 236 = -268, giving 10 - 0.268 = 9.732.
        QTest::newRow("M10x1.5 bolt 6g/6g, N")
            << int(tztVnejsi) << 10.0 << 13 << 3 << 2 << 1 << 2 << 1
            << QStringList { "ZakladniUchylkaVelky=-32", "ToleranceVelky=236", "UchylkaHorniVelky=-32",
                   "UchylkaDolniVelky=-268", "RozmerHorniVelky=9.968", "RozmerDolniVelky=9.732",
                   "ZakladniUchylkaStredni=-32", "ToleranceStredni=132", "UchylkaHorniStredni=-32",
                   "UchylkaDolniStredni=-164", "RozmerHorniStredni=8.994", "RozmerDolniStredni=8.862",
                   "ZakladniUchylkaMaly=-32", "ToleranceMaly=-1", "UchylkaHorniMaly=-32",
                   "UchylkaDolniMaly=-31", "RozmerHorniMaly=8.376", "RozmerDolniMaly=8.376",
                   "PrumerMaly3=8.160", "UchylkaMaly3=-0.249", "PolomerDna=188" };
        // Group S has only an upper bound and L only a lower one, so each shows one length where N
        // shows both; an index past L gives "-".
        QTest::newRow("M10x1.5 group S") << int(tztVnitrni) << 10.0 << 13 << 2 << 1 << 2 << 1 << 0
                                         << QStringList { "DelkaZasroubovani=5,000" };
        QTest::newRow("M10x1.5 group L") << int(tztVnitrni) << 10.0 << 13 << 2 << 1 << 2 << 1 << 2
                                         << QStringList { "DelkaZasroubovani=15,000" };
        QTest::newRow("group out of range") << int(tztVnitrni) << 10.0 << 13 << 2 << 1 << 2 << 1 << 3
                                            << QStringList { "DelkaZasroubovani=-" };
        // 2 lies in 1.4 to 2.8, which has no row for P 0.3: the limit that needs the tolerance
        // is not defined either.
        QTest::newRow("M2x0.3 nut, no tolerance row")
            << int(tztVnitrni) << 2.0 << 2 << 2 << 1 << 2 << 1 << 1
            << QStringList { "ToleranceStredni=-1", "UchylkaHorniStredni=-1", "RozmerHorniStredni=-1",
                   "RozmerDolniStredni=1.805", "DelkaZasroubovani=-" };
        // The fundamental deviation does not need the missing row, so the upper limit is still
        // defined: 1.805 - 0.018 = 1.787.
        QTest::newRow("M2x0.3 bolt, no tolerance row")
            << int(tztVnejsi) << 2.0 << 2 << 3 << 2 << 1 << 2 << 1
            << QStringList { "ToleranceStredni=-1", "UchylkaDolniStredni=-17", "RozmerHorniStredni=1.787",
                   "RozmerDolniStredni=-1", "DelkaZasroubovani=-" };
        QTest::newRow("M1x0.35, no row in 0.99 to 1.4")
            << int(tztVnitrni) << 1.0 << 3 << 0 << 1 << 0 << 1 << 1
            << QStringList { "ToleranceStredni=-1", "RozmerHorniStredni=-1", "DelkaZasroubovani=-" };
        // Position e exists only from P 0.5 up. The tolerance does not depend on the position and
        // is found all the same, but without the deviation neither limit size can be given.
        QTest::newRow("bolt e at P 0.45: no fundamental deviation")
            << int(tztVnejsi) << 2.2 << 5 << 3 << 0 << 1 << 0 << 1
            << QStringList { "ZakladniUchylkaVelky=-1", "UchylkaHorniVelky=-1", "RozmerHorniVelky=-1",
                   "RozmerDolniVelky=-1", "ZakladniUchylkaStredni=-1", "ToleranceStredni=71",
                   "RozmerHorniStredni=-1", "RozmerDolniStredni=-1", "UchylkaMaly3=-1", "PolomerDna=56" };
        // The upper limit needs the deviation alone, 10 - 0.022 = 9.978, and survives the missing
        // grade.
        QTest::newRow("bolt Td grade 8 at P 0.75")
            << int(tztVnejsi) << 10.0 << 9 << 3 << 2 << 2 << 2 << 1
            << QStringList { "ToleranceVelky=-1", "RozmerHorniVelky=9.978", "RozmerDolniVelky=-1" };
        // The smallest pitch that has grade 8: 5 - 0.024 - 0.236 = 4.740.
        QTest::newRow("bolt Td grade 8 at P 0.8")
            << int(tztVnejsi) << 5.0 << 10 << 3 << 2 << 2 << 2 << 1
            << QStringList { "ToleranceVelky=236", "RozmerDolniVelky=4.740" };
        // Position G lifts both limits by 32: the upper deviation becomes 32 + 180 = 212, so the
        // pitch diameter runs from 9.058 to 9.238.
        QTest::newRow("nut G") << int(tztVnitrni) << 10.0 << 13 << 2 << 0 << 2 << 0 << 1
                               << QStringList { "ZakladniUchylkaStredni=32", "UchylkaHorniStredni=212",
                                      "RozmerDolniStredni=9.058", "RozmerHorniStredni=9.238",
                                      "RozmerDolniVelky=10.032", "RozmerDolniMaly=8.408" };
        QTest::newRow("nut TD1 grade 8 below P 0.8")
            << int(tztVnitrni) << 3.0 << 6 << 2 << 1 << 4 << 1 << 1
            << QStringList { "ToleranceMaly=-1", "UchylkaHorniMaly=-1", "RozmerHorniMaly=-1",
                   "RozmerDolniMaly=2.459" };
        // 255 means nothing is selected. It wipes out only the major and minor diameter; the pitch
        // diameter has its own position and keeps its limit.
        QTest::newRow("nut position without a selection")
            << int(tztVnitrni) << 10.0 << 13 << 2 << 1 << 2 << 255 << 1
            << QStringList { "ZakladniUchylkaVelky=-1", "RozmerHorniVelky=-1", "RozmerDolniVelky=-1",
                   "ZakladniUchylkaMaly=-1", "RozmerHorniMaly=-1", "RozmerDolniMaly=-1",
                   "RozmerDolniStredni=9.026" };
        // Everything read from a table by pitch index is lost, but the basic diameters come from
        // the pitch in mm, so 9.026 remains.
        QTest::newRow("pitch index out of range")
            << int(tztVnejsi) << 10.0 << 255 << 3 << 2 << 1 << 2 << 1
            << QStringList { "ZakladniUchylkaVelky=-1", "ToleranceVelky=-1", "ToleranceStredni=-1",
                   "ToleranceMaly=-1", "RozmerHorniVelky=-1", "RozmerDolniVelky=-1", "RozmerHorniStredni=-1",
                   "RozmerDolniStredni=-1", "UchylkaMaly3=-1", "PolomerDna=-1", "DelkaZasroubovani=-",
                   "PrumerStredni=9.026" };
        // The minor diameter still has its position here, and its lower limit needs no grade,
        // hence 8.376.
        QTest::newRow("grade and position without a selection")
            << int(tztVnitrni) << 10.0 << 13 << 255 << 255 << 255 << 1 << 1
            << QStringList { "ZakladniUchylkaStredni=-1", "ToleranceStredni=-1", "ToleranceMaly=-1",
                   "RozmerHorniStredni=-1", "RozmerDolniStredni=-1", "RozmerHorniMaly=-1",
                   "RozmerDolniMaly=8.376" };
    }

    void vypocet()
    {
        QFETCH(int, typ);
        QFETCH(double, prumer);
        QFETCH(int, sidx);
        QFETCH(int, tidxS);
        QFETCH(int, pidxS);
        QFETCH(int, tidxMV);
        QFETCH(int, pidxMV);
        QFETCH(int, didx);
        QFETCH(QStringList, ocekavane);
        // Guards the table against the index 255 of the out-of-range case and still supplies a
        // real pitch for the basic diameters.
        const double stoupani = sidx < int(StoupaniM.size()) ? StoupaniM[sidx] : 1.5;
        TZavitM z;
        z.VypocetRozmeru(TTypZavitu(typ), prumer, stoupani, quint8(sidx), quint8(tidxS), quint8(pidxS),
            quint8(tidxMV), quint8(pidxMV), quint8(didx));
        porovnej(Pole(z), ocekavane);
    }

    // Pins a difference in the ninth decimal that the three-decimal texts of vypocet cannot show.
    // The thread depth and pitch diameter are built on a rounded cosine of 30°, the triangle
    // height on the full √3/2; replacing one by the other changes the results.
    void profilUsesSinglePrecisionCosine()
    {
        TZavitM z;
        z.VypocetRozmeru(tztVnitrni, 10, 1.5, 13, 2, 1, 2, 1, 1);
        // √3/2 is 0.8660254037..., so this value is about 7E-9 too small. QCOMPARE allows doubles
        // a relative difference of about 1E-12 and therefore tells the two apart.
        const double c = 0.8660253964992068;
        QCOMPARE(z.HloubkaH1, (c - c / 8 - c / 4) * 1.5);
        QCOMPARE(z.PrumerStredni, 10 - (c - c / 4) * 1.5);
        QCOMPARE(z.TrojuhelnikH, std::sqrt(3.0) / 2 * 1.5);
        QVERIFY(z.HloubkaH1 != 0.625 * std::sqrt(3.0) / 2 * 1.5);
    }

    void engagementTextFollowsDecimalPlaces()
    {
        // Puts the old setting back when the function is left, also through a failing QCOMPARE.
        const DesetinnaMista jedno(1);
        TZavitM z;
        z.VypocetRozmeru(tztVnitrni, 10, 1.5, 13, 2, 1, 2, 1, 1);
        QCOMPARE(z.DelkaZasroubovani, QStringLiteral("5,0 - 15,0"));
        testsupport::setLocale(anglicky());
        // The text is formed during the calculation, so a new locale shows only after another
        // call.
        z.VypocetRozmeru(tztVnitrni, 10, 1.5, 13, 2, 1, 2, 1, 1);
        // Set back before the comparison, which may return early; later tests expect the decimal
        // comma. The finished text keeps its points.
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        QCOMPARE(z.DelkaZasroubovani, QStringLiteral("5.0 - 15.0"));
    }

    // One object is used for a bolt and then for a nut of another size. The nut calculation must
    // leave the three bolt fields as they were, and neither call may write its arguments into
    // Prumer and Stoupani.
    void nutKeepsBoltOnlyFieldsAndInputs()
    {
        TZavitM z;
        // Differs from the 10 and 20 passed below, so an overwritten input would be noticed.
        z.Prumer = 12;
        z.Stoupani = 1.75;
        z.VypocetRozmeru(tztVnejsi, 10, 1.5, 13, 3, 2, 1, 2, 1);
        const double d3 = z.PrumerMaly3;
        const double uchylka3 = z.UchylkaMaly3;
        z.VypocetRozmeru(tztVnitrni, 20, 2.5, 16, 2, 1, 2, 1, 1);
        QCOMPARE(z.PrumerMaly3, d3);
        QCOMPARE(z.UchylkaMaly3, uchylka3);
        // Still the bolt's radius for P 1.5; an eighth of the nut's pitch 2.5 would round to 313.
        QCOMPARE(z.PolomerDna, qint16(188));
        QCOMPARE(z.Prumer, 12.0);
        QCOMPARE(z.Stoupani, 1.75);
    }

    // A type that is neither nut nor bolt resets deviations and tolerances to -1 but does not
    // touch the limit sizes, which keep the values of the preceding bolt.
    void otherTypeLeavesLimitSizes()
    {
        TZavitM z;
        z.VypocetRozmeru(tztVnejsi, 10, 1.5, 13, 3, 2, 1, 2, 1);
        const TZavitM pred = z;
        z.VypocetRozmeru(TTypZavitu(2), 10, 1.5, 13, 3, 2, 1, 2, 1);
        for (const qint16 v :
            { z.ZakladniUchylkaVelky, z.ZakladniUchylkaStredni, z.ZakladniUchylkaMaly, z.ToleranceVelky,
                z.ToleranceStredni, z.ToleranceMaly, z.UchylkaHorniVelky, z.UchylkaHorniStredni,
                z.UchylkaHorniMaly, z.UchylkaDolniVelky, z.UchylkaDolniStredni, z.UchylkaDolniMaly })
            QCOMPARE(v, qint16(-1));
        // Pointers to members let one loop compare the same field in both objects.
        for (const auto pole : { &TZavitM::RozmerHorniVelky, &TZavitM::RozmerDolniVelky,
                 &TZavitM::RozmerHorniStredni, &TZavitM::RozmerDolniStredni, &TZavitM::RozmerHorniMaly,
                 &TZavitM::RozmerDolniMaly, &TZavitM::PrumerMaly3, &TZavitM::UchylkaMaly3 })
            QCOMPARE(z.*pole, pred.*pole);
    }

    // The rows stand in pairs on both sides of a step, such as 22 with 0.5 and 22.5 with 0.75. The
    // lower diameter of a pair still belongs to the finer pitch, and outside the covered range the
    // answer is -1.
    void minimalniStoupani_data()
    {
        QTest::addColumn<double>("prumer");
        QTest::addColumn<double>("stoupani");
        QTest::newRow("0.99 is outside") << 0.99 << -1.0;
        QTest::newRow("1") << 1.0 << 0.5;
        QTest::newRow("22") << 22.0 << 0.5;
        QTest::newRow("22.5") << 22.5 << 0.75;
        QTest::newRow("33") << 33.0 << 0.75;
        QTest::newRow("33.5") << 33.5 << 1.0;
        QTest::newRow("80") << 80.0 << 1.0;
        QTest::newRow("85") << 85.0 << 1.5;
        QTest::newRow("150") << 150.0 << 1.5;
        QTest::newRow("155") << 155.0 << 2.0;
        QTest::newRow("200") << 200.0 << 2.0;
        QTest::newRow("205") << 205.0 << 3.0;
        QTest::newRow("300") << 300.0 << 3.0;
        QTest::newRow("300.5 is outside") << 300.5 << -1.0;
    }

    void minimalniStoupani()
    {
        QFETCH(double, prumer);
        QFETCH(double, stoupani);
        QCOMPARE(ZavitM.MinimalniStoupani(prumer), stoupani);
    }

    // `ridx` is the index of the size in PrumeryM, 21 being M12. Pitches go through S so that the
    // rows can be read in mm.
    void pitchQuestions_data()
    {
        QTest::addColumn<int>("ridx");
        QTest::addColumn<int>("sidx");
        QTest::addColumn<bool>("standardni");
        QTest::newRow("M12 x 1.25") << 21 << S(1.25) << true;
        QTest::newRow("M12 x 2") << 21 << S(2) << false;
        QTest::newRow("M18 x 2.5, its coarse pitch") << 26 << S(2.5) << true;
        QTest::newRow("M5.5 x 0.5 only") << 14 << S(0.5) << true;
        QTest::newRow("M80 x 6") << 59 << S(6) << true;
        QTest::newRow("M78 x 4") << 58 << S(4) << false;
        QTest::newRow("M300 x 8") << 104 << S(8) << true;
        // One past the last of the 25 pitches; this and the size index 255 must be answered with
        // false and not read beyond a table.
        QTest::newRow("pitch index 25") << 21 << 25 << false;
        QTest::newRow("no size") << 255 << S(1.5) << false;
    }

    void pitchQuestions()
    {
        QFETCH(int, ridx);
        QFETCH(int, sidx);
        QFETCH(bool, standardni);
        QCOMPARE(ZavitM.JeStandardniStoupani(quint8(ridx), quint8(sidx)), standardni);
    }

    // Index 104 is the last size, 300 mm, so 105 tests the first index outside the table.
    void coarsePitch()
    {
        QCOMPARE(ZavitM.ZakladniStoupani(0), 0.25);
        QCOMPARE(ZavitM.ZakladniStoupani(19), 1.5);
        QCOMPARE(ZavitM.ZakladniStoupani(21), 1.75);
        QCOMPARE(ZavitM.ZakladniStoupani(104), 8.0);
        QCOMPARE(ZavitM.ZakladniStoupani(105), -1.0);
        // Every size's coarse pitch is one of the pitches and standard for it.
        for (int r = 0; r < int(PrumeryM.size()); ++r) {
            // Ties three tables together: the coarse pitch has to be an exact entry of StoupaniM,
            // and the list of standard pitches for the size has to contain it.
            const int s = S(ZavitM.ZakladniStoupani(quint8(r)));
            QVERIFY2(s >= 0, qPrintable(QString::number(PrumeryM[r])));
            QVERIFY2(
                ZavitM.JeStandardniStoupani(quint8(r), quint8(s)), qPrintable(QString::number(PrumeryM[r])));
        }
    }

    // Sizes are addressed by index, so inserting one would silently shift the meaning of every
    // later index. The fixed points catch that.
    void publicTables()
    {
        QCOMPARE(PrumeryM[0], 1.0);
        QCOMPARE(PrumeryM[19], 10.0);
        QCOMPARE(PrumeryM[61], 85.0);
        QCOMPARE(PrumeryM[62], 90.0);
        QCOMPARE(PrumeryM[104], 300.0);
        // A strict rise also rules out duplicates, so each size and each pitch has exactly one
        // index.
        for (int i = 1; i < int(PrumeryM.size()); ++i)
            QVERIFY(PrumeryM[i] > PrumeryM[i - 1]);
        for (int i = 1; i < int(StoupaniM.size()); ++i)
            QVERIFY(StoupaniM[i] > StoupaniM[i - 1]);
    }

    // The old entry must be gone, and the order must be that of StoupaniM, so that a position in
    // the list is also the pitch index. Whole pitches carry no decimals ("1"), and the comma comes
    // from the Czech locale.
    void seznamStoupani()
    {
        QStringList seznam { QStringLiteral("stare") };
        ZavitM.SeznamStoupani(seznam);
        QCOMPARE(seznam.size(), 25);
        QCOMPARE(seznam.first(), QStringLiteral("0,2"));
        QCOMPARE(seznam[1], QStringLiteral("0,25"));
        QCOMPARE(seznam[11], QStringLiteral("1"));
        QCOMPARE(seznam.last(), QStringLiteral("8"));
        for (int i = 0; i < 25; ++i)
            QCOMPARE(seznam[i], platform::formatGeneral(StoupaniM[i]));
    }

    // G applies to nuts and is positive; e, f and g apply to bolts and are negative, all in
    // micrometres.
    void fundamentalDeviationTable()
    {
        const auto &u = Tabulky::ZakladniUchylkyM;
        QCOMPARE(
            (QList<int> { u[S(1)].G, u[S(1)].e, u[S(1)].f, u[S(1)].g }), (QList<int> { 26, -60, -40, -26 }));
        QCOMPARE((QList<int> { u[S(8)].G, u[S(8)].e, u[S(8)].f, u[S(8)].g }),
            (QList<int> { 100, -140, -118, -100 }));
        QList<int> G, e, f, g;
        for (int s = 0; s < 25; ++s) {
            // Ties the gaps to the pitch: e starts at 0.5 and f at 0.35, while G and g exist for
            // every pitch.
            QCOMPARE(u[s].e == -1, StoupaniM[s] < 0.5);
            QCOMPARE(u[s].f == -1, StoupaniM[s] < 0.35);
            QVERIFY(u[s].G > 0 && u[s].g < 0 && u[s].g == -u[s].G);
            G << u[s].G;
            // Neklesa expects values that grow, so the sign is turned (-60 becomes 60). An
            // undefined -1 is passed on as it is; turned to 1 it would count as a value.
            e << (u[s].e == -1 ? -1 : -u[s].e);
            f << (u[s].f == -1 ? -1 : -u[s].f);
            g << -u[s].g;
        }
        QVERIFY(Neklesa(G) && Neklesa(e) && Neklesa(f) && Neklesa(g));
    }

    // In TdM column 1 is grade 6 and column 2 grade 8; in TD1M column 2 is grade 6 and column 4
    // grade 8. The coarser the grade, the larger the pitch at which it begins.
    void diameterToleranceTables()
    {
        QCOMPARE((QList<int>(Tabulky::TdM[S(1.5)].begin(), Tabulky::TdM[S(1.5)].end())),
            (QList<int> { 150, 236, 375 }));
        QCOMPARE((QList<int>(Tabulky::TD1M[S(1.5)].begin(), Tabulky::TD1M[S(1.5)].end())),
            (QList<int> { 190, 236, 300, 375, 475 }));
        for (int s = 0; s < 25; ++s) {
            const double P = StoupaniM[s];
            // The first two bolt columns have no gaps at any pitch.
            QCOMPARE(Tabulky::TdM[s][0] == -1 || Tabulky::TdM[s][1] == -1, false);
            QCOMPARE(Tabulky::TdM[s][2] == -1, P < 0.8);
            QCOMPARE(Tabulky::TD1M[s][0] == -1, false);
            QCOMPARE(Tabulky::TD1M[s][1] == -1, P < 0.25);
            QCOMPARE(Tabulky::TD1M[s][2] == -1, P < 0.3);
            QCOMPARE(Tabulky::TD1M[s][3] == -1, P < 0.5);
            QCOMPARE(Tabulky::TD1M[s][4] == -1, P < 0.8);
            QVERIFY(Neklesa(Tabulky::TdM[s]) && Neklesa(Tabulky::TD1M[s]));
        }
        // Read down a column: for one grade the tolerance must not fall as the pitch grows.
        for (int stupen = 0; stupen < 3; ++stupen) {
            QList<int> sloupec;
            for (int s = 0; s < 25; ++s)
                sloupec << Tabulky::TdM[s][stupen];
            QVERIFY(Neklesa(sloupec));
        }
        for (int stupen = 0; stupen < 5; ++stupen) {
            QList<int> sloupec;
            for (int s = 0; s < 25; ++s)
                sloupec << Tabulky::TD1M[s][stupen];
            QVERIFY(Neklesa(sloupec));
        }
    }

    // Recomputes the radius in whole micrometres, rounding halves up. P 1.5 gives (1500 · 125 +
    // 500) / 1000 = 188, P 0.45 gives 56750 / 1000 = 56.
    void rootRadiusIsAnEighthOfThePitch()
    {
        for (int s = 0; s < 25; ++s) {
            // llround removes the binary residue of the product, so the rest is exact integer
            // arithmetic.
            const qint64 tisiciny = std::llround(StoupaniM[s] * 1000);
            QCOMPARE(qint64(Tabulky::PolomerDnaM[s]), (tisiciny * 125 + 500) / 1000);
        }
    }

    // Walks ranges and pitches in the order of RadkyM. The tolerance and engagement tables use the
    // same row numbers, so a row out of place would hand out another row's values.
    void pitchDiameterRowsFollowTheRanges()
    {
        int radek = 0;
        for (const Rozsah &r : rozsahy)
            for (const double p : r.stoupani) {
                // Checked first, since the next line reads the row and moves on.
                QVERIFY(radek < int(Tabulky::RadkyM.size()));
                const auto &t = Tabulky::RadkyM[radek++];
                QCOMPARE(t.Nad, r.nad);
                QCOMPARE(t.Do, r.do_);
                QCOMPARE(StoupaniM[t.Sidx], p);
            }
        // Rules out surplus rows at the end; the ranges above add up to 47.
        QCOMPARE(radek, int(Tabulky::RadkyM.size()));
    }

    // TD2 lists grades 4 to 8 and Td2 grades 3 to 9, with -1 for a grade the row lacks. S and L
    // are the two engagement limits in mm: M10x1.5 has 5 and 15, the numbers in the text for group
    // N.
    void pitchDiameterKnownRows_data()
    {
        QTest::addColumn<double>("prumer");
        QTest::addColumn<double>("stoupani");
        QTest::addColumn<QList<int>>("TD2");
        QTest::addColumn<QList<int>>("Td2");
        QTest::addColumn<double>("S");
        QTest::addColumn<double>("L");
        QTest::newRow("5.6 to 11.2, P 1") << 8.0 << 1.0 << QList<int> { 95, 118, 150, 190, 236 }
                                          << QList<int> { 56, 71, 90, 112, 140, 180, 224 } << 3.0 << 9.0;
        QTest::newRow("0.99 to 1.4, P 0.2") << 1.2 << 0.2 << QList<int> { 40, -1, -1, -1, -1 }
                                            << QList<int> { 24, 30, 38, 48, -1, -1, -1 } << 0.5 << 1.4;
        QTest::newRow("180 to 355, P 8") << 300.0 << 8.0 << QList<int> { 300, 375, 475, 600, 750 }
                                         << QList<int> { 180, 224, 280, 355, 450, 560, 710 } << 50.0 << 150.0;
        QTest::newRow("M10x1.5") << 10.0 << 1.5 << QList<int> { 112, 140, 180, 224, 280 }
                                 << QList<int> { 67, 85, 106, 132, 170, 212, 265 } << 5.0 << 15.0;
    }

    void pitchDiameterKnownRows()
    {
        QFETCH(double, prumer);
        QFETCH(double, stoupani);
        QFETCH(QList<int>, TD2);
        QFETCH(QList<int>, Td2);
        QFETCH(double, S);
        QFETCH(double, L);
        // The fetched double named S hides the function here, hence the global qualifier.
        const int sidx = ::S(stoupani);
        TZavitM z;
        QList<int> matice, sroub;
        // Reads the nut's row one grade at a time through the model, so the row lookup is covered
        // along with the table. The other indexes can stay fixed because ToleranceStredni does not
        // depend on them.
        for (int t = 0; t < 5; ++t) {
            z.VypocetRozmeru(tztVnitrni, prumer, stoupani, quint8(sidx), quint8(t), 1, 0, 1, 1);
            matice << z.ToleranceStredni;
        }
        for (int t = 0; t < 7; ++t) {
            z.VypocetRozmeru(tztVnejsi, prumer, stoupani, quint8(sidx), quint8(t), 3, 0, 3, 1);
            sroub << z.ToleranceStredni;
        }
        QCOMPARE(matice, TD2);
        QCOMPARE(sroub, Td2);
        // The row number found in RadkyM is valid for DelkaZasroubovaniM too.
        const int radek = Tabulky::NajdiRadek(Tabulky::RadkyM, prumer, quint8(sidx));
        QCOMPARE(Tabulky::DelkaZasroubovaniM[radek][0], S);
        QCOMPARE(Tabulky::DelkaZasroubovaniM[radek][1], L);
    }

    // Looks for typing errors in the tables through rules that every row has to meet: one
    // out-of-order number breaks a rise along the row, down the column, or between nut and bolt.
    void pitchDiameterTablesStructure()
    {
        for (int r = 0; r < int(Tabulky::RadkyM.size()); ++r) {
            const auto &TD2 = Tabulky::TD2M[r];
            const auto &Td2 = Tabulky::Td2M[r];
            // Grades rise along a row; a missing grade is never followed by a present one.
            QVERIFY2(Neklesa(TD2) && Neklesa(Td2), qPrintable(QString::number(r)));
            // Reads as "if the previous grade is missing, this one is too", so the gaps lie only
            // at the end of a row.
            for (int i = 1; i < 5; ++i)
                QVERIFY(TD2[i - 1] != -1 || TD2[i] == -1);
            for (int i = 1; i < 7; ++i)
                QVERIFY(Td2[i - 1] != -1 || Td2[i] == -1);
            // Each row has at least grade 4 for the nut and grades 3 and 6 for the bolt.
            QVERIFY(TD2[0] != -1 && Td2[0] != -1 && Td2[3] != -1);
            // The nut's TD2 exceeds the bolt's Td2 of the same grade (4 to 8).
            for (int stupen = 0; stupen < 5; ++stupen)
                if (TD2[stupen] != -1 && Td2[stupen + 1] != -1)
                    QVERIFY(TD2[stupen] > Td2[stupen + 1]);
            const auto &delka = Tabulky::DelkaZasroubovaniM[r];
            QVERIFY(delka[0] > 0 && delka[1] > delka[0]);
        }
        // Within a range no value falls as the pitch grows.
        for (int r = 1; r < int(Tabulky::RadkyM.size()); ++r) {
            // The first row of a range is skipped, since a new range starts again with a small
            // pitch and its values may drop.
            if (Tabulky::RadkyM[r].Nad != Tabulky::RadkyM[r - 1].Nad)
                continue;
            // Only a gap in the current row needs the guard; a -1 in the row before is below any
            // tolerance and passes by itself.
            for (int stupen = 0; stupen < 5; ++stupen)
                if (Tabulky::TD2M[r][stupen] != -1)
                    QVERIFY(Tabulky::TD2M[r][stupen] >= Tabulky::TD2M[r - 1][stupen]);
            for (int stupen = 0; stupen < 7; ++stupen)
                if (Tabulky::Td2M[r][stupen] != -1)
                    QVERIFY(Tabulky::Td2M[r][stupen] >= Tabulky::Td2M[r - 1][stupen]);
            // Needs no guard, as the loop above has shown both lengths to be positive in every
            // row.
            QVERIFY(Tabulky::DelkaZasroubovaniM[r][0] >= Tabulky::DelkaZasroubovaniM[r - 1][0]);
            QVERIFY(Tabulky::DelkaZasroubovaniM[r][1] >= Tabulky::DelkaZasroubovaniM[r - 1][1]);
        }
    }
};

PELVANT_TEST(tst_ZavitM)
#include "tst_ZavitM.moc"
