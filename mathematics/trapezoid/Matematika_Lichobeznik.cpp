// Page logic of the trapezoid (C06): its marking, computability and report tables.
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/trapezoid/LichobeznikL.h"

namespace Matematika {

namespace {

using V = TVelicinaLicho;
using obrazec::A;
using namespace lichobeznik;

// Connects the trapezoid page object to its sheet through constant tables. After a calculation an
// Obarveni method names its result and variant, and Oznacit raises SpravnyVysledek and lets the
// sheet mark the fields by Znaceni. After an input changes, the Vypocty methods go through
// Podtrhnout, which lets the sheet judge one button by Podminky. Nahled hands over the report rows
// and symbols in the same way. The registration under "C06" runs during static initialization; its
// lambdas touch StrankaLichobeznik only when they are called, so the order in which the globals
// are built does not matter to them.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C06"),
    { [] { return &StrankaLichobeznik.SpravnyVysledek; }, [] { StrankaLichobeznik.Nahled(); }, {} });

TListLichobeznik *ListStranky()
{
    // The sheet is looked up by name on every call and no pointer is kept; each caller tests the
    // result for null before using it.
    return NajitList<TListLichobeznik>("tsLichobeznik");
}

// By result and variant: the inputs, then every other field but the result as not used, each in
// field order.
const QList<obrazec::TZnaceni<V>> &Znaceni()
{
    // A row is result, variant, type mask, inputs, unused fields. Result, inputs and unused fields
    // must add up to the twelve quantities without overlap: a with variant 2 has 1 result, 3
    // inputs (c, h, S) and 8 unused. A field left out of a row would be named in no group. The
    // table is built on the first call and lives until the program ends, so returning a reference
    // is sound.
    static const QList<obrazec::TZnaceni<V>> tabulka = {
        { a, 1, Vzdy, { b, c, d, O }, { m, h, p, q, alfa, beta, S } },
        { a, 2, Vzdy, { c, h, S }, { b, d, m, p, q, alfa, beta, O } },
        { a, 3, Vzdy, { c, m }, { b, d, h, p, q, alfa, beta, O, S } },

        { b, 1, Vzdy, { a, c, d, O }, { m, h, p, q, alfa, beta, S } },
        { b, 2, Vzdy, { h, beta }, { a, c, d, m, p, q, alfa, O, S } },
        { b, 3, Vzdy, { m, beta, S }, { a, c, d, h, p, q, alfa, O } },

        { c, 1, Vzdy, { a, b, d, O }, { m, h, p, q, alfa, beta, S } },
        { c, 2, Vzdy, { a, h, S }, { b, d, m, p, q, alfa, beta, O } },
        { c, 3, Vzdy, { a, m }, { b, d, h, p, q, alfa, beta, O, S } },

        { d, 1, Vzdy, { a, b, c, O }, { m, h, p, q, alfa, beta, S } },
        { d, 2, Vzdy, { h, alfa }, { a, b, c, m, p, q, beta, O, S } },
        { d, 3, Vzdy, { m, alfa, S }, { a, b, c, h, p, q, beta, O } },

        { m, 1, Vzdy, { a, c }, { b, d, h, p, q, alfa, beta, O, S } },
        { m, 2, Vzdy, { h, S }, { a, b, c, d, p, q, alfa, beta, O } },
        { m, 3, Vzdy, { b, beta, S }, { a, c, d, h, p, q, alfa, O } },
        { m, 4, Vzdy, { d, alfa, S }, { a, b, c, h, p, q, beta, O } },

        { h, 1, Vzdy, { d, alfa }, { a, b, c, m, p, q, beta, O, S } },
        { h, 2, Vzdy, { b, beta }, { a, c, d, m, p, q, alfa, O, S } },
        { h, 3, Vzdy, { m, S }, { a, b, c, d, p, q, alfa, beta, O } },
        { h, 4, Vzdy, { a, c, S }, { b, d, m, p, q, alfa, beta, O } },

        { p, 1, Vzdy, { a, b, beta }, { c, d, m, h, q, alfa, O, S } },

        { q, 1, Vzdy, { a, d, alfa }, { b, c, m, h, p, beta, O, S } },

        { alfa, 1, Vzdy, { d, h }, { a, b, c, m, p, q, beta, O, S } },
        { alfa, 2, Vzdy, { d, m, S }, { a, b, c, h, p, q, beta, O } },
        { alfa, 3, Vzdy, { a, d, q }, { b, c, m, h, p, beta, O, S } },

        { beta, 1, Vzdy, { b, h }, { a, c, d, m, p, q, alfa, O, S } },
        { beta, 2, Vzdy, { b, m, S }, { a, c, d, h, p, q, alfa, O } },
        { beta, 3, Vzdy, { a, b, p }, { c, d, m, h, q, alfa, O, S } },

        { O, 1, Vzdy, { a, b, c, d }, { m, h, p, q, alfa, beta, S } },

        { S, 1, Vzdy, { m, h }, { a, b, c, d, p, q, alfa, beta, O } },
        { S, 2, Vzdy, { a, c, h }, { b, d, m, p, q, alfa, beta, O } },
        { S, 3, Vzdy, { d, m, alfa }, { a, b, c, h, p, q, beta, O } },
        { S, 4, Vzdy, { b, m, beta }, { a, c, d, h, p, q, alfa, O } },
    };
    return tabulka;
}

// The underline chains: each button's conditions in order, the inputs of its variants.
const QList<obrazec::TPodminka<V>> &Podminky()
{
    // These rows repeat the input lists of Znaceni, row for row and in the same order. A variant
    // added or changed in one table has to be changed in the other too, or a button would be
    // judged by other inputs than those marked after the calculation. For example, m has four
    // rows, one for each of its variants 1 to 4.
    static const QList<obrazec::TPodminka<V>> tabulka = {
        { a, Vzdy, A(b, c, d, O) },
        { a, Vzdy, A(c, h, S) },
        { a, Vzdy, A(c, m) },

        { b, Vzdy, A(a, c, d, O) },
        { b, Vzdy, A(h, beta) },
        { b, Vzdy, A(m, beta, S) },

        { c, Vzdy, A(a, b, d, O) },
        { c, Vzdy, A(a, h, S) },
        { c, Vzdy, A(a, m) },

        { d, Vzdy, A(a, b, c, O) },
        { d, Vzdy, A(h, alfa) },
        { d, Vzdy, A(m, alfa, S) },

        { m, Vzdy, A(a, c) },
        { m, Vzdy, A(h, S) },
        { m, Vzdy, A(b, beta, S) },
        { m, Vzdy, A(d, alfa, S) },

        { h, Vzdy, A(d, alfa) },
        { h, Vzdy, A(b, beta) },
        { h, Vzdy, A(m, S) },
        { h, Vzdy, A(a, c, S) },

        { p, Vzdy, A(a, b, beta) },

        { q, Vzdy, A(a, d, alfa) },

        { alfa, Vzdy, A(d, h) },
        { alfa, Vzdy, A(d, m, S) },
        { alfa, Vzdy, A(a, d, q) },

        { beta, Vzdy, A(b, h) },
        { beta, Vzdy, A(b, m, S) },
        { beta, Vzdy, A(a, b, p) },

        { O, Vzdy, A(a, b, c, d) },

        { S, Vzdy, A(m, h) },
        { S, Vzdy, A(a, c, h) },
        { S, Vzdy, A(d, m, alfa) },
        { S, Vzdy, A(b, m, beta) },
    };
    return tabulka;
}

// The report's twelve rows; the angle rows print their symbol in the symbol column.
const QList<obrazec::TRadkySestavy<V>> &RadkySestavy()
{
    // One entry is enough, because the mask Vzdy stands for every type. The order of the list
    // follows the enum.
    static const QList<obrazec::TRadkySestavy<V>> tabulka = {
        { Vzdy, { a, b, c, d, m, h, p, q, alfa, beta, O, S } },
    };
    return tabulka;
}
const QList<obrazec::TSymbol<V>> &Symboly()
{
    // The letters here mean the angles, not the sides a and b; quantities without an entry have no
    // symbol.
    static const QList<obrazec::TSymbol<V>> tabulka = {
        { alfa, "(a)" },
        { beta, "(b)" },
    };
    return tabulka;
}

// Shared end of the twelve Obarveni methods. Cislo has to be a variant number that Znaceni lists
// for Vysledek.
void Oznacit(V Vysledek, quint16 Cislo)
{
    // Set before the sheet is looked up, so the result counts as valid even if no sheet is found
    // and the marking is skipped. The registered lambda hands out the address of this same flag.
    StrankaLichobeznik.SpravnyVysledek = true;
    if (const TListLichobeznik *list = ListStranky())
        list->Oznacit(Znaceni(), Vysledek, Cislo);
}

// Handles the button of one quantity and leaves SpravnyVysledek alone. Refreshing the whole sheet
// therefore takes one call for each of the twelve quantities.
void Podtrhnout(V Vysledek)
{
    if (const TListLichobeznik *list = ListStranky())
        list->Podtrhnout(Podminky(), Vysledek);
}

} // namespace

