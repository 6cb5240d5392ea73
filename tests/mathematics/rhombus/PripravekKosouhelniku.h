#pragma once

#include "mathematics/rhombus/KosouhelnikL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMetaType>

#include <utility>

// What the tests of the rhombus and rhomboid sheet share: the figure sheets' fixture on this
// sheet, its quantities' names and a rhombus and a rhomboid to fill it with.
namespace kosouhelnik_test {

using V = TVelicinaKosouh;
using THodnoty = QList<std::pair<V, double>>;
using obrazec_test::TRole;

using kosouhelnik::a, kosouhelnik::b, kosouhelnik::h, kosouhelnik::p, kosouhelnik::q, kosouhelnik::r;
using kosouhelnik::al, kosouhelnik::be, kosouhelnik::O, kosouhelnik::S;
inline const QList<V> Vsechny = { a, b, h, p, q, r, al, be, O, S };
// The shapes by the selector's items.
constexpr int Kosoctverec = 0, Kosodelnik = 1;

// The symbol of a quantity, for row names.
const char *Nazev(V Velicina);
const char *NazevTypu(int Typ);
// The fields of one rhombus (a 10, α 50°) or rhomboid (a 5, b 3, α 50°) at the sheet's three
// decimal places: any formula of the shape gives a value above zero from them.
THodnoty Hodnoty(int Typ, const QList<V> &Veliciny);

struct TPripravek : obrazec_test::TPripravek<TListKosouhelnik, V>
{
    TPripravek();
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(V Velicina, quint16 Varianta) const;
};

// The base of the sheet's test classes.
using TTest = obrazec_test::TTestListu<TPripravek>;

} // namespace kosouhelnik_test

Q_DECLARE_METATYPE(TVelicinaKosouh)
Q_DECLARE_METATYPE(kosouhelnik_test::THodnoty)
