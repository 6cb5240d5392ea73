/*
 * Calls the calculation methods of the ellipse model directly, without any window, and compares
 * the one field each writes. The data functions choose a method, a variant number, the input
 * fields and the field to read as member pointers, so one test body serves all six quantities.
 * Every check starts from a fresh model whose fields hold a filler value, overlaid with the inputs
 * of the row. Ordinary results go through a shared checker, while infinities, overflow and
 * unserved variants have their own bodies because they also differ in return value or message.
 */
#include "mathematics/ellipse/Elipsa.h"
#include "platform/Exception.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/mathematics/PripravekObrazce.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <limits>

using M = Elipsa::TElipsa;
using TMetodaE = bool (M::*)(quint16);
using TPoleE = double M::*;
using THodnotyE = pripravek::THodnoty<M>;

// Makes the member pointers and the input list known to Qt's meta-type system, so that they can be
// stored in QTest columns and read back with QFETCH.
Q_DECLARE_METATYPE(TMetodaE)
Q_DECLARE_METATYPE(TPoleE)
Q_DECLARE_METATYPE(THodnotyE)

namespace {

// Serves both as the list of fields to fill and as the list handed to the shared checker, so a
// field added to the model has to be added here too.
const QList<TPoleE> Vsechna
    = { &M::OsaHlavni, &M::OsaVedlejsi, &M::PoloosaHlavni, &M::PoloosaVedlejsi, &M::Obvod, &M::Obsah };

// Every field the formula should not read stands at 7, so reading a wrong one shows.
M Model(const THodnotyE &Vstupy)
{
    // For example, D from a = 10 must give 20; a formula that read b instead would find 7 and give
    // 14.
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

// The area of the ellipse D 20, d 10 as the double nearest to 50π.
constexpr double Obsah = 157.07963267948966;

} // namespace

// The ellipse model at full precision: both variants of every quantity, the two perimeter
// approximations, plain IEEE results, and the variants no method serves.
class tst_Elipsa : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around each data row, not once for the class, so no row
    // depends on the one before it.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void vzorce_data()
    {
        // QTest matches streamed values to columns by exact type, hence quint16(1) and 20.0 in the
        // rows rather than plain integers.
        QTest::addColumn<TMetodaE>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyE>("vstupy");
        QTest::addColumn<TPoleE>("pole");
        QTest::addColumn<double>("ocekavano");
        const THodnotyE osy = { { &M::OsaHlavni, 20 }, { &M::OsaVedlejsi, 10 } };
        const THodnotyE poloosy = { { &M::PoloosaHlavni, 10 }, { &M::PoloosaVedlejsi, 5 } };
        QTest::newRow("D from a, v1") << &M::VypocetOsaHlavni << quint16(1)
                                      << THodnotyE { { &M::PoloosaHlavni, 10 } } << &M::OsaHlavni << 20.0;
        // Solves S = πDd/4 for D: 4 · 50π / (10π) = 20.
        QTest::newRow("D from d and S, v2")
            << &M::VypocetOsaHlavni << quint16(2)
            << THodnotyE { { &M::OsaVedlejsi, 10 }, { &M::Obsah, Obsah } } << &M::OsaHlavni << 20.0;
        QTest::newRow("d from b, v1") << &M::VypocetOsaVedlejsi << quint16(1)
                                      << THodnotyE { { &M::PoloosaVedlejsi, 5 } } << &M::OsaVedlejsi << 10.0;
        QTest::newRow("d from D and S, v2")
            << &M::VypocetOsaVedlejsi << quint16(2)
            << THodnotyE { { &M::OsaHlavni, 20 }, { &M::Obsah, Obsah } } << &M::OsaVedlejsi << 10.0;
        QTest::newRow("a from D, v1") << &M::VypocetPoloosaHlavni << quint16(1)
                                      << THodnotyE { { &M::OsaHlavni, 25 } } << &M::PoloosaHlavni << 12.5;
        // Solves S = πab for a: 50π / (5π) = 10.
        QTest::newRow("a from b and S, v2")
            << &M::VypocetPoloosaHlavni << quint16(2)
            << THodnotyE { { &M::PoloosaVedlejsi, 5 }, { &M::Obsah, Obsah } } << &M::PoloosaHlavni << 10.0;
        QTest::newRow("b from d, v1") << &M::VypocetPoloosaVedlejsi << quint16(1)
                                      << THodnotyE { { &M::OsaVedlejsi, 3 } } << &M::PoloosaVedlejsi << 1.5;
        QTest::newRow("b from a and S, v2")
            << &M::VypocetPoloosaVedlejsi << quint16(2)
            << THodnotyE { { &M::PoloosaHlavni, 10 }, { &M::Obsah, Obsah } } << &M::PoloosaVedlejsi << 5.0;
        // The circle of the mean diameter: π(20 + 10)/2 = 15π.
        QTest::newRow("O from the axes, v1")
            << &M::VypocetObvod << quint16(1) << osy << &M::Obvod << 47.12388980384689;
        // Ramanujan's approximation, π(3(a + b) − √((3a + b)(a + 3b))): π(45 − √(35 · 25)) is
        // about 48.442, against 47.124 from the axes of the same ellipse.
        QTest::newRow("O from the semi-axes, v2")
            << &M::VypocetObvod << quint16(2) << poloosy << &M::Obvod << 48.44210548835644;
        QTest::newRow("S from the axes, v1") << &M::VypocetObsah << quint16(1) << osy << &M::Obsah << Obsah;
        QTest::newRow("S from the semi-axes, v2")
            << &M::VypocetObsah << quint16(2) << poloosy << &M::Obsah << Obsah;
        // A slim ellipse: the axes' perimeter falls far short of the semi-axes'.
        QTest::newRow("slim, O from the axes")
            << &M::VypocetObvod << quint16(1) << THodnotyE { { &M::OsaHlavni, 20 }, { &M::OsaVedlejsi, 2 } }
            << &M::Obvod << 34.55751918948772;
        // π(33 − √(31 · 13)) is about 40.606, while the mean circle of the same ellipse gives only
        // 11π, about 34.558.
        QTest::newRow("slim, O from the semi-axes")
            << &M::VypocetObvod << quint16(2)
            << THodnotyE { { &M::PoloosaHlavni, 10 }, { &M::PoloosaVedlejsi, 1 } } << &M::Obvod
            << 40.60552518514097;
        // A circle: both perimeters are π D; and "major" is only a name.
        QTest::newRow("circle, O from the axes")
            << &M::VypocetObvod << quint16(1) << THodnotyE { { &M::OsaHlavni, 10 }, { &M::OsaVedlejsi, 10 } }
            << &M::Obvod << 31.41592653589793;
        // With a = b = 5 the root is √(20 · 20) = 20, which leaves π(30 − 20) = 10π.
        QTest::newRow("circle, O from the semi-axes")
            << &M::VypocetObvod << quint16(2)
            << THodnotyE { { &M::PoloosaHlavni, 5 }, { &M::PoloosaVedlejsi, 5 } } << &M::Obvod
            << 31.41592653589793;
        // The approximation is symmetric in a and b, so swapping them must give the same number as
        // the row with 10 and 5.
        QTest::newRow("minor semi-axis the longer, O")
            << &M::VypocetObvod << quint16(2)
            << THodnotyE { { &M::PoloosaHlavni, 5 }, { &M::PoloosaVedlejsi, 10 } } << &M::Obvod
            << 48.44210548835644;
    }
    // The checker receives no row data as arguments, so the column names and types above have to
    // stay in step with what it fetches.
    void vzorce() { pripravek::OveritVzorec(Model, Vsechna); }

