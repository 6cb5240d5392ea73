/*
 * Drives the triangle model through tables of rows, each naming a method by member pointer, a
 * triangle type, a variant number and the input fields. A test builds a model whose other fields
 * hold a filler, calls the method and compares the result field with a number worked out
 * beforehand. The filler matters: 7 exposes a formula that reads or writes the wrong field, while
 * 0 stands for a quantity that is not known. Further tests check the second angle kept in
 * DruhyUhel, the contradictions named by Nemozny and Rozpor, the agreement of rounded values
 * judged by Soulad, and the angle and value left in the shared GonioFunkce object.
 */
#include "mathematics/GonioFunkce.h"
#include "mathematics/triangle/Trojuhelnik.h"
#include "mathematics/triangle/TrojuhelnikSoulad.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <limits>

using namespace Trojuhelnik;

namespace {

using M = TTrojuhelnik;
using Metoda = bool (M::*)(TTrojTyp, quint16);
using Pole = double M::*;
using THodnoty = QList<std::pair<Pole, double>>;

// The order is part of the contract: soulad casts a field's index in this list to TVelicina, so
// the list must run in the order of that enum. A field moved or inserted out of step would make
// soulad hand the wrong quantities to Soulad. A field missing here is neither filled nor checked
// for unwanted writes.
const QList<Pole> Vsechna
    = { &M::StranaA, &M::StranaB, &M::StranaC, &M::PolomerO, &M::PolomerV, &M::MeziStredy, &M::VyskaA,
          &M::VyskaB, &M::VyskaC, &M::TezniceA, &M::TezniceB, &M::TezniceC, &M::PrumetnaA, &M::PrumetnaB,
          &M::UhelA, &M::UhelB, &M::UhelC, &M::UhelA1, &M::UhelB1, &M::UhelC1, &M::Obvod, &M::Obsah };

// Expected where a formula takes the root of a negative number or the arcsine of a number above 1,
// and used as an input in rozpor_data. NaN is unequal even to itself, so a plain == against it
// would fail on a right result.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// Every field at 7 (a formula that reads a field it should not gives a wrong value), then the
// inputs.
M NovyModel(const THodnoty &Vstupy)
{
    // The filler 7 is above zero, so to the angle methods a side that a row does not list is a
    // known side. A row that needs a side unknown has to list it with 0.
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

// The sides 3, 4, 5 with alpha opposite 3, and the quantities that go with them.
const THodnoty Trojice = { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 5 } };

} // namespace

// Qt needs these types registered before they can be test columns. The macro specialises a Qt
// template, so it stands at global scope, outside the unnamed namespace, and the aliases keep the
// comma inside THodnoty's template arguments away from the preprocessor.
Q_DECLARE_METATYPE(Metoda)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(THodnoty)
Q_DECLARE_METATYPE(TRozpor)

// The triangle model: each quantity's variants exactly as the formulas are written, the pairs of
// type and variant a method does not serve, and what the goniometric model keeps.
class tst_Trojuhelnik : public QObject
{
    Q_OBJECT

private:
    static void Radek(const char *Nazev, Metoda metoda, TTrojTyp typ, int varianta, const THodnoty &vstupy,
        Pole pole, double ocekavano)
    {
        // The values must be streamed in the order and with the exact types of the columns added
        // in vypocet_data. The type goes in as an int because its column is one, and vypocet casts
        // it back.
        QTest::newRow(Nazev) << metoda << int(typ) << varianta << vstupy << pole << ocekavano;
    }

private Q_SLOTS:
    // Qt Test calls this before each data row, not once per test function.
    void init() { pripravek::ZacitModel(); }
    // Runs after each data row, also after one whose check failed.
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // The rows pin the arithmetic, not just the geometry: the model is expected to hand back -1,
    // -10 or NaN where the inputs make no triangle, and the method still reports success. Telling
    // such inputs apart is tested separately, in rozpor.
    void vypocet_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        QTest::addColumn<double>("ocekavano");
        const auto P = trtPravouhly, R = trtRovnoramenny, S = trtRovnostranny, O = trtObecny;

        // A leg from the hypotenuse: √(5² − 3²) = √16 = 4.
        Radek("a: right, b 3, c 5", &M::VypocetStranaA, P, 1, { { &M::StranaB, 3 }, { &M::StranaC, 5 } },
            &M::StranaA, 4.0);
        Radek("a: right, c 5, alpha 30", &M::VypocetStranaA, P, 2, { { &M::StranaC, 5 }, { &M::UhelA, 30 } },
            &M::StranaA, 2.5);
        // The leg is longer than the hypotenuse: 3² − 5² = −16 has no real root. The method must
        // still return true, since the variant is served and only its value is missing.
        Radek("a: right, b 5, c 3 is NaN", &M::VypocetStranaA, P, 1,
            { { &M::StranaB, 5 }, { &M::StranaC, 3 } }, &M::StranaA, NaN);
        Radek("a: isosceles copies b", &M::VypocetStranaA, R, 25, { { &M::StranaB, 6 } }, &M::StranaA, 6.0);
        // The exact side is √3 = 1.7320508075688772. The expected number is about 2.9e-8 higher,
        // because π/3 rounded to single precision is too large by that much and 2 R sin x grows at
        // slope 1 there. Computing with a double π/3 would make this row fail.
        Radek("a: equilateral R 1, pi/3 in single precision", &M::VypocetStranaA, S, 15,
            { { &M::PolomerO, 1 } }, &M::StranaA, 1.7320508367098033);
        // 4² + 5² − 2 · 4 · 5 · cos 60° = 41 − 20 = 21, and √21 = 4.5826.
        Radek("a: law of cosines", &M::VypocetStranaA, O, 24,
            { { &M::StranaB, 4 }, { &M::StranaC, 5 }, { &M::UhelA, 60 } }, &M::StranaA, 4.58257569495584);
        Radek("b: perimeter less a and c", &M::VypocetStranaB, O, 16,
            { { &M::StranaA, 3 }, { &M::StranaC, 5 }, { &M::Obvod, 12 } }, &M::StranaB, 4.0);
        Radek("b: right, a 3, c 5", &M::VypocetStranaB, P, 1, { { &M::StranaA, 3 }, { &M::StranaC, 5 } },
            &M::StranaB, 4.0);

