/*
 * Checks the machining-time model for turning, drilling and milling against worked examples. A
 * table row picks a discipline, a model method and a formula variant, fills a fresh model from
 * TVstupy, and names the field that must hold the expected result. The multi-pass turning loop has
 * tables of its own, because one call there rewrites time, depth of cut and number of passes
 * together. The remaining tests cover failing input, which must leave the fields as they were,
 * combinations the model does not serve, and the saved flag shared with the turning list.
 */
#include "machining/SeznamRychlosti.h"
#include "machining/machining_time/CasObr.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>

using CasObr::TCasObrabeni;

namespace {

using M = TCasObrabeni;
using Metoda = pripravek::TMetoda<M>;
using Pole = pripravek::TPole<M>;

// A model with the inputs of one example; the quantity to compute is then overwritten.
struct TVstupy
{
    // Designated initialisers must follow this declaration order, and neobslouzene() fills the
    // struct by position, so reordering the fields changes or breaks the rows below. An input that
    // a row leaves out stays 0.
    double D = 0, d = 0, Df = 0, L = 0, ap = 0, s = 0, vc = 0, n = 0, f = 0, vf = 0, i = 0, t = 0;

    // Returns a new model by value, so no row sees the results of another. Model fields without a
    // counterpart here, such as MistaHloubky, keep the model's own default until a test sets them.
    TCasObrabeni Model() const
    {
        TCasObrabeni m;
        m.PrumerVelky = D;
        m.PrumerMaly = d;
        m.PrumerFrezy = Df;
        m.Delka = L;
        m.HloubkaRezu = ap;
        m.BezpecnaVzdalenost = s;
        m.ReznaRychlost = vc;
        m.Otacky = n;
        m.PosuvNaOtacku = f;
        m.PosuvZaMinutu = vf;
        m.Zabery = i;
        m.CasObrabeni = t;
        return m;
    }
};

// At this speed the spindle turns at 50000 / diameter, so with L 100 and f 0.2 a pass at diameter
// x takes x / 100 minutes. That makes the times of the pass loop easy to check by hand.
constexpr double Pi50 = 157.07963267948966; // 50π m/min: n = 1000 / diameter
constexpr double CasValcove = 0.5782623792124927; // peripheral milling, Df 50, L 200, ap 3, s 2, vf 400

} // namespace

// QTest::addColumn and QFETCH carry these types through the meta-type system, so they have to be
// declared at global scope, before the class uses them.
Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(TVstupy)

