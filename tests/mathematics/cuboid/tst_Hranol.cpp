/*
 * Checks the cube and cuboid calculation model directly, without the sheet. Data functions build
 * rows of shape, method pointer, variant and field pointer, and one short test body runs each row
 * on a fresh model. The rows cover computed results, refused pairs of shape and variant, and
 * errors raised during a formula. Fields that a row does not set hold 7, which serves both to
 * expose a wrong read and to prove that a failed call wrote nothing.
 */
#include "frame/ChranenyVypocet.h"
#include "mathematics/cuboid/Hranol.h"
#include "platform/Exception.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/mathematics/PripravekObrazce.h"
#include "tests/support/TestSupport.h"

#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <limits>

using Hranol::THranolTyp;
using M = Hranol::THranol;
using TMetodaH = bool (M::*)(THranolTyp, quint16);
using TPoleH = double M::*;
using THodnotyH = pripravek::THodnoty<M>;

// QTest::addColumn and QFETCH carry values through QVariant, so each column type of these tests
// has to be a known metatype.
Q_DECLARE_METATYPE(TMetodaH)
Q_DECLARE_METATYPE(TPoleH)
Q_DECLARE_METATYPE(THodnotyH)
Q_DECLARE_METATYPE(THranolTyp)

namespace {

// Parallel to Metody: entry i is the field that method i writes. The rows below pair the two lists
// by index, and an index under 3 means a side, so both lists must change together.
const QList<TPoleH> Vsechna
    = { &M::StranaA, &M::StranaB, &M::StranaC, &M::Uhlopricka, &M::Objem, &M::ObsahPovrchu };
const QList<TMetodaH> Metody = { &M::VypocetStranaA, &M::VypocetStranaB, &M::VypocetStranaC,
    &M::VypocetUhlopricka, &M::VypocetObjem, &M::VypocetObsahPovrchu };

constexpr THranolTyp Krychle = Hranol::hrtKrychle;
constexpr THranolTyp Kvadr = Hranol::hrtKvadr;
// A value no selector item has: no variant serves it.
constexpr THranolTyp Zadny = static_cast<THranolTyp>(2);
// Expected where a division by zero is stored as its result rather than reported.
constexpr double Nekonecno = std::numeric_limits<double>::infinity();
// NaN is unequal even to itself, so a plain == could not confirm a row that expects it.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Every field the formula should not read stands at 7, so reading a wrong one shows.
M Model(const THodnotyH &Vstupy)
{
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

} // namespace

// The cube and cuboid model at full precision: every formula by shape and variant, values that are
// no real number stored as they come out, the pairs a method does not serve, and the guard of its
// formulas.
class tst_Hranol : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { pripravek::ZacitModel(); }
    // Qt Test runs this after each data row, so message boxes are accounted for row by row and one
    // left over cannot pass into the next.
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void vzorce_data()
    {
        QTest::addColumn<THranolTyp>("typ");
        QTest::addColumn<TMetodaH>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyH>("vstupy");
        QTest::addColumn<TPoleH>("pole");
        QTest::addColumn<double>("ocekavano");
        // Wraps a single input as a list, so that it can stand alone or be appended to a list of
        // sides, as in bc + h(...).
        const auto h = [](TPoleH Pole, double Hodnota) { return THodnotyH { { Pole, Hodnota } }; };

        // The cube from a side a, b or c.
        const QList<std::tuple<quint16, TPoleH, const char *>> strany
            = { { 11, &M::StranaA, "a" }, { 12, &M::StranaB, "b" }, { 13, &M::StranaC, "c" } };
        // Variants 11, 12 and 13 differ only in the side they read. With that side at 2 the
        // results are 2·√3, 2³ = 8 and 6·2² = 24; reading one of the sides left at 7 would give a
        // volume of 343 instead of 8.
        for (const auto &[varianta, strana, nazev] : strany) {
            QTest::addRow("cube u from %s 2, v%d", nazev, varianta)
                << Krychle << &M::VypocetUhlopricka << varianta << h(strana, 2) << &M::Uhlopricka
                << 3.4641016151377544;
            QTest::addRow("cube V from %s 2, v%d", nazev, varianta)
                << Krychle << &M::VypocetObjem << varianta << h(strana, 2) << &M::Objem << 8.0;
            QTest::addRow("cube S from %s 2, v%d", nazev, varianta)
                << Krychle << &M::VypocetObsahPovrchu << varianta << h(strana, 2) << &M::ObsahPovrchu << 24.0;
        }
        // The last digits: a·√3 (not √(3a²)), a·(a·a) (not pow), (a·a)·6 (not 6·a·a).
        QTest::newRow("cube u from a 1.3") << Krychle << &M::VypocetUhlopricka << quint16(11)
                                           << h(&M::StranaA, 1.3) << &M::Uhlopricka << 2.2516660498395402;
        QTest::newRow("cube V from a 1.3") << Krychle << &M::VypocetObjem << quint16(11)
                                           << h(&M::StranaA, 1.3) << &M::Objem << 2.1970000000000005;
        QTest::newRow("cube S from a 1.7") << Krychle << &M::VypocetObsahPovrchu << quint16(11)
                                           << h(&M::StranaA, 1.7) << &M::ObsahPovrchu << 17.339999999999996;

        // A cube's side: a copy of another side, or from u, V or S.
        QTest::newRow("cube a from b, v11")
            << Krychle << &M::VypocetStranaA << quint16(11) << h(&M::StranaB, 2.5) << &M::StranaA << 2.5;
        QTest::newRow("cube a from c, v12")
            << Krychle << &M::VypocetStranaA << quint16(12) << h(&M::StranaC, 2.5) << &M::StranaA << 2.5;
        // Variants 11 and 12 read the other two sides in the order a, b, c, so the same number
        // means a different source for each target: 11 reads b for side a, but a for sides b and
        // c.
        QTest::newRow("cube b from a, v11")
            << Krychle << &M::VypocetStranaB << quint16(11) << h(&M::StranaA, 2.5) << &M::StranaB << 2.5;
        QTest::newRow("cube b from c, v12")
            << Krychle << &M::VypocetStranaB << quint16(12) << h(&M::StranaC, 2.5) << &M::StranaB << 2.5;
        QTest::newRow("cube c from a, v11")
            << Krychle << &M::VypocetStranaC << quint16(11) << h(&M::StranaA, 2.5) << &M::StranaC << 2.5;
        QTest::newRow("cube c from b, v12")
            << Krychle << &M::VypocetStranaC << quint16(12) << h(&M::StranaB, 2.5) << &M::StranaC << 2.5;
        // Variants 2, 3 and 4 mean u, V and S for each of the three side methods, so one set of
        // rows serves them all.
        for (const auto &[metoda, pole] :
            { std::pair { &M::VypocetStranaA, &M::StranaA }, std::pair { &M::VypocetStranaB, &M::StranaB },
                std::pair { &M::VypocetStranaC, &M::StranaC } }) {
            const char *nazev = pole == &M::StranaA ? "a" : pole == &M::StranaB ? "b" : "c";
            QTest::addRow("cube %s from u 2√3, v2", nazev)
                << Krychle << metoda << quint16(2) << h(&M::Uhlopricka, 3.4641016151377544) << pole << 2.0;
            // u / √3 in floating point lands one step above 3, and the expected value keeps that
            // last digit.
            QTest::addRow("cube %s from u 3√3, v2", nazev)
                << Krychle << metoda << quint16(2) << h(&M::Uhlopricka, 3 * std::sqrt(3.0)) << pole
                << 3.0000000000000004;
            // The cube root through logarithms: not the exactly rounded 3 and 5.
            QTest::addRow("cube %s from V 27, v3", nazev)
                << Krychle << metoda << quint16(3) << h(&M::Objem, 27) << pole << 3.0000000000000004;
            QTest::addRow("cube %s from V 125, v3", nazev)
                << Krychle << metoda << quint16(3) << h(&M::Objem, 125) << pole << 5.0000000000000018;
            // Here the logarithms do come back to exactly 10, so the deviation depends on the
            // input and cannot be treated as a fixed offset.
            QTest::addRow("cube %s from V 1000, v3", nazev)
                << Krychle << metoda << quint16(3) << h(&M::Objem, 1000) << pole << 10.0;
            // √(24 / 6) = √4 = 2.
            QTest::addRow("cube %s from S 24, v4", nazev)
                << Krychle << metoda << quint16(4) << h(&M::ObsahPovrchu, 24) << pole << 2.0;
        }

        // The cuboid b 2, c 3 (a 4 or 6): a from u, V, S, and what they give when they cannot.
        const THodnotyH bc = { { &M::StranaB, 2 }, { &M::StranaC, 3 } };
        // √(7² − 2² − 3²) = √36 = 6.
        QTest::newRow("cuboid a from b, c, u 7, v5")
            << Kvadr << &M::VypocetStranaA << quint16(5) << bc + h(&M::Uhlopricka, 7) << &M::StranaA << 6.0;
        // 24 / (2·3) = 4.
        QTest::newRow("cuboid a from b, c, V 24, v6")
            << Kvadr << &M::VypocetStranaA << quint16(6) << bc + h(&M::Objem, 24) << &M::StranaA << 4.0;
        // (52 / 2 − 2·3) / (2 + 3) = 20 / 5 = 4.
        QTest::newRow("cuboid a from b, c, S 52, v7") << Kvadr << &M::VypocetStranaA << quint16(7)
                                                      << bc + h(&M::ObsahPovrchu, 52) << &M::StranaA << 4.0;
        // The diagonal of the face 2 by 3 is √13, about 3.606. With u 3 the root is taken of 9 − 4
        // − 9 = −4, and the NaN is stored like a normal result.
        QTest::newRow("cuboid a from u 3, shorter than the face's diagonal: NaN")
            << Kvadr << &M::VypocetStranaA << quint16(5) << bc + h(&M::Uhlopricka, 3) << &M::StranaA << NaN;
        // (10 / 2 − 6) / 5 = −0.2: the model stores a negative length and does not refuse it.
        QTest::newRow("cuboid a from S 10, too small: negative")
            << Kvadr << &M::VypocetStranaA << quint16(7) << bc + h(&M::ObsahPovrchu, 10) << &M::StranaA
            << -0.2;
        // 1e-200 · 1e-200 is below the smallest double and becomes 0, so 1 / 0 gives infinity.
        // This is stored without an error box, unlike the overflow of finite values in
        // preteceni().
        QTest::newRow("cuboid a from V over sides whose product underflows: infinity")
            << Kvadr << &M::VypocetStranaA << quint16(6)
            << THodnotyH { { &M::StranaB, 1e-200 }, { &M::StranaC, 1e-200 }, { &M::Objem, 1 } } << &M::StranaA
            << Nekonecno;
        // The last digits: (S / 2 − x·y) / (x + y) and V / (x·y).
        QTest::newRow("cuboid a from b 0.1, c 0.2, S 0.7")
            << Kvadr << &M::VypocetStranaA << quint16(7)
            << THodnotyH { { &M::StranaB, 0.1 }, { &M::StranaC, 0.2 }, { &M::ObsahPovrchu, 0.7 } }
            << &M::StranaA << 1.0999999999999996;
        // The product 0.1·0.2 is already slightly above 0.02, which pulls the quotient just below
        // 35. Dividing by one side after the other could round differently.
        QTest::newRow("cuboid a from b 0.1, c 0.2, V 0.7")
            << Kvadr << &M::VypocetStranaA << quint16(6)
            << THodnotyH { { &M::StranaB, 0.1 }, { &M::StranaC, 0.2 }, { &M::Objem, 0.7 } } << &M::StranaA
            << 34.999999999999993;
        // b and c take their own two other sides.
        const THodnotyH ac = { { &M::StranaA, 4 }, { &M::StranaC, 3 } };
        const THodnotyH ab = { { &M::StranaA, 4 }, { &M::StranaB, 2 } };
        // Uses a 6 instead of the list ac, because √(49 − 36 − 9) = 2 is a whole number, while a 4
        // would leave √24.
        QTest::newRow("cuboid b from a 6, c, u 7, v5")
            << Kvadr << &M::VypocetStranaB << quint16(5)
            << THodnotyH { { &M::StranaA, 6 }, { &M::StranaC, 3 }, { &M::Uhlopricka, 7 } } << &M::StranaB
            << 2.0;
        QTest::newRow("cuboid b from a, c, V 24, v6")
            << Kvadr << &M::VypocetStranaB << quint16(6) << ac + h(&M::Objem, 24) << &M::StranaB << 2.0;
        // (26 − 4·3) / (4 + 3) = 14 / 7 = 2.
        QTest::newRow("cuboid b from a, c, S 52, v7") << Kvadr << &M::VypocetStranaB << quint16(7)
                                                      << ac + h(&M::ObsahPovrchu, 52) << &M::StranaB << 2.0;
        // Again a 6 instead of the list ab: √(49 − 36 − 4) = √9 = 3.
        QTest::newRow("cuboid c from a 6, b, u 7, v5")
            << Kvadr << &M::VypocetStranaC << quint16(5)
            << THodnotyH { { &M::StranaA, 6 }, { &M::StranaB, 2 }, { &M::Uhlopricka, 7 } } << &M::StranaC
            << 3.0;
        QTest::newRow("cuboid c from a, b, V 24, v6")
            << Kvadr << &M::VypocetStranaC << quint16(6) << ab + h(&M::Objem, 24) << &M::StranaC << 3.0;
        // (26 − 4·2) / (4 + 2) = 18 / 6 = 3.
        QTest::newRow("cuboid c from a, b, S 52, v7") << Kvadr << &M::VypocetStranaC << quint16(7)
                                                      << ab + h(&M::ObsahPovrchu, 52) << &M::StranaC << 3.0;

        // The cuboid's u, V and S from its three sides.
        const THodnotyH abc = { { &M::StranaA, 2 }, { &M::StranaB, 3 }, { &M::StranaC, 6 } };
        // √(4 + 9 + 36) = 7. Three different sides make a side read twice or left out change the
        // result.
        QTest::newRow("cuboid u from 2, 3, 6, v2")
            << Kvadr << &M::VypocetUhlopricka << quint16(2) << abc << &M::Uhlopricka << 7.0;
        QTest::newRow("cuboid V from 2, 3, 6, v2")
            << Kvadr << &M::VypocetObjem << quint16(2) << abc << &M::Objem << 36.0;
        // 2·(2·3 + 2·6 + 3·6) = 2·36 = 72.
        QTest::newRow("cuboid S from 2, 3, 6, v2")
            << Kvadr << &M::VypocetObsahPovrchu << quint16(2) << abc << &M::ObsahPovrchu << 72.0;
        // (a·b)·c, not a·(b·c).
        QTest::newRow("cuboid V from 0.1, 0.2, 0.3")
            << Kvadr << &M::VypocetObjem << quint16(2)
            << THodnotyH { { &M::StranaA, 0.1 }, { &M::StranaB, 0.2 }, { &M::StranaC, 0.3 } } << &M::Objem
            << 0.006000000000000001;
    }
    void vzorce() { pripravek::OveritVzorec<THranolTyp>(Model, Vsechna); }

