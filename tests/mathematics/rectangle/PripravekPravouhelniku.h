#pragma once

#include "mathematics/rectangle/PravouhelnikL.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QTest>

#include <memory>
#include <utility>

class TFormHlavni;

namespace platform {
class NumericEdit;
}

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

struct TPripravek
{
    TPripravek();
    ~TPripravek();

    std::unique_ptr<TFormHlavni> Okno;
    TListPravouhelnik *List = nullptr;

    // The window with the shell's three decimal places, the sheet opened by its action; inputs
    // are marked in pripravek::Vstup (Obarvovat 1).
    bool Otevrit();
    void Zavrit();

    platform::NumericEdit *Pole(V Velicina) const;
    platform::ResultButton *Tlacitko(V Velicina) const { return List->Tlacitko(Velicina); }
    // Chooses the shape (-1: none), as a click on the selector does.
    void Typ(int Typ) const;
    // Empties every field, then types the values in.
    void Vyplnit(const THodnoty &Hodnoty) const;
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(V Velicina, quint16 Varianta) const;
    // The fields marked as inputs, in the order of the quantities.
    QList<V> Vstupy() const;
    // Checks the mark of each field of Role (see obrazec_test::OveritZnaceni).
    void Oznaceno(const QMap<V, TRole> &Role) const;
};

// The base of the sheet's test classes: every test opens the sheet in a main window of its own.
class TTest : public QObject
{
    Q_OBJECT

protected:
    TPripravek F;

private Q_SLOTS:
    void init() { QVERIFY(F.Otevrit()); }
    void cleanup() { F.Zavrit(); }
};

} // namespace pravouhelnik_test

Q_DECLARE_METATYPE(TVelicinaPravouh)
Q_DECLARE_METATYPE(pravouhelnik_test::THodnoty)
