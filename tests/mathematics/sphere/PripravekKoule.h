#pragma once

#include "mathematics/sphere/KouleL.h"
#include "tests/machining/PripravekObrabeni.h"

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

// What the tests of the sphere sheet share: the real main window with the sheet opened through
// its action, the values of one sphere and its parts, and reading the marks back.
namespace koule_test {

using Vel = TVelicinaKoule;
using THodnoty = QList<std::pair<Vel, double>>;

using namespace koule;
inline const QList<Vel> Vsechny = { D, R, a, b, h, M, V, S };
inline const char *const Tvary[] = { "whole sphere", "sector", "cap", "zone" };

// The symbol of a quantity, for row names.
const char *Nazev(Vel Velicina);
// The fields of one sphere of radius 5 and its part of shape Typ as the sheet shows them (three
// decimal places): the sector and the cap of height 2 over a base of radius 4, the zone of height
// 7 between bases of radius 4 and 3. Any formula of the shape gives a value above zero from them.
THodnoty Hodnoty(int Typ, const QList<Vel> &Veliciny);

// How a field is marked: as an input, as not used, as the result, or not at all.
enum class TRole { Vstup, Nepouzite, Vysledek, Zadna };

struct TPripravek
{
    TPripravek();
    ~TPripravek();

    std::unique_ptr<TFormHlavni> Okno;
    TListKoule *List = nullptr;

    // The window with the shell's three decimal places, the sheet opened by its action; inputs
    // are marked in pripravek::Vstup (Obarvovat 1).
    bool Otevrit();
    void Zavrit();

    platform::NumericEdit *Pole(Vel Velicina) const;
    platform::ResultButton *Tlacitko(Vel Velicina) const { return List->Tlacitko(Velicina); }
    // Chooses the shape (-1: none), as a click on the selector does.
    void Typ(int Typ) const;
    // Empties every field, then writes the values in as typing does.
    void Vyplnit(const THodnoty &Hodnoty) const;
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(Vel Velicina, quint16 Varianta) const;
    // The fields marked as inputs, in the order of the quantities.
    QList<Vel> Vstupy() const;
    // Checks the mark of each field of Role.
    void Oznaceno(const QMap<Vel, TRole> &Role) const;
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

} // namespace koule_test

Q_DECLARE_METATYPE(TVelicinaKoule)
Q_DECLARE_METATYPE(koule_test::THodnoty)
