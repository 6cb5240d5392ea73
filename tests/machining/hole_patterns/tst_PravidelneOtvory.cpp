/*
 * Checks the hole-pattern calculation on the model alone, without a window. A test fills the
 * model's inputs, calls VypocetSouradnice for a circle or a line, and compares both the list of
 * holes and the fields the model writes back. Coordinates are mostly compared as the texts
 * RadekSeznamu makes, so they depend on the global number format and decimal places, which the
 * fixture sets and finally restores; where rounding would hide a difference, the raw doubles are
 * compared.
 */
#include "frame/convar.h"
#include "machining/hole_patterns/PravidelneOtvory.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using PravidelneOtvory::TOtvor;
using PravidelneOtvory::TPravidelneOtvory;

namespace {

// The rows of the list for the holes, X and Y as the axes.
QList<QStringList> Radky(const QList<TOtvor> &Otvory)
{
    QList<QStringList> radky;
    for (const TOtvor &o : Otvory)
        radky.append(TPravidelneOtvory::RadekSeznamu(o, QStringLiteral("X"), QStringLiteral("Y")));
    return radky;
}

// Sets the circle's inputs only; pitch, radius and the angle between holes are left for the
// calculation to fill.
TPravidelneOtvory Kruznice(int n, double D, double Alfa)
{
    TPravidelneOtvory m;
    m.PocetOtvoru = n;
    m.PrumerKruznice = D;
    m.PrvniUhel = Alfa;
    return m;
}

// Texts of the coordinates only, "x; y" per hole.
QStringList Souradnice(const QList<TOtvor> &Otvory)
{
    QStringList s;
    // A row is ordinal, axis, coordinate, axis, coordinate, so the numbers are at 2 and 4.
    for (const QStringList &r : Radky(Otvory))
        s.append(r[2] + QStringLiteral("; ") + r[4]);
    return s;
}

} // namespace

class tst_PravidelneOtvory : public QObject
{
    Q_OBJECT

    QLocale m_formatCisel;
    // Holds the global setting found at the start, for cleanupTestCase to put back.
    quint8 m_desetinnychMist = 3;

private Q_SLOTS:
    void initTestCase()
    {
        // Both globals are saved before the first is overwritten; Czech then gives the decimal
        // comma of the expected texts.
        m_formatCisel = convar::FormatCisel;
        m_desetinnychMist = convar::DesetinnychMist;
        convar::FormatCisel = QLocale(QLocale::Czech, QLocale::Czechia);
    }
    void cleanupTestCase()
    {
        convar::FormatCisel = m_formatCisel;
        convar::DesetinnychMist = m_desetinnychMist;
    }
    void init()
    {
        pripravek::ZacitModel();
        // Set again for each test, because radekSeznamu changes it to 1.
        convar::DesetinnychMist = 3;
    }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // 8 holes on D 100 from 22.5°: the list, the chord, the radius and the angle between.
    void osmOtvoru()
    {
        TPravidelneOtvory m = Kruznice(8, 100, 22.5);
        QList<TOtvor> otvory;
        QVERIFY(m.VypocetSouradnice(PravidelneOtvory::dotKruznice, otvory));
        // Hole 1 is at 50 · cos 22.5° = 46,194 and 50 · sin 22.5° = 19,134; the others follow
        // every 45°, from the first axis towards the second.
        QCOMPARE(Souradnice(otvory),
            QStringList({ "46,194; 19,134", "19,134; 46,194", "-19,134; 46,194", "-46,194; 19,134",
                "-46,194; -19,134", "-19,134; -46,194", "19,134; -46,194", "46,194; -19,134" }));
        QCOMPARE(Radky(otvory).at(0), QStringList({ "1.", "X", "46,194", "Y", "19,134" }));
        QCOMPARE(Radky(otvory).at(7).at(0), QStringLiteral("8."));
        // The pitch is the straight chord, not the arc: 100 · sin(180° / 8) = 38.268. The arc
        // would be about 39.27.
        PRESNE(m.Roztec, 38.268343236508976);
        PRESNE(m.PolomerKruznice, 50.0);
        PRESNE(m.MeziUhel, 45.0);
    }

