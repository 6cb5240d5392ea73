/*
 * Tests the circle calculation directly on the model, with no window involved. One table, Vzorce,
 * says which field is computed for which shapes, by which variant and from which inputs. It is
 * used twice: vzorce takes the inputs and the expected result of each row from the figure of its
 * shape, and obsluhovane takes the table as the full list of what the methods may accept. A
 * formula added to the model therefore needs a row there, and its quantities in Obrazec. The edge
 * values that no consistent figure can give are written out separately in presne.
 */
#include "mathematics/circle/Kruh.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using Kruh::TKruhTyp;
using M = Kruh::TKruh;
using TMetodaK = bool (M::*)(TKruhTyp, quint16);
using TPoleK = double M::*;
using THodnotyK = pripravek::THodnoty<M>;

// QTest columns and QFETCH can carry only types known to the meta type system, and the
// declarations have to stand at global scope, ahead of the tests that use them.
Q_DECLARE_METATYPE(TMetodaK)
Q_DECLARE_METATYPE(TPoleK)
Q_DECLARE_METATYPE(THodnotyK)
Q_DECLARE_METATYPE(TKruhTyp)

namespace {

constexpr TKruhTyp Cely = Kruh::krtCelyKruh, Vysec = Kruh::krtVysec, Usec = Kruh::krtUsec;
constexpr TKruhTyp Mezikruzi = Kruh::krtMezikruzi;
// A value no selector item has: only variant 1 of the diameter and the radius serves it.
constexpr TKruhTyp Zadny = static_cast<TKruhTyp>(7);

// Fields are named by member pointers, so a table can hold a result or an input as a plain value
// and a test can read it from whichever model it has.
constexpr TPoleK D = &M::Prumer, d = &M::PrumerVnitrni, R = &M::Polomer, r = &M::PolomerVnitrni;
constexpr TPoleK alfa = &M::Uhel, l = &M::Delka, h = &M::Vyska, t = &M::Tetiva, w = &M::Sirka;
constexpr TPoleK Ov = &M::ObvodVysece, Av = &M::ObsahVysece, O = &M::Obvod, A = &M::Obsah;
// The position in this list is the field number shown in row names and messages: 0 is D, 12 is A.
// Reordering it renames the test rows.
const QList<TPoleK> Vsechna = { D, d, R, r, alfa, l, h, t, w, Ov, Av, O, A };

// The method of each field.
TMetodaK Metoda(TPoleK Pole)
{
    // A list searched one by one, because member pointers can be compared for equality but have no
    // order, which a QMap key would need. Callers call the result unchecked, so a field added to
    // Vsechna needs its method here.
    static const QList<std::pair<TPoleK, TMetodaK>> metody = { { D, &M::VypocetPrumer },
        { d, &M::VypocetPrumerVnitrni }, { R, &M::VypocetPolomer }, { r, &M::VypocetPolomerVnitrni },
        { alfa, &M::VypocetUhel }, { l, &M::VypocetDelka }, { h, &M::VypocetVyska }, { t, &M::VypocetTetiva },
        { w, &M::VypocetSirka }, { Ov, &M::VypocetObvodVysece }, { Av, &M::VypocetObsahVysece },
        { O, &M::VypocetObvod }, { A, &M::VypocetObsah } };
    for (const auto &[pole, metoda] : metody) {
        if (pole == Pole)
            return metoda;
    }
    return nullptr;
}

// One figure of each shape whose quantities agree, worked out by hand: a circle of D 10; a sector
// of R 6 and 60°; a segment of R 5 and 60° (its chord is R); an annulus of R 10, r 6 with a
// sector of 90°.
THodnotyK Obrazec(TKruhTyp Typ)
{
    // Kept as expressions in pi and the root of 3 rather than rounded decimals, since vzorce
    // allows only a relative error of 1e-12. For the segment, h is 5 - 5 * cos 30° = 5 - 2.5 *
    // odm3, about 0.67. For the annulus, Ov is a quarter of both circles and two straight sides of
    // 4: (10 + 6) * pi / 2 + 8 = 8 * pi + 8.
    const double pi = std::numbers::pi, odm3 = std::sqrt(3.0);
    switch (Typ) {
    case Kruh::krtCelyKruh:
        return { { D, 10 }, { R, 5 }, { O, 10 * pi }, { A, 25 * pi } };
    case Kruh::krtVysec:
        return { { D, 12 }, { R, 6 }, { alfa, 60 }, { l, 2 * pi }, { O, 12 + 2 * pi }, { A, 6 * pi } };
    case Kruh::krtUsec:
        return { { D, 10 }, { R, 5 }, { alfa, 60 }, { l, 5 * pi / 3 }, { h, 5 - 2.5 * odm3 }, { t, 5 },
            { O, 5 * pi / 3 + 5 }, { A, 12.5 * (pi / 3 - odm3 / 2) } };
    // The annulus, but also any value that is no shape; vzorce_data swaps Zadny for the circle
    // before it asks.
    default:
        return { { D, 20 }, { d, 12 }, { R, 10 }, { r, 6 }, { alfa, 90 }, { w, 4 }, { Ov, 8 * pi + 8 },
            { Av, 16 * pi }, { O, 32 * pi }, { A, 64 * pi } };
    }
}
double Hodnota(const THodnotyK &Hodnoty, TPoleK Pole)
{
    // A field the figure does not list reads as 0 without any warning, so a table row may only
    // name quantities that Obrazec gives for its shape.
    for (const auto &[pole, hodnota] : Hodnoty) {
        if (pole == Pole)
            return hodnota;
    }
    return 0;
}

// Every field at 7, so a formula that reads a field it should not gives a wrong result; then the
// inputs.
M Model(const THodnotyK &Vstupy)
{
    // The 7 is also what obsluhovane looks for to see that a field was left alone, so the two have
    // to change together.
    return pripravek::Model<M>(Vsechna, 7, Vstupy);
}

const char *NazevTypu(TKruhTyp Typ)
{
    // Indexed by the shape's number; Zadny, being 7, falls to "no shape".
    static const char *const nazvy[] = { "circle", "sector", "segment", "annulus" };
    return Typ <= Mezikruzi ? nazvy[Typ] : "no shape";
}

// The formulas: for a result, the shapes and the variant with its inputs.
struct TRadek
{
    // The field the formula writes.
    TPoleK Pole;
    // One formula may serve several shapes; vzorce_data makes a test row of each.
    QList<TKruhTyp> Typy;
    // The number handed to the method. The numbering has gaps, such as 11 and 12 for the diameter,
    // and obsluhovane expects those to be refused.
    quint16 Varianta;
    // The fields the formula may read; the others hold 7 during the test.
    QList<TPoleK> Vstupy;
};
const QList<TRadek> &Vzorce()
{
    // The diameter and the radius, the inner diameter and radius, by the same variants: variant 1
    // from the other size.
    static const QList<TRadek> tabulka = [] {
        // Built on the first call and kept, since obsluhovane asks for the table in its innermost
        // loop, 13 fields by 5 shapes by 22 variants, or 1430 times.
        QList<TRadek> radky;
        for (const auto &[pole, druhe] : { std::pair { D, R }, std::pair { R, D } }) {
            radky += QList<TRadek> {
                { pole, { Cely, Vysec, Usec, Mezikruzi, Zadny }, 1, { druhe } },
                { pole, { Cely }, 2, { O } },
                { pole, { Cely }, 3, { A } },
                { pole, { Vysec, Usec }, 4, { alfa, l } },
                { pole, { Vysec }, 5, { l, O } },
                { pole, { Vysec }, 6, { l, A } },
                { pole, { Usec }, 7, { h, t } },
                { pole, { Usec }, 8, { alfa, t } },
                { pole, { Usec }, 9, { alfa, h } },
                { pole, { Usec }, 10, { alfa, A } },
                { pole, { Mezikruzi }, 13, { d, O } },
                { pole, { Mezikruzi }, 14, { r, O } },
                { pole, { Mezikruzi }, 15, { d, w } },
                { pole, { Mezikruzi }, 16, { d, A } },
                { pole, { Mezikruzi }, 17, { d, alfa, Av } },
                { pole, { Mezikruzi }, 18, { r, w } },
                { pole, { Mezikruzi }, 19, { r, A } },
                { pole, { Mezikruzi }, 20, { r, alfa, Av } },
            };
        }
        // The inner sizes have a numbering of their own: variant 4 here takes D and O, while for
        // the outer sizes it takes alfa and l. On the annulus figure it has to give 32 * pi / pi -
        // 20 = 12 for d.
        for (const auto &[pole, druhe] : { std::pair { d, r }, std::pair { r, d } }) {
            radky += QList<TRadek> {
                { pole, { Mezikruzi }, 1, { druhe } },
                { pole, { Mezikruzi }, 4, { D, O } },
                { pole, { Mezikruzi }, 5, { R, O } },
                { pole, { Mezikruzi }, 6, { D, w } },
                { pole, { Mezikruzi }, 7, { D, A } },
                { pole, { Mezikruzi }, 8, { D, alfa, Av } },
                { pole, { Mezikruzi }, 9, { R, w } },
                { pole, { Mezikruzi }, 10, { R, A } },
                { pole, { Mezikruzi }, 11, { R, alfa, Av } },
            };
        }
        // Variant numbers start again for each result field. The segment's arc from four inputs
        // can be followed on the figure: (2 * A + t * (R - h)) / R = (25 * pi / 3 - 12.5 * odm3 +
        // 12.5 * odm3) / 5 = 5 * pi / 3.
        radky += QList<TRadek> {
            { alfa, { Vysec, Usec }, 1, { D, l } },
            { alfa, { Vysec }, 2, { D, O } },
            { alfa, { Vysec }, 3, { D, A } },
            { alfa, { Vysec, Usec }, 4, { R, l } },
            { alfa, { Vysec }, 5, { R, O } },
            { alfa, { Vysec }, 6, { R, A } },
            { alfa, { Usec }, 7, { D, t } },
            { alfa, { Usec }, 8, { D, h } },
            { alfa, { Usec }, 9, { R, t } },
            { alfa, { Usec }, 10, { R, h } },
            { alfa, { Usec }, 11, { h, t } },
            { alfa, { Mezikruzi }, 12, { D, d, Av } },
            { alfa, { Mezikruzi }, 14, { R, r, Av } },
            { l, { Vysec, Usec }, 1, { D, alfa } },
            { l, { Vysec }, 2, { D, O } },
            { l, { Vysec }, 3, { D, A } },
            { l, { Vysec, Usec }, 4, { R, alfa } },
            { l, { Vysec }, 5, { R, O } },
            { l, { Vysec }, 6, { R, A } },
            { l, { Usec }, 7, { D, h, t, A } },
            { l, { Usec }, 8, { R, h, t, A } },
            { l, { Usec }, 9, { t, O } },
            { h, { Usec }, 1, { D, t } },
            { h, { Usec }, 2, { D, alfa } },
            { h, { Usec }, 3, { R, t } },
            { h, { Usec }, 4, { R, alfa } },
            { h, { Usec }, 5, { alfa, t } },
            { t, { Usec }, 1, { D, h } },
            { t, { Usec }, 2, { D, alfa } },
            { t, { Usec }, 3, { R, h } },
            { t, { Usec }, 4, { R, alfa } },
            { t, { Usec }, 5, { alfa, h } },
            { t, { Usec }, 6, { l, O } },
            { w, { Mezikruzi }, 1, { D, d } },
            { w, { Mezikruzi }, 4, { R, r } },
            { Ov, { Mezikruzi }, 1, { D, d, alfa } },
            { Ov, { Mezikruzi }, 2, { R, r, alfa } },
            { Av, { Mezikruzi }, 1, { D, d, alfa } },
            { Av, { Mezikruzi }, 3, { R, r, alfa } },
            { O, { Cely }, 1, { D } },
            { O, { Cely }, 2, { R } },
            { O, { Cely }, 3, { A } },
            { O, { Vysec }, 4, { D, l } },
            { O, { Vysec }, 5, { D, alfa } },
            { O, { Vysec }, 6, { R, l } },
            { O, { Vysec }, 7, { R, alfa } },
            { O, { Usec }, 8, { D, alfa } },
            { O, { Usec }, 9, { R, alfa } },
            { O, { Usec }, 10, { l, t } },
            { O, { Mezikruzi }, 11, { D, d } },
            { O, { Mezikruzi }, 12, { R, r } },
            { A, { Cely }, 1, { D } },
            { A, { Cely }, 2, { R } },
            { A, { Cely }, 3, { O } },
            { A, { Vysec }, 4, { D, l } },
            { A, { Vysec }, 5, { D, alfa } },
            { A, { Vysec }, 6, { R, l } },
            { A, { Vysec }, 7, { R, alfa } },
            { A, { Usec }, 8, { D, alfa } },
            { A, { Usec }, 9, { D, l, h, t } },
            { A, { Usec }, 10, { R, alfa } },
            { A, { Usec }, 11, { R, l, h, t } },
            { A, { Mezikruzi }, 12, { D, d } },
            { A, { Mezikruzi }, 14, { R, r } },
        };
        return radky;
    }();
    return tabulka;
}

} // namespace

