#pragma once

#include "mathematics/ellipse/ElipsaL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMetaType>

#include <utility>

// What the tests of the ellipse sheet share: the figure sheets' fixture on this sheet, its
// quantities' names, an ellipse to fill it with and the balloon of the sign "≈".
namespace elipsa_test {

using V = TVelicinaElipsa;
using THodnoty = QList<std::pair<V, double>>;
using obrazec_test::TRole;

using elipsa::D, elipsa::d, elipsa::a, elipsa::b, elipsa::O, elipsa::S;
inline const QList<V> Vsechny = { D, d, a, b, O, S };

// The symbol of a quantity, for row names.
const char *Nazev(V Velicina);
// The fields of the ellipse D 20, d 10 at the sheet's three decimal places: any formula gives a
// value above zero from them.
THodnoty Hodnoty(const QList<V> &Veliciny);

struct TPripravek : obrazec_test::TPripravek<TListElipsa, V>
{
    TPripravek();
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(V Velicina, quint16 Varianta) const;
    // Whether the warning balloon of the sign "≈" is showing: at the sign, with its text, header,
    // warning icon and five seconds.
    bool Varovani() const;
};

// The base of the sheet's test classes; no balloon is showing when a test starts.
class TTest : public obrazec_test::TTestListu<TPripravek>
{
protected:
    bool Obnovit() override;
};

} // namespace elipsa_test

Q_DECLARE_METATYPE(TVelicinaElipsa)
Q_DECLARE_METATYPE(elipsa_test::THodnoty)
