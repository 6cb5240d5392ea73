/*
 * Supplies the circle sheet's tests with their data and with the one step that depends on this
 * sheet. The names label test rows and messages, Hodnoty gives numbers that agree with each other
 * for a shape's fields, and Seznamy gives the combinations a press or an underline is tested
 * against, where the order matters as much as the content. Oznacit turns a quantity into the
 * marking call, so the shared templates work on the sheet without knowing its methods.
 */
#include "tests/mathematics/circle/PripravekKruhu.h"

#include <QMap>

namespace kruh_test {

const char *Nazev(V Velicina)
{
    // Picked by the enumerator's number, so the names have to stand in the order of TVelicinaKruh.
    static const char *const nazvy[]
        = { "D", "d", "R", "r", "alpha", "l", "h", "t", "w", "Ov", "Sv", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

const char *NazevTypu(int Typ)
{
    static const char *const nazvy[] = { "circle", "sector", "segment", "annulus" };
    // Values outside 0 to 3 are allowed here, such as the -1 that stands for no chosen shape.
    return Typ >= Cely && Typ <= Mezikruzi ? nazvy[Typ] : "no shape";
}

THodnoty Hodnoty(int Typ, const QList<V> &Veliciny)
{
    // Indexed by Typ without a check, so only 0 to 3 may come in. A quantity the shape lacks comes
    // back as 0: the circle asked for R and alfa gives 5 and 0.
    static const QMap<V, double> obrazce[] = {
        { { D, 10 }, { R, 5 }, { O, 31.416 }, { S, 78.54 } },
        { { D, 12 }, { R, 6 }, { alfa, 60 }, { l, 6.283 }, { O, 18.283 }, { S, 18.85 } },
        { { D, 10 }, { R, 5 }, { alfa, 60 }, { l, 5.236 }, { h, 0.67 }, { t, 5 }, { O, 10.236 },
            { S, 2.265 } },
        { { D, 20 }, { d, 12 }, { R, 10 }, { r, 6 }, { alfa, 90 }, { w, 4 }, { Ov, 33.133 }, { Sv, 50.265 },
            { O, 100.531 }, { S, 201.062 } },
    };
    return obrazec_test::Hodnoty(obrazce[Typ], Veliciny);
}

const obrazec_test::TSeznamy<V> &Seznamy()
{
    // The diameter's and the radius's lists are the same but for the other size, and so are the
    // inner diameter's and radius's.
    static const obrazec_test::TSeznamy<V> seznamy = [] {
        obrazec_test::TSeznamy<V> vsechny;
        for (const auto &[pole, druhe] : { std::pair { D, R }, std::pair { R, D } }) {
            vsechny += {
                { Cely, pole, { { O }, { S }, { druhe } } },
                { Vysec, pole, { { alfa, l }, { l, O }, { l, S }, { druhe } } },
                { Usec, pole, { { alfa, l }, { h, t }, { alfa, t }, { alfa, h }, { alfa, S }, { druhe } } },
                { Mezikruzi, pole,
                    { { d, O }, { r, O }, { d, w }, { d, S }, { d, alfa, Sv }, { r, w }, { r, S },
                        { r, alfa, Sv }, { druhe } } },
            };
        }
        // Here the other size is the first line, not the last: a filled r decides d whatever else
        // is filled, so the later lines are tested with r empty.
        for (const auto &[pole, druhe] : { std::pair { d, r }, std::pair { r, d } }) {
            vsechny.append({ Mezikruzi, pole,
                { { druhe }, { D, O }, { R, O }, { D, w }, { D, S }, { D, alfa, Sv }, { R, w }, { R, S },
                    { R, alfa, Sv } } });
        }
        // The order inside a list is part of the expectation. For the segment's alfa, the line {
        // R, l } is tested with R, l, t and h filled but D empty, because D with l would match the
        // line before it.
        vsechny += {
            { Vysec, alfa, { { D, l }, { D, O }, { D, S }, { R, l }, { R, O }, { R, S } } },
            { Usec, alfa, { { D, l }, { R, l }, { D, t }, { D, h }, { R, t }, { R, h }, { h, t } } },
            { Mezikruzi, alfa, { { D, d, Sv }, { R, r, Sv } } },
            { Vysec, l, { { D, alfa }, { D, O }, { D, S }, { R, alfa }, { R, O }, { R, S } } },
            { Usec, l, { { D, alfa }, { R, alfa }, { D, h, t, S }, { R, h, t, S }, { t, O } } },
            { Usec, h, { { D, t }, { D, alfa }, { R, t }, { R, alfa }, { alfa, t } } },
            { Usec, t, { { D, h }, { D, alfa }, { R, h }, { R, alfa }, { alfa, h }, { l, O } } },
            { Mezikruzi, w, { { D, d }, { R, r } } },
            { Mezikruzi, Ov, { { D, d, alfa }, { R, r, alfa } } },
            { Mezikruzi, Sv, { { D, d, alfa }, { R, r, alfa } } },
            { Cely, O, { { D }, { R }, { S } } },
            { Vysec, O, { { D, l }, { D, alfa }, { R, l }, { R, alfa } } },
            { Usec, O, { { D, alfa }, { R, alfa }, { l, t } } },
            { Mezikruzi, O, { { D, d }, { R, r } } },
            { Cely, S, { { D }, { R }, { O } } },
            { Vysec, S, { { D, l }, { D, alfa }, { R, l }, { R, alfa } } },
            { Usec, S, { { D, alfa }, { D, l, h, t }, { R, alfa }, { R, l, h, t } } },
            { Mezikruzi, S, { { D, d }, { R, r } } },
        };
        return vsechny;
    }();
    return seznamy;
}

// The values follow the order of the base's members; the window and the sheet stay null until
// Otevrit.
TPripravek::TPripravek()
    : obrazec_test::TPripravek<TListKruh, V> { "aKruh", "tsKruh", kruh_test::Vsechny, &kruh_test::Nazev, {},
        {} }
{ }

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TKruh;
    // Needs an entry for each quantity: a missing key would give a null member pointer, which must
    // not be called.
    static const QMap<V, void (P::*)(quint16)> metody = { { D, &P::ObarveniPrumer },
        { d, &P::ObarveniPrumerVnitrni }, { R, &P::ObarveniPolomer }, { r, &P::ObarveniPolomerVnitrni },
        { alfa, &P::ObarveniUhel }, { l, &P::ObarveniDelka }, { h, &P::ObarveniVyska },
        { t, &P::ObarveniTetiva }, { w, &P::ObarveniSirka }, { Ov, &P::ObarveniObvodVysece },
        { Sv, &P::ObarveniObsahVysece }, { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaKruh.*metody[Velicina])(Varianta);
}

} // namespace kruh_test
