/*
 * Runs the calculation methods of the square and rectangle model directly, with no window. Each
 * data row carries a pointer to a method, its variant number and a pointer to the field it fills,
 * so one short test body serves many formulas. Model builds a fresh object for the row with a
 * filler value in the fields that are not inputs. The tests then cover three outcomes: a value
 * written, a pair of shape and variant turned down with the field untouched, and a result the
 * doubles cannot hold as a finite number.
 */
#include "mathematics/rectangle/Pravouhelnik.h"
#include "platform/Exception.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/mathematics/PripravekObrazce.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using Pravouhelnik::TPravoTyp;
using M = Pravouhelnik::TPravouhelnik;
using TMetodaP = bool (M::*)(TPravoTyp, quint16);
using TPoleP = double M::*;
using THodnotyP = pripravek::THodnoty<M>;

// Qt Test keeps column values in a QVariant, so these pointer, list and enum types must be
// declared as metatypes before addColumn and QFETCH use them.
Q_DECLARE_METATYPE(TMetodaP)
Q_DECLARE_METATYPE(TPoleP)
Q_DECLARE_METATYPE(THodnotyP)
Q_DECLARE_METATYPE(TPravoTyp)

namespace {

// Model presets these fields to the filler. A field added to the model but not here would not get
// it, and reading it by mistake would go unnoticed.
const QList<TPoleP> Vsechna
    = { &M::StranaA, &M::StranaB, &M::Uhlopricka, &M::PolomerO, &M::PolomerV, &M::Obvod, &M::Obsah };

// Short names for the two shapes, as nearly every row below names one.
constexpr TPravoTyp Ctverec = Pravouhelnik::prtCtverec;
constexpr TPravoTyp Obdelnik = Pravouhelnik::prtObdelnik;
// A value no selector item has: only the variants of both shapes serve it.
constexpr TPravoTyp Zadny = static_cast<TPravoTyp>(2);

// Every field the formula should not read stands at 7, so reading a wrong one shows.
M Model(const THodnotyP &Vstupy)
{
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

} // namespace

// The square and rectangle model at full precision: every formula by shape and variant, the
// variants a method does not serve, and the guard of its formulas.
class tst_Pravouhelnik : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row, not just once for a test function, so
    // the model is started anew and the message boxes are checked row by row.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // A row reads as: shape, method, variant, the inputs to set, the field to read and the value
    // expected there. The method pointer and the field pointer must belong together, since nothing
    // else links them.
    void vzorce_data()
    {
        QTest::addColumn<TPravoTyp>("typ");
        QTest::addColumn<TMetodaP>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyP>("vstupy");
        QTest::addColumn<TPoleP>("pole");
        QTest::addColumn<double>("ocekavano");
        // The square rows use a side of 2, entered as a or as b. From it follow u = 2√2, R = √2, r
        // = 1, O = 8 and S = 4.
        const THodnotyP a2 = { { &M::StranaA, 2 } };
        const THodnotyP b2 = { { &M::StranaB, 2 } };
        // These are 2√2 and √2 to the last digit of a double. Shorter constants would no longer
        // test the formulas at full precision.
        const double u = 2.8284271247461903, R = 1.4142135623730951;
        // Variant 11 computes from a and variant 12 from b. With the same side both groups must
        // give the same five results, and the filler 7 in the other side shows up if a formula
        // takes the wrong one.
        QTest::newRow("square u from a")
            << Ctverec << &M::VypocetUhlopricka << quint16(11) << a2 << &M::Uhlopricka << u;
        QTest::newRow("square R from a")
            << Ctverec << &M::VypocetPolomerO << quint16(11) << a2 << &M::PolomerO << R;
        QTest::newRow("square r from a")
            << Ctverec << &M::VypocetPolomerV << quint16(11) << a2 << &M::PolomerV << 1.0;
        QTest::newRow("square O from a")
            << Ctverec << &M::VypocetObvod << quint16(11) << a2 << &M::Obvod << 8.0;
        QTest::newRow("square S from a")
            << Ctverec << &M::VypocetObsah << quint16(11) << a2 << &M::Obsah << 4.0;
        QTest::newRow("square u from b")
            << Ctverec << &M::VypocetUhlopricka << quint16(12) << b2 << &M::Uhlopricka << u;
        QTest::newRow("square R from b")
            << Ctverec << &M::VypocetPolomerO << quint16(12) << b2 << &M::PolomerO << R;
        QTest::newRow("square r from b")
            << Ctverec << &M::VypocetPolomerV << quint16(12) << b2 << &M::PolomerV << 1.0;
        QTest::newRow("square O from b")
            << Ctverec << &M::VypocetObvod << quint16(12) << b2 << &M::Obvod << 8.0;
        QTest::newRow("square S from b")
            << Ctverec << &M::VypocetObsah << quint16(12) << b2 << &M::Obsah << 4.0;

        // Variants 1 to 6 go back from one known quantity to the side, and each must return 2: for
        // example O 8 gives 8 / 4, and S 4 gives the root of 4.
        QTest::newRow("square a from b, v1")
            << Ctverec << &M::VypocetStranaA << quint16(1) << b2 << &M::StranaA << 2.0;
        QTest::newRow("square a from u, v2") << Ctverec << &M::VypocetStranaA << quint16(2)
                                             << THodnotyP { { &M::Uhlopricka, u } } << &M::StranaA << 2.0;
        QTest::newRow("square a from R, v3") << Ctverec << &M::VypocetStranaA << quint16(3)
                                             << THodnotyP { { &M::PolomerO, R } } << &M::StranaA << 2.0;
        QTest::newRow("square a from r, v4") << Ctverec << &M::VypocetStranaA << quint16(4)
                                             << THodnotyP { { &M::PolomerV, 1 } } << &M::StranaA << 2.0;
        QTest::newRow("square a from O, v5") << Ctverec << &M::VypocetStranaA << quint16(5)
                                             << THodnotyP { { &M::Obvod, 8 } } << &M::StranaA << 2.0;
        QTest::newRow("square a from S, v6") << Ctverec << &M::VypocetStranaA << quint16(6)
                                             << THodnotyP { { &M::Obsah, 4 } } << &M::StranaA << 2.0;
        // For b only the first and the last of the square's side variants are tried here.
        QTest::newRow("square b from a, v1")
            << Ctverec << &M::VypocetStranaB << quint16(1) << a2 << &M::StranaB << 2.0;
        QTest::newRow("square b from S, v6") << Ctverec << &M::VypocetStranaB << quint16(6)
                                             << THodnotyP { { &M::Obsah, 4 } } << &M::StranaB << 2.0;
        QTest::newRow("square u from r, v2") << Ctverec << &M::VypocetUhlopricka << quint16(2)
                                             << THodnotyP { { &M::PolomerV, 1 } } << &M::Uhlopricka << u;
        QTest::newRow("square u from S, v3") << Ctverec << &M::VypocetUhlopricka << quint16(3)
                                             << THodnotyP { { &M::Obsah, 4 } } << &M::Uhlopricka << u;
        // The expected value is one double step above 1, because u is itself a rounded 2√2. A
        // change in the order of the arithmetic can move this last digit and fail the row.
        QTest::newRow("square r from u, v2")
            << Ctverec << &M::VypocetPolomerV << quint16(2) << THodnotyP { { &M::Uhlopricka, u } }
            << &M::PolomerV << 1.0000000000000002;
        // Here too rounding shows: u squared is 8.000000000000002 in doubles, and half of it is
        // 4.000000000000001, not 4.
        QTest::newRow("square S from u, v2")
            << Ctverec << &M::VypocetObsah << quint16(2) << THodnotyP { { &M::Uhlopricka, u } } << &M::Obsah
            << 4.000000000000001;

        // Variants 7 to 10 take one side and one more quantity. With b 3 each gives 4: √(25 − 9)
        // from u 5, the same from R 2.5 as half the diagonal, 14 / 2 − 3 from O, and 12 / 3 from
        // S.
        const THodnotyP b3 = { { &M::StranaB, 3 } };
        QTest::newRow("rectangle a from b, u, v7")
            << Obdelnik << &M::VypocetStranaA << quint16(7) << b3 + THodnotyP { { &M::Uhlopricka, 5 } }
            << &M::StranaA << 4.0;
        QTest::newRow("rectangle a from b, R, v8")
            << Obdelnik << &M::VypocetStranaA << quint16(8) << b3 + THodnotyP { { &M::PolomerO, 2.5 } }
            << &M::StranaA << 4.0;
        QTest::newRow("rectangle a from b, O, v9")
            << Obdelnik << &M::VypocetStranaA << quint16(9) << b3 + THodnotyP { { &M::Obvod, 14 } }
            << &M::StranaA << 4.0;
        QTest::newRow("rectangle a from b, S, v10")
            << Obdelnik << &M::VypocetStranaA << quint16(10) << b3 + THodnotyP { { &M::Obsah, 12 } }
            << &M::StranaA << 4.0;
        // A perimeter of exactly two sides b leaves nothing for a: 6 / 2 − 3 = 0. The model writes
        // this zero like any other result.
        QTest::newRow("rectangle a from O twice b")
            << Obdelnik << &M::VypocetStranaA << quint16(9) << b3 + THodnotyP { { &M::Obvod, 6 } }
            << &M::StranaA << 0.0;
        // The model does not refuse a negative side either: 4 / 2 − 3 = −1 is the expected value.
        // Turning such a result into a message is tested with the sheet, not here.
        QTest::newRow("rectangle a from O below twice b")
            << Obdelnik << &M::VypocetStranaA << quint16(9) << b3 + THodnotyP { { &M::Obvod, 4 } }
            << &M::StranaA << -1.0;
        // With b equal to the diagonal the root is of 25 − 25, so a is 0 and not yet an invalid
        // number.
        QTest::newRow("rectangle a equal to the diagonal")
            << Obdelnik << &M::VypocetStranaA << quint16(7)
            << THodnotyP { { &M::StranaB, 5 }, { &M::Uhlopricka, 5 } } << &M::StranaA << 0.0;
        // The same formulas with the sides swapped: a is the input and b the result, √(25 − 9) = 4
        // here and 12 / 4 = 3 in the next row.
        QTest::newRow("rectangle b from a, u, v7")
            << Obdelnik << &M::VypocetStranaB << quint16(7)
            << THodnotyP { { &M::StranaA, 3 }, { &M::Uhlopricka, 5 } } << &M::StranaB << 4.0;
        QTest::newRow("rectangle b from a, S, v10")
            << Obdelnik << &M::VypocetStranaB << quint16(10)
            << THodnotyP { { &M::StranaA, 4 }, { &M::Obsah, 12 } } << &M::StranaB << 3.0;
        // The 3-4-5 triangle keeps the expected values free of rounding: u 5, R 2.5, O 2 · (3 + 4)
        // = 14 and S 12.
        const THodnotyP ab = { { &M::StranaA, 3 }, { &M::StranaB, 4 } };
        QTest::newRow("rectangle u from a, b, v5")
            << Obdelnik << &M::VypocetUhlopricka << quint16(5) << ab << &M::Uhlopricka << 5.0;
        QTest::newRow("rectangle R from a, b, v3")
            << Obdelnik << &M::VypocetPolomerO << quint16(3) << ab << &M::PolomerO << 2.5;
        QTest::newRow("rectangle O from a, b, v2")
            << Obdelnik << &M::VypocetObvod << quint16(2) << ab << &M::Obvod << 14.0;
        QTest::newRow("rectangle S from a, b, v3")
            << Obdelnik << &M::VypocetObsah << quint16(3) << ab << &M::Obsah << 12.0;

        // The variants of both shapes serve any shape value.
        for (TPravoTyp t : { Ctverec, Obdelnik, Zadny }) {
            // The shape's number goes into the row name, which keeps the three rows apart and also
            // covers the value that has no name of its own.
            QTest::addRow("shape %d, u from R, v4", int(t))
                << t << &M::VypocetUhlopricka << quint16(4) << THodnotyP { { &M::PolomerO, 2.5 } }
                << &M::Uhlopricka << 5.0;
            QTest::addRow("shape %d, R from u, v2", int(t))
                << t << &M::VypocetPolomerO << quint16(2) << THodnotyP { { &M::Uhlopricka, 5 } }
                << &M::PolomerO << 2.5;
        }
    }
    void vzorce() { pripravek::OveritVzorec<TPravoTyp>(Model, Vsechna); }

