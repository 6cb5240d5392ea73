#pragma once

#include "mathematics/cylinder/ValecL.h"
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

// What the tests of the cylinder sheet share: the real main window with the sheet opened through
// its action, typing and reading the marks back.
namespace valec_test {

using TV = TVelicinaValec;
using THodnoty = QList<std::pair<TV, double>>;

using namespace valec;
inline const QList<TV> Vsechny = { D, d, R, r, h, t, Sp, V, S };
// The shapes by the selector's items.
constexpr int TypPlny = 0, TypDuty = 1;

// The symbol of a quantity, for row names.
const char *Nazev(TV Velicina);
// The given fields of a hollow cylinder D 10, d 4, t 3, h 8 (R 5, r 2; Sp, V and S rounded to
// the sheet's three places): any formula gives a value above zero.
THodnoty Hodnoty(const QList<TV> &Veliciny);

// How a field is marked: as an input, as not used, as the result, or not at all.
enum class TRole { Vstup, Nepouzite, Vysledek, Zadna };

struct TPripravek
{
    TPripravek();
    ~TPripravek();

    std::unique_ptr<TFormHlavni> Okno;
    TListValec *List = nullptr;

    // The window with the shell's three decimal places, the sheet opened by its action; inputs
    // are marked in pripravek::Vstup (Obarvovat 1).
    bool Otevrit();
    void Zavrit();

    platform::NumericEdit *Pole(TV Velicina) const;
    platform::ResultButton *Tlacitko(TV Velicina) const { return List->Tlacitko(Velicina); }
    // Chooses the shape (-1: none), as a click on the selector does.
    void Typ(int Typ) const;
    // Empties every field, then types the values in.
    void Vyplnit(const THodnoty &Hodnoty) const;
    // Types Text into the field of Velicina with key events, after emptying it.
    void Napsat(TV Velicina, const QString &Text) const;
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(TV Velicina, quint16 Varianta) const;
    // The fields marked as inputs, in the order of the quantities.
    QList<TV> Vstupy() const;
    // The fields marked as not used, in the order of the quantities.
    QList<TV> Nepouzite() const;
    // Checks the mark of each field of Role.
    void Oznaceno(const QMap<TV, TRole> &Role) const;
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

} // namespace valec_test

Q_DECLARE_METATYPE(TVelicinaValec)
Q_DECLARE_METATYPE(valec_test::THodnoty)
