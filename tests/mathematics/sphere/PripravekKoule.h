#pragma once

#include "mathematics/sphere/KouleL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMetaType>

#include <utility>

// What the tests of the sphere sheet share: the figure sheets' fixture on this sheet, its
// quantities' names and one sphere with its parts to fill it with.
namespace koule_test {

using Vel = TVelicinaKoule;
using THodnoty = QList<std::pair<Vel, double>>;
using obrazec_test::TRole;

using koule::D, koule::R, koule::a, koule::b, koule::h, koule::M, koule::V, koule::S;
inline const QList<Vel> Vsechny = { D, R, a, b, h, M, V, S };
// The shapes by the selector's items.
constexpr int Cela = 0, Vysec = 1, Usec = 2, Vrstva = 3;

// The symbol of a quantity and the name of a shape, for row names.
const char *Nazev(Vel Velicina);
const char *NazevTypu(int Typ);
// The fields of one sphere of radius 5 and its part of shape Typ as the sheet shows them (three
// decimal places): the sector and the cap of height 2 over a base of radius 4, the zone of height
// 7 between bases of radius 4 and 3. Any formula of the shape gives a value above zero from them.
THodnoty Hodnoty(int Typ, const QList<Vel> &Veliciny);

struct TPripravek : obrazec_test::TPripravek<TListKoule, Vel>
{
    TPripravek();
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(Vel Velicina, quint16 Varianta) const;
};

// The base of the sheet's test classes.
using TTest = obrazec_test::TTestListu<TPripravek>;

} // namespace koule_test

Q_DECLARE_METATYPE(TVelicinaKoule)
Q_DECLARE_METATYPE(koule_test::THodnoty)