    // A pair of shape and variant that a method does not list: nothing written, nothing shown.
    void neobslouzene_data()
    {
        // There is no column for inputs: every field stands at the filler, and a method that turns
        // the pair down needs none of them.
        QTest::addColumn<TPravoTyp>("typ");
        QTest::addColumn<TMetodaP>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<TPoleP>("pole");
        // Most pairs here are a variant of one shape asked for with the other: a from b alone
        // works for a square, a from b and u for a rectangle.
        QTest::newRow("rectangle a, v1") << Obdelnik << &M::VypocetStranaA << quint16(1) << &M::StranaA;
        QTest::newRow("square a, v7") << Ctverec << &M::VypocetStranaA << quint16(7) << &M::StranaA;
        QTest::newRow("no shape a, v1") << Zadny << &M::VypocetStranaA << quint16(1) << &M::StranaA;
        QTest::newRow("rectangle u, v11")
            << Obdelnik << &M::VypocetUhlopricka << quint16(11) << &M::Uhlopricka;
        QTest::newRow("square u, v5") << Ctverec << &M::VypocetUhlopricka << quint16(5) << &M::Uhlopricka;
        QTest::newRow("square R, v3") << Ctverec << &M::VypocetPolomerO << quint16(3) << &M::PolomerO;
        // These are the variants that give r for a square. A rectangle has no inscribed circle in
        // general, so all three must be turned down.
        for (quint16 v : { 2, 11, 12 })
            QTest::addRow("rectangle r, v%d", v) << Obdelnik << &M::VypocetPolomerV << v << &M::PolomerV;
        // Unlike the pairs around it, variant 7 of the perimeter has no formula row for either
        // shape.
        QTest::newRow("square O, v7") << Ctverec << &M::VypocetObvod << quint16(7) << &M::Obvod;
        QTest::newRow("rectangle O, v11") << Obdelnik << &M::VypocetObvod << quint16(11) << &M::Obvod;
        QTest::newRow("rectangle S, v2") << Obdelnik << &M::VypocetObsah << quint16(2) << &M::Obsah;
        QTest::newRow("square S, v3") << Ctverec << &M::VypocetObsah << quint16(3) << &M::Obsah;
    }
    void neobslouzene()
    {
        QFETCH(TPravoTyp, typ);
        QFETCH(TMetodaP, metoda);
        QFETCH(quint16, varianta);
        QFETCH(TPoleP, pole);
        // No inputs, so the result field also starts at 7, which is the value looked for after the
        // call.
        M m = Model({});
        // The return value alone is not enough: a method could return false after writing, so the
        // field is checked as well.
        QVERIFY(!(m.*metoda)(typ, varianta));
        PRESNE(m.*pole, 7.0);
    }