// The circle model: every formula on a figure of its shape, the pairs of shape and variant a
// method serves and those it does not, and the figures it is known by at full precision, NaN and
// infinity stored without a box.
class tst_Kruh : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs init and cleanup around each data row as well, so one formula's state does not
    // reach the next.
    void init() { pripravek::ZacitModel(); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    // Each formula from its inputs alone (the other fields at 7) gives its field of the figure,
    // and writes nothing else.
    void vzorce_data()
    {
        QTest::addColumn<TKruhTyp>("typ");
        QTest::addColumn<TPoleK>("pole");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyK>("vstupy");
        QTest::addColumn<double>("ocekavano");
        for (const TRadek &v : Vzorce()) {
            for (TKruhTyp typ : v.Typy) {
                // Zadny has no figure of its own. Its only formulas turn D into R and back, for
                // which the circle's 10 and 5 serve.
                const THodnotyK obrazec = Obrazec(typ == Zadny ? Cely : typ);
                THodnotyK vstupy;
                for (TPoleK p : v.Vstupy)
                    vstupy.append({ p, Hodnota(obrazec, p) });
                // A member pointer cannot be printed, so the field appears as its index; the
                // circle's D from R is "circle, field 0, v1".
                QTest::addRow("%s, field %d, v%d", NazevTypu(typ), int(Vsechna.indexOf(v.Pole)), v.Varianta)
                    << typ << v.Pole << v.Varianta << vstupy << Hodnota(obrazec, v.Pole);
            }
        }
    }
    void vzorce()
    {
        QFETCH(TKruhTyp, typ);
        QFETCH(TPoleK, pole);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyK, vstupy);
        QFETCH(double, ocekavano);
        M m = Model(vstupy);
        QVERIFY((m.*Metoda(pole))(typ, varianta));
        // The tolerance is scaled by the expected value, which works because the figures hold only
        // values above zero. A NaN fails too, as no comparison with it is true. Seventeen digits
        // in the message are enough to tell any two doubles apart.
        QVERIFY2(std::abs(m.*pole - ocekavano) <= 1e-12 * ocekavano,
            qPrintable(QString::number(m.*pole, 'g', 17)));
        // A second model with the same inputs, never computed on, is the reference for the fields
        // other than the result.
        pripravek::JenPole(m, Model(vstupy), Vsechna, pole);
    }

    // Exactly the pairs of the formula table are served: any other shape or variant (0 to 21)
    // writes nothing and shows nothing.
    void obsluhovane()
    {
        for (TPoleK pole : Vsechna) {
            for (TKruhTyp typ : { Cely, Vysec, Usec, Mezikruzi, Zadny }) {
                // From below the lowest variant in the table to one above the highest, 20. A
                // formula numbered 21 or more needs this bound raised, or its neighbours go
                // untested.
                for (quint16 varianta = 0; varianta <= 21; ++varianta) {
                    bool ocekavano = false;
                    for (const TRadek &v : Vzorce())
                        ocekavano
                            = ocekavano || (v.Pole == pole && v.Varianta == varianta && v.Typy.contains(typ));
                    // With 7 everywhere the inputs form no figure, so for a served pair only the
                    // returned true is checked and not the number.
                    M m = Model({});
                    const bool zapsano = (m.*Metoda(pole))(typ, varianta);
                    const QByteArray radek = QByteArray(NazevTypu(typ)) + ", field "
                        + QByteArray::number(Vsechna.indexOf(pole)) + ", v" + QByteArray::number(varianta);
                    // The first wrong pair ends the test, so the message has to name shape, field
                    // and variant.
                    QVERIFY2(zapsano == ocekavano, radek);
                    if (!ocekavano)
                        QVERIFY2(m.*pole == 7, radek);
                }
            }
        }
    }

    // The figures the calculation is known by, to the last digit, NaN and infinity stored like
    // any result.
    void presne_data()
    {
        QTest::addColumn<TKruhTyp>("typ");
        QTest::addColumn<TPoleK>("pole");
        QTest::addColumn<quint16>("varianta");
        QTest::addColumn<THodnotyK>("vstupy");
        QTest::addColumn<double>("ocekavano");
        // NaN is unequal even to itself, so presne leaves the comparison to PRESNE instead of
        // using ==.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("circle D 10: O")
            << Cely << O << quint16(1) << THodnotyK { { D, 10 } } << 31.41592653589793;
        QTest::newRow("circle D 10: A")
            << Cely << A << quint16(1) << THodnotyK { { D, 10 } } << 78.53981633974483;
        QTest::newRow("annulus R 30: D v1")
            << Mezikruzi << D << quint16(1) << THodnotyK { { R, 30 } } << 60.0;
        QTest::newRow("sector D 50: R v1") << Vysec << R << quint16(1) << THodnotyK { { D, 50 } } << 25.0;
        QTest::newRow("circle O 40: D v2")
            << Cely << D << quint16(2) << THodnotyK { { O, 40 } } << 12.732395447351628;
        // The arc is 8 times the radius: 40 / 5 = 8 radians, or 458.37°. The model does not cut
        // the angle at 360°.
        QTest::newRow("sector D 10, l 40: alpha v1 beyond 180°")
            << Vysec << alfa << quint16(1) << THodnotyK { { D, 10 }, { l, 40 } } << 458.3662361046586;
        // The longest chord possible, the diameter itself: 2 * asin(10 / 10) = 180°. The next row
        // goes past it, where 12 / 10 has no arc sine.
        QTest::newRow("segment D 10, t 10: alpha v7")
            << Usec << alfa << quint16(7) << THodnotyK { { D, 10 }, { t, 10 } } << 180.0;
        QTest::newRow("segment D 10, t 12: alpha v7 NaN")
            << Usec << alfa << quint16(7) << THodnotyK { { D, 10 }, { t, 12 } } << nan;
        QTest::newRow("segment D 10, alpha 180: h v2")
            << Usec << h << quint16(2) << THodnotyK { { D, 10 }, { alfa, 180 } } << 5.0;
        // The radius is the arc over the angle, here 5 / 0, which floating point turns into
        // infinity.
        QTest::newRow("sector l 5, alpha 0: D v4 infinite")
            << Vysec << D << quint16(4) << THodnotyK { { l, 5 }, { alfa, 0 } }
            << std::numeric_limits<double>::infinity();
        // The whole circle of D 10 has an area of only 78.54, so the square of the inner diameter
        // would be 100 - 400 / pi, about -27.3, which has no real root.
        QTest::newRow("annulus D 10, A 100: d v7 NaN")
            << Mezikruzi << d << quint16(7) << THodnotyK { { D, 10 }, { A, 100 } } << nan;
    }
    void presne()
    {
        QFETCH(TKruhTyp, typ);
        QFETCH(TPoleK, pole);
        QFETCH(quint16, varianta);
        QFETCH(THodnotyK, vstupy);
        QFETCH(double, ocekavano);
        M m = Model(vstupy);
        // True means that the pair of shape and variant is served, not that the number is usable:
        // the NaN and infinity rows expect it as well.
        QVERIFY((m.*Metoda(pole))(typ, varianta));
        PRESNE(m.*pole, ocekavano);
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc output has to be included after
// it, under this source's own name.
PELVANT_TEST(tst_Kruh)
#include "tst_Kruh.moc"
