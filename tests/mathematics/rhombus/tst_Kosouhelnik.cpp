/*
 * Runs the rhombus and rhomboid model without the sheet, calling its methods through member
 * pointers so that one test body serves a whole table of formulas. The _data slots build rows of
 * shape, method, variant, inputs and field; the matching test fills a model by Model, calls the
 * method and looks at the field. Expected values come from the independent geometry of Obrazec or
 * from literals. Further tests cover refused variants, inputs that form no figure, and overflow,
 * where the fill value 7 shows whether a field was touched.
 */
#include "mathematics/rhombus/Kosouhelnik.h"
#include "platform/Exception.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/mathematics/PripravekObrazce.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>

using Kosouhelnik::TKosoTyp;
using M = Kosouhelnik::TKosouhelnik;
using TMetodaK = bool (M::*)(TKosoTyp, quint16);
using TPoleK = double M::*;
using THodnotyK = pripravek::THodnoty<M>;

// Qt Test stores column values in QVariant, so each type used in addColumn and QFETCH has to be
// declared as a metatype, member pointers included.
Q_DECLARE_METATYPE(TMetodaK)
Q_DECLARE_METATYPE(TPoleK)
Q_DECLARE_METATYPE(THodnotyK)
Q_DECLARE_METATYPE(TKosoTyp)