        Radek("c: right hypotenuse of 3, 4", &M::VypocetStranaC, P, 1,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 } }, &M::StranaC, 5.0);
        Radek("c: right, a 3, alpha 30", &M::VypocetStranaC, P, 2, { { &M::StranaA, 3 }, { &M::UhelA, 30 } },
            &M::StranaC, 6.0);
        Radek("c: right, b 4, alpha 60", &M::VypocetStranaC, P, 4, { { &M::StranaB, 4 }, { &M::UhelA, 60 } },
            &M::StranaC, 8.0);
        Radek("c: general 3, 4, gamma 90", &M::VypocetStranaC, O, 24,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::UhelC, 90 } }, &M::StranaC, 5.0);
        // 6 − 3 − 4 = −1: a perimeter shorter than the two sides yields a negative side, neither
        // clamped to zero nor refused.
        Radek("c: general 3, 4, perimeter 6", &M::VypocetStranaC, O, 16,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::Obvod, 6 } }, &M::StranaC, -1.0);
        // A leg squared is its projection times the hypotenuse, so c = 3² / 1.8 = 5.
        Radek("c: right from a and ca", &M::VypocetStranaC, P, 6,
            { { &M::StranaA, 3 }, { &M::PrumetnaA, 1.8 } }, &M::StranaC, 5.0);

        // Half the perimeter is 8, so the area is √(8 · 3 · 3 · 2) = √144 = 12.
        Radek("area: Heron 5, 5, 6", &M::VypocetObsah, R, 3,
            { { &M::StranaA, 5 }, { &M::StranaB, 5 }, { &M::StranaC, 6 } }, &M::Obsah, 12.0);
        // Half the perimeter is 7.5, less than the side 8, so one factor is −0.5 and the root does
        // not exist.
        Radek("area: Heron 3, 4, 8 is NaN", &M::VypocetObsah, O, 3,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 8 } }, &M::Obsah, NaN);
        Radek("area: a 3, c 5, beta 90", &M::VypocetObsah, O, 9,
            { { &M::StranaA, 3 }, { &M::StranaC, 5 }, { &M::UhelB, 90 } }, &M::Obsah, 7.5);
        Radek("area: r 1, perimeter 12", &M::VypocetObsah, O, 16, { { &M::PolomerV, 1 }, { &M::Obvod, 12 } },
            &M::Obsah, 6.0);
        Radek("area: equilateral a 2", &M::VypocetObsah, S, 21, { { &M::StranaA, 2 } }, &M::Obsah,
            1.7320508075688772);
        // Variants 13 and 15 get the angles as inputs, so that they do not stay at the filler 7.
        // With R 1 the area is 2 · sin³ 60° = 1.299; with perimeter 6 the side is 2 and the area
        // √3.
        const THodnoty sedesat = { { &M::UhelA, 60 }, { &M::UhelB, 60 }, { &M::UhelC, 60 } };
        Radek("area: equilateral R 1", &M::VypocetObsah, S, 13, sedesat + THodnoty { { &M::PolomerO, 1 } },
            &M::Obsah, 1.2990381056766578);
        Radek("area: equilateral perimeter 6", &M::VypocetObsah, S, 15,
            sedesat + THodnoty { { &M::Obvod, 6 } }, &M::Obsah, 1.7320508075688772);
        Radek("area: right legs", &M::VypocetObsah, P, 1, { { &M::StranaA, 3 }, { &M::StranaB, 4 } },
            &M::Obsah, 6.0);

        // An interior angle comes from the sides whenever all three are known: each variant's row
        // leaves a side unknown (0).
        const double alfa = 36.86989764584402;
        // Listing the side as an input of 0 does two things: the method cannot fall back on the
        // three sides, and vypocet then expects the field to be 0 afterwards instead of the filler
        // 7.
        const THodnoty bezA = { { &M::StranaA, 0 } }, bezB = { { &M::StranaB, 0 } };
        Radek("alpha 1: asin a/c", &M::VypocetUhelA, P, 1,
            THodnoty { { &M::StranaA, 3 }, { &M::StranaC, 5 } } + bezB, &M::UhelA, alfa);
        Radek("alpha 2: acos b/c", &M::VypocetUhelA, P, 2,
            THodnoty { { &M::StranaB, 4 }, { &M::StranaC, 5 } } + bezA, &M::UhelA, alfa);
        Radek("alpha 3: atan a/b", &M::VypocetUhelA, P, 3,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 0 } }, &M::UhelA, alfa);
        Radek("alpha 4: hb and c", &M::VypocetUhelA, O, 4,
            THodnoty { { &M::VyskaB, 3 }, { &M::StranaC, 5 } } + bezA, &M::UhelA, alfa);
        Radek("alpha 6: a and R", &M::VypocetUhelA, O, 6,
            THodnoty { { &M::StranaA, 3 }, { &M::PolomerO, 2.5 } } + bezB, &M::UhelA, alfa);
        // The sine is twice the area over b c: 12 / 20 = 0.6, the same angle as in the rows before
        // it.
        Radek("alpha 7: area, b, c", &M::VypocetUhelA, O, 7,
            THodnoty { { &M::Obsah, 6 }, { &M::StranaB, 4 }, { &M::StranaC, 5 } } + bezA, &M::UhelA, alfa);
        Radek("alpha 8: perimeter, b, c", &M::VypocetUhelA, O, 8,
            THodnoty { { &M::Obvod, 12 }, { &M::StranaB, 4 }, { &M::StranaC, 5 } } + bezA, &M::UhelA, alfa);
        // The half angle has the tangent r / (O/2 − a) = 1 / (6 − 3), and twice the arctangent of
        // 1/3 is again 36.87°.
        Radek("alpha 10: r, perimeter, a", &M::VypocetUhelA, O, 10,
            THodnoty { { &M::PolomerV, 1 }, { &M::Obvod, 12 }, { &M::StranaA, 3 } } + bezB, &M::UhelA, alfa);
        // The sine is 24 / 30 = 0.8. The expected value ends in 599, while the arctangent of 4/3
        // in the row for beta 3 ends in 598: the same angle reached by two functions differs in
        // the last digit, so the two constants are not interchangeable.
        Radek("alpha 7: b 5, c 6, area 12", &M::VypocetUhelA, O, 7,
            THodnoty { { &M::Obsah, 12 }, { &M::StranaB, 5 }, { &M::StranaC, 6 } } + bezA, &M::UhelA,
            53.13010235415599);
        // 180 − 100 − 90 = −10 is returned as it comes out, without a check that the angles leave
        // room for a third.
        Radek("alpha 9: beta 100, gamma 90", &M::VypocetUhelA, O, 9,
            THodnoty { { &M::UhelB, 100 }, { &M::UhelC, 90 } } + bezA, &M::UhelA, -10.0);
        Radek("beta 3: atan b/a", &M::VypocetUhelB, P, 3,
            { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 0 } }, &M::UhelB, 53.13010235415598);
        Radek("gamma 9", &M::VypocetUhelC, O, 9, THodnoty { { &M::UhelA, 30 }, { &M::UhelB, 60 } } + bezA,
            &M::UhelC, 90.0);
        Radek("exterior alpha", &M::VypocetUhelA1, O, 1, { { &M::UhelA, 36.87 } }, &M::UhelA1, 143.13);

        Radek("ha: equilateral a 10", &M::VypocetVyskaA, S, 11, { { &M::StranaA, 10 } }, &M::VyskaA,
            8.660254037844386);
        Radek("hc: right from ca 4, cb 9", &M::VypocetVyskaC, P, 6,
            { { &M::PrumetnaA, 4 }, { &M::PrumetnaB, 9 } }, &M::VyskaC, 6.0);
        Radek("ha: area over a", &M::VypocetVyskaA, O, 5, { { &M::StranaA, 6 }, { &M::Obsah, 12 } },
            &M::VyskaA, 4.0);
        // Half of √(2 · 5² + 2 · 5² − 6²) = √64 / 2 = 4. In the next row 2 · 9 + 2 · 16 − 100 is
        // negative, hence NaN.
        Radek("ta: sides 6, 5, 5", &M::VypocetTezniceA, O, 1,
            { { &M::StranaA, 6 }, { &M::StranaB, 5 }, { &M::StranaC, 5 } }, &M::TezniceA, 4.0);
        Radek("ta: sides 10, 3, 4 is NaN", &M::VypocetTezniceA, O, 1,
            { { &M::StranaA, 10 }, { &M::StranaB, 3 }, { &M::StranaC, 4 } }, &M::TezniceA, NaN);
        // The triangle is folded flat and the two sides cancel: 25 + 25 + 2 · 25 · cos 180° = 0. A
        // clean 0 needs the cosine to be exactly −1; a sum slightly below zero would turn the
        // result into NaN.
        Radek("ta: b = c = 5, alpha 180", &M::VypocetTezniceA, O, 2,
            { { &M::StranaB, 5 }, { &M::StranaC, 5 }, { &M::UhelA, 180 } }, &M::TezniceA, 0.0);
        Radek("tc: equilateral 4, 4", &M::VypocetTezniceC, S, 2,
            { { &M::StranaA, 4 }, { &M::StranaB, 4 }, { &M::UhelC, 60 } }, &M::TezniceC, 3.4641016151377544);

        Radek("R 1: right legs", &M::VypocetPolomerO, P, 1, { { &M::StranaA, 3 }, { &M::StranaB, 4 } },
            &M::PolomerO, 2.5);
        Radek("R 2: right hypotenuse", &M::VypocetPolomerO, P, 2, { { &M::StranaC, 5 } }, &M::PolomerO, 2.5);
        Radek("R 3: equilateral a 2", &M::VypocetPolomerO, S, 3, { { &M::StranaA, 2 }, { &M::UhelA, 60 } },
            &M::PolomerO, 1.1547005383792517);
        Radek("r 2: sides 3, 4, 5", &M::VypocetPolomerV, O, 2, Trojice, &M::PolomerV, 1.0);
        Radek("r 2: sides 1, 2, 5 is NaN", &M::VypocetPolomerV, O, 2,
            { { &M::StranaA, 1 }, { &M::StranaB, 2 }, { &M::StranaC, 5 } }, &M::PolomerV, NaN);
        // Euler's relation between the two centres: √(R (R − 2 r)) = √(2.5 · 0.5) = 1.118.
        Radek("d of R 2.5, r 1", &M::VypocetMeziStredy, O, 1, { { &M::PolomerO, 2.5 }, { &M::PolomerV, 1 } },
            &M::MeziStredy, 1.118033988749895);
        Radek("ca 1", &M::VypocetPrumetnaA, P, 1, { { &M::StranaA, 3 }, { &M::StranaC, 5 } }, &M::PrumetnaA,
            1.8);
        Radek("cb 1", &M::VypocetPrumetnaB, P, 1, { { &M::StranaB, 4 }, { &M::StranaC, 5 } }, &M::PrumetnaB,
            3.2);
        // 2.4² / 3.2 is 1.8 on paper, but the double arithmetic lands one step lower. Rewriting
        // the formula into an algebraically equal one can therefore change the expected digits.
        Radek("ca 2: hc and cb", &M::VypocetPrumetnaA, P, 2, { { &M::VyskaC, 2.4 }, { &M::PrumetnaB, 3.2 } },
            &M::PrumetnaA, 1.7999999999999998);

        Radek("perimeter 11: isosceles a, c", &M::VypocetObvod, R, 11,
            { { &M::StranaA, 5 }, { &M::StranaC, 6 } }, &M::Obvod, 16.0);
        Radek("perimeter 12: isosceles b, c", &M::VypocetObvod, R, 12,
            { { &M::StranaB, 5 }, { &M::StranaC, 6 } }, &M::Obvod, 16.0);
        Radek(
            "perimeter 22: equilateral b", &M::VypocetObvod, S, 22, { { &M::StranaB, 4 } }, &M::Obvod, 12.0);
        Radek("perimeter 3: three sides", &M::VypocetObvod, O, 3, Trojice, &M::Obvod, 12.0);
        Radek("perimeter 4: r and area", &M::VypocetObvod, P, 4, { { &M::PolomerV, 1 }, { &M::Obsah, 6 } },
            &M::Obvod, 12.0);
    }
    void vypocet()
    {
        QFETCH(Metoda, metoda);
        QFETCH(int, typ);
        QFETCH(int, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        QFETCH(double, ocekavano);
        M m = NovyModel(vstupy);
        // True means only that the method serves this pair of type and variant. The rows that
        // expect NaN or a negative value pass through here as well.
        QVERIFY((m.*metoda)(static_cast<TTrojTyp>(typ), quint16(varianta)));
        PRESNE(m.*pole, ocekavano);
        for (Pole p : Vsechna) {
            if (p == pole)
                continue;
            const auto vstup
                = std::find_if(vstupy.begin(), vstupy.end(), [p](const auto &v) { return v.first == p; });
            // A method may write its result and no other listed field: the inputs must keep their
            // values and the rest the filler. DruhyUhel is not in Vsechna, so a change to it goes
            // unnoticed here and is checked by the angle tests.
            PRESNE(m.*p, vstup == vstupy.end() ? 7.0 : vstup->second);
        }
    }

    // Variants 4 to 7 find an angle θ by its sine: θ is the result, and a 180° − θ that fits
    // beside the other known angles is the second triangle's angle. Every other field is 0 here.
    void uhelZeSinu_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<int>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        QTest::addColumn<double>("ocekavano");
        QTest::addColumn<double>("druhy");
        // R is 6 / (2 sin 40°) = 4.667, rounded to three decimals. The sine of beta is 8 / 9.334 =
        // 0.857, so beta is 58.99° or 121.01°, and 121.01 + 40 stays below 180: both triangles
        // exist.
        const THodnoty ssa
            = { { &M::StranaA, 6 }, { &M::StranaB, 8 }, { &M::UhelA, 40 }, { &M::PolomerO, 4.667 } };
        QTest::newRow("beta 6: SSA 6, 8, 40 allows two triangles")
            << &M::VypocetUhelB << 6 << ssa << &M::UhelB << 58.990471601547746 << 121.00952839845226;
        // Here the sine is 6 / 12.446, giving 28.82°. Its supplement 151.18° and the known 40° add
        // up to more than 180°, so the second angle must be 0.
        QTest::newRow("beta 6: SSA 8, 6, 40 allows one")
            << &M::VypocetUhelB << 6
            << THodnoty { { &M::StranaA, 8 }, { &M::StranaB, 6 }, { &M::UhelA, 40 }, { &M::PolomerO, 6.223 } }
            << &M::UhelB << 28.821508256356825 << 0.0;
        // No other angle is known, so nothing rules out the supplement: 143.13° is reported beside
        // 36.87°.
        QTest::newRow("alpha 4: hb and c alone allow two")
            << &M::VypocetUhelA << 4 << THodnoty { { &M::VyskaB, 3 }, { &M::StranaC, 5 } } << &M::UhelA
            << 36.86989764584402 << 143.13010235415598;
        QTest::newRow("alpha 5: a right gamma leaves no room")
            << &M::VypocetUhelA << 5 << THodnoty { { &M::VyskaC, 3 }, { &M::StranaB, 5 }, { &M::UhelC, 90 } }
            << &M::UhelA << 36.86989764584402 << 0.0;
        // At 90° the supplement is the same angle, so it must not be reported as a second
        // triangle.
        QTest::newRow("alpha 6: a = 2R gives 90, one triangle")
            << &M::VypocetUhelA << 6 << THodnoty { { &M::StranaA, 5 }, { &M::PolomerO, 2.5 } } << &M::UhelA
            << 90.0 << 0.0;
        // The sine would be 14 / 12, above 1. The angle is NaN, but the second angle must be a
        // plain 0 and not a NaN derived from it.
        QTest::newRow("gamma 7: an area too large is NaN, no second")
            << &M::VypocetUhelC << 7 << THodnoty { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::Obsah, 7 } }
            << &M::UhelC << NaN << 0.0;
    }
    void uhelZeSinu()
    {
        QFETCH(Metoda, metoda);
        QFETCH(int, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        QFETCH(double, ocekavano);
        QFETCH(double, druhy);
        // Zero instead of 7 keeps the unlisted side unknown, so that the sine path is taken, and
        // keeps unlisted angles from narrowing the room for the supplement.
        M m = pripravek::Model<M>(Vsechna, 0, vstupy);
        // A value no row expects: a method that forgets to set DruhyUhel leaves 55 and fails, even
        // where the right answer is 0.
        m.DruhyUhel = 55;
        QVERIFY((m.*metoda)(trtObecny, quint16(varianta)));
        PRESNE(m.*pole, ocekavano);
        PRESNE(m.DruhyUhel, druhy);
    }

    // With the three sides known an interior angle comes from them by the law of cosines,
    // whichever variant is asked for and however its other inputs were rounded, and allows no
    // second triangle. Every other field is 7.
    void uhelZeStran_data()
    {
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("varianta");
        QTest::addColumn<THodnoty>("vstupy");
        QTest::addColumn<Pole>("pole");
        QTest::addColumn<double>("ocekavano");
        // The largest angle is obtuse: cos gamma = (9 + 16 − 36) / 24 = −11/24, so gamma is
        // 117.28°. An arcsine could only return its supplement, 62.72°, which is why these sides
        // show whether the law of cosines was used.
        const THodnoty strany346 = { { &M::StranaA, 3 }, { &M::StranaB, 4 }, { &M::StranaC, 6 } };
        const double gama346 = 117.27961273597809;
        // a 5, b 7, gamma 40: c 4.514 and R 3.511 as their fields show them; the arcsine of
        // b / 2R gives 94.537.
        QTest::newRow("beta 6: a 5, b 7, c and R as their fields show them")
            << &M::VypocetUhelB << int(trtObecny) << 6
            << THodnoty { { &M::StranaA, 5 }, { &M::StranaB, 7 }, { &M::StranaC, 4.514 },
                   { &M::PolomerO, 3.511 }, { &M::UhelC, 40 } }
            << &M::UhelB << 94.60461549673713;
        // Compared with the row before, rounding c to 4.514 moves beta by only about 0.001°,
        // whereas the arcsine of the rounded b / 2R is off by almost 0.07°. Near 90° the sine is
        // flat and magnifies rounding.
        QTest::newRow("beta 6: a 5, b 7, c at full precision")
            << &M::VypocetUhelB << int(trtObecny) << 6
            << THodnoty { { &M::StranaA, 5 }, { &M::StranaB, 7 }, { &M::StranaC, 4.514076758504616 },
                   { &M::PolomerO, 3.5113283847412236 }, { &M::UhelC, 40 } }
            << &M::UhelB << 94.60365460202922;
        QTest::newRow("gamma 7: 3, 4, 6 and the area as its field shows it")
            << &M::VypocetUhelC << int(trtObecny) << 7 << strany346 + THodnoty { { &M::Obsah, 5.333 } }
            << &M::UhelC << gama346;
        QTest::newRow("gamma 4: 3, 4, 6 and ha")
            << &M::VypocetUhelC << int(trtObecny) << 4 << strany346 + THodnoty { { &M::VyskaA, 3.555 } }
            << &M::UhelC << gama346;
        // From the area the sine would be 2 / 24, an angle near 4.8°. The sides give (16 + 36 − 9)
        // / 48 = 43/48, thus 26.38°, and they win.
        QTest::newRow("alpha 7: 3, 4, 6 and an area that does not fit")
            << &M::VypocetUhelA << int(trtObecny) << 7 << strany346 + THodnoty { { &M::Obsah, 1 } }
            << &M::UhelA << 26.384329749407964;
        // 180 − 50 − 80 would give 50°, so the row tells the two sources apart.
        QTest::newRow("alpha 9: the sides, not beta and gamma")
            << &M::VypocetUhelA << int(trtObecny) << 9
            << Trojice + THodnoty { { &M::UhelB, 50 }, { &M::UhelC, 80 } } << &M::UhelA << 36.86989764584402;
        QTest::newRow("beta 1: right, the sides")
            << &M::VypocetUhelB << int(trtPravouhly) << 1 << Trojice << &M::UhelB << 53.13010235415599;
        QTest::newRow("gamma 8: 3, 4, 6 and a perimeter")
            << &M::VypocetUhelC << int(trtObecny) << 8 << strany346 + THodnoty { { &M::Obvod, 13 } }
            << &M::UhelC << gama346;
    }
    void uhelZeStran()
    {
        QFETCH(Metoda, metoda);
        QFETCH(int, typ);
        QFETCH(int, varianta);
        QFETCH(THodnoty, vstupy);
        QFETCH(Pole, pole);
        QFETCH(double, ocekavano);
        M m = NovyModel(vstupy);
        // The marker 55 has to be overwritten with 0: an angle taken from three sides is unique,
        // and a second angle left from an earlier calculation must not survive.
        m.DruhyUhel = 55;
        QVERIFY((m.*metoda)(static_cast<TTrojTyp>(typ), quint16(varianta)));
        PRESNE(m.*pole, ocekavano);
        PRESNE(m.DruhyUhel, 0.0);
    }

    // The conditions of a triangle's existence that known values (not above 0 or NaN: not
    // known) break, the first one named; Nemozny tests only those no triangle meets with
    // equality.
    void rozpor_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<TRozpor>("nemozny");
        QTest::addColumn<TRozpor>("rozpor");
        const auto O = int(trtObecny);
        const auto Z = TRozpor::Zadny;
        // Several bounds hold with equality here, such as c = 2R, ha = b and the area = a b / 2.
        // They are met by a right triangle, so neither function may report them.
        QTest::newRow("3, 4, 5 and 36.87, 53.13, 90, with every bound met") << int(trtPravouhly)
                                                                            << Trojice
                + THodnoty { { &M::UhelA, 36.87 }, { &M::UhelB, 53.13 }, { &M::UhelC, 90 },
                      { &M::PolomerO, 2.5 }, { &M::PolomerV, 1 }, { &M::VyskaA, 4 }, { &M::VyskaC, 2.4 },
                      { &M::Obsah, 6 }, { &M::Obvod, 12 } } << Z << Z;
        QTest::newRow("1, 2, 10") << O
                                  << THodnoty { { &M::StranaA, 1 }, { &M::StranaB, 2 }, { &M::StranaC, 10 } }
                                  << TRozpor::Strany << TRozpor::Strany;
        // 1 + 2 = 3: a flat triangle counts as none, so equality is already a contradiction for
        // the sides.
        QTest::newRow("flat 3, 1, 2")
            << O << THodnoty { { &M::StranaA, 3 }, { &M::StranaB, 1 }, { &M::StranaC, 2 } } << TRozpor::Strany
            << TRozpor::Strany;
        QTest::newRow("NaN side is not known")
            << O << THodnoty { { &M::StranaA, NaN }, { &M::StranaB, 2 }, { &M::StranaC, 10 } } << Z << Z;
        QTest::newRow("right, leg b as long as c")
            << int(trtPravouhly) << THodnoty { { &M::StranaB, 5 }, { &M::StranaC, 5 } } << TRozpor::Odvesna
            << TRozpor::Odvesna;
        // In a right triangle 2R is the hypotenuse, so 5.5 against 5 is a leg that is too long and
        // Nemozny reports it too. For a general triangle a side may equal 2R, and the row with c
        // 5.001 is reported by Rozpor alone.
        QTest::newRow("right, leg a above 2R")
            << int(trtPravouhly) << THodnoty { { &M::StranaA, 5.5 }, { &M::PolomerO, 2.5 } }
            << TRozpor::Odvesna << TRozpor::Odvesna;
        QTest::newRow("general, b as long as c")
            << O << THodnoty { { &M::StranaB, 5 }, { &M::StranaC, 5 } } << Z << Z;
        QTest::newRow("alpha 180 alone")
            << O << THodnoty { { &M::UhelA, 180 } } << TRozpor::Uhel << TRozpor::Uhel;
        // 100 + 80 leaves nothing for the third angle; 79.999 in the next row leaves 0.001° and is
        // accepted.
        QTest::newRow("100 and 80") << O << THodnoty { { &M::UhelB, 100 }, { &M::UhelC, 80 } }
                                    << TRozpor::Uhly << TRozpor::Uhly;
        QTest::newRow("100 and 79.999")
            << O << THodnoty { { &M::UhelA, 100 }, { &M::UhelC, 79.999 } } << Z << Z;
        QTest::newRow("side above 2R")
            << O << THodnoty { { &M::StranaC, 5.001 }, { &M::PolomerO, 2.5 } } << Z << TRozpor::Prumer;
        // A height is bounded by the sides that meet at its vertex, as hb = c · sin alpha, and not
        // by the side it falls on. The next row, hb 9 with b 5, guards that distinction.
        QTest::newRow("hb above c") << O << THodnoty { { &M::VyskaB, 5.1 }, { &M::StranaC, 5 } } << Z
                                    << TRozpor::Vyska;
        QTest::newRow("hb above its own side b is no fault")
            << O << THodnoty { { &M::VyskaB, 9 }, { &M::StranaB, 5 } } << Z << Z;
        QTest::newRow("area above b c / 2")
            << O << THodnoty { { &M::Obsah, 7 }, { &M::StranaB, 3 }, { &M::StranaC, 4 } } << Z
            << TRozpor::Obsah;
        QTest::newRow("a side half the perimeter")
            << O << THodnoty { { &M::StranaA, 6 }, { &M::Obvod, 12 } } << Z << TRozpor::Obvod;
        // No single side reaches half the perimeter, but 2 + 4 leaves 6 for the third side,
        // exactly half, so the triangle would be flat.
        QTest::newRow("two sides half the perimeter")
            << O << THodnoty { { &M::StranaA, 2 }, { &M::StranaB, 4 }, { &M::Obvod, 12 } } << Z
            << TRozpor::Obvod;
        // Euler's inequality R ≥ 2r: 1.9 is below 2. Equality belongs to the equilateral triangle
        // and passes in the next row.
        QTest::newRow("R below 2r") << O << THodnoty { { &M::PolomerO, 1.9 }, { &M::PolomerV, 1 } } << Z
                                    << TRozpor::Polomery;
        QTest::newRow("R = 2r, equilateral")
            << O << THodnoty { { &M::PolomerO, 2 }, { &M::PolomerV, 1 } } << Z << Z;
        const auto R = int(trtRovnoramenny);
        // The missing leg is known from the type: twice the leg, 2, does not span the base 10. The
        // same two values in a general triangle leave b open, as the last row shows.
        QTest::newRow("isosceles, leg a 1 and base 10")
            << R << THodnoty { { &M::StranaA, 1 }, { &M::StranaC, 10 } } << TRozpor::Zakladna
            << TRozpor::Zakladna;
        QTest::newRow("isosceles, leg b 5 and base 10, flat")
            << R << THodnoty { { &M::StranaB, 5 }, { &M::StranaC, 10 } } << TRozpor::Zakladna
            << TRozpor::Zakladna;
        QTest::newRow("isosceles, leg a 5.001 and base 10")
            << R << THodnoty { { &M::StranaA, 5.001 }, { &M::StranaC, 10 } } << Z << Z;
        QTest::newRow("general, a 1 and c 10 leave b open")
            << O << THodnoty { { &M::StranaA, 1 }, { &M::StranaC, 10 } } << Z << Z;
    }
    void rozpor()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(TRozpor, nemozny);
        QFETCH(TRozpor, rozpor);
        // Zero marks every quantity the row does not list as not known, so only the listed values
        // can contradict each other.
        const M m = pripravek::Model<M>(Vsechna, 0, hodnoty);
        QCOMPARE(Nemozny(m, static_cast<TTrojTyp>(typ)), nemozny);
        QCOMPARE(Rozpor(m, static_cast<TTrojTyp>(typ)), rozpor);
    }

    // A result and the inputs of its variant, each typed to three decimals (half a digit
    // 0,0005): they agree while each lies within the rounding carried through to first order;
    // values that fix the triangle once must still fit one of the type.
    void soulad_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<THodnoty>("hodnoty");
        QTest::addColumn<int>("vysledek");
        QTest::addColumn<int>("varianta");
        QTest::addColumn<TRozpor>("rozpor");
        QTest::addColumn<QList<int>>("nesouhlasi");
        QTest::addColumn<QList<int>>("urcuji");
        // The columns hold plain ints, so the quantities are converted once here and turned back
        // into TVelicina in soulad.
        const auto V = [](TVelicina v) { return int(v); };
        const int a = V(TVelicina::StranaA), b = V(TVelicina::StranaB), c = V(TVelicina::StranaC);
        const int alfa = V(TVelicina::UhelA);
        const int plocha = V(TVelicina::Obsah), obvod = V(TVelicina::Obvod), r = V(TVelicina::PolomerV);
        const auto Z = TRozpor::Zadny;
        // d alpha = d b / (c sin alpha) + b d c / (c² sin alpha) + its own: 0,0176°.
        const THodnoty bc = { { &M::StranaB, 4 }, { &M::StranaC, 5 } };
        QTest::newRow("right, b 4, c 5, alpha 36.87 as shown")
            << int(trtPravouhly) << bc + THodnoty { { &M::UhelA, 36.87 } } << plocha << 8 << Z
            << QList<int> {} << QList<int> {};
        // The exact angle, acos 0.8, is 36.8699°. 36.86 is off by 0.0099°, inside the allowance of
        // 0.0176°, while 36.85 in the next row is off by 0.0199° and is named as the value that
        // disagrees.
        QTest::newRow("right, b 4, c 5, alpha 36.86 within the rounding")
            << int(trtPravouhly) << bc + THodnoty { { &M::UhelA, 36.86 } } << plocha << 8 << Z
            << QList<int> {} << QList<int> {};
        QTest::newRow("right, b 4, c 5, alpha 36.85 beyond it")
            << int(trtPravouhly) << bc + THodnoty { { &M::UhelA, 36.85 } } << plocha << 8 << TRozpor::Neshoda
            << QList<int> { alfa } << QList<int> { b, c };
        // The equilateral triangle's sides agree within the two roundings, 0,001.
        const THodnoty ab = { { &M::StranaA, 1 }, { &M::StranaB, 1 } };
        QTest::newRow("equilateral, sides 1, 1, 1.0009")
            << int(trtRovnostranny) << ab + THodnoty { { &M::StranaC, 1.0009 } } << r << 2 << Z
            << QList<int> {} << QList<int> {};
        // Only c is named as disagreeing, and only a as the value that fixes the triangle, since
        // one side is enough for an equilateral one. The side b agrees with a and appears in
        // neither list.
        QTest::newRow("equilateral, sides 1, 1, 1.0011")
            << int(trtRovnostranny) << ab + THodnoty { { &M::StranaC, 1.0011 } } << r << 2 << TRozpor::Neshoda
            << QList<int> { c } << QList<int> { a };
        // r ≤ O / (6 √3): 1 and 10.392 are the equilateral triangle's, shown rounded.
        QTest::newRow("general, r 1, perimeter 10.392")
            << int(trtObecny) << THodnoty { { &M::PolomerV, 1 }, { &M::Obvod, 10.392 } } << plocha << 16 << Z
            << QList<int> {} << QList<int> {};
        // The largest r for this perimeter is 10 / 10.392 = 0.962, below 1 by far more than
        // rounding explains. No value contradicts one computed from the others, so the list of
        // disagreeing values stays empty and both inputs are named as fixing the triangle.
        QTest::newRow("general, r 1, perimeter 10")
            << int(trtObecny) << THodnoty { { &M::PolomerV, 1 }, { &M::Obvod, 10 } } << plocha << 16
            << TRozpor::Hodnoty << QList<int> {} << QList<int> { r, obvod };
        // Three sides and the area: the area disagrees with the sides.
        QTest::newRow("general, 3, 4, 5 and area 6.1, R")
            << int(trtObecny) << Trojice + THodnoty { { &M::Obsah, 6.1 } } << V(TVelicina::PolomerO) << 9
            << TRozpor::Neshoda << QList<int> { plocha } << QList<int> { a, b, c };
    }
    void soulad()
    {
        QFETCH(int, typ);
        QFETCH(THodnoty, hodnoty);
        QFETCH(int, vysledek);
        QFETCH(int, varianta);
        QFETCH(TRozpor, rozpor);
        QFETCH(QList<int>, nesouhlasi);
        QFETCH(QList<int>, urcuji);
        const auto t = static_cast<TTrojTyp>(typ);
        const auto v = static_cast<TVelicina>(vysledek);
        M m = pripravek::Model<M>(Vsechna, 0, hodnoty);
        // The right angle comes from the type and is not typed, so it is put into the model but
        // stays out of the input list given to Soulad.
        if (t == trtPravouhly)
            m.UhelC = 90;
        // The result has to be computed before Soulad is called, because Soulad is given this
        // model together with the name of the result and its variant.
        QVERIFY((m.*MetodaVeliciny(v))(t, quint16(varianta)));
        QList<TVelicina> vstupy;
        // The position in Vsechna serves as the value of TVelicina, which holds only while both
        // keep the same order.
        for (const auto &[pole, h] : hodnoty)
            vstupy.append(static_cast<TVelicina>(Vsechna.indexOf(pole)));
        TOdchylky odchylky;
        odchylky.fill(5e-4);
        const TSoulad s = Soulad(m, t, v, quint16(varianta), vstupy, odchylky);
        QCOMPARE(s.Rozpor, rozpor);
        // QCOMPARE on the lists also compares their order, so the order in which Soulad names the
        // quantities is part of what the rows expect.
        const auto cisla = [](const QList<TVelicina> &Velicinky) {
            QList<int> c;
            for (TVelicina x : Velicinky)
                c.append(int(x));
            return c;
        };
        QCOMPARE(cisla(s.Nesouhlasi), nesouhlasi);
        QCOMPARE(cisla(s.Urcuji), urcuji);
    }

    // The triangle's formulas leave their own angle and value in the goniometric model.
    void goniometrickyModel()
    {
        // 5 · sin 30° = 2.5 is the side; the shared object must be left with the angle 30 and its
        // sine 0.5, not with the side.
        M m = NovyModel({ { &M::StranaC, 5 }, { &M::UhelA, 30 } });
        QVERIFY(m.VypocetStranaA(trtPravouhly, 2));
        PRESNE(GonioFunkce::GonioFunkce.Uhel, 30.0);
        PRESNE(GonioFunkce::GonioFunkce.Hodnota, 0.5);
        // All three sides are known here, yet the value left behind must be the tangent of variant
        // 3, 3/4 = 0.75, and not the cosine 4/5.
        m = NovyModel(Trojice);
        QVERIFY(m.VypocetUhelA(trtPravouhly, 3));
        PRESNE(GonioFunkce::GonioFunkce.Hodnota, 0.75);
        PRESNE(GonioFunkce::GonioFunkce.Uhel, 36.86989764584402);
    }

    // A variant of another type, or a number nobody has: nothing written, no box.
    void neobslouzene_data()
    {
        // The rows pair a method with a type that does not own the variant, or with a number
        // outside its set, so both halves of the choice are covered.
        QTest::addColumn<Metoda>("metoda");
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("varianta");
        QTest::addColumn<Pole>("pole");
        QTest::newRow("a: right variant, isosceles")
            << &M::VypocetStranaA << int(trtRovnoramenny) << 1 << &M::StranaA;
        QTest::newRow("a: isosceles variant, general")
            << &M::VypocetStranaA << int(trtObecny) << 25 << &M::StranaA;
        QTest::newRow("b: 0") << &M::VypocetStranaB << int(trtPravouhly) << 0 << &M::StranaB;
        QTest::newRow("c: isosceles has no own variant")
            << &M::VypocetStranaC << int(trtRovnoramenny) << 1 << &M::StranaC;
        QTest::newRow("c: 99") << &M::VypocetStranaC << int(trtObecny) << 99 << &M::StranaC;
        QTest::newRow("alpha: right variant, general")
            << &M::VypocetUhelA << int(trtObecny) << 1 << &M::UhelA;
        QTest::newRow("gamma: 1") << &M::VypocetUhelC << int(trtPravouhly) << 1 << &M::UhelC;
        QTest::newRow("exterior beta: 2") << &M::VypocetUhelB1 << int(trtObecny) << 2 << &M::UhelB1;
        QTest::newRow("ha: equilateral variant, right")
            << &M::VypocetVyskaA << int(trtPravouhly) << 11 << &M::VyskaA;
        QTest::newRow("hc: right variant, general") << &M::VypocetVyskaC << int(trtObecny) << 6 << &M::VyskaC;
        QTest::newRow("tb: 3") << &M::VypocetTezniceB << int(trtObecny) << 3 << &M::TezniceB;
        QTest::newRow("r: 8") << &M::VypocetPolomerV << int(trtObecny) << 8 << &M::PolomerV;
        QTest::newRow("R: right variant, equilateral")
            << &M::VypocetPolomerO << int(trtRovnostranny) << 1 << &M::PolomerO;
        QTest::newRow("ca: general") << &M::VypocetPrumetnaA << int(trtObecny) << 1 << &M::PrumetnaA;
        QTest::newRow("cb: isosceles") << &M::VypocetPrumetnaB << int(trtRovnoramenny) << 2 << &M::PrumetnaB;
        QTest::newRow("d: 2") << &M::VypocetMeziStredy << int(trtObecny) << 2 << &M::MeziStredy;
        QTest::newRow("perimeter: isosceles variant, right")
            << &M::VypocetObvod << int(trtPravouhly) << 11 << &M::Obvod;
        QTest::newRow("perimeter: 1") << &M::VypocetObvod << int(trtObecny) << 1 << &M::Obvod;
        QTest::newRow("area: 2") << &M::VypocetObsah << int(trtPravouhly) << 2 << &M::Obsah;
        QTest::newRow("area: equilateral variant, general")
            << &M::VypocetObsah << int(trtObecny) << 21 << &M::Obsah;
    }
    void neobslouzene()
    {
        QFETCH(Metoda, metoda);
        QFETCH(int, typ);
        QFETCH(int, varianta);
        QFETCH(Pole, pole);
        M m = NovyModel(Trojice);
        // Without this a wrong write could go unseen: variant 1 for a right triangle would compute
        // a = √(25 − 16) = 3 from Trojice, the very value already stored. 9 differs from the three
        // sides and from the filler.
        m.*pole = 9;
        const M pred = m;
        // Refusal is reported by the return value alone; the copy taken before the call then shows
        // that no listed field changed.
        QVERIFY(!(m.*metoda)(static_cast<TTrojTyp>(typ), quint16(varianta)));
        for (Pole p : Vsechna)
            PRESNE(m.*p, pred.*p);
    }
};

// The .moc include has to come after the class, because the code moc generates for a Q_OBJECT
// class defined in a .cpp needs the full definition.
PELVANT_TEST(tst_Trojuhelnik)
#include "tst_Trojuhelnik.moc"
