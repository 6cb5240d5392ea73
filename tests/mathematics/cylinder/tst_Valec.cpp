/*
 * Checks the cylinder model's compute methods directly, without the sheet, by calling them through
 * member pointers held in data rows. A formula row names the shape, method, variant, inputs,
 * result field and expected value; Model builds an object with the inputs set and 7 in the other
 * fields. In the main table inputs and expected values both come from Hodnota, while the rows
 * after it spell out their own numbers. A second test calls methods with pairs of shape and
 * variant they refuse and looks for false and untouched fields. A field's position in Vsechna ties
 * the lookup tables together.
 */
#include "mathematics/cylinder/Valec.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <limits>

using Valec::TValecTyp;
using M = Valec::TValec;
using TMetodaV = bool (M::*)(TValecTyp, quint16);
using TPoleV = double M::*;
using THodnotyV = pripravek::THodnoty<M>;

// The data columns carry these types through QMetaType, so they are declared at global scope,
// ahead of the first addColumn or QFETCH that names them.
Q_DECLARE_METATYPE(TMetodaV)
Q_DECLARE_METATYPE(TPoleV)
Q_DECLARE_METATYPE(THodnotyV)
Q_DECLARE_METATYPE(TValecTyp)

namespace {

constexpr TValecTyp Plny = Valec::vatPlny;
constexpr TValecTyp Duty = Valec::vatDuty;
// A value no selector item has: only variant 1 of D and R serves it.
constexpr TValecTyp Zadny = static_cast<TValecTyp>(2);

// Pointers to members rather than values, so one row can say which field to fill, which to compute
// and which to compare, on whatever model object the test builds.
constexpr TPoleV D = &M::Prumer, d = &M::PrumerVnitrni, R = &M::Polomer, r = &M::PolomerVnitrni;
constexpr TPoleV h = &M::Vyska, t = &M::Tloustka, Sp = &M::ObsahPlaste, V = &M::Objem, S = &M::ObsahPovrchu;
// The positions here index plny and duty in Hodnota and nazvy in Nazev. A field added or moved has
// to be added or moved in all three as well.
const QList<TPoleV> Vsechna = { D, d, R, r, h, t, Sp, V, S };

// Two cylinders whose nine values agree, so every formula of a shape gives back the value of its
// quantity: solid D 10, h 8 (Sp 80π, V 200π, S 130π); hollow D 10, d 4, t 3, h 8 (Sp 112π,
// V 168π, S 154π). The hollow values differ from each other, so a formula reading a wrong field
// cannot pass.
double Hodnota(TValecTyp Typ, TPoleV Pole)
{
    // By the order of Vsechna: D, d, R, r, h, t, Sp, V, S; the solid has no d, r, t.
    static const QList<double> plny
        = { 10, 0, 5, 0, 8, 0, 251.32741228718345, 628.3185307179587, 408.4070449666731 };
    // From R 5, r 2, h 8: Sp = 2π · 8 · (5 + 2) = 112π, V = π · (25 - 4) · 8 = 168π, and S adds
    // both rings, 112π + 2π · 21 = 154π.
    static const QList<double> duty
        = { 10, 4, 5, 2, 8, 3, 351.85837720205683, 527.7875658030853, 483.80526865282815 };
    // Any shape but Plny reads the hollow list, so the rows for Zadny give their numbers by hand.
    // Pole must be in Vsechna, as indexOf returns -1 for a field it does not find.
    return (Typ == Plny ? plny : duty)[Vsechna.indexOf(Pole)];
}

// Every field the formula should not read stands at 7, so reading a wrong one shows.
M Model(const THodnotyV &Vstupy)
{
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

const char *Nazev(TPoleV Pole)
{
    static const char *const nazvy[] = { "D", "d", "R", "r", "h", "t", "Sp", "V", "S" };
    return nazvy[Vsechna.indexOf(Pole)];
}

// A formula of the model: its method and field, the shape and variant, the fields it reads.
struct TVzorec
{
    TMetodaV Metoda;
    TPoleV Pole;
    TValecTyp Typ;
    quint16 Varianta;
    // Only the fields the formula reads; their values are looked up in Hodnota when the row is
    // made.
    QList<TPoleV> Vstupy;
};

} // namespace

// The cylinder model at full precision: every formula by shape and variant, the figures that pin
// its last digits, the results without a real value, and the variants a method does not serve.
class tst_Valec : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs init and cleanup around each data row, so a row starts from a fresh setup and the
    // check on modals is made per row.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each formula from the fields of one consistent cylinder gives its quantity back.
    void vzorce_data()
    {
        // Rows must stream their values in the order of these columns and with exactly these
        // types, as QTest checks each value against its column.
        QTest::addColumn<TValecTyp>("typ");
        QTest::addColumn<TMetodaV>("metoda");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyV>("vstupy");
        QTest::addColumn<TPoleV>("pole");
        QTest::addColumn<double>("ocekavano");
        // Apart from variant 1 of D and R, which serves both shapes, a variant number belongs to
        // one shape within its method: h has 1 to 6 for the solid and 7 to 16 for the hollow
        // cylinder. The inputs always suffice: for D from h, t and V, the sum of the radii is 168π
        // / (π · 8 · 3) = 7 and their difference is 3, so R is 5 and D is 10.
        const QList<TVzorec> vzorce = {
            { &M::VypocetPrumer, D, Plny, 1, { R } },
            { &M::VypocetPrumer, D, Duty, 1, { R } },
            { &M::VypocetPrumer, D, Plny, 2, { h, V } },
            { &M::VypocetPrumer, D, Plny, 3, { h, Sp } },
            { &M::VypocetPrumer, D, Duty, 4, { d, t } },
            { &M::VypocetPrumer, D, Duty, 5, { d, h, V } },
            { &M::VypocetPrumer, D, Duty, 6, { d, h, Sp } },
            { &M::VypocetPrumer, D, Duty, 7, { r, t } },
            { &M::VypocetPrumer, D, Duty, 8, { r, h, V } },
            { &M::VypocetPrumer, D, Duty, 9, { r, h, Sp } },
            { &M::VypocetPrumer, D, Duty, 10, { h, t, V } },

            { &M::VypocetPrumerVnitrni, d, Duty, 1, { r } },
            { &M::VypocetPrumerVnitrni, d, Duty, 2, { D, t } },
            { &M::VypocetPrumerVnitrni, d, Duty, 3, { D, h, V } },
            { &M::VypocetPrumerVnitrni, d, Duty, 4, { D, h, Sp } },
            { &M::VypocetPrumerVnitrni, d, Duty, 5, { R, t } },
            { &M::VypocetPrumerVnitrni, d, Duty, 6, { R, h, V } },
            { &M::VypocetPrumerVnitrni, d, Duty, 7, { R, h, Sp } },
            { &M::VypocetPrumerVnitrni, d, Duty, 8, { h, t, V } },

            { &M::VypocetPolomer, R, Plny, 1, { D } },
            { &M::VypocetPolomer, R, Duty, 1, { D } },
            { &M::VypocetPolomer, R, Plny, 2, { h, V } },
            { &M::VypocetPolomer, R, Plny, 3, { h, Sp } },
            { &M::VypocetPolomer, R, Duty, 4, { d, t } },
            { &M::VypocetPolomer, R, Duty, 5, { d, h, V } },
            { &M::VypocetPolomer, R, Duty, 6, { d, h, Sp } },
            { &M::VypocetPolomer, R, Duty, 7, { r, t } },
            { &M::VypocetPolomer, R, Duty, 8, { r, h, V } },
            { &M::VypocetPolomer, R, Duty, 9, { r, h, Sp } },
            { &M::VypocetPolomer, R, Duty, 10, { h, t, V } },

            { &M::VypocetPolomerVnitrni, r, Duty, 1, { d } },
            { &M::VypocetPolomerVnitrni, r, Duty, 2, { D, t } },
            { &M::VypocetPolomerVnitrni, r, Duty, 3, { D, h, V } },
            { &M::VypocetPolomerVnitrni, r, Duty, 4, { D, h, Sp } },
            { &M::VypocetPolomerVnitrni, r, Duty, 5, { R, t } },
            { &M::VypocetPolomerVnitrni, r, Duty, 6, { R, h, V } },
            { &M::VypocetPolomerVnitrni, r, Duty, 7, { R, h, Sp } },
            { &M::VypocetPolomerVnitrni, r, Duty, 8, { h, t, V } },

            { &M::VypocetVyska, h, Plny, 1, { D, V } },
            { &M::VypocetVyska, h, Plny, 2, { D, Sp } },
            { &M::VypocetVyska, h, Plny, 3, { D, S } },
            { &M::VypocetVyska, h, Plny, 4, { R, V } },
            { &M::VypocetVyska, h, Plny, 5, { R, Sp } },
            { &M::VypocetVyska, h, Plny, 6, { R, S } },
            { &M::VypocetVyska, h, Duty, 7, { D, d, V } },
            { &M::VypocetVyska, h, Duty, 8, { D, d, Sp } },
            { &M::VypocetVyska, h, Duty, 9, { D, d, S } },
            { &M::VypocetVyska, h, Duty, 10, { D, t, V } },
            { &M::VypocetVyska, h, Duty, 11, { d, t, V } },
            { &M::VypocetVyska, h, Duty, 12, { R, r, V } },
            { &M::VypocetVyska, h, Duty, 13, { R, r, Sp } },
            { &M::VypocetVyska, h, Duty, 14, { R, r, S } },
            { &M::VypocetVyska, h, Duty, 15, { R, t, V } },
            { &M::VypocetVyska, h, Duty, 16, { r, t, V } },

            { &M::VypocetTloustka, t, Duty, 1, { D, d } },
            { &M::VypocetTloustka, t, Duty, 2, { R, r } },

            { &M::VypocetObsahPlaste, Sp, Plny, 1, { D, h } },
            { &M::VypocetObsahPlaste, Sp, Plny, 2, { R, h } },
            { &M::VypocetObsahPlaste, Sp, Duty, 3, { D, d, h } },
            { &M::VypocetObsahPlaste, Sp, Duty, 4, { R, r, h } },

            { &M::VypocetObjem, V, Plny, 1, { D, h } },
            { &M::VypocetObjem, V, Plny, 2, { R, h } },
            { &M::VypocetObjem, V, Duty, 3, { D, d, h } },
            { &M::VypocetObjem, V, Duty, 4, { D, h, t } },
            { &M::VypocetObjem, V, Duty, 5, { d, h, t } },
            { &M::VypocetObjem, V, Duty, 6, { R, r, h } },
            { &M::VypocetObjem, V, Duty, 7, { R, h, t } },
            { &M::VypocetObjem, V, Duty, 8, { r, h, t } },

            { &M::VypocetObsahPovrchu, S, Plny, 1, { D, h } },
            { &M::VypocetObsahPovrchu, S, Plny, 2, { R, h } },
            { &M::VypocetObsahPovrchu, S, Duty, 3, { D, d, h } },
            { &M::VypocetObsahPovrchu, S, Duty, 4, { R, r, h } },
        };
        // None of the expected values is 7, the filler in Model, so a method that stores nothing
        // cannot match by chance.
        for (const TVzorec &v : vzorce) {
            THodnotyV vstupy;
            for (TPoleV p : v.Vstupy)
                vstupy.append({ p, Hodnota(v.Typ, p) });
            // Shape, quantity and variant together keep the row names distinct, for example
            // "hollow D, v4".
            QTest::addRow("%s %s, v%d", v.Typ == Plny ? "solid" : "hollow", Nazev(v.Pole), v.Varianta)
                << v.Typ << v.Metoda << v.Varianta << vstupy << v.Pole << Hodnota(v.Typ, v.Pole);
        }

        // The figures that hold the formulas' order of operations to the last digit.
        const double inf = std::numeric_limits<double>::infinity();
        // NaN is unequal even to itself, so a plain == cannot confirm the rows that expect it.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double plast = 1884.9555921538758; // π · 10 · 60
        // The casts are needed: a bare 1 would be streamed as an int and not fit the quint16
        // column, just as 25 without the decimal point would not fit the double one.
        QTest::newRow("solid D from R 12.5")
            << Plny << &M::VypocetPrumer << quint16(1) << THodnotyV { { R, 12.5 } } << D << 25.0;
        QTest::newRow("hollow D from R 12.5")
            << Duty << &M::VypocetPrumer << quint16(1) << THodnotyV { { R, 12.5 } } << D << 25.0;
        // Doubling the radius needs no shape, so variant 1 must work here too; neobslouzene has
        // the opposite case, variant 2 of the same method with Zadny.
        QTest::newRow("no shape, D from R 12.5")
            << Zadny << &M::VypocetPrumer << quint16(1) << THodnotyV { { R, 12.5 } } << D << 25.0;
        QTest::newRow("no shape, R from D 25")
            << Zadny << &M::VypocetPolomer << quint16(1) << THodnotyV { { D, 25 } } << R << 12.5;
        // The lateral area gives the sum of the radii, 600π / (2π · 10) = 30, and taking off the
        // outer 20 leaves 10.
        QTest::newRow("hollow r from D 40, h 10, Sp, v4")
            << Duty << &M::VypocetPolomerVnitrni << quint16(4)
            << THodnotyV { { D, 40 }, { h, 10 }, { Sp, plast } } << r << 10.0;
        // The same tube given by its radius: the result must be exactly 10 by this route as well.
        QTest::newRow("hollow r from R 20, h 10, Sp, v7")
            << Duty << &M::VypocetPolomerVnitrni << quint16(7)
            << THodnotyV { { R, 20 }, { h, 10 }, { Sp, plast } } << r << 10.0;
        // Radius 1 and height 1 give 2π · 1 · (1 + 1) = 4π.
        QTest::newRow("solid S from D 2, h 1") << Plny << &M::VypocetObsahPovrchu << quint16(1)
                                               << THodnotyV { { D, 2 }, { h, 1 } } << S << 12.566370614359172;
        // The square root of 4 · 1000 / (π · 10), that is of about 127.324.
        QTest::newRow("solid D from h 10, V 1000")
            << Plny << &M::VypocetPrumer << quint16(2) << THodnotyV { { h, 10 }, { V, 1000 } } << D
            << 11.283791670955125;
        // No sign or size is checked, and a formula without a real value stores NaN or an
        // infinity: no box.
        QTest::newRow("hollow t from d above D")
            << Duty << &M::VypocetTloustka << quint16(1) << THodnotyV { { D, 20 }, { d, 30 } } << t << -5.0;
        // With equal diameters the ring's area is zero, and a positive volume divided by it gives
        // infinity.
        QTest::newRow("hollow h from D = d, V 100")
            << Duty << &M::VypocetVyska << quint16(7) << THodnotyV { { D, 10 }, { d, 10 }, { V, 100 } } << h
            << inf;
        // Here the volume is zero too, and 0 / 0 is NaN rather than infinity.
        QTest::newRow("hollow h from D = d, V 0") << Duty << &M::VypocetVyska << quint16(7)
                                                  << THodnotyV { { D, 10 }, { d, 10 }, { V, 0 } } << h << nan;
        // The solid of D 10 and h 8 holds 200π, about 628.3. A volume of 700 makes the square of d
        // about 100 - 111.4, and the root of a negative number is NaN.
        QTest::newRow("hollow d from V above the solid's")
            << Duty << &M::VypocetPrumerVnitrni << quint16(3) << THodnotyV { { D, 10 }, { h, 8 }, { V, 700 } }
            << d << nan;
    }
    // The shared check gets Model as the builder of the object and Vsechna as the fields to go
    // through; the row supplies the rest.
    void vzorce() { pripravek::OveritVzorec<TValecTyp>(Model, Vsechna); }

