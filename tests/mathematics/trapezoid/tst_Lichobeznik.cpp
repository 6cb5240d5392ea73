/*
 * Checks the trapezoid model's formulas directly, without the sheet. Most tests are tables of
 * method pointer, variant number and input fields: a fresh model is built from the inputs, the
 * method is called through its pointer, and the one field it should write is compared with a
 * figure worked out independently. Valid variants go through a shared runner that also checks that
 * the other fields stay untouched. Unknown variants, impossible figures and overflow have tests of
 * their own, because there the return value, the written field or the error box differs.
 */
#include "mathematics/trapezoid/Lichobeznik.h"
#include "platform/Exception.h"
#include "tests/mathematics/PripravekObrazce.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <numbers>

using M = Lichobeznik::TLichobeznik;
using TMetodaL = bool (M::*)(quint16);
using TPoleL = double M::*;
using THodnotyL = pripravek::THodnoty<M>;

// QTest carries row values in QVariant, so the pointer types and the input list must be registered
// before a column can hold them.
Q_DECLARE_METATYPE(TMetodaL)
Q_DECLARE_METATYPE(TPoleL)
Q_DECLARE_METATYPE(THodnotyL)

namespace {

// This list decides which fields are preset and which are checked for unwanted writes. A field
// added to the model but not here would escape both.
const QList<TPoleL> Vsechna = { &M::StranaA, &M::StranaB, &M::StranaC, &M::StranaD, &M::Pricka, &M::Vyska,
    &M::UhloprickaP, &M::UhloprickaQ, &M::UhelA, &M::UhelB, &M::Obvod, &M::Obsah };

// Every field the formula should not read stands at 7, so reading a wrong one shows.
M Model(const THodnotyL &Vstupy)
{
    // Inputs override the 7 only for the fields they name, so an empty list gives a model with 7
    // everywhere, as neobslouzene() uses it.
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

// A trapezoid whose quantities all differ: A(0, 0), B(10, 0), C(6, 4), D(2, 4).
namespace g {
// Leg b runs from (10, 0) to (6, 4), so its length is √(4² + 4²) = √32. Leg d runs from (0, 0) to
// (2, 4), giving √(2² + 4²) = √20. The midline is (10 + 4) / 2 = 7.
const double a = 10, b = std::sqrt(32.0), c = 4, d = std::sqrt(20.0), m = 7, h = 4;
// p joins A to C: √(6² + 4²) = √52. q joins B to D: √(8² + 4²) = √80.
const double p = std::sqrt(52.0), q = std::sqrt(80.0);
// Angles are in degrees, as the model's fields hold them. Leg d rises 4 over 2, about 63.435°,
// while leg b rises 4 over 4, exactly 45°.
const double alfa = std::atan2(4.0, 2.0) * 180 / std::numbers::pi, beta = 45;
// The area is midline times height, 7 · 4 = 28.
const double O = a + b + c + d, S = 28;
} // namespace g

// The fields of the trapezoid above.
THodnotyL G(const QList<TPoleL> &Pole)
{
    // Pairs each model field with its exact value, so the tables below need to name only the
    // fields a variant reads.
    const THodnotyL vsechna
        = { { &M::StranaA, g::a }, { &M::StranaB, g::b }, { &M::StranaC, g::c }, { &M::StranaD, g::d },
              { &M::Pricka, g::m }, { &M::Vyska, g::h }, { &M::UhloprickaP, g::p }, { &M::UhloprickaQ, g::q },
              { &M::UhelA, g::alfa }, { &M::UhelB, g::beta }, { &M::Obvod, g::O }, { &M::Obsah, g::S } };
    THodnotyL vysledek;
    for (const auto &[p, hodnota] : vsechna) {
        // The result follows the order of the table above, not that of Pole, and a field named
        // twice in Pole still gives one pair.
        if (Pole.contains(p))
            vysledek.append({ p, hodnota });
    }
    return vysledek;
}

} // namespace

// The trapezoid model: every variant reads its own inputs and gives the trapezoid's quantity,
// the documented figures to the last digit, the variants a method does not have, and the guard
// of its formulas.
class tst_Lichobeznik : public QObject
{
    Q_OBJECT

