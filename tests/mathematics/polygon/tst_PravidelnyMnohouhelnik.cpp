/*
 * Checks a regular polygon model by calling its methods through member pointers, so one table can
 * name any method, variant number, input set and result field. Model builds an object in which the
 * fields not given as inputs hold 7, and the chosen method reads its inputs from that object and
 * writes its result into it. The tables cover the formulas, the variant numbers just outside each
 * method's range, and values that form no polygon. A separate test takes a formula past the range
 * of a double. Qt Test runs each test body once for each row of the _data function that shares its
 * name.
 */
#include "mathematics/polygon/PravidelnyMnohouhelnik.h"
#include "platform/Exception.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/mathematics/PripravekObrazce.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using M = PravidelnyMnohouhelnik::TPravidelnyMnohouhelnik;
using TMetodaM = bool (M::*)(quint16);
using TPoleM = double M::*;
using THodnotyM = pripravek::THodnoty<M>;

// Qt Test keeps table cells as meta type values, so the aliases used as column types are
// registered here, at global scope and ahead of the first addColumn.
Q_DECLARE_METATYPE(TMetodaM)
Q_DECLARE_METATYPE(TPoleM)
Q_DECLARE_METATYPE(THodnotyM)

namespace {

// The fields that get the filler value and that neobslouzene checks for change. A field of the
// model left out here would escape both.
const QList<TPoleM> Vsechna
    = { &M::StranaA, &M::PocetStran, &M::PolomerO, &M::PolomerV, &M::UhelA, &M::UhelW, &M::Obvod, &M::Obsah };

// Every field the formula should not read stands at 7, so reading a wrong one shows.
M Model(const THodnotyM &Vstupy)
{
    // The inputs replace the filler: a10n6 gives StranaA 10, PocetStran 6 and 7 in the other six
    // fields. An empty list leaves 7 everywhere, which neobslouzene relies on.
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

} // namespace

// The regular polygon model at full precision: every formula by variant, the variants a method
// does not serve, and the guard of its formulas.
class tst_PravidelnyMnohouhelnik : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init and cleanup around each data row, not once for a whole table, so rows do
    // not share this setup or the check of the modals.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void vzorce_data()
    {
        // Cells are streamed in the order of these columns and must have exactly the column's
        // type. That is why rows write quint16(1) and 10.0: a plain 1 or 10 would be an int.
        QTest::addColumn<TMetodaM>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyM>("vstupy");
        QTest::addColumn<TPoleM>("pole");
        QTest::addColumn<double>("ocekavano");
        // The hexagon of side 10: r = 5·√3, S = 150·√3 to the last digit of each formula.
        const double r6 = 8.660254037844386, S6 = 259.8076211353316;
        const THodnotyM a10n6 = { { &M::StranaA, 10 }, { &M::PocetStran, 6 } };
        // The part shared by the rows that need the side count and one more quantity, which they
        // append with +.
        const THodnotyM n6 = { { &M::PocetStran, 6 } };
        QTest::newRow("R from a, n, v1")
            << &M::VypocetPolomerO << quint16(1) << a10n6 << &M::PolomerO << 10.0;
        QTest::newRow("r from a, n, v1")
            << &M::VypocetPolomerV << quint16(1) << a10n6 << &M::PolomerV << 8.660254037844387;
        QTest::newRow("S from a, n, v1") << &M::VypocetObsah << quint16(1) << a10n6 << &M::Obsah << S6;
        QTest::newRow("S from n, R, v2")
            << &M::VypocetObsah << quint16(2) << n6 + THodnotyM { { &M::PolomerO, 10 } } << &M::Obsah << S6;
        // The same area as S6, but the expected last digit is 5, not 6, because the route through
        // r rounds differently. The two constants are different doubles and cannot be swapped.
        QTest::newRow("S from n, r, v3")
            << &M::VypocetObsah << quint16(3) << n6 + THodnotyM { { &M::PolomerV, r6 } } << &M::Obsah
            << 259.8076211353315;
        QTest::newRow("O from a, n, v1") << &M::VypocetObvod << quint16(1) << a10n6 << &M::Obvod << 60.0;
        // The angle at the centre is 360 / 6 = 60, and the inner angle in the next row is 180 - 60
        // = 120.
        QTest::newRow("alpha from n, v1") << &M::VypocetUhelA << quint16(1) << n6 << &M::UhelA << 60.0;
        QTest::newRow("omega from n, v1") << &M::VypocetUhelW << quint16(1) << n6 << &M::UhelW << 120.0;
        QTest::newRow("omega of the square")
            << &M::VypocetUhelW << quint16(1) << THodnotyM { { &M::PocetStran, 4 } } << &M::UhelW << 90.0;
        QTest::newRow("alpha from omega, v2")
            << &M::VypocetUhelA << quint16(2) << THodnotyM { { &M::UhelW, 90 } } << &M::UhelA << 90.0;
        QTest::newRow("omega from alpha, v2")
            << &M::VypocetUhelW << quint16(2) << THodnotyM { { &M::UhelA, 60 } } << &M::UhelW << 120.0;

        // The side count keeps its fraction.
        QTest::newRow("n from alpha 7, v1")
            << &M::VypocetPocetStran << quint16(1) << THodnotyM { { &M::UhelA, 7 } } << &M::PocetStran
            << 51.42857142857143;
        QTest::newRow("n from alpha 72, v1") << &M::VypocetPocetStran << quint16(1)
                                             << THodnotyM { { &M::UhelA, 72 } } << &M::PocetStran << 5.0;
        // The outer angle is 180 - 100 = 80, and 360 / 80 = 4.5 sides.
        QTest::newRow("n from omega 100, v2") << &M::VypocetPocetStran << quint16(2)
                                              << THodnotyM { { &M::UhelW, 100 } } << &M::PocetStran << 4.5;
        // Half the central angle has the cosine r / R = 0.8, so it is about 36.87 degrees, and 180
        // / 36.87 is about 4.882.
        QTest::newRow("n from R 10, r 8, v3")
            << &M::VypocetPocetStran << quint16(3) << THodnotyM { { &M::PolomerO, 10 }, { &M::PolomerV, 8 } }
            << &M::PocetStran << 4.882031453653618;
        // The sine of half the central angle is 10 / 20 = 0.5, so the exact count is 6. The
        // expected value is just below it, so nothing may round the count to a whole number in the
        // model.
        QTest::newRow("n from a, R, v4")
            << &M::VypocetPocetStran << quint16(4) << THodnotyM { { &M::StranaA, 10 }, { &M::PolomerO, 10 } }
            << &M::PocetStran << 5.999999999999999;
        QTest::newRow("n from a, r, v5")
            << &M::VypocetPocetStran << quint16(5) << THodnotyM { { &M::StranaA, 10 }, { &M::PolomerV, r6 } }
            << &M::PocetStran << 5.999999999999999;
        QTest::newRow("n from a, O, v6")
            << &M::VypocetPocetStran << quint16(6) << THodnotyM { { &M::StranaA, 10 }, { &M::Obvod, 60 } }
            << &M::PocetStran << 6.0;

        // Back to the side and the radii from the hexagon's other quantities.
        QTest::newRow("a from n, R, v1") << &M::VypocetStranaA << quint16(1)
                                         << n6 + THodnotyM { { &M::PolomerO, 10 } } << &M::StranaA << 10.0;
        QTest::newRow("a from n, r, v2")
            << &M::VypocetStranaA << quint16(2) << n6 + THodnotyM { { &M::PolomerV, r6 } } << &M::StranaA
            << 9.999999999999998;
        QTest::newRow("a from n, O, v3") << &M::VypocetStranaA << quint16(3)
                                         << n6 + THodnotyM { { &M::Obvod, 60 } } << &M::StranaA << 10.0;
        QTest::newRow("a from n, S, v4") << &M::VypocetStranaA << quint16(4)
                                         << n6 + THodnotyM { { &M::Obsah, S6 } } << &M::StranaA << 10.0;
        // Half the side is √(100 - 75) = 5. Subtracting the squares enlarges the rounding already
        // in r6, hence the tail in the expected value.
        QTest::newRow("a from R, r, v5")
            << &M::VypocetStranaA << quint16(5) << THodnotyM { { &M::PolomerO, 10 }, { &M::PolomerV, r6 } }
            << &M::StranaA << 10.000000000000004;
        // The limit case: equal radii leave 25 - 25 = 0 under the root, a side of zero and still a
        // normal result. With r above R the same variant belongs to bezObrazce.
        QTest::newRow("a from R equal to r, v5")
            << &M::VypocetStranaA << quint16(5) << THodnotyM { { &M::PolomerO, 5 }, { &M::PolomerV, 5 } }
            << &M::StranaA << 0.0;
        QTest::newRow("R from a, r, v2")
            << &M::VypocetPolomerO << quint16(2) << THodnotyM { { &M::StranaA, 10 }, { &M::PolomerV, r6 } }
            << &M::PolomerO << 10.0;
        QTest::newRow("R from n, r, v3") << &M::VypocetPolomerO << quint16(3)
                                         << n6 + THodnotyM { { &M::PolomerV, r6 } } << &M::PolomerO << 10.0;
        QTest::newRow("R from n, S, v4") << &M::VypocetPolomerO << quint16(4)
                                         << n6 + THodnotyM { { &M::Obsah, S6 } } << &M::PolomerO << 10.0;
        QTest::newRow("r from a, R, v2")
            << &M::VypocetPolomerV << quint16(2) << THodnotyM { { &M::StranaA, 10 }, { &M::PolomerO, 10 } }
            << &M::PolomerV << 8.660254037844387;
        QTest::newRow("r from n, R, v3") << &M::VypocetPolomerV << quint16(3)
                                         << n6 + THodnotyM { { &M::PolomerO, 10 } } << &M::PolomerV << r6;
        QTest::newRow("r from n, S, v4")
            << &M::VypocetPolomerV << quint16(4) << n6 + THodnotyM { { &M::Obsah, S6 } } << &M::PolomerV
            << 8.660254037844387;
    }
    void vzorce() { pripravek::OveritVzorec(Model, Vsechna); }

