#pragma once

#include "mathematics/cuboid/HranolL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMetaType>

#include <utility>

// What the tests of the cube and cuboid sheet share: the figure sheets' fixture on this sheet, its
// quantities' names and a cube and a cuboid to fill it with.
namespace hranol_test {

using TVel = TVelicinaHranol;
using THodnoty = QList<std::pair<TVel, double>>;
using obrazec_test::TRole;

using hranol::a, hranol::b, hranol::c, hranol::u, hranol::V, hranol::S;
inline const QList<TVel> Vsechny = { a, b, c, u, V, S };
// The shapes by the selector's items.
constexpr int Krychle = 0, Kvadr = 1;

// The symbol of a quantity, for row names.
const char *Nazev(TVel Velicina);
const char *NazevTypu(int Typ);
// The fields of one cube (a 2) or cuboid (a 4, b 2, c 3) at the sheet's three decimal places: any
// formula of the shape gives a value above zero from them.
THodnoty Hodnoty(int Typ, const QList<TVel> &Veliciny);

struct TPripravek : obrazec_test::TPripravek<TListHranol, TVel>
{
    TPripravek();
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(TVel Velicina, quint16 Varianta) const;
};

// The base of the sheet's test classes.
using TTest = obrazec_test::TTestListu<TPripravek>;

} // namespace hranol_test

Q_DECLARE_METATYPE(TVelicinaHranol)
Q_DECLARE_METATYPE(hranol_test::THodnoty)
