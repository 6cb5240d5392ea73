/*
 * Checks the cutting power model without opening a page: the formulas for turning, milling and
 * drilling, the limit on efficiency, unsupported variants, failed calculations and the saved
 * flags. A table row names the discipline, the method, its variant and the result field, so one
 * test body can run many formulas through member pointers. Inputs come from three example cuts,
 * which S extends by one value; pripravek::Model turns them into a model, with a filler in the
 * listed fields that the cut leaves out. The speed and resistance lists are shared between models,
 * so ulozeno takes back each change it makes.
 */
#include "frame/ChranenyVypocet.h"
#include "machining/SeznamOdporu.h"
#include "machining/SeznamRychlosti.h"
#include "machining/cutting_power/Vykon.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using Vykon::TVykon;

namespace {

using M = TVykon;
using Metoda = pripravek::TMetoda<M>;
using Pole = pripravek::TPole<M>;
using THodnoty = pripravek::THodnoty<M>;

// The fields that receive the filler. The angle index is not among them, so vzorce sets it
// separately.
const QList<Pole> VsechnaPole = { &M::HloubkaRezu, &M::PrumerVrtaku, &M::ReznaRychlost, &M::SirkaRezu,
    &M::PocetZubu, &M::MernyOdpor, &M::PosuvNaOtacku, &M::PosuvZaMinutu, &M::Ucinnost, &M::Vykon };

// The cuts of the examples: turning vc 100, ap 2, f 0.2, kc 2000, η 0.8; milling ap 2, ae 20,
// vf 200, kc 2000, η 0.8; drilling D 10, vc 30, f 0.2, kc 2000, η 0.8, z 2 (1.25 kW).
const THodnoty Soustruzeni = { { &M::ReznaRychlost, 100 }, { &M::HloubkaRezu, 2 }, { &M::PosuvNaOtacku, 0.2 },
    { &M::MernyOdpor, 2000 }, { &M::Ucinnost, 0.8 } };
// 2 · 20 · 200 · 2000 = 16 000 000, and divided by 60 000 000 · 0.8 this gives the 1/3 kW expected
// when no angle applies.
const THodnoty Frezovani = { { &M::HloubkaRezu, 2 }, { &M::SirkaRezu, 20 }, { &M::PosuvZaMinutu, 200 },
    { &M::MernyOdpor, 2000 }, { &M::Ucinnost, 0.8 } };
// Unlike the other two cuts this one already carries its power, so the rows solving for an input
// can use it unchanged: 10 · 30 · 0.2 · 2000 · 2 / (240 000 · 0.8) = 1.25.
const THodnoty Vrtani = { { &M::PrumerVrtaku, 10 }, { &M::ReznaRychlost, 30 }, { &M::PosuvNaOtacku, 0.2 },
    { &M::MernyOdpor, 2000 }, { &M::Ucinnost, 0.8 }, { &M::PocetZubu, 2 }, { &M::Vykon, 1.25 } };

// A cut with one field changed or added.
THodnoty S(const THodnoty &Rez, Pole Pole, double Hodnota)
{
    // The value is appended, not replaced, so a field can stand in the list twice. The tests need
    // the later entry to win: S(Soustruzeni, &M::Ucinnost, 0) must give efficiency 0 although 0.8
    // comes first.
    THodnoty h = Rez;
    h.append({ Pole, Hodnota });
    return h;
}

// The turning and milling cuts with their powers.
const THodnoty SoustruzeniP = S(Soustruzeni, &M::Vykon, 1.6666666666666667);
// This power belongs to 45° only, 1/3 · 1.1, so rows using it must pass angle index 4; with index
// 0 the depth would come out as 2.2 instead of 2. The constants are built from the cuts above and
// must stay below them, because initialisation follows the order of definition.
const THodnoty FrezovaniP45 = S(Frezovani, &M::Vykon, 0.3666666666666667);

} // namespace

