#pragma once

#include "mathematics/circle/KruhL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMetaType>

#include <utility>

// What the tests of the circle sheet share: the figure sheets' fixture on this sheet, its
// quantities' names, a figure of each shape to fill it with and the priority lists as the user
// meets them.
namespace kruh_test {

using V = TVelicinaKruh;
using THodnoty = QList<std::pair<V, double>>;
using obrazec_test::TRole;

using kruh::D, kruh::d, kruh::R, kruh::r, kruh::alfa, kruh::l, kruh::h, kruh::t, kruh::w;
using kruh::Ov, kruh::Sv, kruh::O, kruh::S;
inline const QList<V> Vsechny = { D, d, R, r, alfa, l, h, t, w, Ov, Sv, O, S };
// The shapes by the selector's items.
constexpr int Cely = 0, Vysec = 1, Usec = 2, Mezikruzi = 3;

// The symbol of a quantity, for row names and messages.
const char *Nazev(V Velicina);
const char *NazevTypu(int Typ);
// The fields of one figure of the shape at the sheet's three decimal places: a circle of D 10,
// a sector of R 6 and 60°, a segment of R 5 and 60°, an annulus of R 10 and r 6 with a sector of
// 90°. Any formula of the shape gives a value above zero from them.
THodnoty Hodnoty(int Typ, const QList<V> &Veliciny);

// Each button's combinations by shape in the order the press tries them, the diameter's and the
// radius's line of the other size (tried last, on every shape) at the end. The underline chains
// test the same combinations in the same order.
const obrazec_test::TSeznamy<V> &Seznamy();

struct TPripravek : obrazec_test::TPripravek<TListKruh, V>
{
    TPripravek();
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(V Velicina, quint16 Varianta) const;
};

// The base of the sheet's test classes.
using TTest = obrazec_test::TTestListu<TPripravek>;

} // namespace kruh_test

Q_DECLARE_METATYPE(TVelicinaKruh)
Q_DECLARE_METATYPE(kruh_test::THodnoty)
