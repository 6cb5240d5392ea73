#pragma once

#include "mathematics/trapezoid/LichobeznikL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMetaType>

#include <utility>

// What the tests of the trapezoid sheet share: the figure sheets' fixture on this sheet, its
// quantities' names and one trapezoid to fill it with.
namespace lichobeznik_test {

using V = TVelicinaLicho;
using THodnoty = QList<std::pair<V, double>>;
using obrazec_test::TRole;

using namespace lichobeznik;
inline const QList<V> Vsechny = { a, b, c, d, m, h, p, q, alfa, beta, O, S };

// The symbol of a quantity, for row names.
const char *Nazev(V Velicina);
// The fields of the trapezoid A(0, 0), B(10, 0), C(6, 4), D(2, 4) to three decimals: its
// quantities all differ, and any formula gives a value above zero.
THodnoty Hodnoty(const QList<V> &Veliciny);

struct TPripravek : obrazec_test::TPripravek<TListLichobeznik, V>
{
    TPripravek();
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(V Velicina, quint16 Varianta) const;
};

// The base of the sheet's test classes.
using TTest = obrazec_test::TTestListu<TPripravek>;

} // namespace lichobeznik_test

Q_DECLARE_METATYPE(TVelicinaLicho)
Q_DECLARE_METATYPE(lichobeznik_test::THodnoty)