    // Small counts and the first hole on the axis.
    void kruznice_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("alfa");
        QTest::addColumn<QStringList>("souradnice");
        QTest::addColumn<double>("roztec");
        QTest::addColumn<double>("meziUhel");
        // Chord D · sin(180° / n) and step 360° / n: two holes give 100 · sin 90° = 100 and 180°.
        QTest::newRow("two holes: the chord is D")
            << 2 << 0.0 << QStringList { "50,000; 0,000", "-50,000; 0,000" } << 100.0 << 180.0;
        QTest::newRow("one hole at alpha: the chord D sin 180 is 0")
            << 1 << 90.0 << QStringList { "0,000; 50,000" } << 0.0 << 360.0;
        // Coordinates that come to zero are expected as 0,000 with no minus sign, whatever tiny
        // remainder the sine or cosine leaves.
        QTest::newRow("first hole on the first axis")
            << 4 << 0.0
            << QStringList { "50,000; 0,000", "0,000; 50,000", "-50,000; 0,000", "0,000; -50,000" }
            << 70.71067811865476 << 90.0; // D √2/2
    }
    void kruznice()
    {
        QFETCH(int, n);
        QFETCH(double, alfa);
        QFETCH(QStringList, souradnice);
        QFETCH(double, roztec);
        QFETCH(double, meziUhel);
        TPravidelneOtvory m = Kruznice(n, 100, alfa);
        QList<TOtvor> otvory;
        QVERIFY(m.VypocetSouradnice(PravidelneOtvory::dotKruznice, otvory));
        QCOMPARE(Souradnice(otvory), souradnice);
        PRESNE(m.Roztec, roztec);
        PRESNE(m.MeziUhel, meziUhel);
    }

    // The running angle grows by β hole after hole: holes 4 and 7 of 7 from 0.1° differ in the
    // last digits from α + (i − 1) · β.
    void uhelSecitanim()
    {
        TPravidelneOtvory m = Kruznice(7, 100, 0.1);
        QList<TOtvor> otvory;
        QVERIFY(m.VypocetSouradnice(PravidelneOtvory::dotKruznice, otvory));
        QCOMPARE(otvory.size(), 7);
        // Index 3 is hole 4, at about 0.1 + 3 · 51.43 = 154.39°. The raw doubles are compared
        // because three decimal places would not show how the angle was summed.
        PRESNE(otvory[3].Souradnice1, -45.08623826230461);
        PRESNE(otvory[6].Souradnice1, 31.2426702446703);
        PRESNE(otvory[6].Souradnice2, -39.03710486169272);
    }

    // A circle of fewer than one hole computes nothing: no field, no list, no α.
    void zadnyOtvor_data()
    {
        QTest::addColumn<int>("n");
        QTest::newRow("0 holes") << 0;
        QTest::newRow("-1 holes") << -1;
    }
    void zadnyOtvor()
    {
        QFETCH(int, n);
        TPravidelneOtvory m = Kruznice(n, 100, 22.5);
        // A value that the calculation would not produce here, so any write to these fields shows
        // up below.
        m.Roztec = m.PolomerKruznice = m.MeziUhel = 7;
        // One old entry in the list tells "left alone" (size 1) from "cleared" (size 0).
        QList<TOtvor> otvory { { 1, 2, 3 } };
        QVERIFY(!m.VypocetSouradnice(PravidelneOtvory::dotKruznice, otvory));
        QCOMPARE(otvory.size(), 1);
        QVERIFY(!m.VypocetPrvniUhel());
        PRESNE(m.PrvniUhel, 22.5);
        PRESNE(m.Roztec, 7.0);
        PRESNE(m.PolomerKruznice, 7.0);
        PRESNE(m.MeziUhel, 7.0);
    }

    // α is half the angle between the holes.
    void prvniUhel_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("alfa");
        // 360° / 8 = 45° between holes, half of it 22.5°; a single hole has 360° between, so 180°.
        QTest::newRow("8 holes") << 8 << 22.5;
        QTest::newRow("6 holes") << 6 << 30.0;
        QTest::newRow("1 hole") << 1 << 180.0;
    }
    void prvniUhel()
    {
        QFETCH(int, n);
        QFETCH(double, alfa);
        // A diameter of 0 is no obstacle: the first angle needs just the count.
        TPravidelneOtvory m = Kruznice(n, 0, 0);
        QVERIFY(m.VypocetPrvniUhel());
        PRESNE(m.PrvniUhel, alfa);
    }

    // Holes along a line from its origin; the line writes no field.
    void primka_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("theta");
        QTest::addColumn<double>("px");
        QTest::addColumn<double>("py");
        QTest::addColumn<QStringList>("souradnice");
        // Hole i lies at distance + (i − 1) · pitch from the origin: 10, 30, 50, 70.
        QTest::newRow("4 holes along the first axis")
            << 4 << 0.0 << 0.0 << 0.0
            << QStringList { "10,000; 0,000", "30,000; 0,000", "50,000; 0,000", "70,000; 0,000" };
        // At 90° the distance runs along the second axis: −5 + 10 = 5 and −5 + 30 = 25, while the
        // first coordinate stays 5.
        QTest::newRow("upwards from an offset origin")
            << 2 << 90.0 << 5.0 << -5.0 << QStringList { "5,000; 5,000", "5,000; 25,000" };
        // Unlike the circle, a line of no holes succeeds and gives an empty list.
        QTest::newRow("no holes") << 0 << 0.0 << 0.0 << 0.0 << QStringList {};
    }
    void primka()
    {
        QFETCH(int, n);
        QFETCH(double, theta);
        QFETCH(double, px);
        QFETCH(double, py);
        QFETCH(QStringList, souradnice);
        TPravidelneOtvory m;
        m.PocetOtvoru = n;
        m.Vzdalenost = 10;
        m.UhelPrimky = theta;
        m.Roztec = 20;
        m.PocatekV = px;
        m.PocatekS = py;
        m.PolomerKruznice = m.MeziUhel = 7;
        // The old entry must be gone afterwards, since the result replaces the list and is not
        // appended to it.
        QList<TOtvor> otvory { { 1, 2, 3 } };
        QVERIFY(m.VypocetSouradnice(PravidelneOtvory::dotPrimka, otvory));
        QCOMPARE(Souradnice(otvory), souradnice);
        PRESNE(m.Roztec, 20.0);
        PRESNE(m.PolomerKruznice, 7.0);
        PRESNE(m.MeziUhel, 7.0);
    }

    // Coordinates that overflow: the error box, nothing written.
    void preteceni()
    {
        TPravidelneOtvory m;
        m.PocetOtvoru = 3;
        // The first hole, at 1e308, still fits; the second, at 2e308, exceeds the largest double
        // of about 1.8e308. The list must keep its old entry, so the holes are stored all together
        // or not at all.
        m.Vzdalenost = 1e308;
        m.Roztec = 1e308;
        QList<TOtvor> otvory { { 1, 2, 3 } };
        testsupport::modals().expectBox();
        QVERIFY(!m.VypocetSouradnice(PravidelneOtvory::dotPrimka, otvory));
        QCOMPARE(otvory.size(), 1);
        QCOMPARE(testsupport::modals().takeBoxes().size(), 1);
    }

    // The row texts follow the decimal places at the time they are made; axis names as given.
    void radekSeznamu()
    {
        convar::DesetinnychMist = 1;
        // 46.194 is rounded to 46,2 and −1234.56 to −1234,6, without a thousands separator. An
        // empty axis name keeps its place, so the coordinates stay in the same columns.
        QCOMPARE(TPravidelneOtvory::RadekSeznamu({ 12, 46.194, -1234.56 }, QStringLiteral("U"), QString()),
            QStringList({ "12.", "U", "46,2", "", "-1234,6" }));
    }
};

// As the Q_OBJECT class is defined in this source file, its moc output is included below it.
PELVANT_TEST(tst_PravidelneOtvory)
#include "tst_PravidelneOtvory.moc"