class tst_CasObr : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init() before and cleanup() after every data row, not just once per table.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each formula evaluated in its written order of operations, so the last digits are those
    // of the examples.
    void vzorce_data()
    {
        // A variant number has meaning only together with the discipline and the method. For the
        // time, turning uses 1 to 4, drilling 2 and milling 5 and 6; for the length, drilling uses
        // 1 and milling 2 and 3.
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<TVstupy>("vstupy");
        QTest::addColumn<Pole>("vysledek");
        QTest::addColumn<double>("ocekavano");
        const TVstupy celniN { .D = 80, .d = 20, .n = 500, .f = 0.2, .i = 1 };
        const TVstupy celniVc { .D = 80, .d = 20, .vc = 150, .f = 0.2, .i = 1 };
        const TVstupy valcove { .Df = 50, .L = 200, .ap = 3, .s = 2, .vf = 400, .i = 1, .t = CasValcove };
        const TVstupy celniFr { .Df = 50, .L = 200, .s = 2, .vf = 400, .i = 1, .t = 0.635 };
        // The tool travels (80 − 20) / 2 = 30 mm at 500 · 0.2 = 100 mm/min, which takes 0.3 min.
        // The four rows after this one solve the same relation for D, d, the passes and the
        // spindle speed.
        QTest::newRow("facing, constant n: time (variant 3)")
            << odSoustruzeni << Metoda(&M::VypocetCasObrabeni) << quint16(3) << celniN
            << Pole(&M::CasObrabeni) << 0.3;
        QTest::newRow("facing, constant n: D from that time")
            << odSoustruzeni << Metoda(&M::VypocetPrumerVelky) << quint16(1)
            << TVstupy { .d = 20, .n = 500, .f = 0.2, .i = 1, .t = 0.3 } << Pole(&M::PrumerVelky) << 80.0;
        QTest::newRow("facing, constant n: d from that time")
            << odSoustruzeni << Metoda(&M::VypocetPrumerMaly) << quint16(1)
            << TVstupy { .D = 80, .n = 500, .f = 0.2, .i = 1, .t = 0.3 } << Pole(&M::PrumerMaly) << 20.0;
        QTest::newRow("facing, constant n: passes (variant 2)")
            << odSoustruzeni << Metoda(&M::VypocetPocetZaberu) << quint16(2)
            << TVstupy { .D = 80, .d = 20, .n = 500, .f = 0.2, .t = 0.3 } << Pole(&M::Zabery) << 1.0;
        QTest::newRow("facing, constant n: spindle speed (variant 2)")
            << odSoustruzeni << Metoda(&M::VypocetOtacky) << quint16(2)
            << TVstupy { .D = 80, .d = 20, .f = 0.2, .i = 1, .t = 0.3 } << Pole(&M::Otacky) << 500.0;
        // With constant cutting speed the spindle speeds up toward the centre, so the time follows
        // the faced area: π · (80² − 20²) / (4000 · 150 · 0.2) = π / 20.
        QTest::newRow("facing, constant vc: time (variant 4)")
            << odSoustruzeni << Metoda(&M::VypocetCasObrabeni) << quint16(4) << celniVc
            << Pole(&M::CasObrabeni) << 0.15707963267948966;
        QTest::newRow("facing, constant vc: cutting speed from that time")
            << odSoustruzeni << Metoda(&M::VypocetReznaRychlost) << quint16(1)
            << TVstupy { .D = 80, .d = 20, .f = 0.2, .i = 1, .t = 0.15707963267948966 }
            << Pole(&M::ReznaRychlost) << 150.0;
        QTest::newRow("facing, constant vc: feed (variant 3)")
            << odSoustruzeni << Metoda(&M::VypocetPosuvNaOtacku) << quint16(3)
            << TVstupy { .D = 80, .d = 20, .vc = 150, .i = 1, .t = 0.15707963267948966 }
            << Pole(&M::PosuvNaOtacku) << 0.2;
        // Two passes of 100 mm at 1000 · 0.2 = 200 mm/min take 1 min.
        QTest::newRow("longitudinal, constant n: time (variant 2)")
            << odSoustruzeni << Metoda(&M::VypocetCasObrabeni) << quint16(2)
            << TVstupy { .L = 100, .n = 1000, .f = 0.2, .i = 2 } << Pole(&M::CasObrabeni) << 1.0;
        // 1.3 min at 200 mm/min is 260 mm of travel, or 2.6 lengths of 100 mm. The inverse formula
        // returns the fraction as it is and does not round to whole passes.
        QTest::newRow("longitudinal: passes 2.6, not whole")
            << odSoustruzeni << Metoda(&M::VypocetPocetZaberu) << quint16(1)
            << TVstupy { .L = 100, .n = 1000, .f = 0.2, .t = 1.3 } << Pole(&M::Zabery) << 2.6;
        // 30 mm at 800 · 0.15 = 120 mm/min takes 0.25 min; the next two rows turn this around for
        // speed and depth.
        QTest::newRow("drilling: time (variant 2)")
            << odVrtani << Metoda(&M::VypocetCasObrabeni) << quint16(2)
            << TVstupy { .L = 30, .n = 800, .f = 0.15, .i = 1 } << Pole(&M::CasObrabeni) << 0.25;
        QTest::newRow("drilling: spindle speed")
            << odVrtani << Metoda(&M::VypocetOtacky) << quint16(1)
            << TVstupy { .L = 30, .f = 0.15, .i = 1, .t = 0.25 } << Pole(&M::Otacky) << 800.0;
        QTest::newRow("drilling: hole depth")
            << odVrtani << Metoda(&M::VypocetDelka) << quint16(1)
            << TVstupy { .n = 800, .f = 0.15, .i = 1, .t = 0.25 } << Pole(&M::Delka) << 30.0;
        QTest::newRow("peripheral milling: time (variant 5)")
            << odFrezovani << Metoda(&M::VypocetCasObrabeni) << quint16(5)
            << TVstupy { .Df = 50, .L = 200, .ap = 3, .s = 2, .vf = 400, .i = 1 } << Pole(&M::CasObrabeni)
            << CasValcove;
        // Solved back from h² = (s + ap) · (Df + s − ap): 245 / 5 + 3 − 2 = 50. The tail of the
        // expected value is rounding left by the double arithmetic; rearranging the formula may
        // change it.
        QTest::newRow("peripheral milling: cutter diameter, not simplified")
            << odFrezovani << Metoda(&M::VypocetPrumerFrezy) << quint16(1) << valcove << Pole(&M::PrumerFrezy)
            << 50.00000000000003;
        // The depth is 25 − √(27² − 245) = 25 − 22 = 3, again with the rounding error kept in the
        // expected value.
        QTest::newRow("peripheral milling: depth of cut, not simplified")
            << odFrezovani << Metoda(&M::VypocetHloubkaRezu) << quint16(1) << valcove << Pole(&M::HloubkaRezu)
            << 3.0000000000000036;
        // Here the root is added back the other way: √(245 + 22²) − 25 = 27 − 25 = 2.
        QTest::newRow("peripheral milling: safety distance")
            << odFrezovani << Metoda(&M::VypocetBezpecnaVzdalenost) << quint16(1) << valcove
            << Pole(&M::BezpecnaVzdalenost) << 2.0000000000000036;
        QTest::newRow("peripheral milling: length")
            << odFrezovani << Metoda(&M::VypocetDelka) << quint16(2) << valcove << Pole(&M::Delka) << 200.0;
        QTest::newRow("peripheral milling: feed per minute")
            << odFrezovani << Metoda(&M::VypocetPosuvZaMinutu) << quint16(1) << valcove
            << Pole(&M::PosuvZaMinutu) << 400.0;
        // The face cutter has to clear the work completely, so its whole diameter and the safety
        // distance at both ends add to the length: (200 + 50 + 2 · 2) / 400 = 0.635. The rows that
        // follow invert this sum.
        QTest::newRow("face milling: time (variant 6)")
            << odFrezovani << Metoda(&M::VypocetCasObrabeni) << quint16(6)
            << TVstupy { .Df = 50, .L = 200, .s = 2, .vf = 400, .i = 1 } << Pole(&M::CasObrabeni) << 0.635;
        QTest::newRow("face milling: length from that time")
            << odFrezovani << Metoda(&M::VypocetDelka) << quint16(3) << celniFr << Pole(&M::Delka) << 200.0;
        QTest::newRow("face milling: cutter diameter")
            << odFrezovani << Metoda(&M::VypocetPrumerFrezy) << quint16(2) << celniFr << Pole(&M::PrumerFrezy)
            << 50.0;
        QTest::newRow("face milling: safety distance")
            << odFrezovani << Metoda(&M::VypocetBezpecnaVzdalenost) << quint16(2) << celniFr
            << Pole(&M::BezpecnaVzdalenost) << 2.0;
        QTest::newRow("face milling: passes") << odFrezovani << Metoda(&M::VypocetPocetZaberu) << quint16(5)
                                              << celniFr << Pole(&M::Zabery) << 1.0;
    }
    void vzorce()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(TVstupy, vstupy);
        QFETCH(Pole, vysledek);
        QFETCH(double, ocekavano);
        TCasObrabeni m = vstupy.Model();
        // Calls through the member pointer from the row. The method must report success, and its
        // result is then read from the field, not from the return value.
        QVERIFY((m.*metoda)(disciplina, varianta));
        PRESNE(m.*vysledek, ocekavano);
    }

    // Longitudinal turning at constant cutting speed: equal passes no deeper than ap, each timed
    // at the spindle speed of the diameter it leaves; the count comes from the double quotient.
    void smyckaZaberu_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("ap");
        QTest::addColumn<double>("zabery");
        QTest::addColumn<double>("hloubka");
        QTest::addColumn<double>("cas");
        // The stock is (50 − 40) / 2 = 5 mm, and 5 / 2 rounds up to 3 passes of 1.667 mm. They
        // leave 46.667, 43.333 and 40 mm, so the time is 130 / 100 = 1.3 min.
        QTest::newRow("quotient 2.5: three passes")
            << 50.0 << 2.0 << 3.0 << 1.6666666666666667 << 1.2999999999999994;
        // 5 / 2.5 is exactly 2, so no pass is added. The diameters left are 45 and 40, which gives
        // 0.85 min.
        QTest::newRow("quotient exactly 2: ap kept") << 50.0 << 2.5 << 2.0 << 2.5 << 0.8499999999999998;
        // The double difference 40.6 − 40 is slightly above 0.6, which pushes the quotient past 3.
        // Four passes leave 40.45, 40.3, 40.15 and 40 mm, together 1.609 min.
        QTest::newRow("quotient 3.000000000000007: four passes")
            << 40.6 << 0.1 << 4.0 << 0.07500000000000018 << 1.609;
    }
    void smyckaZaberu()
    {
        QFETCH(double, D);
        QFETCH(double, ap);
        QFETCH(double, zabery);
        QFETCH(double, hloubka);
        QFETCH(double, cas);
        // The number of passes is not given, since the method computes it. HloubkaRezu goes in as
        // the greatest allowed depth and comes back as the depth actually used.
        TCasObrabeni m = TVstupy { .D = D, .d = 40, .L = 100, .ap = ap, .vc = Pi50, .f = 0.2 }.Model();
        QVERIFY(m.VypocetCasObrabeni(odSoustruzeni, 1));
        PRESNE(m.Zabery, zabery);
        PRESNE(m.HloubkaRezu, hloubka);
        PRESNE(m.CasObrabeni, cas);
    }

    // With the depth as the page shows it (its decimal places): the fewest passes whose shown
    // depth is not above ap, so that the depth written gives back the same passes as the next
    // press's ap, however often pressed. The oracle of each count: D, d and ap worked by hand.
    void smyckaPodleZobrazeni_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("ap");
        QTest::addColumn<int>("mista");
        QTest::addColumn<double>("zabery");
        // 4 mm of stock at 1.5: 3 passes of 1.333 (4 / 1.333 is a hair above 3).
        QTest::newRow("60 to 52 at 1.5, 3 places") << 60.0 << 52.0 << 1.5 << 3 << 3.0;
        // At 15 places the shown depth is still not exactly 4 / 3, so the count must hold here
        // too.
        QTest::newRow("60 to 52 at 1.5, all 15 places") << 60.0 << 52.0 << 1.5 << 15 << 3.0;
        // 0.3 mm at 0.1 is 3 passes, though the double quotient is 3.000000000000007.
        QTest::newRow("40.6 to 40 at 0.1, 3 places") << 40.6 << 40.0 << 0.1 << 3 << 3.0;
        // A count of places of −1 means the depth is not rounded for display, and the double
        // quotient decides: 4 passes instead of 3.
        QTest::newRow("40.6 to 40 at 0.1, exact") << 40.6 << 40.0 << 0.1 << -1 << 4.0;
        // 5 mm at 2: 3 passes of 1.667, the shown depth rounded up.
        QTest::newRow("50 to 40 at 2, 3 places") << 50.0 << 40.0 << 2.0 << 3 << 3.0;
        QTest::newRow("one pass") << 50.0 << 46.0 << 2.0 << 3 << 1.0;
    }
    void smyckaPodleZobrazeni()
    {
        QFETCH(double, D);
        QFETCH(double, d);
        QFETCH(double, ap);
        QFETCH(int, mista);
        QFETCH(double, zabery);
        TCasObrabeni m = TVstupy { .D = D, .d = d, .L = 100, .ap = ap, .vc = Pi50, .f = 0.2 }.Model();
        m.MistaHloubky = mista;
        QVERIFY(m.VypocetCasObrabeni(odSoustruzeni, 1));
        PRESNE(m.Zabery, zabery);
        // The model keeps the unrounded depth; the number of places influences only the choice of
        // the count.
        PRESNE(m.HloubkaRezu, (D - d) / 2 / zabery);
        // The depth as shown, pressed again, and again.
        const double rad = mista < 0 ? 1 : std::pow(10.0, mista);
        // Each round feeds the rounded depth back as the new ap. For 60 to 52 at 3 places, 1.3333
        // becomes 1.333, and 4 / 1.333 = 3.0008 would give a fourth pass if it were simply rounded
        // up. The time must also stay the same, so it may not depend on the rounding of the depth
        // entered.
        for (int stisk = 0; stisk < 2; ++stisk) {
            const double cas = m.CasObrabeni;
            // A negative count must bypass the rounding, because there is no decimal place to
            // round to.
            m.HloubkaRezu = mista < 0 ? m.HloubkaRezu : std::nearbyint(m.HloubkaRezu * rad) / rad;
            QVERIFY(m.VypocetCasObrabeni(odSoustruzeni, 1));
            PRESNE(m.Zabery, zabery);
            PRESNE(m.CasObrabeni, cas);
        }
    }

    // D not above d, d of 0 (the last pass would need an endless speed), a depth that would need
    // more than 100 000 passes, an overflowing quotient: the error box before any pass is counted;
    // time, depth and passes keep their values.
    void smyckaChyba_data()
    {
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("ap");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("D equal to d") << 40.0 << 40.0 << 2.0 << QStringLiteral("rsVELKYMALYPRUMER");
        QTest::newRow("D below d") << 10.0 << 20.0 << 1.0 << QStringLiteral("rsVELKYMALYPRUMER");
        QTest::newRow("d of 0") << 40.0 << 0.0 << 2.0 << QStringLiteral("rsVELKYMALYPRUMER");
        QTest::newRow("5·10^8 passes") << 1e6 << 1e-3 << 1e-3 << QStringLiteral("rsMNOHOZABERU");
        // (200000.4 − 0.2) / 2 = 100000.1 passes at 1 mm, only a fraction over the limit that
        // smyckaNaHranici() reaches exactly.
        QTest::newRow("just above 100 000 passes")
            << 200000.4 << 0.2 << 1.0 << QStringLiteral("rsMNOHOZABERU");
        QTest::newRow("quotient overflows")
            << 1e300 << 1.0 << 1e-300 << QStringLiteral("Floating point overflow");
    }
    void smyckaChyba()
    {
        QFETCH(double, D);
        QFETCH(double, d);
        QFETCH(double, ap);
        QFETCH(QString, zprava);
        // Passes 7 and time 9 are marker values, so a field written before the failure would show
        // in the checks below.
        TCasObrabeni m
            = TVstupy { .D = D, .d = d, .L = 100, .ap = ap, .vc = 150, .f = 0.2, .i = 7, .t = 9 }.Model();
        // The box has to be announced before the call that raises it.
        testsupport::modals().expectBox();
        QVERIFY(!m.VypocetCasObrabeni(odSoustruzeni, 1));
        PRESNE(m.CasObrabeni, 9.0);
        PRESNE(m.HloubkaRezu, ap);
        PRESNE(m.Zabery, 7.0);
        const auto boxy = testsupport::modals().takeBoxes();
        QCOMPARE(boxy.size(), 1);
        // Without a language document a key reads empty: the input errors show an empty reason.
        const QString duvod = zprava.startsWith(QLatin1String("rs")) ? QString() : zprava;
        // The overflow row therefore expects the full text "CHYBA: Floating point overflow." after
        // the carriage return, while the rs rows expect only the prefix and the full stop.
        QCOMPARE(boxy[0].text, QStringLiteral("\rCHYBA: ") + duvod + QLatin1Char('.'));
    }

    // 100 000 passes are still counted.
    void smyckaNaHranici()
    {
        // (200010 − 10) / 2 = 100000 mm of stock at 1 mm each gives exactly the greatest count, so
        // the limit itself is still accepted.
        TCasObrabeni m = TVstupy { .D = 200010, .d = 10, .L = 1, .ap = 1, .vc = Pi50, .f = 1 }.Model();
        QVERIFY(m.VypocetCasObrabeni(odSoustruzeni, 1));
        PRESNE(m.Zabery, TCasObrabeni::MaxZaberu);
    }

    // A formula without a real solution ends in the error box and keeps the field.
    void bezReseni()
    {
        // The square of d would be 80² − 4000 · 150 · 0.2 / π, about −31800, so no real diameter
        // fits a time of 1 min.
        TCasObrabeni m = TVstupy { .D = 80, .vc = 150, .f = 0.2, .i = 1, .t = 1 }.Model();
        // A recognisable value other than 0, so that an overwritten field can be told from an
        // untouched one.
        m.PrumerMaly = 12.5;
        pripravek::Chyba(m, &M::VypocetPrumerMaly, odSoustruzeni, 2, &M::PrumerMaly);
    }

    // Pairs the model does not serve change nothing and show nothing.
    void neobslouzene_data()
    {
        pripravek::SloupceNeobslouzenych<M>();
        QTest::newRow("drilling time, variant 1")
            << odVrtani << Metoda(&M::VypocetCasObrabeni) << quint16(1) << Pole(&M::CasObrabeni);
        QTest::newRow("milling time, variant 1")
            << odFrezovani << Metoda(&M::VypocetCasObrabeni) << quint16(1) << Pole(&M::CasObrabeni);
        QTest::newRow("drilling cutting speed")
            << odVrtani << Metoda(&M::VypocetReznaRychlost) << quint16(1) << Pole(&M::ReznaRychlost);
        QTest::newRow("milling large diameter")
            << odFrezovani << Metoda(&M::VypocetPrumerVelky) << quint16(1) << Pole(&M::PrumerVelky);
        QTest::newRow("turning depth of cut")
            << odSoustruzeni << Metoda(&M::VypocetHloubkaRezu) << quint16(1) << Pole(&M::HloubkaRezu);
        QTest::newRow("turning passes, variant 4")
            << odSoustruzeni << Metoda(&M::VypocetPocetZaberu) << quint16(4) << Pole(&M::Zabery);
    }
    // By position this sets D to 3, d to 2 and the other ten inputs to 3, so no input is zero and
    // D is above d.
    void neobslouzene() { pripravek::Neobslouzena(TVstupy { 3, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3 }.Model()); }

    // The saved flag is the turning list's.
    void ulozeno()
    {
        // The list is reached by reference and outlives this test, so its flag is remembered here
        // and put back at the end.
        TSeznamRychlosti &seznam = SeznamRychlosti(odSoustruzeni);
        const bool puvodne = seznam.Ulozeno();
        seznam.setUlozeno(true);
        QVERIFY(CasObr::CasObrabeni.Ulozeno());
        seznam.setUlozeno(false);
        QVERIFY(!CasObr::CasObrabeni.Ulozeno());
        // The milling flag is set opposite to the turning flag, to show that the model's answer
        // does not come from the milling list.
        SeznamRychlosti(odFrezovani).setUlozeno(false);
        seznam.setUlozeno(true);
        QVERIFY(CasObr::CasObrabeni.Ulozeno());
        SeznamRychlosti(odFrezovani).setUlozeno(true);
        seznam.setUlozeno(puvodne);
    }
};

// The moc output has to be included below because the Q_OBJECT class is defined in this source
// file, not in a header.
PELVANT_TEST(tst_CasObr)
#include "tst_CasObr.moc"