    void sloupce()
    {
        // The order of these columns is the order in which vzorce_data() and presne_data() must
        // stream their values, because QTest matches them by position and type.
        QTest::addColumn<TMetodaL>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyL>("vstupy");
        QTest::addColumn<TPoleL>("pole");
        QTest::addColumn<double>("ocekavano");
    }
    // Runs the current row: the method writes its field, and only that one.
    M Spocitat()
    {
        QFETCH(TMetodaL, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyL, vstupy);
        QFETCH(TPoleL, pole);
        M m = Model(vstupy);
        // QVERIFY leaves its function with a plain return, which would not compile in one that
        // returns a model. Inside the lambda it ends only the lambda, so after a failure the
        // caller still gets m and makes its own comparison, with the failure already recorded.
        [&] {
            QVERIFY((m.*metoda)(varianta));
            // The reference is built anew from the same inputs, because m has been changed by the
            // call.
            pripravek::JenPole(m, Model(vstupy), Vsechna, pole);
        }();
        return m;
    }

private Q_SLOTS:
    // Qt Test calls this before each data row and cleanup() after each, so the rows do not depend
    // on their order.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each variant of each quantity from its inputs alone (QCOMPARE: to about 12 digits).
    void vzorce_data()
    {
        sloupce();
        // Each entry holds the row name, the method, its variant, the fields it may read, the
        // field it writes and the expected value. Expected values come from the coordinates and
        // not from another formula of the model, so two matching errors cannot hide each other.
        // For example, alpha from d, m and S rests on S = d · m · sin alpha: 28 / (√20 · 7) is
        // about 0.894, the sine of 63.435°.
        const QList<std::tuple<const char *, TMetodaL, quint16, QList<TPoleL>, TPoleL, double>> radky = {
            { "a from b, c, d, O", &M::VypocetStranaA, 1,
                { &M::StranaB, &M::StranaC, &M::StranaD, &M::Obvod }, &M::StranaA, g::a },
            { "a from c, h, S", &M::VypocetStranaA, 2, { &M::StranaC, &M::Vyska, &M::Obsah }, &M::StranaA,
                g::a },
            { "a from c, m", &M::VypocetStranaA, 3, { &M::StranaC, &M::Pricka }, &M::StranaA, g::a },
            { "b from a, c, d, O", &M::VypocetStranaB, 1,
                { &M::StranaA, &M::StranaC, &M::StranaD, &M::Obvod }, &M::StranaB, g::b },
            { "b from h, beta", &M::VypocetStranaB, 2, { &M::Vyska, &M::UhelB }, &M::StranaB, g::b },
            { "b from m, beta, S", &M::VypocetStranaB, 3, { &M::Pricka, &M::UhelB, &M::Obsah }, &M::StranaB,
                g::b },
            { "c from a, b, d, O", &M::VypocetStranaC, 1,
                { &M::StranaA, &M::StranaB, &M::StranaD, &M::Obvod }, &M::StranaC, g::c },
            { "c from a, h, S", &M::VypocetStranaC, 2, { &M::StranaA, &M::Vyska, &M::Obsah }, &M::StranaC,
                g::c },
            { "c from a, m", &M::VypocetStranaC, 3, { &M::StranaA, &M::Pricka }, &M::StranaC, g::c },
            { "d from a, b, c, O", &M::VypocetStranaD, 1,
                { &M::StranaA, &M::StranaB, &M::StranaC, &M::Obvod }, &M::StranaD, g::d },
            { "d from h, alpha", &M::VypocetStranaD, 2, { &M::Vyska, &M::UhelA }, &M::StranaD, g::d },
            { "d from m, alpha, S", &M::VypocetStranaD, 3, { &M::Pricka, &M::UhelA, &M::Obsah }, &M::StranaD,
                g::d },
            { "m from a, c", &M::VypocetPricka, 1, { &M::StranaA, &M::StranaC }, &M::Pricka, g::m },
            { "m from h, S", &M::VypocetPricka, 2, { &M::Vyska, &M::Obsah }, &M::Pricka, g::m },
            { "m from b, beta, S", &M::VypocetPricka, 3, { &M::StranaB, &M::UhelB, &M::Obsah }, &M::Pricka,
                g::m },
            { "m from d, alpha, S", &M::VypocetPricka, 4, { &M::StranaD, &M::UhelA, &M::Obsah }, &M::Pricka,
                g::m },
            { "h from d, alpha", &M::VypocetVyska, 1, { &M::StranaD, &M::UhelA }, &M::Vyska, g::h },
            { "h from b, beta", &M::VypocetVyska, 2, { &M::StranaB, &M::UhelB }, &M::Vyska, g::h },
            { "h from m, S", &M::VypocetVyska, 3, { &M::Pricka, &M::Obsah }, &M::Vyska, g::h },
            { "h from a, c, S", &M::VypocetVyska, 4, { &M::StranaA, &M::StranaC, &M::Obsah }, &M::Vyska,
                g::h },
            { "p from a, b, beta", &M::VypocetUhloprickaP, 1, { &M::StranaA, &M::StranaB, &M::UhelB },
                &M::UhloprickaP, g::p },
            { "q from a, d, alpha", &M::VypocetUhloprickaQ, 1, { &M::StranaA, &M::StranaD, &M::UhelA },
                &M::UhloprickaQ, g::q },
            { "alpha from d, h", &M::VypocetUhelA, 1, { &M::StranaD, &M::Vyska }, &M::UhelA, g::alfa },
            { "alpha from d, m, S", &M::VypocetUhelA, 2, { &M::StranaD, &M::Pricka, &M::Obsah }, &M::UhelA,
                g::alfa },
            { "alpha from a, d, q", &M::VypocetUhelA, 3, { &M::StranaA, &M::StranaD, &M::UhloprickaQ },
                &M::UhelA, g::alfa },
            { "beta from b, h", &M::VypocetUhelB, 1, { &M::StranaB, &M::Vyska }, &M::UhelB, g::beta },
            { "beta from b, m, S", &M::VypocetUhelB, 2, { &M::StranaB, &M::Pricka, &M::Obsah }, &M::UhelB,
                g::beta },
            { "beta from a, b, p", &M::VypocetUhelB, 3, { &M::StranaA, &M::StranaB, &M::UhloprickaP },
                &M::UhelB, g::beta },
            { "O from a, b, c, d", &M::VypocetObvod, 1,
                { &M::StranaA, &M::StranaB, &M::StranaC, &M::StranaD }, &M::Obvod, g::O },
            { "S from m, h", &M::VypocetObsah, 1, { &M::Pricka, &M::Vyska }, &M::Obsah, g::S },
            { "S from a, c, h", &M::VypocetObsah, 2, { &M::StranaA, &M::StranaC, &M::Vyska }, &M::Obsah,
                g::S },
            { "S from d, m, alpha", &M::VypocetObsah, 3, { &M::StranaD, &M::Pricka, &M::UhelA }, &M::Obsah,
                g::S },
            { "S from b, m, beta", &M::VypocetObsah, 4, { &M::StranaB, &M::Pricka, &M::UhelB }, &M::Obsah,
                g::S },
        };
        // G() turns the list of input fields into values. Everything outside that list stays at
        // the preset, so a formula that needs more than its row names cannot rely on finding it.
        for (const auto &[nazev, metoda, varianta, vstupy, pole, ocekavano] : radky)
            QTest::newRow(nazev) << metoda << varianta << G(vstupy) << pole << ocekavano;
        // With D at (-2, 4) the angle at A is obtuse: only the diagonal tells it, the sine cannot.
        const THodnotyL tupy
            = { { &M::StranaA, 10 }, { &M::StranaD, g::d }, { &M::UhloprickaQ, std::sqrt(160.0) } };
        // Here q runs from (10, 0) to (-2, 4), √(12² + 4²) = √160. The cosine is (100 + 20 - 160)
        // / (2 · 10 · √20), about -0.447, which gives 116.565°, or 180° less the acute angle. The
        // sine is 0.894 for both angles.
        QTest::newRow("obtuse alpha from a, d, q")
            << &M::VypocetUhelA << quint16(3) << tupy << &M::UhelA << 180 - g::alfa;
    }
    void vzorce()
    {
        // Fetched again because Spocitat() returns only the model, not the row's field or expected
        // value.
        QFETCH(TPoleL, pole);
        QFETCH(double, ocekavano);
        const M m = Spocitat();
        QCOMPARE(m.*pole, ocekavano);
    }

