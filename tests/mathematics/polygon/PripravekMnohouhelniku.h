#pragma once

#include "mathematics/polygon/PravidelnyMnohouhelnikL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMetaType>

#include <utility>

// What the tests of the regular polygon sheet share: the figure sheets' fixture on this sheet,
// its quantities' names, a hexagon to fill it with, and the side count's spin field among the
// fields.
namespace mnohouhelnik_test {

using V = TVelicinaPravmn;
using THodnoty = QList<std::pair<V, double>>;
using obrazec_test::TRole;

using namespace mnohouhelnik;
inline const QList<V> Vsechny = { a, n, R, r, alfa, omega, O, S };

// The symbol of a quantity, for row names.
const char *Nazev(V Velicina);
// The fields of the hexagon of side 10 (r, S to three decimal places): any formula gives a value
// above zero, and the side count one above 2.
THodnoty Hodnoty(const QList<V> &Veliciny);

struct TPripravek : obrazec_test::TPripravek<TListPravidelnyMnohouhelnik, V>
{
    // The sheet as the window first showed it, before any test touched it.
    struct TPriOtevreni
    {
        double PocetStran = 0;
        QList<V> Podtrzene;
        bool Znak = true, Vyplnit = true; // "≈" and the hint's heading visible
    } PriOtevreni;

    TPripravek();
    bool Otevrit();
    // Before each test, also the sign "≈" hidden, as on a sheet just opened.
    bool Obnovit();

    // The numeric field, or the spin field of the side count.
    QWidget *Pole(V Velicina) const { return List->Pole(Velicina); }
    double Hodnota(V Velicina) const { return pripravek::Hodnota(Pole(Velicina)); }
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(V Velicina, quint16 Varianta) const;
};

// The base of the sheet's test classes.
using TTest = obrazec_test::TTestListu<TPripravek>;

} // namespace mnohouhelnik_test

Q_DECLARE_METATYPE(TVelicinaPravmn)
Q_DECLARE_METATYPE(mnohouhelnik_test::THodnoty)