// This and the next eleven methods only bind a quantity to Oznacit; what gets marked is decided by
// the table. For side a the valid numbers are 1 to 3.
void TLichobeznik::ObarveniStranaA(quint16 CisloVypoctu)
{
    Oznacit(a, CisloVypoctu);
}
void TLichobeznik::ObarveniStranaB(quint16 CisloVypoctu)
{
    Oznacit(b, CisloVypoctu);
}
void TLichobeznik::ObarveniStranaC(quint16 CisloVypoctu)
{
    Oznacit(c, CisloVypoctu);
}
void TLichobeznik::ObarveniStranaD(quint16 CisloVypoctu)
{
    Oznacit(d, CisloVypoctu);
}
void TLichobeznik::ObarveniPricka(quint16 CisloVypoctu)
{
    Oznacit(m, CisloVypoctu);
}
// The height has four variants; number 4, for instance, marks a, c and S as inputs.
void TLichobeznik::ObarveniVyska(quint16 CisloVypoctu)
{
    Oznacit(h, CisloVypoctu);
}
void TLichobeznik::ObarveniUhloprickaP(quint16 CisloVypoctu)
{
    Oznacit(p, CisloVypoctu);
}
void TLichobeznik::ObarveniUhloprickaQ(quint16 CisloVypoctu)
{
    Oznacit(q, CisloVypoctu);
}
// Variant 3 takes a, d and q: α lies between a and d, and q closes the triangle with them.
void TLichobeznik::ObarveniUhelA(quint16 CisloVypoctu)
{
    Oznacit(alfa, CisloVypoctu);
}
void TLichobeznik::ObarveniUhelB(quint16 CisloVypoctu)
{
    Oznacit(beta, CisloVypoctu);
}
void TLichobeznik::ObarveniObvod(quint16 CisloVypoctu)
{
    Oznacit(O, CisloVypoctu);
}
void TLichobeznik::ObarveniObsah(quint16 CisloVypoctu)
{
    Oznacit(S, CisloVypoctu);
}

