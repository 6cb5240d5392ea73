#pragma once

#include "mathematics/rectangle/PravouhelnikL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMetaType>

#include <utility>

// What the tests of the square and rectangle sheet share: the real main window with the sheet
// opened through its action, and reading the marks back.
namespace pravouhelnik_test {

using V = TVelicinaPravouh;
using THodnoty = QList<std::pair<V, double>>;

using namespace pravouhelnik;
inline const QList<V> Vsechny = { a, b, u, R, r, O, S };

// The symbol of a quantity, for row names.
const char *Nazev(V Velicina);
// The fields of a 3 × 4 rectangle (r 1.5 for the square): any formula gives a value above zero.
THodnoty Hodnoty(const QList<V> &Veliciny);

using obrazec_test::TRole;

// A line of the marking tables as a test row: the shape that chooses it, the inputs and the
// fields it leaves alone (every other field is marked as not used).
struct TRadekZnaceni
{
    int Typ;
    V Vysledek;
    quint16 Varianta;
    QList<V> Vstupy;
    QList<V> Stranou;
};

struct TPripravek : obrazec_test::TPripravek<TListPravouhelnik, V>
{
    TPripravek();
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(V Velicina, quint16 Varianta) const;
};

// The base of the sheet's test classes.
using TTest = obrazec_test::TTestListu<TPripravek>;

} // namespace pravouhelnik_test

Q_DECLARE_METATYPE(TVelicinaPravouh)
Q_DECLARE_METATYPE(pravouhelnik_test::THodnoty)