    // Variant 0 and the first one past a method's last: no field written, nothing shown.
    void neobslouzene_data()
    {
        QTest::addColumn<TMetodaM>("metoda");
        QTest::addColumn<quint16>("varianta");
        // The number is each method's highest served variant. It must grow with the method, or the
        // row for the next number would call a variant that is served.
        const QList<std::tuple<const char *, TMetodaM, quint16>> metody = {
            { "a", &M::VypocetStranaA, 5 },
            { "n", &M::VypocetPocetStran, 6 },
            { "R", &M::VypocetPolomerO, 4 },
            { "r", &M::VypocetPolomerV, 4 },
            { "alpha", &M::VypocetUhelA, 2 },
            { "omega", &M::VypocetUhelW, 2 },
            { "O", &M::VypocetObvod, 1 },
            { "S", &M::VypocetObsah, 3 },
        };
        for (const auto &[nazev, metoda, posledni] : metody) {
            // posledni + 1 is computed as an int, so it is cast back: the braced list needs one
            // element type, and the column expects quint16.
            for (quint16 v : { quint16(0), quint16(posledni + 1) })
                QTest::addRow("%s, v%d", nazev, v) << metoda << v;
        }
    }
    void neobslouzene()
    {
        QFETCH(TMetodaM, metoda);
        QFETCH(quint16, varianta);
        M m = Model({});
        QVERIFY(!(m.*metoda)(varianta));
        // All eight fields are compared, so a write to a field other than the method's own result
        // is caught too.
        for (TPoleM p : Vsechna)
            PRESNE(m.*p, 7.0);
    }