    // A pair of shape and variant that a method does not list: nothing written, nothing shown.
    void neobslouzene_data()
    {
        QTest::addColumn<THranolTyp>("typ");
        QTest::addColumn<TMetodaH>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<TPoleH>("pole");
        for (int i = 0; i < Metody.size(); ++i) {
            // The side methods serve the cube with 2, 3, 4, 11 and 12 and the cuboid with 5, 6 and
            // 7. The methods for u, V and S serve the cube with 11 to 13 and the cuboid with 2. So
            // 13 for a side and 3 for the others are tried on the cube although neither shape has
            // them.
            const bool strana = i < 3;
            // The cuboid's variants on the cube, the cube's on the cuboid.
            for (quint16 v : strana ? QList<quint16> { 5, 6, 7, 13 } : QList<quint16> { 2, 3 })
                QTest::addRow("cube, method %d, v%d", i, v) << Krychle << Metody[i] << v << Vsechna[i];
            for (quint16 v : strana ? QList<quint16> { 2, 3, 4, 11, 12 } : QList<quint16> { 11, 12, 13 })
                QTest::addRow("cuboid, method %d, v%d", i, v) << Kvadr << Metody[i] << v << Vsechna[i];
            // Every method serves 2 and 11 for some shape, so a refusal here is due to the shape
            // alone.
            for (quint16 v : { 2, 11 })
                QTest::addRow("no shape, method %d, v%d", i, v) << Zadny << Metody[i] << v << Vsechna[i];
            QTest::addRow("cube, method %d, v0", i) << Krychle << Metody[i] << quint16(0) << Vsechna[i];
        }
    }
    void neobslouzene()
    {
        QFETCH(THranolTyp, typ);
        QFETCH(TMetodaH, metoda);
        QFETCH(quint16, varianta);
        QFETCH(TPoleH, pole);
        M m = Model({});
        // The return value tells the caller that nothing was computed; the field still at 7 shows
        // that nothing was written either.
        QVERIFY(!(m.*metoda)(typ, varianta));
        PRESNE(m.*pole, 7.0);
    }

