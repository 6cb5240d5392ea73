/*
 * Ties the shared figure fixture to the sphere sheet: it names quantities and shapes for row
 * names, picks field values from one table per shape, and turns a quantity into a call of the
 * matching marking method.
 */
#include "tests/mathematics/sphere/PripravekKoule.h"

#include <QMap>

namespace koule_test {

const char *Nazev(Vel Velicina)
{
    // The quantity's enumeration value is the index, so the order here must follow the
    // enumeration.
    static const char *const nazvy[] = { "D", "R", "a", "b", "h", "M", "V", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

const char *NazevTypu(int Typ)
{
    static const char *const tvary[] = { "whole sphere", "sector", "cap", "zone" };
    return Typ >= Cela && Typ <= Vrstva ? tvary[Typ] : "no shape";
}

THodnoty Hodnoty(int Typ, const QList<Vel> &Veliciny)
{
    // Typ is the index, so it must be 0 to 3 (Cela to Vrstva).
    static const QMap<Vel, double> tvary[] = {
        { { D, 10 }, { R, 5 }, { V, 523.599 }, { S, 314.159 } },
        { { D, 10 }, { R, 5 }, { a, 4 }, { h, 2 }, { V, 104.72 }, { S, 125.664 } },
        { { D, 10 }, { R, 5 }, { a, 4 }, { h, 2 }, { M, 62.832 }, { V, 54.454 }, { S, 113.097 } },
        { { D, 10 }, { R, 5 }, { a, 4 }, { b, 3 }, { h, 7 }, { M, 219.911 }, { V, 454.484 }, { S, 298.451 } },
    };
    return obrazec_test::Hodnoty(tvary[Typ], Veliciny);
}

TPripravek::TPripravek()
    : obrazec_test::TPripravek<TListKoule, Vel> { "aKoule", "tsKoule", koule_test::Vsechny,
        &koule_test::Nazev, {}, {} }
{ }

void TPripravek::Oznacit(Vel Velicina, quint16 Varianta) const
{
    using P = Matematika::TKoule;
    // Each quantity needs an entry: for a missing key QMap gives a null pointer, which must not be
    // called.
    static const QMap<Vel, void (P::*)(quint16)> metody
        = { { D, &P::ObarveniPrumer }, { R, &P::ObarveniPolomer }, { a, &P::ObarveniPolomerA },
              { b, &P::ObarveniPolomerB }, { h, &P::ObarveniVyska }, { M, &P::ObarveniObsahPlaste },
              { V, &P::ObarveniObjem }, { S, &P::ObarveniObsahPovrchu } };
    (Matematika::StrankaKoule.*metody[Velicina])(Varianta);
}

} // namespace koule_test