    // Values that form no regular polygon: what the doubles give is written, without a box.
    void bezObrazce_data()
    {
        // There is no column for an expected number here; a row only names the field that the
        // helper is to examine.
        QTest::addColumn<TMetodaM>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyM>("vstupy");
        QTest::addColumn<TPoleM>("pole");
        // The root would be taken of 25 - 36 = -11, which has no real value.
        QTest::newRow("a from r above R")
            << &M::VypocetStranaA << quint16(5) << THodnotyM { { &M::PolomerO, 5 }, { &M::PolomerV, 6 } }
            << &M::StranaA;
        // The outer angle is 180 - 180 = 0, so the count would be 360 / 0.
        QTest::newRow("n from omega 180")
            << &M::VypocetPocetStran << quint16(2) << THodnotyM { { &M::UhelW, 180 } } << &M::PocetStran;
        // r / R = 1 gives a central angle of zero, so this too divides by zero. In the next row
        // the ratio is 1.1, and no angle has that cosine.
        QTest::newRow("n from R equal to r")
            << &M::VypocetPocetStran << quint16(3) << THodnotyM { { &M::PolomerO, 10 }, { &M::PolomerV, 10 } }
            << &M::PocetStran;
        QTest::newRow("n from r above R")
            << &M::VypocetPocetStran << quint16(3) << THodnotyM { { &M::PolomerO, 10 }, { &M::PolomerV, 11 } }
            << &M::PocetStran;
        // a / 2R = 21 / 20 = 1.05 is above the largest sine. The row after it meets the same limit
        // as a root of 100 - 110.25.
        QTest::newRow("n from a above 2R")
            << &M::VypocetPocetStran << quint16(4) << THodnotyM { { &M::StranaA, 21 }, { &M::PolomerO, 10 } }
            << &M::PocetStran;
        QTest::newRow("r from a above 2R")
            << &M::VypocetPolomerV << quint16(2) << THodnotyM { { &M::StranaA, 21 }, { &M::PolomerO, 10 } }
            << &M::PolomerV;
    }
    void bezObrazce()
    {
        QFETCH(TMetodaM, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyM, vstupy);
        QFETCH(TPoleM, pole);
        M m = Model(vstupy);
        // The call is passed as a lambda, so it is the helper that runs it and can observe what
        // happens meanwhile.
        obrazec_test::OveritBezObrazce([&] { return (m.*metoda)(varianta); }, m.*pole);
    }

    // An overflow of finite values: the error box with the platform's message, the field as it was.
    void preteceni()
    {
        // The side itself is finite, but its square, 1e400, is far beyond the largest double,
        // about 1.8e308.
        M m = Model({ { &M::StranaA, 1e200 }, { &M::PocetStran, 6 } });
        obrazec_test::OveritChybuVzorce(
            [&] { return m.VypocetObsah(1); }, platform::OverflowError().message());
        // 7 is the filler from Model, so finding it here shows that the failed formula stored
        // nothing in its result field.
        PRESNE(m.Obsah, 7.0);
    }
};

PELVANT_TEST(tst_PravidelnyMnohouhelnik)
#include "tst_PravidelnyMnohouhelnik.moc"