    // The figures of the isosceles trapezoid a 10, c 4, b = d = 5, h 4 and of the special cases,
    // to the last digit.
    void presne_data()
    {
        sloupce();
        const THodnotyL ac = { { &M::StranaA, 10 }, { &M::StranaC, 4 } };
        // The bases differ by 6, so each leg spans 3 across and 4 up, a 3-4-5 triangle. The angle
        // is the arcsine of 4 / 5, and the same at both ends of the longer base.
        const double uhel = 53.13010235415599;
        QTest::newRow("m from a, c") << &M::VypocetPricka << quint16(1) << ac << &M::Pricka << 7.0;
        QTest::newRow("S from m, h") << &M::VypocetObsah << quint16(1)
                                     << THodnotyL { { &M::Pricka, 7 }, { &M::Vyska, 4 } } << &M::Obsah
                                     << 28.0;
        QTest::newRow("S from a, c, h")
            << &M::VypocetObsah << quint16(2) << ac + THodnotyL { { &M::Vyska, 4 } } << &M::Obsah << 28.0;
        QTest::newRow("O") << &M::VypocetObvod << quint16(1)
                           << ac + THodnotyL { { &M::StranaB, 5 }, { &M::StranaD, 5 } } << &M::Obvod << 24.0;
        // a = 24 - 5 - 4 - 5 = 10. The last row of this table uses the same sides with a perimeter
        // of 10 and so gets -4.
        QTest::newRow("a from b, c, d, O")
            << &M::VypocetStranaA << quint16(1)
            << THodnotyL { { &M::StranaB, 5 }, { &M::StranaC, 4 }, { &M::StranaD, 5 }, { &M::Obvod, 24 } }
            << &M::StranaA << 10.0;
        // The midline is the mean of the bases, so c = 2 · 7 - 10 = 4.
        QTest::newRow("c from a, m") << &M::VypocetStranaC << quint16(3)
                                     << THodnotyL { { &M::StranaA, 10 }, { &M::Pricka, 7 } } << &M::StranaC
                                     << 4.0;
        QTest::newRow("alpha from d, h")
            << &M::VypocetUhelA << quint16(1) << THodnotyL { { &M::StranaD, 5 }, { &M::Vyska, 4 } }
            << &M::UhelA << uhel;
        QTest::newRow("beta from b, h")
            << &M::VypocetUhelB << quint16(1) << THodnotyL { { &M::StranaB, 5 }, { &M::Vyska, 4 } }
            << &M::UhelB << uhel;
        // By the law of cosines with cos alpha = 3 / 5, q² = 100 + 25 - 2 · 10 · 5 · 0.6 = 65. The
        // next row feeds this q back and must return to the same angle.
        QTest::newRow("q from a, d, alpha")
            << &M::VypocetUhloprickaQ << quint16(1)
            << THodnotyL { { &M::StranaA, 10 }, { &M::StranaD, 5 }, { &M::UhelA, uhel } } << &M::UhloprickaQ
            << 8.062257748298551;
        QTest::newRow("alpha back from a, d, q")
            << &M::VypocetUhelA << quint16(3)
            << THodnotyL { { &M::StranaA, 10 }, { &M::StranaD, 5 }, { &M::UhloprickaQ, 8.062257748298551 } }
            << &M::UhelA << uhel;
        // The sine is exactly 1 here, the edge of the arcsine's range: any more and there would be
        // no angle at all.
        QTest::newRow("alpha from d = h")
            << &M::VypocetUhelA << quint16(1) << THodnotyL { { &M::StranaD, 5 }, { &M::Vyska, 5 } }
            << &M::UhelA << 90.0;
        // h = d · sin alpha = 5 · 0.5 = 2.5.
        QTest::newRow("h from d 5, alpha 30")
            << &M::VypocetVyska << quint16(1) << THodnotyL { { &M::StranaD, 5 }, { &M::UhelA, 30 } }
            << &M::Vyska << 2.5;
        // At a right angle the cosine term drops out, leaving √(100 + 25) = √125.
        QTest::newRow("p from a 10, b 5, beta 90")
            << &M::VypocetUhloprickaP << quint16(1)
            << THodnotyL { { &M::StranaA, 10 }, { &M::StranaB, 5 }, { &M::UhelB, 90 } } << &M::UhloprickaP
            << 11.180339887498949;
        // A perimeter too short for the other sides: a negative side, and no box.
        QTest::newRow("a from a perimeter too short")
            << &M::VypocetStranaA << quint16(1)
            << THodnotyL { { &M::StranaB, 5 }, { &M::StranaC, 4 }, { &M::StranaD, 5 }, { &M::Obvod, 10 } }
            << &M::StranaA << -4.0;
    }
    void presne()
    {
        QFETCH(TPoleL, pole);
        QFETCH(double, ocekavano);
        const M m = Spocitat();
        // QCOMPARE in vzorce() forgives a difference in the last digits of a double. These figures
        // are meant to match without it, hence a table of their own.
        PRESNE(m.*pole, ocekavano);
    }

