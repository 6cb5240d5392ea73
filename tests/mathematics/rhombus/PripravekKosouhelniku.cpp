/*
 * Gives the rhombus and rhomboid tests their row names, field values that fit one figure and a
 * call of the page's marking method by quantity. The constructor ties the shared fixture to this
 * sheet.
 */
#include "tests/mathematics/rhombus/PripravekKosouhelniku.h"

#include <QMap>

namespace kosouhelnik_test {

const char *Nazev(V Velicina)
{
    // Indexed by the enum's value, so the names must stand in its order.
    static const char *const nazvy[] = { "a", "b", "h", "p", "q", "r", "alpha", "beta", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

const char *NazevTypu(int Typ)
{
    return Typ == Kosoctverec ? "rhombus" : Typ == Kosodelnik ? "rhomboid" : "no shape";
}

THodnoty Hodnoty(int Typ, const QList<V> &Veliciny)
{
    static const QMap<V, double> kosoctverec = { { a, 10 }, { b, 10 }, { h, 7.66 }, { p, 18.126 },
        { q, 8.452 }, { r, 3.83 }, { al, 50 }, { be, 130 }, { O, 40 }, { S, 76.604 } };
    // h is 3 · sin 50° = 2.298 and S is 5 · 2.298 = 11.49; r 1 does not follow from the rest, as
    // this shape has no inscribed circle.
    static const QMap<V, double> kosodelnik = { { a, 5 }, { b, 3 }, { h, 2.298 }, { p, 7.3 }, { q, 3.836 },
        { r, 1 }, { al, 50 }, { be, 130 }, { O, 16 }, { S, 11.49 } };
    return obrazec_test::Hodnoty((Typ == Kosodelnik ? kosodelnik : kosoctverec), Veliciny);
}

TPripravek::TPripravek()
    : obrazec_test::TPripravek<TListKosouhelnik, V> { "aKosouhelnik", "tsKosouhelnik",
        kosouhelnik_test::Vsechny, &kosouhelnik_test::Nazev, {}, {} }
{ }

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TKosouhelnik;
    // Needs an entry for every quantity: for a missing key, operator[] on a const QMap gives a
    // null member pointer.
    static const QMap<V, void (P::*)(quint16)> metody = { { a, &P::ObarveniStranaA },
        { b, &P::ObarveniStranaB }, { h, &P::ObarveniVyska }, { p, &P::ObarveniUhloprickaP },
        { q, &P::ObarveniUhloprickaQ }, { r, &P::ObarveniPolomerV }, { al, &P::ObarveniUhelA },
        { be, &P::ObarveniUhelB }, { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaKosouhelnik.*metody[Velicina])(Varianta);
}

} // namespace kosouhelnik_test
