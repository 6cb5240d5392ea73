#pragma once

#include "mathematics/polygon/PravidelnyMnohouhelnikL.h"
#include "tests/machining/PripravekObrabeni.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QTest>

#include <memory>
#include <utility>

class TFormHlavni;

// What the tests of the regular polygon sheet share: the real main window with the sheet opened
// through its action, and reading the marks back.
namespace mnohouhelnik_test {

using V = TVelicinaPravmn;
using THodnoty = QList<std::pair<V, double>>;

using namespace mnohouhelnik;
inline const QList<V> Vsechny = { a, n, R, r, alfa, omega, O, S };

// The symbol of a quantity, for row names.
const char *Nazev(V Velicina);
// The fields of the hexagon of side 10 (r, S to three decimal places): any formula gives a value
// above zero, and the side count one above 2.
THodnoty Hodnoty(const QList<V> &Veliciny);

// How a field is marked: as an input, as not used, as the result, or not at all.
enum class TRole { Vstup, Nepouzite, Vysledek, Zadna };

struct TPripravek
{
    TPripravek();
    ~TPripravek();

    std::unique_ptr<TFormHlavni> Okno;
    TListPravidelnyMnohouhelnik *List = nullptr;

    // The window with the shell's three decimal places, the sheet opened by its action; inputs
    // are marked in pripravek::Vstup (Obarvovat 1).
    bool Otevrit();
    void Zavrit();

    // The numeric field, or the spin field of the side count.
    QWidget *Pole(V Velicina) const { return List->Pole(Velicina); }
    double Hodnota(V Velicina) const { return pripravek::Hodnota(Pole(Velicina)); }
    platform::ResultButton *Tlacitko(V Velicina) const { return List->Tlacitko(Velicina); }
    // Empties every field, the side count too, then enters the values as typing does.
    void Vyplnit(const THodnoty &Hodnoty) const;
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(V Velicina, quint16 Varianta) const;
    // The fields marked as inputs, in the order of the quantities.
    QList<V> Vstupy() const;
    // Checks the mark of each field of Role.
    void Oznaceno(const QMap<V, TRole> &Role) const;
    // Checks that no field carries a mark.
    void Neoznaceno() const;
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

} // namespace mnohouhelnik_test

Q_DECLARE_METATYPE(TVelicinaPravmn)
Q_DECLARE_METATYPE(mnohouhelnik_test::THodnoty)