namespace {

// The order matters: variantyObrazce_data finds a field's name by its index here. A field left out
// would also escape the check in neobslouzene that nothing was written.
const QList<TPoleK> Vsechna = { &M::StranaA, &M::StranaB, &M::Vyska, &M::UhloprickaP, &M::UhloprickaQ,
    &M::PolomerV, &M::UhelA, &M::UhelB, &M::Obvod, &M::Obsah };

constexpr TKosoTyp Kosoctverec = Kosouhelnik::kotKosoctverec;
constexpr TKosoTyp Kosodelnik = Kosouhelnik::kotKosodelnik;
// A value no selector item has: only the variants of both shapes serve it.
constexpr TKosoTyp Zadny = static_cast<TKosoTyp>(2);

// Every field the formula should not read stands at 7, so reading a wrong one shows.
M Model(const THodnotyK &Vstupy)
{
    // Vstupy replace the 7 in the fields they name; an empty list leaves all ten at 7, which
    // neobslouzene relies on.
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

// A rhombus and a rhomboid whose ten quantities differ from each other, from geometry written
// otherwise than the model's formulas: any variant's inputs taken from it give back its value.
M Obrazec(TKosoTyp Typ)
{
    // The model's angles are in degrees, while the standard functions take radians, hence the two
    // forms of the same angle.
    const double pi = std::acos(-1.0), alfa = 50, rad = alfa * pi / 180;
    M m;
    m.StranaA = Typ == Kosoctverec ? 10 : 5;
    m.StranaB = Typ == Kosoctverec ? 10 : 3;
    m.UhelA = alfa;
    m.UhelB = 180 - alfa;
    // The height stands on side a, so it comes from the slanted side b: 3 · sin 50° is about 2.298
    // for the rhomboid and 10 · sin 50° about 7.660 for the rhombus.
    m.Vyska = m.StranaB * std::sin(rad);
    // The diagonals by the vertices' coordinates: A (0, 0), B (a, 0), C = B + D, D (b cos α, h).
    const double dx = m.StranaB * std::cos(rad);
    // p runs from A to C, whose x is a + dx, and q from B to D, whose x is dx, so q spans a - dx.
    // For the rhombus dx is about 6.428, which gives p about 18.126 and q about 8.452.
    m.UhloprickaP = std::hypot(m.StranaA + dx, m.Vyska);
    m.UhloprickaQ = std::hypot(m.StranaA - dx, m.Vyska);
    // Half the height is the inscribed circle's radius only in a rhombus. For the rhomboid it is a
    // mere filler: no rhomboid row of the table reads or computes r.
    m.PolomerV = m.Vyska / 2;
    m.Obvod = 2 * (m.StranaA + m.StranaB);
    m.Obsah = m.StranaA * m.Vyska;
    return m;
}

// A variant of the model's tables: the shape that has it (Zadny: both), its inputs.
struct TVarianta
{
    TMetodaK Metoda;
    // The field that Metoda must write. Its value in the figure is the expected result, so the two
    // have to belong together.
    TPoleK Pole;
    TKosoTyp Typ;
    // A number has meaning only together with its method and shape: 1 computes a side from h and
    // α, but the height from r.
    quint16 Cislo;
    QList<TPoleK> Vstupy;
};

} // namespace

// The rhombus and rhomboid model: every formula by shape and variant, the figures at full
// precision, the variants a method does not serve, and the guard of its formulas.
class tst_Kosouhelnik : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row, not just once per test function, so no
    // row starts from what the one before it left.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each variant from its inputs alone (the other fields at 7) gives the figure's value back.
    void variantyObrazce_data()
    {
        QTest::addColumn<TKosoTyp>("typ");
        QTest::addColumn<TMetodaK>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyK>("vstupy");
        QTest::addColumn<TPoleK>("pole");
        // Short names keep the table readable: lower-case ones and O and S are fields, the other
        // capitals are methods. OB and SS are the methods for O and S, whose letters are taken. K
        // is the rhombus and D the rhomboid.
        const TPoleK a = &M::StranaA, b = &M::StranaB, h = &M::Vyska, p = &M::UhloprickaP;
        const TPoleK q = &M::UhloprickaQ, r = &M::PolomerV, al = &M::UhelA, be = &M::UhelB;
        const TPoleK O = &M::Obvod, S = &M::Obsah;
        const TMetodaK A = &M::VypocetStranaA, B = &M::VypocetStranaB, H = &M::VypocetVyska;
        const TMetodaK P = &M::VypocetUhloprickaP, Q = &M::VypocetUhloprickaQ, R = &M::VypocetPolomerV;
        const TMetodaK AL = &M::VypocetUhelA, BE = &M::VypocetUhelB, OB = &M::VypocetObvod;
        const TMetodaK SS = &M::VypocetObsah;
        const TKosoTyp K = Kosoctverec, D = Kosodelnik;
        // Each row reads: method, field it writes, shape, variant, inputs. So { A, a, K, 3, { p,
        // al } } says that variant 3 gets a rhombus's side from p and α; p about 18.126 and α 50°
        // must give 10 back.
        const QList<TVarianta> tabulka = {
            { A, a, K, 1, { h, al } },
            { A, a, K, 2, { h, be } },
            { A, a, K, 3, { p, al } },
            { A, a, K, 4, { q, be } },
            { A, a, K, 5, { q, al } },
            { A, a, K, 6, { p, be } },
            { A, a, K, 7, { r, al } },
            { A, a, K, 8, { r, be } },
            { A, a, K, 9, { al, S } },
            { A, a, K, 10, { be, S } },
            { A, a, K, 11, { O } },
            { A, a, K, 16, { b } },
            { A, a, D, 12, { b, O } },
            { A, a, D, 13, { b, al, S } },
            { A, a, D, 14, { b, be, S } },
            { A, a, Zadny, 15, { h, S } },
            { B, b, K, 2, { h, be } },
            { B, b, K, 3, { p, al } },
            { B, b, K, 4, { q, be } },
            { B, b, K, 5, { q, al } },
            { B, b, K, 6, { p, be } },
            { B, b, K, 7, { r, al } },
            { B, b, K, 8, { r, be } },
            { B, b, K, 9, { al, S } },
            { B, b, K, 10, { be, S } },
            { B, b, K, 11, { O } },
            { B, b, K, 16, { a } },
            { B, b, D, 12, { a, O } },
            { B, b, D, 13, { a, al, S } },
            { B, b, D, 14, { a, be, S } },
            { B, b, Zadny, 1, { h, al } },
            { H, h, K, 1, { r } },
            { H, h, K, 21, { a, al } },
            { H, h, K, 22, { b, al } },
            { H, h, K, 41, { a, S } },
            { H, h, K, 42, { b, S } },
            { H, h, D, 3, { b, al } },
            { H, h, D, 5, { a, S } },
            { P, p, K, 2, { r, al } },
            { P, p, K, 3, { r, be } },
            { P, p, K, 4, { q, S } },
            { P, p, K, 11, { a, al } },
            { P, p, K, 12, { b, al } },
            { P, p, K, 61, { a, be } },
            { P, p, K, 62, { b, be } },
            { P, p, D, 5, { a, b, al } },
            { P, p, D, 7, { a, b, be } },
            { Q, q, K, 2, { r, be } },
            { Q, q, K, 3, { r, al } },
            { Q, q, K, 4, { p, S } },
            { Q, q, K, 11, { a, be } },
            { Q, q, K, 12, { b, be } },
            { Q, q, K, 61, { a, al } },
            { Q, q, K, 62, { b, al } },
            { Q, q, D, 5, { a, b, be } },
            { Q, q, D, 7, { a, b, al } },
            { R, r, K, 1, { h } },
            { R, r, K, 2, { p, al } },
            { R, r, K, 3, { q, be } },
            { R, r, K, 4, { p, be } },
            { R, r, K, 5, { q, al } },
            { R, r, K, 61, { a, al } },
            { R, r, K, 62, { b, al } },
            { R, r, K, 71, { a, be } },
            { R, r, K, 72, { b, be } },
            { AL, al, K, 4, { p, r } },
            { AL, al, K, 5, { q, r } },
            { AL, al, K, 21, { a, S } },
            { AL, al, K, 22, { b, S } },
            { AL, al, K, 31, { a, h } },
            { AL, al, K, 61, { a, r } },
            { AL, al, K, 62, { b, r } },
            { AL, al, K, 71, { a, p } },
            { AL, al, K, 72, { b, p } },
            { AL, al, K, 81, { a, q } },
            { AL, al, K, 82, { b, q } },
            { AL, al, D, 9, { a, b, S } },
            { AL, al, D, 10, { a, b, p } },
            { AL, al, D, 11, { a, b, q } },
            { AL, al, Zadny, 1, { be } },
            { AL, al, Zadny, 32, { b, h } },
            { BE, be, K, 4, { q, r } },
            { BE, be, K, 5, { p, r } },
            { BE, be, K, 21, { a, S } },
            { BE, be, K, 22, { b, S } },
            { BE, be, K, 31, { a, h } },
            { BE, be, K, 61, { a, r } },
            { BE, be, K, 62, { b, r } },
            { BE, be, K, 71, { a, q } },
            { BE, be, K, 72, { b, q } },
            { BE, be, K, 81, { a, p } },
            { BE, be, K, 82, { b, p } },
            { BE, be, D, 9, { a, b, S } },
            { BE, be, D, 10, { a, b, q } },
            { BE, be, D, 11, { a, b, p } },
            { BE, be, Zadny, 1, { al } },
            { BE, be, Zadny, 32, { b, h } },
            { OB, O, K, 11, { a } },
            { OB, O, K, 12, { b } },
            { OB, O, D, 2, { a, b } },
            { SS, S, K, 4, { p, q } },
            { SS, S, K, 11, { a, al } },
            { SS, S, K, 12, { b, al } },
            { SS, S, K, 21, { a, be } },
            { SS, S, K, 22, { b, be } },
            { SS, S, K, 32, { b, h } },
            { SS, S, D, 5, { a, b, al } },
            { SS, S, D, 6, { a, b, be } },
            { SS, S, Zadny, 31, { a, h } },
        };
        // Has to keep the order of Vsechna, since the index found there picks the name: &M::Vyska
        // is at index 2 and gives "h".
        static const char *const nazvy[] = { "a", "b", "h", "p", "q", "r", "alpha", "beta", "O", "S" };
        // The variants of both shapes serve either shape and a shape value no item has.
        for (const TVarianta &v : tabulka) {
            // A row marked Zadny becomes three data rows, any other becomes one.
            const QList<TKosoTyp> typy = v.Typ == Zadny ? QList<TKosoTyp> { Kosoctverec, Kosodelnik, Zadny }
                                                        : QList<TKosoTyp> { v.Typ };
            for (TKosoTyp t : typy) {
                // The unknown shape borrows the rhomboid's figure, whose sides 5 and 3 differ, so
                // a formula that mixes up a and b shows. variantyObrazce makes the same choice for
                // the expected value; change both together.
                const M obrazec = Obrazec(t == Zadny ? Kosodelnik : t);
                THodnotyK vstupy;
                // The inputs are taken at full precision. Values rounded to the sheet's decimals
                // would miss the tight tolerance of variantyObrazce.
                for (TPoleK pole : v.Vstupy)
                    vstupy.append({ pole, obrazec.*pole });
                QTest::addRow("%s, %s v%d",
                    t == Kosoctverec      ? "rhombus"
                        : t == Kosodelnik ? "rhomboid"
                                          : "no shape",
                    nazvy[Vsechna.indexOf(v.Pole)], v.Cislo)
                    << t << v.Metoda << v.Cislo << vstupy << v.Pole;
            }
        }
    }
    void variantyObrazce()
    {
        QFETCH(TKosoTyp, typ);
        QFETCH(TMetodaK, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyK, vstupy);
        QFETCH(TPoleK, pole);
        M m = Model(vstupy);
        // The method returns true when it serves the pair of shape and variant, and writes its
        // result into the model.
        QVERIFY((m.*metoda)(typ, varianta));
        const double ocekavano = Obrazec(typ == Zadny ? Kosodelnik : typ).*pole;
        // The tolerance is relative: for an expected 10 it allows 1e-11. It needs a positive
        // expected value, which each quantity of both figures has. A NaN result fails too, because
        // comparing with it is false.
        QVERIFY2(std::abs(m.*pole - ocekavano) <= 1e-12 * ocekavano,
            qPrintable(
                QStringLiteral("%1 instead of %2").arg(m.*pole, 0, 'g', 17).arg(ocekavano, 0, 'g', 17)));
        // The method has changed m by now, so a second model from the same inputs serves as the
        // state before the call; only pole may differ.
        pripravek::JenPole(m, Model(vstupy), Vsechna, pole);
    }