    // Axes that form no ellipse (zero or of opposite signs): an infinity or NaN is written as a
    // result, silently.
    void ieee_data()
    {
        QTest::addColumn<TMetodaE>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyE>("vstupy");
        QTest::addColumn<TPoleE>("pole");
        QTest::addColumn<double>("ocekavano");
        constexpr double inf = std::numeric_limits<double>::infinity();
        // 4 · 5 / (π · 0) is a positive number over zero, which IEEE arithmetic turns into
        // +infinity.
        QTest::newRow("D over a zero minor axis")
            << &M::VypocetOsaHlavni << quint16(2) << THodnotyE { { &M::OsaVedlejsi, 0 }, { &M::Obsah, 5 } }
            << &M::OsaHlavni << inf;
        QTest::newRow("b from nothing: 0/0")
            << &M::VypocetPoloosaVedlejsi << quint16(2)
            << THodnotyE { { &M::PoloosaHlavni, 0 }, { &M::Obsah, 0 } } << &M::PoloosaVedlejsi
            << std::numeric_limits<double>::quiet_NaN();
        // With a = 10 and b = −5 the product under the root is 25 · (−5) = −125.
        QTest::newRow("O from semi-axes of opposite signs: root of a negative number")
            << &M::VypocetObvod << quint16(2)
            << THodnotyE { { &M::PoloosaHlavni, 10 }, { &M::PoloosaVedlejsi, -5 } } << &M::Obvod
            << std::numeric_limits<double>::quiet_NaN();
    }
    void ieee()
    {
        QFETCH(TMetodaE, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyE, vstupy);
        QFETCH(TPoleE, pole);
        QFETCH(double, ocekavano);
        M m = Model(vstupy);
        // An infinity or NaN still counts as a served variant, so the method has to return true.
        QVERIFY((m.*metoda)(varianta));
        // NaN compares unequal even to itself, so it needs its own test instead of a comparison
        // with the expected value.
        if (std::isnan(ocekavano))
            QVERIFY(std::isnan(m.*pole));
        else
            PRESNE(m.*pole, ocekavano);
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
    }

