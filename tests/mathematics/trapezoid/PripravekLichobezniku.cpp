/*
 * Supplies the trapezoid tests with row names, rounded field values and direct access to the
 * page's marking methods, all looked up by quantity.
 */
#include "tests/mathematics/trapezoid/PripravekLichobezniku.h"

#include <QMap>

namespace lichobeznik_test {

const char *Nazev(V Velicina)
{
    // The enum's value is the index, so the order must follow TVelicinaLicho.
    static const char *const nazvy[] = { "a", "b", "c", "d", "m", "h", "p", "q", "alpha", "beta", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(const QList<V> &Veliciny)
{
    // Rounded to three decimals: b = √32 becomes 5.657.
    static const QMap<V, double> hodnoty = { { a, 10 }, { b, 5.657 }, { c, 4 }, { d, 4.472 }, { m, 7 },
        { h, 4 }, { p, 7.211 }, { q, 8.944 }, { alfa, 63.435 }, { beta, 45 }, { O, 24.129 }, { S, 28 } };
    return obrazec_test::Hodnoty(hodnoty, Veliciny);
}

TPripravek::TPripravek()
    : obrazec_test::TPripravek<TListLichobeznik, V> { "aLichobeznik", "tsLichobeznik",
        lichobeznik_test::Vsechny, &lichobeznik_test::Nazev, {}, {} }
{ }

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TLichobeznik;
    // A new quantity needs an entry here, since QMap returns a null member pointer for a key it
    // lacks.
    static const QMap<V, void (P::*)(quint16)> metody
        = { { a, &P::ObarveniStranaA }, { b, &P::ObarveniStranaB }, { c, &P::ObarveniStranaC },
              { d, &P::ObarveniStranaD }, { m, &P::ObarveniPricka }, { h, &P::ObarveniVyska },
              { p, &P::ObarveniUhloprickaP }, { q, &P::ObarveniUhloprickaQ }, { alfa, &P::ObarveniUhelA },
              { beta, &P::ObarveniUhelB }, { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaLichobeznik.*metody[Velicina])(Varianta);
}

} // namespace lichobeznik_test