// The Vypocty methods mirror the Obarveni ones, one for each quantity, but take no variant, since
// all rows of the quantity in Podminky matter.
void TLichobeznik::VypoctyStranaA() const
{
    Podtrhnout(a);
}
void TLichobeznik::VypoctyStranaB() const
{
    Podtrhnout(b);
}
void TLichobeznik::VypoctyStranaC() const
{
    Podtrhnout(c);
}
void TLichobeznik::VypoctyStranaD() const
{
    Podtrhnout(d);
}
void TLichobeznik::VypoctyPricka() const
{
    Podtrhnout(m);
}
void TLichobeznik::VypoctyVyska() const
{
    Podtrhnout(h);
}
void TLichobeznik::VypoctyUhloprickaP() const
{
    Podtrhnout(p);
}
void TLichobeznik::VypoctyUhloprickaQ() const
{
    Podtrhnout(q);
}
void TLichobeznik::VypoctyUhelA() const
{
    Podtrhnout(alfa);
}
void TLichobeznik::VypoctyUhelB() const
{
    Podtrhnout(beta);
}
void TLichobeznik::VypoctyObvod() const
{
    Podtrhnout(O);
}
void TLichobeznik::VypoctyObsah() const
{
    Podtrhnout(S);
}

// Passes on tables only; the values come from the sheet. Without a sheet nothing happens.
void TLichobeznik::Nahled() const
{
    if (const TListLichobeznik *list = ListStranky())
        list->Nahled(RadkySestavy(), Symboly());
}

// Needs no tables, unlike Nahled, and is not among the callbacks registered above.
void TLichobeznik::Tisk() const
{
    if (const TListLichobeznik *list = ListStranky())
        list->Tisk();
}

} // namespace Matematika