    // A pair of shape and variant that a method does not serve: nothing written, nothing shown.
    void neobslouzene_data()
    {
        QTest::addColumn<TValecTyp>("typ");
        QTest::addColumn<TMetodaV>("metoda");
        QTest::addColumn<quint16>("varianta");
        // All three numbers are served on the hollow cylinder, so it is the shape alone that makes
        // the method refuse. Declaring v as quint16 also gives the stream the column's type.
        for (quint16 v : { 1, 2, 8 }) {
            QTest::addRow("solid d, v%d", v) << Plny << &M::VypocetPrumerVnitrni << v;
            QTest::addRow("solid r, v%d", v) << Plny << &M::VypocetPolomerVnitrni << v;
        }
        QTest::newRow("solid t, v1") << Plny << &M::VypocetTloustka << quint16(1);
        QTest::newRow("solid t, v2") << Plny << &M::VypocetTloustka << quint16(2);
        // From here on most rows take a variant that belongs to the other shape: 4 of D is hollow
        // only, and 2 in the next row is solid only.
        QTest::newRow("solid D, v4") << Plny << &M::VypocetPrumer << quint16(4);
        QTest::newRow("hollow D, v2") << Duty << &M::VypocetPrumer << quint16(2);
        QTest::newRow("hollow R, v3") << Duty << &M::VypocetPolomer << quint16(3);
        QTest::newRow("solid R, v10") << Plny << &M::VypocetPolomer << quint16(10);
        QTest::newRow("no shape D, v2") << Zadny << &M::VypocetPrumer << quint16(2);
        QTest::newRow("no shape h, v1") << Zadny << &M::VypocetVyska << quint16(1);
        QTest::newRow("hollow h, v2") << Duty << &M::VypocetVyska << quint16(2);
        QTest::newRow("solid h, v7") << Plny << &M::VypocetVyska << quint16(7);
        // One past the last variant, 8, so no shape serves it.
        QTest::newRow("hollow d, v9") << Duty << &M::VypocetPrumerVnitrni << quint16(9);
        QTest::newRow("solid Sp, v5") << Plny << &M::VypocetObsahPlaste << quint16(5);
        // Variant 0 lies below the first number of every method in the table above.
        QTest::newRow("hollow Sp, v0") << Duty << &M::VypocetObsahPlaste << quint16(0);
        QTest::newRow("hollow Sp, v1") << Duty << &M::VypocetObsahPlaste << quint16(1);
        QTest::newRow("solid V, v3") << Plny << &M::VypocetObjem << quint16(3);
        QTest::newRow("hollow V, v2") << Duty << &M::VypocetObjem << quint16(2);
        QTest::newRow("solid S, v4") << Plny << &M::VypocetObsahPovrchu << quint16(4);
        QTest::newRow("hollow S, v0") << Duty << &M::VypocetObsahPovrchu << quint16(0);
    }
    void neobslouzene()
    {
        QFETCH(TValecTyp, typ);
        QFETCH(TMetodaV, metoda);
        QFETCH(quint16, varianta);
        // With no inputs all nine fields hold 7, which makes any write visible.
        M m = Model({});
        // The return value tells a caller that the pair was not served; a failure here ends the
        // row before the fields are compared.
        QVERIFY(!(m.*metoda)(typ, varianta));
        // The result's own field is among those compared, so a refused call must not even clear
        // it.
        for (TPoleV p : Vsechna)
            PRESNE(m.*p, 7.0);
    }
};

// The class with Q_OBJECT is defined in a source file, so its moc output has to be included after
// it, or its meta-object code would be missing at link time.
PELVANT_TEST(tst_Valec)
#include "tst_Valec.moc"
