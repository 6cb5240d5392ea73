/*
 * Runs the sphere formulas through pointers to members, so one test body serves all the
 * calculation methods and result fields. In the value tests a data row names the shape, the
 * method, the variant, the inputs and the result field; the body sets up a new model, calls the
 * method and looks at the returned flag, then at the field. The inputs of the formula rows come
 * from the constants of one sphere while the expected results are written in the rows, so the two
 * must change together. Which shapes a variant serves is pinned by a separate table of bits.
 */
#include "mathematics/sphere/Koule.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <limits>

using Koule::TKouleTyp;
using M = Koule::TKoule;
using TMetodaK = bool (M::*)(TKouleTyp, quint16);
using TPoleK = double M::*;
using THodnotyK = pripravek::THodnoty<M>;

// Qt Test can carry these types in data columns only once they are declared as metatypes, at
// global scope and before the first use. A QList of them then needs no declaration of its own.
Q_DECLARE_METATYPE(TMetodaK)
Q_DECLARE_METATYPE(TPoleK)
Q_DECLARE_METATYPE(THodnotyK)
Q_DECLARE_METATYPE(TKouleTyp)

namespace {

// This list goes both to the filling of a model and to the comparison after a call, so a new field
// of the model has to be added here to take part in either.
const QList<TPoleK> Vsechna = { &M::Prumer, &M::Polomer, &M::PolomerA, &M::PolomerB, &M::Vyska,
    &M::ObsahPlaste, &M::Objem, &M::ObsahPovrchu };

constexpr TKouleTyp Cela = Koule::kutCela, Vysec = Koule::kutVysec, Usec = Koule::kutUsec,
                    Vrstva = Koule::kutVrstva;

// One sphere of radius 5 and its parts: the sector and the cap of height 2 over a base of radius
// 4, the zone of height 7 between bases of radius 4 (lower) and 3 (upper), with their surfaces
// and volumes as the formulas give them.
const THodnotyK CelaKoule = { { &M::Prumer, 10 }, { &M::Polomer, 5 }, { &M::Objem, 523.5987755982989 },
    { &M::ObsahPovrchu, 314.1592653589793 } };
// The surface is the cap's mantle and the cone's: πR(2h + a) = 5π · 8 = 40π. The volume is 2πR²h/3
// = 100π/3.
const THodnotyK KulovaVysec = { { &M::Prumer, 10 }, { &M::Polomer, 5 }, { &M::PolomerA, 4 }, { &M::Vyska, 2 },
    { &M::Objem, 104.71975511965978 }, { &M::ObsahPovrchu, 125.66370614359172 } };
// The mantle is 2πRh = 20π, the base adds πa² = 16π, which makes the surface 36π. The volume is
// πh²(3R - h)/3 = 52π/3.
const THodnotyK KulovaUsec = { { &M::Prumer, 10 }, { &M::Polomer, 5 }, { &M::PolomerA, 4 }, { &M::Vyska, 2 },
    { &M::ObsahPlaste, 62.83185307179586 }, { &M::Objem, 54.454272662223076 },
    { &M::ObsahPovrchu, 113.09733552923255 } };
// The centre lies between the bases, 3 from the one of radius 4 and 4 from the one of radius 3,
// hence the height 7. The mantle is 70π and both bases add 25π, so the surface is 95π.
const THodnotyK KulovaVrstva = { { &M::Prumer, 10 }, { &M::Polomer, 5 }, { &M::PolomerA, 4 },
    { &M::PolomerB, 3 }, { &M::Vyska, 7 }, { &M::ObsahPlaste, 219.9114857512855 },
    { &M::Objem, 454.48373721932336 }, { &M::ObsahPovrchu, 298.45130209103036 } };

const THodnotyK &Tvar(TKouleTyp Typ)
{
    // The shape is the index, so the order must follow the values of TKouleTyp, and Typ must be
    // one of the four shapes.
    static const THodnotyK *const tvary[] = { &CelaKoule, &KulovaVysec, &KulovaUsec, &KulovaVrstva };
    return *tvary[Typ];
}

// The shape's values of the fields Pole.
THodnotyK Vstupy(TKouleTyp Typ, const QList<TPoleK> &Pole)
{
    // The result keeps the order of the shape's constant, not that of Pole. A field the shape does
    // not have is left out without notice, which is why vzorce compares the sizes.
    THodnotyK vstupy;
    for (const auto &[p, hodnota] : Tvar(Typ)) {
        if (Pole.contains(p))
            vstupy.append({ p, hodnota });
    }
    return vstupy;
}

// Every field the formula should not read stands at 7, so reading a wrong one shows.
M Model(const THodnotyK &Vstupy)
{
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

// The shapes a variant serves, as bits by shape.
constexpr quint8 C = 1U << Cela, Vy = 1U << Vysec, U = 1U << Usec, Vr = 1U << Vrstva;
// One bit for each shape: 1, 2, 4 and 8, together 15. Shape 4 would need bit 16, which no mask
// holds, so it counts as served by nothing.
constexpr quint8 Kazdy = C | Vy | U | Vr;

} // namespace

// The sphere model at full precision: every formula by variant on each shape that has it, the
// shapes each variant serves, and values that are no real number stored without a box.
class tst_Koule : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init before and cleanup after each data row, not once for a whole test
    // function.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each variant from the inputs of its first shape; every other shape it serves gives the same.
    void vzorce_data()
    {
        QTest::addColumn<TKouleTyp>("typ");
        QTest::addColumn<TMetodaK>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<QList<TPoleK>>("vstupy");
        QTest::addColumn<TPoleK>("pole");
        QTest::addColumn<double>("ocekavano");
        const auto radek = [](const char *Nazev, TKouleTyp Typ, TMetodaK Metoda, quint16 Varianta,
                               const QList<TPoleK> &Vstupy, TPoleK Pole, double Ocekavano) {
            // The quint16 is promoted to int in the variable arguments, so %d fits it. The rows
            // are called "D v1", "D v2" and so on.
            QTest::addRow("%s v%d", Nazev, Varianta)
                << Typ << Metoda << Varianta << Vstupy << Pole << Ocekavano;
        };
        // M already names the model class here, so the mantle's field is called Mp.
        const TPoleK D = &M::Prumer, R = &M::Polomer, a = &M::PolomerA, b = &M::PolomerB, h = &M::Vyska,
                     Mp = &M::ObsahPlaste, V = &M::Objem, S = &M::ObsahPovrchu;

        radek("D", Cela, &M::VypocetPrumer, 1, { R }, D, 10.0);
        // The last digits are what rounding leaves on the way back from the volume. Reordering the
        // steps of a formula can change them even if the mathematics stays the same.
        radek("D", Cela, &M::VypocetPrumer, 2, { V }, D, 10.000000000000004);
        radek("D", Cela, &M::VypocetPrumer, 3, { S }, D, 10.0);
        radek("D", Vysec, &M::VypocetPrumer, 4, { h, V }, D, 10.0);
        radek("D", Vysec, &M::VypocetPrumer, 5, { a, h }, D, 10.0);
        // Solving the cap's volume for R gives 3R = 3V/(πh²) + h = 13 + 2 = 15, so R is 5 and D is
        // 10.
        radek("D", Usec, &M::VypocetPrumer, 6, { h, V }, D, 10.0);
        radek("D", Usec, &M::VypocetPrumer, 7, { h, Mp }, D, 10.0);
        // The centre is not given, so its distance from a base has to be found first: (a² - b² -
        // h²)/(2h) = -42/14 = -3. Then R² = 4² + 3² = 25.
        radek("D", Vrstva, &M::VypocetPrumer, 8, { a, b, h }, D, 10.0);

        // The variants of R take the same inputs as those of D, except the first, where the two
        // change places.
        radek("R", Cela, &M::VypocetPolomer, 1, { D }, R, 5.0);
        radek("R", Cela, &M::VypocetPolomer, 2, { V }, R, 5.000000000000002);
        radek("R", Cela, &M::VypocetPolomer, 3, { S }, R, 5.0);
        radek("R", Vysec, &M::VypocetPolomer, 4, { h, V }, R, 5.0);
        radek("R", Vysec, &M::VypocetPolomer, 5, { a, h }, R, 5.0);
        radek("R", Usec, &M::VypocetPolomer, 6, { h, V }, R, 5.0);
        radek("R", Usec, &M::VypocetPolomer, 7, { h, Mp }, R, 5.0);
        radek("R", Vrstva, &M::VypocetPolomer, 8, { a, b, h }, R, 5.0);

        // On the sphere a² = h(D - h) = 2 · 8 = 16.
        radek("a", Vysec, &M::VypocetPolomerA, 1, { D, h }, a, 4.0);
        radek("a", Vysec, &M::VypocetPolomerA, 2, { R, h }, a, 4.0);
        radek("a", Usec, &M::VypocetPolomerA, 3, { h, V }, a, 4.0);
        // From the zone's volume: 6V/(πh) = 124 = 3a² + 3b² + h², so 3a² = 124 - 27 - 49 = 48.
        radek("a", Vrstva, &M::VypocetPolomerA, 4, { b, h, V }, a, 3.999999999999999);
        radek("a", Vrstva, &M::VypocetPolomerA, 5, { D, b, h, S }, a, 4.0);
        radek("a", Vrstva, &M::VypocetPolomerA, 6, { R, b, h, S }, a, 4.0);

        radek("b", Vrstva, &M::VypocetPolomerB, 1, { a, h, V }, b, 2.999999999999999);
        // The surface divided by π is 95; taking off the mantle's Dh = 70 and a² = 16 leaves b² =
        // 9.
        radek("b", Vrstva, &M::VypocetPolomerB, 2, { D, a, h, S }, b, 3.0);
        radek("b", Vrstva, &M::VypocetPolomerB, 3, { R, a, h, S }, b, 3.0);

        radek("h", Vysec, &M::VypocetVyska, 1, { D, V }, h, 2.0);
        radek("h", Vysec, &M::VypocetVyska, 2, { D, a, S }, h, 2.0);
        // The sector's surface gives 2h + a = S/(πR) = 8, so h = (8 - 4)/2 = 2.
        radek("h", Vysec, &M::VypocetVyska, 3, { R, V }, h, 2.0);
        radek("h", Vysec, &M::VypocetVyska, 4, { R, a, S }, h, 2.0);
        // With the mantle written as π(a² + h²) the cap's surface is π(2a² + h²), so h² = 36 - 32
        // = 4 and no radius of the sphere is needed.
        radek("h", Usec, &M::VypocetVyska, 5, { a, S }, h, 2.0);
        radek("h", Usec, &M::VypocetVyska, 6, { a, Mp }, h, 2.0);
        radek("h", Usec, &M::VypocetVyska, 7, { D, Mp }, h, 2.0);
        radek("h", Usec, &M::VypocetVyska, 8, { R, Mp }, h, 2.0);
        // The mantle is what the bases leave of the surface: h = (95 - 16 - 9)/10 = 7.
        radek("h", Vrstva, &M::VypocetVyska, 9, { D, a, b, S }, h, 7.0);
        radek("h", Vrstva, &M::VypocetVyska, 10, { R, a, b, S }, h, 7.0);

        radek("M", Usec, &M::VypocetObsahPlaste, 1, { a, h }, Mp, 62.83185307179586);
        radek("M", Usec, &M::VypocetObsahPlaste, 2, { D, h }, Mp, 62.83185307179586);
        radek("M", Usec, &M::VypocetObsahPlaste, 3, { R, h }, Mp, 62.83185307179586);

        radek("V", Cela, &M::VypocetObjem, 1, { D }, V, 523.5987755982989);
        radek("V", Cela, &M::VypocetObjem, 2, { R }, V, 523.5987755982989);
        radek("V", Cela, &M::VypocetObjem, 3, { S }, V, 523.5987755982989);
        radek("V", Vysec, &M::VypocetObjem, 4, { D, h }, V, 104.71975511965978);
        radek("V", Vysec, &M::VypocetObjem, 5, { R, h }, V, 104.71975511965978);
        radek("V", Usec, &M::VypocetObjem, 6, { D, h }, V, 54.454272662223076);
        radek("V", Usec, &M::VypocetObjem, 7, { R, h }, V, 54.454272662223076);
        radek("V", Usec, &M::VypocetObjem, 8, { a, h }, V, 54.454272662223076);
        // πh(3a² + 3b² + h²)/6 = 7π · 124/6, which needs neither D nor R.
        radek("V", Vrstva, &M::VypocetObjem, 9, { a, b, h }, V, 454.48373721932336);

        radek("S", Cela, &M::VypocetObsahPovrchu, 1, { D }, S, 314.1592653589793);
        radek("S", Cela, &M::VypocetObsahPovrchu, 2, { R }, S, 314.1592653589793);
        radek("S", Cela, &M::VypocetObsahPovrchu, 3, { V }, S, 314.15926535897967);
        radek("S", Vysec, &M::VypocetObsahPovrchu, 4, { D, a, h }, S, 125.66370614359172);
        radek("S", Vysec, &M::VypocetObsahPovrchu, 5, { R, a, h }, S, 125.66370614359172);
        radek("S", Usec, &M::VypocetObsahPovrchu, 6, { D, h }, S, 113.09733552923255);
        radek("S", Usec, &M::VypocetObsahPovrchu, 7, { R, h }, S, 113.09733552923255);
        radek("S", Usec, &M::VypocetObsahPovrchu, 8, { a, h }, S, 113.09733552923255);
        radek("S", Vrstva, &M::VypocetObsahPovrchu, 9, { D, a, b, h }, S, 298.45130209103036);
        radek("S", Vrstva, &M::VypocetObsahPovrchu, 10, { R, a, b, h }, S, 298.45130209103036);
    }
    void vzorce()
    {
        QFETCH(TKouleTyp, typ);
        QFETCH(TMetodaK, metoda);
        QFETCH(quint16, varianta);
        QFETCH(QList<TPoleK>, vstupy);
        QFETCH(TPoleK, pole);
        QFETCH(double, ocekavano);
        const THodnotyK hodnoty = Vstupy(typ, vstupy);
        // A row that asks for a field its shape lacks would otherwise run with the filler 7 in
        // place of a real input.
        QCOMPARE(hodnoty.size(), vstupy.size());
        // The inputs stay those of the row's own shape. The mantle's variant 2, for example, runs
        // on the zone too with D = 10 and h = 2, and must give 20π there as well, not the 70π of
        // the zone of height 7.
        for (TKouleTyp t : { Cela, Vysec, Usec, Vrstva }) {
            M m = Model(hodnoty);
            if (!(m.*metoda)(t, varianta)) {
                // Another shape may refuse the variant, and the row goes on to the next one.
                // Whether that refusal is right is decided in obsluhovane, not here.
                QVERIFY2(t != typ, "the variant's own shape");
                continue;
            }
            PRESNE(m.*pole, ocekavano);
            // A second model built from the same inputs is the reference for the fields other than
            // the result.
            pripravek::JenPole(m, Model(hodnoty), Vsechna, pole);
        }
    }

