#pragma once

#include "mathematics/trapezoid/LichobeznikL.h"

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QTest>

#include <memory>
#include <optional>
#include <utility>

class TFormHlavni;

namespace platform {
class NumericEdit;
}

// What the tests of the trapezoid sheet share: the real main window with the sheet opened
// through its action, and reading the marks back.
namespace lichobeznik_test {

using V = TVelicinaLicho;
using THodnoty = QList<std::pair<V, double>>;

using namespace lichobeznik;
inline const QList<V> Vsechny = { a, b, c, d, m, h, p, q, alfa, beta, O, S };

// The symbol of a quantity, for row names.
const char *Nazev(V Velicina);
// The fields of the trapezoid A(0, 0), B(10, 0), C(6, 4), D(2, 4) to three decimals: its
// quantities all differ, and any formula gives a value above zero.
THodnoty Hodnoty(const QList<V> &Veliciny);

struct TPripravek
{
    TPripravek();
    ~TPripravek();

    std::unique_ptr<TFormHlavni> Okno;
    TListLichobeznik *List = nullptr;

    // The window with the shell's three decimal places, the sheet opened by its action; inputs
    // are marked in pripravek::Vstup (Obarvovat 1).
    bool Otevrit();
    void Zavrit();

    platform::NumericEdit *Pole(V Velicina) const;
    platform::ResultButton *Tlacitko(V Velicina) const { return List->Tlacitko(Velicina); }
    // Empties every field, then types the values in.
    void Vyplnit(const THodnoty &Hodnoty) const;
    // The page logic's marking of Velicina after variant Varianta.
    void Oznacit(V Velicina, quint16 Varianta) const;
    // The fields marked as inputs, in field order.
    QList<V> Vstupy() const;
    // Checks the mark of every field: Vysledek the result (bold), Vstupy the inputs, the rest
    // not used (struck out); with no result, no field is marked.
    void Oznaceno(std::optional<V> Vysledek, const QList<V> &Vstupy = {}) const;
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

} // namespace lichobeznik_test

Q_DECLARE_METATYPE(TVelicinaLicho)
Q_DECLARE_METATYPE(lichobeznik_test::THodnoty)
