/*
 * Looks up, for one quantity, its symbol, its sample value and the page-logic method that marks
 * it. The fixture's constructor hands the symbol lookup and the list of quantities to the shared
 * base.
 */
#include "tests/mathematics/rectangle/PripravekPravouhelniku.h"

namespace pravouhelnik_test {

const char *Nazev(V Velicina)
{
    // The enumerator's number is the index, so this order must follow the enum.
    static const char *const nazvy[] = { "a", "b", "u", "R", "r", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(const QList<V> &Veliciny)
{
    static const QMap<V, double> hodnoty
        = { { a, 3 }, { b, 4 }, { u, 5 }, { R, 2.5 }, { r, 1.5 }, { O, 14 }, { S, 12 } };
    return obrazec_test::Hodnoty(hodnoty, Veliciny);
}

TPripravek::TPripravek()
    : obrazec_test::TPripravek<TListPravouhelnik, V> { "aPravouhelnik", "tsPravouhelnik",
        pravouhelnik_test::Vsechny, &pravouhelnik_test::Nazev, {}, {} }
{ }

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TPravouhelnik;
    // Add each new quantity here: for a missing key the const map returns a null member pointer.
    static const QMap<V, void (P::*)(quint16)> metody = { { a, &P::ObarveniStranaA },
        { b, &P::ObarveniStranaB }, { u, &P::ObarveniUhlopricka }, { R, &P::ObarveniPolomerO },
        { r, &P::ObarveniPolomerV }, { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaPravouhelnik.*metody[Velicina])(Varianta);
}

} // namespace pravouhelnik_test
