// Page logic of the cube and cuboid (C11): its marking, computability and report tables.
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/cuboid/HranolL.h"

namespace Matematika {

namespace {

using TVel = TVelicinaHranol;
using obrazec::A;
using obrazec::Nebo;
using namespace hranol;

// The constant exists for the side effect of its initialiser, which registers the page under the
// same code "C11" that Popis() carries. The first function hands out the address of the flag, not
// its value, so a reader sees what Oznacit() sets later. Both functions touch StrankaHranol only
// when they are called.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C11"),
    { [] { return &StrankaHranol.SpravnyVysledek; }, [] { StrankaHranol.Nahled(); }, {} });

// The sheet is looked up anew on each call and no pointer is kept. The result can be null, so each
// caller tests it before use.
TListHranol *ListStranky()
{
    return NajitList<TListHranol>("tsHranol");
}

// By result and variant: the inputs, then the fields not used, each in this order. The variants of
// the cube and of the cuboid have numbers of their own, so the number alone decides the marks,
// whatever shape is chosen.
const QList<obrazec::TZnaceni<TVel>> &Znaceni()
{
    // A row is found by result and number together: variant 2 of a takes u, but variant 2 of u
    // takes all three sides. In each row the result, the inputs and the unused fields name all six
    // quantities exactly once; a field left out of a new row would get no mark.
    static const QList<obrazec::TZnaceni<TVel>> tabulka = {
        { a, 11, Oba, { b }, { c, u, V, S } },
        { a, 12, Oba, { c }, { b, u, V, S } },
        { a, 2, Oba, { u }, { b, c, V, S } },
        { a, 3, Oba, { V }, { b, c, u, S } },
        { a, 4, Oba, { S }, { b, c, u, V } },
        { a, 5, Oba, { b, c, u }, { V, S } },
        { a, 6, Oba, { b, c, V }, { u, S } },
        { a, 7, Oba, { b, c, S }, { u, V } },

        { b, 11, Oba, { a }, { c, u, V, S } },
        { b, 12, Oba, { c }, { a, u, V, S } },
        { b, 2, Oba, { u }, { a, c, V, S } },
        { b, 3, Oba, { V }, { a, c, u, S } },
        { b, 4, Oba, { S }, { a, c, u, V } },
        { b, 5, Oba, { a, c, u }, { V, S } },
        { b, 6, Oba, { a, c, V }, { u, S } },
        { b, 7, Oba, { a, c, S }, { u, V } },

        { c, 11, Oba, { a }, { b, u, V, S } },
        { c, 12, Oba, { b }, { a, u, V, S } },
        { c, 2, Oba, { u }, { a, b, V, S } },
        { c, 3, Oba, { V }, { a, b, u, S } },
        { c, 4, Oba, { S }, { a, b, u, V } },
        { c, 5, Oba, { a, b, u }, { V, S } },
        { c, 6, Oba, { a, b, V }, { u, S } },
        { c, 7, Oba, { a, b, S }, { u, V } },

        { u, 11, Oba, { a }, { b, c, V, S } },
        { u, 12, Oba, { b }, { a, c, V, S } },
        { u, 13, Oba, { c }, { a, b, V, S } },
        { u, 2, Oba, { a, b, c }, { V, S } },

        { V, 11, Oba, { a }, { b, c, u, S } },
        { V, 12, Oba, { b }, { a, c, u, S } },
        { V, 13, Oba, { c }, { a, b, u, S } },
        { V, 2, Oba, { a, b, c }, { u, S } },

        { S, 11, Oba, { a }, { b, c, u, V } },
        { S, 12, Oba, { b }, { a, c, u, V } },
        { S, 13, Oba, { c }, { a, b, u, V } },
        { S, 2, Oba, { a, b, c }, { u, V } },
    };
    return tabulka;
}

// The underline chains: each button's conditions for the cube, then for the cuboid; any other
// shape leaves the buttons alone.
const QList<obrazec::TPodminka<TVel>> &Podminky()
{
    // The input sets have to follow those of Poradi in HranolL.cpp, or a button would be
    // underlined without a variant to compute it, or the reverse. A side of a cube has one row
    // fewer than there, because Nebo(b, c) covers both variant 11 and variant 12.
    static const QList<obrazec::TPodminka<TVel>> tabulka = {
        { a, Krychle, Nebo(b, c) },
        { a, Krychle, A(u) },
        { a, Krychle, A(V) },
        { a, Krychle, A(S) },
        { a, Kvadr, A(b, c, u) },
        { a, Kvadr, A(b, c, V) },
        { a, Kvadr, A(b, c, S) },

        { b, Krychle, Nebo(a, c) },
        { b, Krychle, A(u) },
        { b, Krychle, A(V) },
        { b, Krychle, A(S) },
        { b, Kvadr, A(a, c, u) },
        { b, Kvadr, A(a, c, V) },
        { b, Kvadr, A(a, c, S) },

        { c, Krychle, Nebo(a, b) },
        { c, Krychle, A(u) },
        { c, Krychle, A(V) },
        { c, Krychle, A(S) },
        { c, Kvadr, A(a, b, u) },
        { c, Kvadr, A(a, b, V) },
        { c, Kvadr, A(a, b, S) },

        { u, Krychle, A(a) },
        { u, Krychle, A(b) },
        { u, Krychle, A(c) },
        { u, Kvadr, A(a, b, c) },

        { V, Krychle, A(a) },
        { V, Krychle, A(b) },
        { V, Krychle, A(c) },
        { V, Kvadr, A(a, b, c) },

        { S, Krychle, A(a) },
        { S, Krychle, A(b) },
        { S, Krychle, A(c) },
        { S, Kvadr, A(a, b, c) },
    };
    return tabulka;
}

// The report's rows, the same six for both shapes.
const QList<obrazec::TRadkySestavy<TVel>> &RadkySestavy()
{
    // The order is that of the rows on the sheet, so the report reads like the screen.
    static const QList<obrazec::TRadkySestavy<TVel>> tabulka = {
        { Oba, { a, b, c, u, V, S } },
    };
    return tabulka;
}

// The flag is set without a check and before the lookup, so it turns true even when no sheet is
// found. Call this only for a result that stands.
void Oznacit(TVel Vysledek, quint16 Cislo)
{
    StrankaHranol.SpravnyVysledek = true;
    if (const TListHranol *list = ListStranky())
        list->Oznacit(Znaceni(), Vysledek, Cislo);
}

// Changes nothing but the look of the sheet: the flag of a valid result stays as it was.
void Podtrhnout(TVel Vysledek)
{
    if (const TListHranol *list = ListStranky())
        list->Podtrhnout(Podminky(), Vysledek);
}

} // namespace