    // An overflow of finite values: the error box with the platform's message, the field as it was.
    void preteceni()
    {
        // Both inputs are finite, but their product of 1e400 lies beyond the largest double, about
        // 1.8e308.
        M m = Model({ { &M::PoloosaHlavni, 1e200 }, { &M::PoloosaVedlejsi, 1e200 } });
        // The call is wrapped in a lambda so that the helper can run it itself. The expected text
        // is taken from the exception class, so a reworded message needs no change here.
        obrazec_test::OveritChybuVzorce(
            [&] { return m.VypocetObsah(2); }, platform::OverflowError().message());
        // 7 is the filler from Model, so finding it here shows that the failed calculation left
        // the old value in place.
        PRESNE(m.Obsah, 7.0);
    }

    // A variant other than 1 and 2: nothing written, nothing shown.
    void neobslouzene_data()
    {
        QTest::addColumn<TMetodaE>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<TPoleE>("pole");
        // Each method is paired with the field it writes when it succeeds, since that is the field
        // to check for a stray result.
        const QList<std::tuple<const char *, TMetodaE, TPoleE>> metody = {
            { "D", &M::VypocetOsaHlavni, &M::OsaHlavni },
            { "d", &M::VypocetOsaVedlejsi, &M::OsaVedlejsi },
            { "a", &M::VypocetPoloosaHlavni, &M::PoloosaHlavni },
            { "b", &M::VypocetPoloosaVedlejsi, &M::PoloosaVedlejsi },
            { "O", &M::VypocetObvod, &M::Obvod },
            { "S", &M::VypocetObsah, &M::Obsah },
        };
        for (const auto &[nazev, metoda, pole] : metody) {
            // 0 and 3 are the neighbours just outside the served range 1 to 2.
            for (quint16 v : { 0, 3 })
                QTest::addRow("%s, v%d", nazev, v) << metoda << v << pole;
        }
    }
    void neobslouzene()
    {
        QFETCH(TMetodaE, metoda);
        QFETCH(quint16, varianta);
        QFETCH(TPoleE, pole);
        // With all fields at 7, no served formula gives 7 again (D from a would be 14, a from D
        // 3.5), so a result written by mistake shows.
        M m = Model({});
        QVERIFY(!(m.*metoda)(varianta));
        PRESNE(m.*pole, 7.0);
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here,
// after the class.
PELVANT_TEST(tst_Elipsa)
#include "tst_Elipsa.moc"
