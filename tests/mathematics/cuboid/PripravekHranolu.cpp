/*
 * Supplies the cuboid tests with row names, sample field values and a fixture opened on this
 * sheet, and routes a marking request to the page logic's method for that quantity.
 */
#include "tests/mathematics/cuboid/PripravekHranolu.h"

#include <QMap>

namespace hranol_test {

const char *Nazev(TVel Velicina)
{
    // Indexed by the enumerator's value, so the order must follow TVelicinaHranol.
    static const char *const nazvy[] = { "a", "b", "c", "u", "V", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

const char *NazevTypu(int Typ)
{
    return Typ == Krychle ? "cube" : Typ == Kvadr ? "cuboid" : "no shape";
}

THodnoty Hodnoty(int Typ, const QList<TVel> &Veliciny)
{
    static const QMap<TVel, double> krychle
        = { { a, 2 }, { b, 2 }, { c, 2 }, { u, 3.464 }, { V, 8 }, { S, 24 } };
    // u is √(16 + 4 + 9) = √29, rounded to 5.385; S is 2·(8 + 12 + 6) = 52.
    static const QMap<TVel, double> kvadr
        = { { a, 4 }, { b, 2 }, { c, 3 }, { u, 5.385 }, { V, 24 }, { S, 52 } };
    // A shape other than Kvadr gets the cube's values.
    return obrazec_test::Hodnoty((Typ == Kvadr ? kvadr : krychle), Veliciny);
}

TPripravek::TPripravek()
    : obrazec_test::TPripravek<TListHranol, TVel> { "aHranol", "tsHranol", hranol_test::Vsechny,
        &hranol_test::Nazev, {}, {} }
{ }

void TPripravek::Oznacit(TVel Velicina, quint16 Varianta) const
{
    using P = Matematika::THranol;
    static const QMap<TVel, void (P::*)(quint16)> metody
        = { { a, &P::ObarveniStranaA }, { b, &P::ObarveniStranaB }, { c, &P::ObarveniStranaC },
              { u, &P::ObarveniUhlopricka }, { V, &P::ObarveniObjem }, { S, &P::ObarveniObsahPovrchu } };
    (Matematika::StrankaHranol.*metody[Velicina])(Varianta);
}

} // namespace hranol_test