    // The pairs of shape and variant each method serves; any other pair (variant 0, one past the
    // last, a shape no selector item has) writes nothing and shows nothing.
    void obsluhovane_data()
    {
        QTest::addColumn<TMetodaK>("metoda");
        QTest::addColumn<TPoleK>("pole");
        // Entry v - 1 holds the shapes of variant v, so the length of the list is also the number
        // of the last variant.
        QTest::addColumn<QList<quint8>>("typy");
        QTest::newRow("D") << &M::VypocetPrumer << &M::Prumer
                           << QList<quint8> { Kazdy, C, C, Vy, Vy | U, U, U | Vr, Vr };
        QTest::newRow("R") << &M::VypocetPolomer << &M::Polomer
                           << QList<quint8> { Kazdy, C, C, Vy, Vy | U, U, U | Vr, Vr };
        QTest::newRow("a") << &M::VypocetPolomerA << &M::PolomerA
                           << QList<quint8> { Vy | U, Vy | U, U, Vr, Vr, Vr };
        QTest::newRow("b") << &M::VypocetPolomerB << &M::PolomerB << QList<quint8> { Vr, Vr, Vr };
        QTest::newRow("h") << &M::VypocetVyska << &M::Vyska
                           << QList<quint8> { Vy, Vy, Vy, Vy, U, U, U | Vr, U | Vr, Vr, Vr };
        QTest::newRow("M") << &M::VypocetObsahPlaste << &M::ObsahPlaste
                           << QList<quint8> { U, U | Vr, U | Vr };
        QTest::newRow("V") << &M::VypocetObjem << &M::Objem << QList<quint8> { C, C, C, Vy, Vy, U, U, U, Vr };
        QTest::newRow("S") << &M::VypocetObsahPovrchu << &M::ObsahPovrchu
                           << QList<quint8> { C, C, C, Vy, Vy, U, U, U, Vr, Vr };
    }
    void obsluhovane()
    {
        QFETCH(TMetodaK, metoda);
        QFETCH(TPoleK, pole);
        QFETCH(QList<quint8>, typy);
        for (int t = 0; t <= 4; ++t) {
            for (int v = 0; v <= typy.size() + 1; ++v) {
                // The range of v is tested first because v - 1 would otherwise fall outside the
                // list. For D variant 7 the mask is U | Vr = 12: shape 3 has bit 8 and is served,
                // shape 1 has bit 2 and is not.
                const bool slouzi = v >= 1 && v <= typy.size() && (typy[v - 1] & (1U << t)) != 0;
                M m = Model({});
                const QByteArray pripad = QStringLiteral("shape %1, v%2").arg(t).arg(v).toUtf8();
                QVERIFY2((m.*metoda)(static_cast<TKouleTyp>(t), quint16(v)) == slouzi, pripad);
                // A served pair is judged by its return value alone, as inputs that are all 7 need
                // not make a real figure. A refused pair must leave the filler in place.
                if (!slouzi)
                    QVERIFY2(m.*pole == 7.0, pripad);
            }
        }
    }