    // Variant 0 and the first variant past a method's last: nothing written, nothing shown.
    void neobslouzene_data()
    {
        QTest::addColumn<TMetodaL>("metoda");
        QTest::addColumn<quint16>("varianta");
        // The number is the method's last valid variant. When a method gains a variant, raise it
        // here, or the row just past the end will hit a variant that now exists.
        const QList<std::tuple<const char *, TMetodaL, quint16>> metody = {
            { "a", &M::VypocetStranaA, 3 },
            { "b", &M::VypocetStranaB, 3 },
            { "c", &M::VypocetStranaC, 3 },
            { "d", &M::VypocetStranaD, 3 },
            { "m", &M::VypocetPricka, 4 },
            { "h", &M::VypocetVyska, 4 },
            { "p", &M::VypocetUhloprickaP, 1 },
            { "q", &M::VypocetUhloprickaQ, 1 },
            { "alpha", &M::VypocetUhelA, 3 },
            { "beta", &M::VypocetUhelB, 3 },
            { "O", &M::VypocetObvod, 1 },
            { "S", &M::VypocetObsah, 4 },
        };
        for (const auto &[nazev, metoda, posledni] : metody) {
            // The casts matter: the column is declared quint16, and QTest rejects a value streamed
            // as a plain int. For m, whose last variant is 4, the two rows try 0 and 5.
            QTest::addRow("%s, v0", nazev) << metoda << quint16(0);
            QTest::addRow("%s, v%d", nazev, posledni + 1) << metoda << quint16(posledni + 1);
        }
    }
    void neobslouzene()
    {
        QFETCH(TMetodaL, metoda);
        QFETCH(quint16, varianta);
        M m = Model({});
        // An unknown variant is reported by the return value alone, so callers have to look at it.
        QVERIFY(!(m.*metoda)(varianta));
        for (TPoleL p : Vsechna)
            PRESNE(m.*p, 7.0);
    }

