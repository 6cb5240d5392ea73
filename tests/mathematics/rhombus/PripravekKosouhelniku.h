#pragma once

#include "mathematics/rhombus/KosouhelnikL.h"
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

// What the tests of the rhombus and rhomboid sheet share: the real main window with the sheet
// opened through its action, and reading the marks back.
namespace kosouhelnik_test {

using V = TVelicinaKosouh;
using THodnoty = QList<std::pair<V, double>>;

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

// How a field is marked: as an input, as not used, as the result, or not at all.
enum class TRole { Vstup, Nepouzite, Vysledek, Zadna };

struct TPripravek
{
    TPripravek();
    ~TPripravek();

    std::unique_ptr<TFormHlavni> Okno;
    TListKosouhelnik *List = nullptr;

    // The window with the shell's three decimal places and the sheet opened by its action.
    bool Otevrit();
    // Before each test: the settings as at start but inputs marked in pripravek::Vstup
    // (Obarvovat 1), the Czech locale, the picture window closed, the rhombus chosen with every
    // field empty, and the sheet opened again by its action.
    bool Obnovit();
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
    // Checks the mark of each field of Role.
    void Oznaceno(const QMap<V, TRole> &Role) const;
    // The buttons underlined now, in the order of the quantities.
    QList<V> Podtrzene() const;
};

// The base of the sheet's test classes: one main window for the class, every test starting on
// the sheet as it is just opened.
class TTest : public QObject
{
    Q_OBJECT

protected:
    TPripravek F;

private Q_SLOTS:
    void initTestCase() { QVERIFY(F.Otevrit()); }
    void init() { QVERIFY(F.Obnovit()); }
    void cleanup() { testsupport::modals().verifyAllUsed(); }
    void cleanupTestCase() { F.Zavrit(); }
};

} // namespace kosouhelnik_test

Q_DECLARE_METATYPE(TVelicinaKosouh)
Q_DECLARE_METATYPE(kosouhelnik_test::THodnoty)