// Lets the member pointers and the input list travel as test data columns.
Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(THodnoty)

class tst_Vykon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { pripravek::ZacitModel(); }
    // Runs after each data row too, so an expected box that did not come is reported at the row
    // that expected it.
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each solved form from its inputs, evaluated in the written grouping (the last digits of
    // several results depend on it).
    void vzorce_data()
    {
        // QTest matches the type of each value with its column. That is why the rows write
        // quint16(1), Metoda(...) and Pole(...): a bare 1 would be an int and not fit.
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        // The number is counted within a method, not per discipline: for the power, turning is 1,
        // milling 2 and drilling 3, but drilling is 2 for the feed per revolution, and milling is
        // 1 for the width of cut.
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<int>("uhel");
        QTest::addColumn<Pole>("vysledek");
        QTest::addColumn<double>("ocekavano");
        // Turning and drilling never read the angle: it is set to 45° there.
        QTest::newRow("turning power") << odSoustruzeni << Metoda(&M::VypocetVykon) << quint16(1)
                                       << Soustruzeni << 4 << Pole(&M::Vykon) << 1.6666666666666667;
        // 1.6 · 60000 · 0.8 / (100 · 0.2 · 2000) = 76800 / 40000 = 1.92.
        QTest::newRow("turning depth at 1.6 kW")
            << odSoustruzeni << Metoda(&M::VypocetHloubkaRezu) << quint16(1) << S(Soustruzeni, &M::Vykon, 1.6)
            << 4 << Pole(&M::HloubkaRezu) << 1.92;
        QTest::newRow("turning cutting speed")
            << odSoustruzeni << Metoda(&M::VypocetReznaRychlost) << quint16(1) << SoustruzeniP << 4
            << Pole(&M::ReznaRychlost) << 100.0;
        QTest::newRow("turning resistance") << odSoustruzeni << Metoda(&M::VypocetMernyOdpor) << quint16(1)
                                            << SoustruzeniP << 4 << Pole(&M::MernyOdpor) << 2000.0;
        // One step of a double below 0.2. It is the rounding of this very order of operations, so
        // it must not be tidied to 0.2.
        QTest::newRow("turning feed") << odSoustruzeni << Metoda(&M::VypocetPosuvNaOtacku) << quint16(1)
                                      << SoustruzeniP << 4 << Pole(&M::PosuvNaOtacku) << 0.19999999999999998;
        // The cut takes 4/3 kW, and 4/3 / 2 = 2/3.
        QTest::newRow("turning efficiency at 2 kW")
            << odSoustruzeni << Metoda(&M::VypocetUcinnost) << quint16(1) << S(Soustruzeni, &M::Vykon, 2) << 4
            << Pole(&M::Ucinnost) << 0.6666666666666667;
        QTest::newRow("milling power, angle -") << odFrezovani << Metoda(&M::VypocetVykon) << quint16(2)
                                                << Frezovani << 0 << Pole(&M::Vykon) << 0.3333333333333333;
        // The angle raises the 1/3 kW by a factor: 1.01 at 90°, 1.015 at 75°, 1.04 at 60° and 1.1
        // at 45°.
        QTest::newRow("milling power, 90°") << odFrezovani << Metoda(&M::VypocetVykon) << quint16(2)
                                            << Frezovani << 1 << Pole(&M::Vykon) << 0.33666666666666667;
        QTest::newRow("milling power, 75°") << odFrezovani << Metoda(&M::VypocetVykon) << quint16(2)
                                            << Frezovani << 2 << Pole(&M::Vykon) << 0.33833333333333326;
        QTest::newRow("milling power, 60°") << odFrezovani << Metoda(&M::VypocetVykon) << quint16(2)
                                            << Frezovani << 3 << Pole(&M::Vykon) << 0.3466666666666667;
        QTest::newRow("milling power, 45°") << odFrezovani << Metoda(&M::VypocetVykon) << quint16(2)
                                            << Frezovani << 4 << Pole(&M::Vykon) << 0.3666666666666667;
        // An index past the last angle counts as no angle: the same 1/3 kW as at index 0.
        QTest::newRow("milling power, index 5 without an angle")
            << odFrezovani << Metoda(&M::VypocetVykon) << quint16(2) << Frezovani << 5 << Pole(&M::Vykon)
            << 0.3333333333333333;
        QTest::newRow("milling depth, 45°") << odFrezovani << Metoda(&M::VypocetHloubkaRezu) << quint16(2)
                                            << FrezovaniP45 << 4 << Pole(&M::HloubkaRezu) << 2.0;
        QTest::newRow("milling width, 45°") << odFrezovani << Metoda(&M::VypocetSirkaRezu) << quint16(1)
                                            << FrezovaniP45 << 4 << Pole(&M::SirkaRezu) << 20.0;
        // Rounding ends one step above 2000 here, and one step below 200 for the feed per minute
        // in the next row.
        QTest::newRow("milling resistance, 45°")
            << odFrezovani << Metoda(&M::VypocetMernyOdpor) << quint16(2) << FrezovaniP45 << 4
            << Pole(&M::MernyOdpor) << 2000.0000000000002;
        QTest::newRow("milling feed per minute, 45°")
            << odFrezovani << Metoda(&M::VypocetPosuvZaMinutu) << quint16(1) << FrezovaniP45 << 4
            << Pole(&M::PosuvZaMinutu) << 199.99999999999997;
        QTest::newRow("milling efficiency, 45°") << odFrezovani << Metoda(&M::VypocetUcinnost) << quint16(2)
                                                 << FrezovaniP45 << 4 << Pole(&M::Ucinnost) << 0.8;
        QTest::newRow("drilling power")
            << odVrtani << Metoda(&M::VypocetVykon) << quint16(3) << Vrtani << 4 << Pole(&M::Vykon) << 1.25;
        QTest::newRow("drilling teeth at 1.25 kW") << odVrtani << Metoda(&M::VypocetPocetZubu) << quint16(1)
                                                   << Vrtani << 4 << Pole(&M::PocetZubu) << 2.0;
        // 2 · 1.5 / 1.25 = 2.4; the model does not round the number of teeth to a whole one.
        QTest::newRow("drilling teeth at 1.5 kW, a real number")
            << odVrtani << Metoda(&M::VypocetPocetZubu) << quint16(1) << S(Vrtani, &M::Vykon, 1.5) << 4
            << Pole(&M::PocetZubu) << 2.4;
        QTest::newRow("drill diameter") << odVrtani << Metoda(&M::VypocetPrumerVrtaku) << quint16(1) << Vrtani
                                        << 4 << Pole(&M::PrumerVrtaku) << 10.0;
        QTest::newRow("drilling cutting speed") << odVrtani << Metoda(&M::VypocetReznaRychlost) << quint16(2)
                                                << Vrtani << 4 << Pole(&M::ReznaRychlost) << 30.0;
        QTest::newRow("drilling resistance") << odVrtani << Metoda(&M::VypocetMernyOdpor) << quint16(3)
                                             << Vrtani << 4 << Pole(&M::MernyOdpor) << 2000.0;
        QTest::newRow("drilling feed") << odVrtani << Metoda(&M::VypocetPosuvNaOtacku) << quint16(2) << Vrtani
                                       << 4 << Pole(&M::PosuvNaOtacku) << 0.2;
        QTest::newRow("drilling efficiency") << odVrtani << Metoda(&M::VypocetUcinnost) << quint16(3)
                                             << Vrtani << 4 << Pole(&M::Ucinnost) << 0.8;
    }
    void vzorce()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(int, uhel);
        QFETCH(Pole, vysledek);
        QFETCH(double, ocekavano);
        // Fields the formula must not read hold a value that would spoil the result.
        TVykon m = pripravek::Model(VsechnaPole, 777, vstupy);
        m.UhelNastIdx = quint8(uhel);
        // The inner parentheses are required, because a call binds more tightly than .* does.
        QVERIFY((m.*metoda)(disciplina, varianta));
        PRESNE(m.*vysledek, ocekavano);
    }

    // The efficiency states that it is at most 1. The turning cut takes 100 · 2 · 0,2 · 2000 / 60000
    // = 4/3 kW: at 1 kW inside a press its margin is 1 − 4/3 and it goes on from 1; called
    // directly the formula fails with the model's box and the field stays as it was.
    void ucinnostNadJedna()
    {
        TVykon m = pripravek::Model(VsechnaPole, 777, S(Soustruzeni, &M::Vykon, 1));
        {
            // While this object lives, the calls count as made inside a press, and it collects the
            // margins. The block ends its life, so the last call of the test runs without it.
            const modely::TMeze meze;
            QVERIFY(m.VypocetUcinnost(odSoustruzeni, 1));
            QCOMPARE(meze.Okraje().keys(), QList<QByteArray> { "rsVYKONPODREZEM" });
            // About −0.333; the negative sign shows by how much the limit is exceeded.
            QCOMPARE(meze.Okraj("rsVYKONPODREZEM"), 1 - 4.0 / 3);
            PRESNE(m.Ucinnost, 1.0);
        }
        // The first part left 1 in the field. With 0.5 an untouched field can be told from one
        // that was set to the limit again.
        m.Ucinnost = 0.5;
        pripravek::Chyba(m, Metoda(&M::VypocetUcinnost), odSoustruzeni, 1, Pole(&M::Ucinnost));
    }

    // A (discipline, variant) pair the model does not serve writes nothing and shows nothing.
    void neobslouzeneVarianty_data()
    {
        pripravek::SloupceNeobslouzenych<M>();
        QTest::newRow("turning width of cut")
            << odSoustruzeni << Metoda(&M::VypocetSirkaRezu) << quint16(1) << Pole(&M::SirkaRezu);
        // Milling does have a power formula, but as variant 2; a known discipline with the wrong
        // number must be refused as well.
        QTest::newRow("milling power, variant 1")
            << odFrezovani << Metoda(&M::VypocetVykon) << quint16(1) << Pole(&M::Vykon);
        QTest::newRow("milling depth, variant 1")
            << odFrezovani << Metoda(&M::VypocetHloubkaRezu) << quint16(1) << Pole(&M::HloubkaRezu);
        QTest::newRow("drilling resistance, variant 1")
            << odVrtani << Metoda(&M::VypocetMernyOdpor) << quint16(1) << Pole(&M::MernyOdpor);
        QTest::newRow("drilling efficiency, variant 1")
            << odVrtani << Metoda(&M::VypocetUcinnost) << quint16(1) << Pole(&M::Ucinnost);
        QTest::newRow("turning teeth")
            << odSoustruzeni << Metoda(&M::VypocetPocetZubu) << quint16(1) << Pole(&M::PocetZubu);
        QTest::newRow("milling drill diameter")
            << odFrezovani << Metoda(&M::VypocetPrumerVrtaku) << quint16(1) << Pole(&M::PrumerVrtaku);
        QTest::newRow("drilling feed per minute")
            << odVrtani << Metoda(&M::VypocetPosuvZaMinutu) << quint16(1) << Pole(&M::PosuvZaMinutu);
        // Variant 2 of the cutting speed is the drilling one, so the number alone must not select
        // a formula.
        QTest::newRow("turning cutting speed, variant 2")
            << odSoustruzeni << Metoda(&M::VypocetReznaRychlost) << quint16(2) << Pole(&M::ReznaRychlost);
    }
    // With 7 in every field a formula run by mistake would have nonzero inputs to work with, so
    // zeros cannot hide it.
    void neobslouzeneVarianty() { pripravek::Neobslouzena(pripravek::Model(VsechnaPole, 7)); }

    // A formula that divides by zero, has no value or overflows shows the model's box with the
    // failure's message and keeps the field.
    void chybaVypoctu_data()
    {
        QTest::addColumn<TDisciplina>("disciplina");
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        QTest::addColumn<QString>("zprava");
        QTest::newRow("turning power at efficiency 0")
            << odSoustruzeni << Metoda(&M::VypocetVykon) << quint16(1) << S(Soustruzeni, &M::Ucinnost, 0)
            << Pole(&M::Vykon) << QStringLiteral("Floating point division by zero");
        // Diameter 0 is reported as an invalid operation, the kind 0 / 0 raises, and not as a
        // power of 0 or a division by zero.
        QTest::newRow("drilling power at diameter 0")
            << odVrtani << Metoda(&M::VypocetVykon) << quint16(3) << S(Vrtani, &M::PrumerVrtaku, 0)
            << Pole(&M::Vykon) << QStringLiteral("Invalid floating point operation");
        // Frezovani has no power of its own, so the added 0 is the only one, and the formula
        // divides by it.
        QTest::newRow("milling efficiency at power 0")
            << odFrezovani << Metoda(&M::VypocetUcinnost) << quint16(2) << S(Frezovani, &M::Vykon, 0)
            << Pole(&M::Ucinnost) << QStringLiteral("Floating point division by zero");
        // The power itself would fit, 40 · 1e308 / 48000 ≈ 8.3e304. The overflow arises in the
        // product 40 · 1e308 before the division, so this row also depends on the order of
        // operations.
        QTest::newRow("turning power overflowing") << odSoustruzeni << Metoda(&M::VypocetVykon) << quint16(1)
                                                   << S(Soustruzeni, &M::MernyOdpor, 1e308) << Pole(&M::Vykon)
                                                   << QStringLiteral("Floating point overflow");
    }
    void chybaVypoctu()
    {
        QFETCH(TDisciplina, disciplina);
        QFETCH(Metoda, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        QFETCH(QString, zprava);
        // The result field starts at 12.5, a value unlike the results of these cuts, so that a
        // write before the failure would show.
        TVykon m = pripravek::Model({ pole }, 12.5, vstupy);
        const platform::MessageBoxRequest box = pripravek::Chyba(m, metoda, disciplina, varianta, pole);
        QCOMPARE(box.text, QStringLiteral("\rCHYBA: ") + zprava + QLatin1Char('.'));
    }

    // The speed-list flag covers the page's two lists, turning and drilling, and nothing else;
    // the resistance flag the one resistance list.
    void ulozeno()
    {
        TVykon m;
        // Both flags must start as saved, which holds only if no earlier test left a changed list
        // behind.
        QVERIFY(m.UlozenoR());
        QVERIFY(m.UlozenoO());
        SeznamOdporu().OznacitZmenu();
        QVERIFY(!m.UlozenoO());
        QVERIFY(m.UlozenoR());
        SeznamOdporu().setUlozeno(true);
        QVERIFY(m.UlozenoO());
        // A reference, since the mark has to reach the shared milling list itself. Its change must
        // leave the speed flag alone.
        TSeznamRychlosti &frezovani = SeznamRychlosti(odFrezovani);
        frezovani.OznacitZmenu();
        QVERIFY(m.UlozenoR());
        frezovani.setUlozeno(true);
        // The lists are changed one at a time and restored in between; changed together, one of
        // them could be ignored by the flag without the test noticing.
        for (TDisciplina d : { odSoustruzeni, odVrtani }) {
            SeznamRychlosti(d).OznacitZmenu();
            QVERIFY(!m.UlozenoR());
            QVERIFY(m.UlozenoO());
            SeznamRychlosti(d).setUlozeno(true);
            QVERIFY(m.UlozenoR());
        }
    }
};

PELVANT_TEST(tst_Vykon)
#include "tst_Vykon.moc"
