/*
 * Opens, resets and marks the regular polygon sheet for its tests through the obrazec_test base;
 * Otevrit must run before Obnovit, which hides a sign whose first visibility Otevrit records.
 */
#include "tests/mathematics/polygon/PripravekMnohouhelniku.h"

#include <QLabel>
#include <QMap>

namespace mnohouhelnik_test {

const char *Nazev(V Velicina)
{
    // Indexed by the enumerator's number, so the order must be that of TVelicinaPravmn.
    static const char *const nazvy[] = { "a", "n", "R", "r", "alpha", "omega", "O", "S" };
    return nazvy[static_cast<int>(Velicina)];
}

THodnoty Hodnoty(const QList<V> &Veliciny)
{
    // Six sides of 10 give O = 60, r = 10·cos 30° ≈ 8.66 and S = O·r/2 ≈ 259.808.
    static const QMap<V, double> hodnoty = { { a, 10 }, { n, 6 }, { R, 10 }, { r, 8.66 }, { alfa, 60 },
        { omega, 120 }, { O, 60 }, { S, 259.808 } };
    return obrazec_test::Hodnoty(hodnoty, Veliciny);
}

TPripravek::TPripravek()
    : obrazec_test::TPripravek<TListPravidelnyMnohouhelnik, V> { "aPravidelnyMnohouhelnik",
        "tsPravidelnyMnohouhelnik", mnohouhelnik_test::Vsechny, &mnohouhelnik_test::Nazev, {}, {} }
{ }

bool TPripravek::Otevrit()
{
    if (!obrazec_test::TPripravek<TListPravidelnyMnohouhelnik, V>::Otevrit())
        return false;
    PriOtevreni = { Hodnota(n), Podtrzene(), List->lblPravmnPocetStran->isVisible(),
        List->lblPravmnVyplnit->isVisible() };
    return true;
}

bool TPripravek::Obnovit()
{
    if (!obrazec_test::TPripravek<TListPravidelnyMnohouhelnik, V>::Obnovit())
        return false;
    // Keeps a sign shown by one test from carrying over into the next.
    List->lblPravmnPocetStran->hide();
    return true;
}

void TPripravek::Oznacit(V Velicina, quint16 Varianta) const
{
    using P = Matematika::TPravidelnyMnohouhelnik;
    // A quantity without an entry would yield a null member pointer, whose call is undefined.
    static const QMap<V, void (P::*)(quint16)> metody
        = { { a, &P::ObarveniStranaA }, { n, &P::ObarveniPocetStran }, { R, &P::ObarveniPolomerO },
              { r, &P::ObarveniPolomerV }, { alfa, &P::ObarveniUhelA }, { omega, &P::ObarveniUhelW },
              { O, &P::ObarveniObvod }, { S, &P::ObarveniObsah } };
    (Matematika::StrankaPravidelnyMnohouhelnik.*metody[Velicina])(Varianta);
}

} // namespace mnohouhelnik_test