    // An overflow of finite values: the error box with the platform's message, the field as it was.
    void preteceni()
    {
        // 1e200 is finite, but its square would be 1e400, beyond the largest double of about
        // 1.8e308.
        M m = Model({ { &M::StranaA, 1e200 } });
        obrazec_test::OveritChybuVzorce(
            [&] { return m.VypocetObjem(Krychle, 11); }, platform::OverflowError().message());
        // The result must not reach the field before the overflow is detected, otherwise infinity
        // would stand here.
        PRESNE(m.Objem, 7.0);
    }

    // An error raised while a formula runs: every method shows the box with its message and leaves
    // its field as it was.
    void chyba_data()
    {
        QTest::addColumn<THranolTyp>("typ");
        QTest::addColumn<TMetodaH>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<TPoleH>("pole");
        for (int i = 0; i < Metody.size(); ++i) {
            // Each pair must be one that the method serves, since an unserved pair returns without
            // running a formula. On the cube, 11 fits all the methods.
            QTest::addRow("cube, method %d", i) << Krychle << Metody[i] << quint16(11) << Vsechna[i];
            // On the cuboid 5 computes a side from u and the two other sides, and 2 computes u, V
            // or S from the three sides.
            QTest::addRow("cuboid, method %d", i)
                << Kvadr << Metody[i] << quint16(i < 3 ? 5 : 2) << Vsechna[i];
        }
    }
    void chyba()
    {
        QFETCH(THranolTyp, typ);
        QFETCH(TMetodaH, metoda);
        QFETCH(quint16, varianta);
        QFETCH(TPoleH, pole);
        // Taken from an error built the same way as the raised one, so the test does not depend on
        // the wording of the message.
        const QString zprava = platform::ConversionError(QStringLiteral("x")).message();
        modely::VnucenaChyba = [] { throw platform::ConversionError(QStringLiteral("x")); };
        // The hook is shared state outside this object. A failed check returns early from the test
        // function, and only the guard then still clears the hook; left set, it would disturb the
        // rows that follow.
        const auto obnovit = qScopeGuard([] { modely::VnucenaChyba = nullptr; });
        M m = Model({});
        obrazec_test::OveritChybuVzorce([&] { return (m.*metoda)(typ, varianta); }, zprava);
        // The 7 from Model({}) has to survive, so the error must leave the method before the
        // assignment.
        PRESNE(m.*pole, 7.0);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it.
PELVANT_TEST(tst_Hranol)
#include "tst_Hranol.moc"
