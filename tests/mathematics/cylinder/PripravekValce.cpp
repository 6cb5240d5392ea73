/*
 * Supplies the cylinder sheet's tests with quantity names, one consistent set of rounded field
 * values and the fixture that drives the sheet. Lookups go by the quantity's enum value, as a
 * position in the names and as a key in the maps.
 */
#include "tests/mathematics/cylinder/PripravekValce.h"

#include <QMap>

namespace valec_test {

const char *Nazev(TV Velicina)
{
    // The enum's value is the index, so the order here must match TVelicinaValec.
    static const char *const nazvy[] = { "D", "d", "R", "r", "h", "t", "Sp", "V", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

const char *NazevTypu(int Typ)
{
    return Typ == TypPlny ? "solid" : Typ == TypDuty ? "hollow" : "no shape";
}

THodnoty Hodnoty(const QList<TV> &Veliciny)
{
    // With R 5, r 2 and h 8, Sp is 2π · 8 · 7 = 351.858 and V is π · 21 · 8 = 527.788.
    static const QMap<TV, double> hodnoty = { { D, 10 }, { d, 4 }, { R, 5 }, { r, 2 }, { h, 8 }, { t, 3 },
        { Sp, 351.858 }, { V, 527.788 }, { S, 483.805 } };
    return obrazec_test::Hodnoty(hodnoty, Veliciny);
}

TPripravek::TPripravek()
    : obrazec_test::TPripravek<TListValec, TV> { "aValec", "tsValec", valec_test::Vsechny, &valec_test::Nazev,
        {}, {} }
{ }

void TPripravek::Oznacit(TV Velicina, quint16 Varianta) const
{
    using P = Matematika::TValec;
    // A quantity without an entry would yield a null method pointer, so a new one needs its line
    // here.
    static const QMap<TV, void (P::*)(quint16)> metody
        = { { D, &P::ObarveniPrumer }, { d, &P::ObarveniPrumerVnitrni }, { R, &P::ObarveniPolomer },
              { r, &P::ObarveniPolomerVnitrni }, { h, &P::ObarveniVyska }, { t, &P::ObarveniTloustka },
              { Sp, &P::ObarveniObsahPlaste }, { V, &P::ObarveniObjem }, { S, &P::ObarveniObsahPovrchu } };
    (Matematika::StrankaValec.*metody[Velicina])(Varianta);
}

} // namespace valec_test