    // Values that form no trapezoid: what the doubles give is written, without a box.
    void bezObrazce_data()
    {
        // There is no column for an expected value here: these rows have no figure to compare
        // with, and the shared check judges the field itself.
        QTest::addColumn<TMetodaL>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyL>("vstupy");
        QTest::addColumn<TPoleL>("pole");
        // The sine would be 6 / 5 = 1.2, which no angle has.
        QTest::newRow("alpha, h above d") << &M::VypocetUhelA << quint16(1)
                                          << THodnotyL { { &M::StranaD, 5 }, { &M::Vyska, 6 } } << &M::UhelA;
        // The sine would be 36 / (5 · 7), about 1.03, just over the limit.
        QTest::newRow("alpha, S above d m")
            << &M::VypocetUhelA << quint16(2)
            << THodnotyL { { &M::StranaD, 5 }, { &M::Pricka, 7 }, { &M::Obsah, 36 } } << &M::UhelA;
        // The cosine would be (100 + 25 - 400) / 100 = -2.75.
        QTest::newRow("alpha, q above a + d")
            << &M::VypocetUhelA << quint16(3)
            << THodnotyL { { &M::StranaA, 10 }, { &M::StranaD, 5 }, { &M::UhloprickaQ, 20 } } << &M::UhelA;
        // The opposite end of the range: (100 + 25 - 16) / 100 = 1.09, a cosine above 1.
        QTest::newRow("alpha, q below a - d")
            << &M::VypocetUhelA << quint16(3)
            << THodnotyL { { &M::StranaA, 10 }, { &M::StranaD, 5 }, { &M::UhloprickaQ, 4 } } << &M::UhelA;
        QTest::newRow("beta, h above b") << &M::VypocetUhelB << quint16(1)
                                         << THodnotyL { { &M::StranaB, 5 }, { &M::Vyska, 6 } } << &M::UhelB;
        QTest::newRow("beta, S above b m")
            << &M::VypocetUhelB << quint16(2)
            << THodnotyL { { &M::StranaB, 5 }, { &M::Pricka, 7 }, { &M::Obsah, 36 } } << &M::UhelB;
        // The cosine would be (100 + 25 - 256) / 100 = -1.31, with p only 1 longer than both sides
        // together.
        QTest::newRow("beta, p above a + b")
            << &M::VypocetUhelB << quint16(3)
            << THodnotyL { { &M::StranaA, 10 }, { &M::StranaB, 5 }, { &M::UhloprickaP, 16 } } << &M::UhelB;
        // The area is divided by a height of 0, which in doubles gives infinity and not a midline.
        QTest::newRow("m, zero height") << &M::VypocetPricka << quint16(2)
                                        << THodnotyL { { &M::Vyska, 0 }, { &M::Obsah, 28 } } << &M::Pricka;
    }
    void bezObrazce()
    {
        QFETCH(TMetodaL, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyL, vstupy);
        QFETCH(TPoleL, pole);
        M m = Model(vstupy);
        // The lambda holds m by reference, so the call writes to the very model whose field is
        // passed beside it.
        obrazec_test::OveritBezObrazce([&] { return (m.*metoda)(varianta); }, m.*pole);
    }

    // An overflow of finite values: the error box with the platform's message, the field as it was.
    void preteceni()
    {
        // Each side is finite, but 1e308 + 1e308 already exceeds the largest double, about
        // 1.8e308. StranaD needs no value of its own for that and keeps the preset.
        M m = Model({ { &M::StranaA, 1e308 }, { &M::StranaB, 1e308 }, { &M::StranaC, 1e308 } });
        // The text is taken from the exception itself, so the test follows any change to the
        // wording.
        obrazec_test::OveritChybuVzorce(
            [&] { return m.VypocetObvod(1); }, platform::OverflowError().message());
        PRESNE(m.Obvod, 7.0);
    }
};

// The class is declared in a .cpp file, so the moc output included after it is what supplies its
// Qt meta-object code.
PELVANT_TEST(tst_Lichobeznik)
#include "tst_Lichobeznik.moc"