// The Obarveni methods exist one per quantity because Vazby in HranolL.cpp holds a pointer to
// each. They take no shape, since result and number already pick the row of Znaceni().
void THranol::ObarveniStranaA(quint16 CisloVypoctu)
{
    Oznacit(a, CisloVypoctu);
}
void THranol::ObarveniStranaB(quint16 CisloVypoctu)
{
    Oznacit(b, CisloVypoctu);
}
void THranol::ObarveniStranaC(quint16 CisloVypoctu)
{
    Oznacit(c, CisloVypoctu);
}
void THranol::ObarveniUhlopricka(quint16 CisloVypoctu)
{
    Oznacit(u, CisloVypoctu);
}
void THranol::ObarveniObjem(quint16 CisloVypoctu)
{
    Oznacit(V, CisloVypoctu);
}
void THranol::ObarveniObsahPovrchu(quint16 CisloVypoctu)
{
    Oznacit(S, CisloVypoctu);
}

// Despite their name, the Vypocty methods calculate nothing; each passes its quantity on to have
// its button underlined by Podminky().
void THranol::VypoctyStranaA() const
{
    Podtrhnout(a);
}
void THranol::VypoctyStranaB() const
{
    Podtrhnout(b);
}
void THranol::VypoctyStranaC() const
{
    Podtrhnout(c);
}
void THranol::VypoctyUhlopricka() const
{
    Podtrhnout(u);
}
void THranol::VypoctyObjem() const
{
    Podtrhnout(V);
}
void THranol::VypoctyObsahPovrchu() const
{
    Podtrhnout(S);
}

// Reached both directly and through the function registered for "C11". Without a sheet there is no
// preview and no message from here.
void THranol::Nahled() const
{
    if (const TListHranol *list = ListStranky())
        list->Nahled(RadkySestavy(), {});
}

// Takes no row table, unlike Nahled(): what gets printed is left to the sheet.
void THranol::Tisk() const
{
    if (const TListHranol *list = ListStranky())
        list->Tisk();
}

} // namespace Matematika