    // Values that form no rectangle: what the doubles give is written, without a box.
    void bezObrazce_data()
    {
        // There is no shape column, because the test body always passes the rectangle.
        QTest::addColumn<TMetodaP>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyP>("vstupy");
        QTest::addColumn<TPoleP>("pole");
        // The root would be of 16 − 25 = −9, which has no real value.
        QTest::newRow("side longer than the diagonal")
            << &M::VypocetStranaA << quint16(7) << THodnotyP { { &M::StranaB, 5 }, { &M::Uhlopricka, 4 } }
            << &M::StranaA;
        // R 2.5 means a diagonal of 5, so the root would be of 25 − 36 = −11.
        QTest::newRow("side longer than the circumscribed diameter")
            << &M::VypocetStranaB << quint16(8) << THodnotyP { { &M::StranaA, 6 }, { &M::PolomerO, 2.5 } }
            << &M::StranaB;
        // Dividing doubles 12 / 0 gives infinity and raises no C++ exception by itself. This
        // differs from the overflow test below, where finite inputs must end in an error.
        QTest::newRow("area over a zero side")
            << &M::VypocetStranaA << quint16(10) << THodnotyP { { &M::StranaB, 0 }, { &M::Obsah, 12 } }
            << &M::StranaA;
    }
    void bezObrazce()
    {
        QFETCH(TMetodaP, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyP, vstupy);
        QFETCH(TPoleP, pole);
        M m = Model(vstupy);
        // The call is handed over as a lambda, so the shared check can run it itself while it
        // watches for boxes.
        obrazec_test::OveritBezObrazce([&] { return (m.*metoda)(Obdelnik, varianta); }, m.*pole);
    }

    // An overflow of finite values: the error box with the platform's message, the field as it was.
    void preteceni()
    {
        // Both sides are finite, but their product would be 1e400, far above the largest double of
        // about 1.8e308.
        M m = Model({ { &M::StranaA, 1e200 }, { &M::StranaB, 1e200 } });
        // The expected text is taken from the exception class itself, so a change of wording there
        // does not break this test.
        obrazec_test::OveritChybuVzorce(
            [&] { return m.VypocetObsah(Obdelnik, 3); }, platform::OverflowError().message());
        // Still the filler from Model: the failed product must not reach the field.
        PRESNE(m.Obsah, 7.0);
    }
};

// The class has Q_OBJECT inside a .cpp, so the moc output has to be included in this same file,
// after the class.
PELVANT_TEST(tst_Pravouhelnik)
#include "tst_Pravouhelnik.moc"