    // The figures as the formulas compute them, to the last digit.
    void presne_data()
    {
        // The expected literals include the rounding of the formulas, such as 60.00000000000002
        // for an angle of 60°. A formula rewritten into a mathematically equal form can therefore
        // fail here although variantyObrazce still passes.
        QTest::addColumn<TKosoTyp>("typ");
        QTest::addColumn<TMetodaK>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyK>("vstupy");
        QTest::addColumn<TPoleK>("pole");
        QTest::addColumn<double>("ocekavano");
        // Shared by the five rows below: p is 2 · 10 · cos 30°, q is 2 · 10 · sin 30° = 10, h is
        // 10 · sin 60°, r is half of h and S is 10 · h.
        const THodnotyK a10 = { { &M::StranaA, 10 }, { &M::UhelA, 60 } };
        QTest::newRow("rhombus a 10, alpha 60: p v11") << Kosoctverec << &M::VypocetUhloprickaP << quint16(11)
                                                       << a10 << &M::UhloprickaP << 17.32050807568877;
        QTest::newRow("rhombus a 10, alpha 60: q v61")
            << Kosoctverec << &M::VypocetUhloprickaQ << quint16(61) << a10 << &M::UhloprickaQ << 10.0;
        QTest::newRow("rhombus a 10, alpha 60: h v21")
            << Kosoctverec << &M::VypocetVyska << quint16(21) << a10 << &M::Vyska << 8.660254037844386;
        QTest::newRow("rhombus a 10, alpha 60: r v61")
            << Kosoctverec << &M::VypocetPolomerV << quint16(61) << a10 << &M::PolomerV << 4.330127018922193;
        QTest::newRow("rhombus a 10, alpha 60: S v11")
            << Kosoctverec << &M::VypocetObsah << quint16(11) << a10 << &M::Obsah << 86.60254037844386;
        // Feeds the p of the first row back in: half of it over the side is cos 30°, so α returns
        // as 60° but for the last digits.
        QTest::newRow("rhombus a 10, p back: alpha v71")
            << Kosoctverec << &M::VypocetUhelA << quint16(71)
            << THodnotyK { { &M::StranaA, 10 }, { &M::UhloprickaP, 17.32050807568877 } } << &M::UhelA
            << 60.00000000000002;
        // Half of q over the side is 0.5, the cosine of 60°, which is half of β.
        QTest::newRow("rhombus a 10, q back: beta v71")
            << Kosoctverec << &M::VypocetUhelB << quint16(71)
            << THodnotyK { { &M::StranaA, 10 }, { &M::UhloprickaQ, 10 } } << &M::UhelB << 120.00000000000001;
        QTest::newRow("rhombus h 5, alpha 30: a v1")
            << Kosoctverec << &M::VypocetStranaA << quint16(1)
            << THodnotyK { { &M::Vyska, 5 }, { &M::UhelA, 30 } } << &M::StranaA << 10.0;
        // Half of p is 5 and the centre lies 2 from the side, so sin(α/2) is 2 / 5 = 0.4 and α
        // about 47.156°.
        QTest::newRow("rhombus p 10, r 2: alpha v4")
            << Kosoctverec << &M::VypocetUhelA << quint16(4)
            << THodnotyK { { &M::UhloprickaP, 10 }, { &M::PolomerV, 2 } } << &M::UhelA << 47.15635695640367;
        // S / a² is 2 / 4 = 0.5, a sine that belongs to both 30° and 150°: α takes the first and β
        // the second.
        const THodnotyK a2S2 = { { &M::StranaA, 2 }, { &M::Obsah, 2 } };
        QTest::newRow("rhombus a 2, S 2: alpha v21")
            << Kosoctverec << &M::VypocetUhelA << quint16(21) << a2S2 << &M::UhelA << 30.000000000000004;
        QTest::newRow("rhombus a 2, S 2: beta v21")
            << Kosoctverec << &M::VypocetUhelB << quint16(21) << a2S2 << &M::UhelB << 150.0;
        // Both variants used with these inputs read α, as the table in variantyObrazce_data shows.
        // β is also 60, so the two angles do not add up to 180° and the set is no real figure. p
        // is the square root of 9 + 16 + 12 = 37.
        const THodnotyK ab = { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::UhelA, 60 }, { &M::UhelB, 60 } };
        QTest::newRow("rhomboid a 3, b 4, alpha 60: p v5")
            << Kosodelnik << &M::VypocetUhloprickaP << quint16(5) << ab << &M::UhloprickaP
            << 6.082762530298219;
        // The square root of 13: cos 60° is 0.5 exactly.
        QTest::newRow("rhomboid a 3, b 4, alpha 60: q v7")
            << Kosodelnik << &M::VypocetUhloprickaQ << quint16(7) << ab << &M::UhloprickaQ
            << 3.605551275463989;
        QTest::newRow("rhomboid a 3, b 4, alpha 90: S v5")
            << Kosodelnik << &M::VypocetObsah << quint16(5)
            << THodnotyK { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::UhelA, 90 } } << &M::Obsah << 12.0;
        // No range is checked: a perimeter shorter than twice b gives a negative side.
        QTest::newRow("rhomboid O 10, b 6: a v12")
            << Kosodelnik << &M::VypocetStranaA << quint16(12)
            << THodnotyK { { &M::Obvod, 10 }, { &M::StranaB, 6 } } << &M::StranaA << -1.0;
    }
    void presne()
    {
        QFETCH(TKosoTyp, typ);
        QFETCH(TMetodaK, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyK, vstupy);
        QFETCH(TPoleK, pole);
        QFETCH(double, ocekavano);
        M m = Model(vstupy);
        QVERIFY((m.*metoda)(typ, varianta));
        // Compared without the relative tolerance that variantyObrazce allows.
        PRESNE(m.*pole, ocekavano);
    }

    // A pair of shape and variant that a method does not list: nothing written, nothing shown.
    void neobslouzene_data()
    {
        QTest::addColumn<TKosoTyp>("typ");
        QTest::addColumn<TMetodaK>("metoda");
        QTest::addColumn<quint16>("varianta");
        // The table gives r to the rhombus alone, because a parallelogram with unequal sides has
        // no circle touching all four. Numbers valid for the rhombus must be refused here.
        for (quint16 v : { 1, 2, 61, 72 })
            QTest::addRow("rhomboid r, v%d", v) << Kosodelnik << &M::VypocetPolomerV << v;
        // The perimeter's numbers are swapped between the shapes in this row and the next: 2
        // belongs to the rhomboid, 11 to the rhombus.
        QTest::newRow("rhombus O, v2") << Kosoctverec << &M::VypocetObvod << quint16(2);
        QTest::newRow("rhomboid O, v11") << Kosodelnik << &M::VypocetObvod << quint16(11);
        QTest::newRow("rhomboid a, v1") << Kosodelnik << &M::VypocetStranaA << quint16(1);
        QTest::newRow("rhomboid a, v16") << Kosodelnik << &M::VypocetStranaA << quint16(16);
        QTest::newRow("rhombus a, v12") << Kosoctverec << &M::VypocetStranaA << quint16(12);
        // Variant 15 serves both shapes for side a, but side b has no such number.
        QTest::newRow("rhombus b, v15") << Kosoctverec << &M::VypocetStranaB << quint16(15);
        QTest::newRow("rhombus h, v3") << Kosoctverec << &M::VypocetVyska << quint16(3);
        QTest::newRow("rhomboid h, v41") << Kosodelnik << &M::VypocetVyska << quint16(41);
        QTest::newRow("rhomboid p, v11") << Kosodelnik << &M::VypocetUhloprickaP << quint16(11);
        QTest::newRow("rhombus q, v5") << Kosoctverec << &M::VypocetUhloprickaQ << quint16(5);
        QTest::newRow("rhomboid alpha, v21") << Kosodelnik << &M::VypocetUhelA << quint16(21);
        QTest::newRow("rhombus beta, v9") << Kosoctverec << &M::VypocetUhelB << quint16(9);
        QTest::newRow("rhombus S, v5") << Kosoctverec << &M::VypocetObsah << quint16(5);
        QTest::newRow("rhomboid S, v32") << Kosodelnik << &M::VypocetObsah << quint16(32);
        // A shape value that no item has gets only the variants marked Zadny, which for the area
        // is 31; 11 belongs to the rhombus.
        QTest::newRow("no shape S, v11") << Zadny << &M::VypocetObsah << quint16(11);
    }
    void neobslouzene()
    {
        QFETCH(TKosoTyp, typ);
        QFETCH(TMetodaK, metoda);
        QFETCH(quint16, varianta);
        // All inputs are a plain 7, so a refusal comes from the pair of shape and variant and not
        // from a zero or missing value.
        M m = Model({});
        QVERIFY(!(m.*metoda)(typ, varianta));
        for (TPoleK p : Vsechna)
            PRESNE(m.*p, 7.0);
    }

    // Values that form no rhombus or rhomboid: what the doubles give is written, without a box.
    void bezObrazce_data()
    {
        QTest::addColumn<TKosoTyp>("typ");
        QTest::addColumn<TMetodaK>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyK>("vstupy");
        QTest::addColumn<TPoleK>("pole");
        // S / a² is 5 / 4 = 1.25, which is no sine, so the arc sine gives NaN.
        QTest::newRow("rhombus S above a squared: alpha v21")
            << Kosoctverec << &M::VypocetUhelA << quint16(21)
            << THodnotyK { { &M::StranaA, 2 }, { &M::Obsah, 5 } } << &M::UhelA;
        // h / a is 3 / 2 = 1.5, again above any sine.
        QTest::newRow("rhombus h above a: beta v31")
            << Kosoctverec << &M::VypocetUhelB << quint16(31)
            << THodnotyK { { &M::StranaA, 2 }, { &M::Vyska, 3 } } << &M::UhelB;
        // p / 2a is 5 / 4 = 1.25, above any cosine.
        QTest::newRow("rhombus p above 2a: alpha v71")
            << Kosoctverec << &M::VypocetUhelA << quint16(71)
            << THodnotyK { { &M::StranaA, 2 }, { &M::UhloprickaP, 5 } } << &M::UhelA;
        // sin 200° is about -0.342, so S over it is negative and has no real square root.
        QTest::newRow("rhombus angle of a negative sine: a v9")
            << Kosoctverec << &M::VypocetStranaA << quint16(9)
            << THodnotyK { { &M::UhelA, 200 }, { &M::Obsah, 5 } } << &M::StranaA;
        // Since 3 + 4 is less than 8, the law of cosines asks for a cosine of (64 - 9 - 16) / 24 =
        // 1.625.
        QTest::newRow("rhomboid sides and diagonal form no triangle: alpha v10")
            << Kosodelnik << &M::VypocetUhelA << quint16(10)
            << THodnotyK { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::UhloprickaP, 8 } } << &M::UhelA;
        // The sine of half of α is 0 here, so the side is a division by zero.
        QTest::newRow("rhombus q 4, alpha 0: a v5")
            << Kosoctverec << &M::VypocetStranaA << quint16(5)
            << THodnotyK { { &M::UhloprickaQ, 4 }, { &M::UhelA, 0 } } << &M::StranaA;
        // The divisor a · sin α is 0 · 0.5 = 0, while the area above it is 5.
        QTest::newRow("rhomboid area over a zero side: b v13")
            << Kosodelnik << &M::VypocetStranaB << quint16(13)
            << THodnotyK { { &M::StranaA, 0 }, { &M::UhelA, 30 }, { &M::Obsah, 5 } } << &M::StranaB;
    }
    void bezObrazce()
    {
        QFETCH(TKosoTyp, typ);
        QFETCH(TMetodaK, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyK, vstupy);
        QFETCH(TPoleK, pole);
        M m = Model(vstupy);
        // The rows carry no expected number. The call goes in as a lambda so that the helper
        // itself runs it.
        obrazec_test::OveritBezObrazce([&] { return (m.*metoda)(typ, varianta); }, m.*pole);
    }

    // An overflow of finite values: the error box with the platform's message, the field as it was.
    void preteceni()
    {
        // Each input is finite, but 1e200 · 1e200 = 1e400 lies beyond the largest double, about
        // 1.8e308; the sine of 90° does not reduce it.
        M m = Model({ { &M::StranaA, 1e200 }, { &M::StranaB, 1e200 }, { &M::UhelA, 90 } });
        // The expected text is taken from the exception class, so a reworded message needs no
        // change here.
        obrazec_test::OveritChybuVzorce(
            [&] { return m.VypocetObsah(Kosodelnik, 5); }, platform::OverflowError().message());
        // Still the fill value of Model: the overflowed product was not stored.
        PRESNE(m.Obsah, 7.0);
    }
};

// The .moc include after this is needed because the Q_OBJECT class is defined in a .cpp; its name
// has to follow this file's name.
PELVANT_TEST(tst_Kosouhelnik)
#include "tst_Kosouhelnik.moc"
