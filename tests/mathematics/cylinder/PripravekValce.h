#pragma once

#include "mathematics/cylinder/ValecL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMetaType>

#include <utility>

// What the tests of the cylinder sheet share: the figure sheets' fixture on this sheet, its
// quantities' names and a hollow cylinder to fill it with.
namespace valec_test {

using TV = TVelicinaValec;
using THodnoty = QList<std::pair<TV, double>>;
using obrazec_test::TRole;

using valec::D, valec::d, valec::R, valec::r, valec::h, valec::t, valec::Sp, valec::V, valec::S;
inline const QList<TV> Vsechny = { D, d, R, r, h, t, Sp, V, S };
// The shapes by the selector's items.
constexpr int TypPlny = 0, TypDuty = 1;

// The symbol of a quantity, for row names.
const char *Nazev(TV Velicina);
const char *NazevTypu(int Typ);
// The given fields of a hollow cylinder D 10, d 4, t 3, h 8 (R 5, r 2; Sp, V and S rounded to
// the sheet's three places): any formula of either shape gives a value above zero from them.
THodnoty Hodnoty(const QList<TV> &Veliciny);

struct TPripravek : obrazec_test::TPripravek<TListValec, TV>
{
    TPripravek();
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(TV Velicina, quint16 Varianta) const;
};

// The base of the sheet's test classes.
using TTest = obrazec_test::TTestListu<TPripravek>;

} // namespace valec_test

Q_DECLARE_METATYPE(TVelicinaValec)
Q_DECLARE_METATYPE(valec_test::THodnoty)