    // No formula checks its inputs: impossible values give NaN or an infinity, and a negative
    // result is stored as it comes out, all without a box.
    void bezKontroly_data()
    {
        QTest::addColumn<TKouleTyp>("typ");
        QTest::addColumn<TMetodaK>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyK>("vstupy");
        QTest::addColumn<TPoleK>("pole");
        QTest::addColumn<double>("ocekavano");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // a² = h(D - h) = 12 · (-2) = -24, and the square root of a negative number is NaN.
        QTest::newRow("cap higher than the sphere: a")
            << Usec << &M::VypocetPolomerA << quint16(1)
            << THodnotyK { { &M::Prumer, 10 }, { &M::Vyska, 12 } } << &M::PolomerA << nan;
        // The height stands in the divisor of R² = 3V/(2πh), so a positive volume over zero gives
        // a positive infinity.
        QTest::newRow("sector of no height: D")
            << Vysec << &M::VypocetPrumer << quint16(4) << THodnotyK { { &M::Vyska, 0 }, { &M::Objem, 100 } }
            << &M::Prumer << inf;
        // std::cbrt would return a real negative root here, so the expected NaN also holds the
        // formula to a root that has no value below zero.
        QTest::newRow("negative volume: the cube root of D")
            << Cela << &M::VypocetPrumer << quint16(2) << THodnotyK { { &M::Objem, -1 } } << &M::Prumer
            << nan;
        // S/(πR) = 1 is less than a = 4, so h = (1 - 4)/2 = -1.5.
        QTest::newRow("sector surface too small: h below 0")
            << Vysec << &M::VypocetVyska << quint16(4)
            << THodnotyK { { &M::Polomer, 5 }, { &M::PolomerA, 4 },
                   { &M::ObsahPovrchu, 5 * 3.141592653589793 } }
            << &M::Vyska << -1.5;
        // Equal bases: w is -h/2, so R = sqrt(a² + h²/4).
        QTest::newRow("zone of equal bases: R")
            << Vrstva << &M::VypocetPolomer << quint16(8)
            << THodnotyK { { &M::PolomerA, 3 }, { &M::PolomerB, 3 }, { &M::Vyska, 8 } } << &M::Polomer << 5.0;
    }
    void bezKontroly()
    {
        QFETCH(TKouleTyp, typ);
        QFETCH(TMetodaK, metoda);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyK, vstupy);
        QFETCH(TPoleK, pole);
        QFETCH(double, ocekavano);
        M m = Model(vstupy);
        // The method still reports the pair as served: its return value tells whether the shape
        // has the variant, not whether the result makes sense.
        QVERIFY((m.*metoda)(typ, varianta));
        PRESNE(m.*pole, ocekavano);
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
    }
};

// The moc include below has to follow the class, since the class is declared in a .cpp file and
// its meta-object code needs the full definition.
PELVANT_TEST(tst_Koule)
#include "tst_Koule.moc"
