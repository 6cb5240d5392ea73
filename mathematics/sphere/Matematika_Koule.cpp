// Page logic of the sphere (C13): its marking, computability and report tables.
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/sphere/KouleL.h"

namespace Matematika {

namespace {

using Vel = TVelicinaKoule;
using obrazec::A;
using namespace koule;

// A variant marks the same inputs on whichever shape it was chosen for.
constexpr quint32 Kazdykoli = obrazec::KazdyTyp;

// Runs while the program's static objects are set up, so C13 is registered before any handler of
// the page is called. The lambdas capture nothing and touch StrankaKoule only when they are
// called. The first hands out the address of the flag, not its value, so a reader sees the state
// at the moment of reading.
const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C13"),
    { [] { return &StrankaKoule.SpravnyVysledek; }, [] { StrankaKoule.Nahled(); }, {} });

// Looks the sheet up by name on each call and keeps no pointer, so the callers test the result and
// do nothing on the sheet when it is null.
TListKoule *ListStranky()
{
    return NajitList<TListKoule>("tsKoule");
}

// By result and variant: the inputs, then the fields not used, disabled ones among them.
const QList<obrazec::TZnaceni<Vel>> &Znaceni()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. In each row the result, the inputs and the unused fields together name the eight
    // quantities exactly once; a new row must keep this, or a field is left out of the marking or
    // gets two roles. The key is result plus number: V 4 and V 6 both mark D and h, so the inputs
    // alone don't identify a variant.
    static const QList<obrazec::TZnaceni<Vel>> tabulka = {
        { D, 1, Kazdykoli, { R }, { a, b, h, M, V, S } },
        { D, 2, Kazdykoli, { V }, { R, a, b, h, M, S } },
        { D, 3, Kazdykoli, { S }, { R, a, b, h, M, V } },
        { D, 4, Kazdykoli, { h, V }, { R, a, b, M, S } },
        { D, 5, Kazdykoli, { a, h }, { R, b, M, V, S } },
        { D, 6, Kazdykoli, { h, V }, { R, a, b, M, S } },
        { D, 7, Kazdykoli, { h, M }, { R, a, b, V, S } },
        { D, 8, Kazdykoli, { a, b, h }, { R, M, V, S } },

        { R, 1, Kazdykoli, { D }, { a, b, h, M, V, S } },
        { R, 2, Kazdykoli, { V }, { D, a, b, h, M, S } },
        { R, 3, Kazdykoli, { S }, { D, a, b, h, M, V } },
        { R, 4, Kazdykoli, { h, V }, { D, a, b, M, S } },
        { R, 5, Kazdykoli, { a, h }, { D, b, M, V, S } },
        { R, 6, Kazdykoli, { h, V }, { D, a, b, M, S } },
        { R, 7, Kazdykoli, { h, M }, { D, a, b, V, S } },
        { R, 8, Kazdykoli, { a, b, h }, { D, M, V, S } },

        { a, 1, Kazdykoli, { D, h }, { R, b, M, V, S } },
        { a, 2, Kazdykoli, { R, h }, { D, b, M, V, S } },
        { a, 3, Kazdykoli, { h, V }, { D, R, b, M, S } },
        { a, 4, Kazdykoli, { b, h, V }, { D, R, M, S } },
        { a, 5, Kazdykoli, { D, b, h, S }, { R, M, V } },
        { a, 6, Kazdykoli, { R, b, h, S }, { D, M, V } },

        { b, 1, Kazdykoli, { a, h, V }, { D, R, M, S } },
        { b, 2, Kazdykoli, { D, a, h, S }, { R, M, V } },
        { b, 3, Kazdykoli, { R, a, h, S }, { D, M, V } },

        { h, 1, Kazdykoli, { D, V }, { R, a, b, M, S } },
        { h, 2, Kazdykoli, { D, a, S }, { R, b, M, V } },
        { h, 3, Kazdykoli, { R, V }, { D, a, b, M, S } },
        { h, 4, Kazdykoli, { R, a, S }, { D, b, M, V } },
        { h, 5, Kazdykoli, { a, S }, { D, R, b, M, V } },
        { h, 6, Kazdykoli, { a, M }, { D, R, b, V, S } },
        { h, 7, Kazdykoli, { D, M }, { R, a, b, V, S } },
        { h, 8, Kazdykoli, { R, M }, { D, a, b, V, S } },
        { h, 9, Kazdykoli, { D, a, b, S }, { R, M, V } },
        { h, 10, Kazdykoli, { R, a, b, S }, { D, M, V } },

        { M, 1, Kazdykoli, { a, h }, { D, R, b, V, S } },
        { M, 2, Kazdykoli, { D, h }, { R, a, b, V, S } },
        { M, 3, Kazdykoli, { R, h }, { D, a, b, V, S } },

        { V, 1, Kazdykoli, { D }, { R, a, b, h, M, S } },
        { V, 2, Kazdykoli, { R }, { D, a, b, h, M, S } },
        { V, 3, Kazdykoli, { S }, { D, R, a, b, h, M } },
        { V, 4, Kazdykoli, { D, h }, { R, a, b, M, S } },
        { V, 5, Kazdykoli, { R, h }, { D, a, b, M, S } },
        { V, 6, Kazdykoli, { D, h }, { R, a, b, M, S } },
        { V, 7, Kazdykoli, { R, h }, { D, a, b, M, S } },
        { V, 8, Kazdykoli, { a, h }, { D, R, b, M, S } },
        { V, 9, Kazdykoli, { a, b, h }, { D, R, M, S } },

        { S, 1, Kazdykoli, { D }, { R, a, b, h, M, V } },
        { S, 2, Kazdykoli, { R }, { D, a, b, h, M, V } },
        { S, 3, Kazdykoli, { V }, { D, R, a, b, h, M } },
        { S, 4, Kazdykoli, { D, a, h }, { R, b, M, V } },
        { S, 5, Kazdykoli, { R, a, h }, { D, b, M, V } },
        { S, 6, Kazdykoli, { D, h }, { R, a, b, M, V } },
        { S, 7, Kazdykoli, { R, h }, { D, a, b, M, V } },
        { S, 8, Kazdykoli, { a, h }, { D, R, b, M, V } },
        { S, 9, Kazdykoli, { D, a, b, h }, { R, M, V } },
        { S, 10, Kazdykoli, { R, a, b, h }, { D, M, V } },
    };
    return tabulka;
}

// The underline chains: each button's conditions for the whole sphere, the sector, the cap and
// the zone. A shape without conditions leaves the button alone.
const QList<obrazec::TPodminka<Vel>> &Podminky()
{
    // Rows with the same button and shape are alternatives; the fields inside one A(...) are
    // needed together. With a and h filled on the cap, the rows for D, R, M, V and S are met: a =
    // 3 and h = 1 already fix a radius of (9 + 1) / 2 = 5. Apart from the pair D and R itself,
    // each condition that reads D has a twin that reads R, so a new condition on one needs the
    // other too.
    static const QList<obrazec::TPodminka<Vel>> tabulka = {
        { D, Kazdy, A(R) },
        { D, Cela, A(V) },
        { D, Cela, A(S) },
        { D, Vysec, A(h, V) },
        { D, Vysec, A(a, h) },
        { D, Usec, A(a, h) },
        { D, Usec, A(h, V) },
        { D, Usec, A(h, M) },
        { D, Vrstva, A(h, M) },
        { D, Vrstva, A(a, b, h) },

        { R, Kazdy, A(D) },
        { R, Cela, A(V) },
        { R, Cela, A(S) },
        { R, Vysec, A(h, V) },
        { R, Vysec, A(a, h) },
        { R, Usec, A(a, h) },
        { R, Usec, A(h, V) },
        { R, Usec, A(h, M) },
        { R, Vrstva, A(h, M) },
        { R, Vrstva, A(a, b, h) },

        { a, Vysec, A(D, h) },
        { a, Vysec, A(R, h) },
        { a, Usec, A(D, h) },
        { a, Usec, A(R, h) },
        { a, Usec, A(h, V) },
        { a, Vrstva, A(b, h, V) },
        { a, Vrstva, A(D, b, h, S) },
        { a, Vrstva, A(R, b, h, S) },

        { b, Vrstva, A(a, h, V) },
        { b, Vrstva, A(D, a, h, S) },
        { b, Vrstva, A(R, a, h, S) },

        { h, Vysec, A(D, V) },
        { h, Vysec, A(D, a, S) },
        { h, Vysec, A(R, V) },
        { h, Vysec, A(R, a, S) },
        { h, Usec, A(a, S) },
        { h, Usec, A(a, M) },
        { h, Usec, A(D, M) },
        { h, Usec, A(R, M) },
        { h, Vrstva, A(D, M) },
        { h, Vrstva, A(R, M) },
        { h, Vrstva, A(D, a, b, S) },
        { h, Vrstva, A(R, a, b, S) },

        { M, Usec, A(a, h) },
        { M, Usec, A(D, h) },
        { M, Usec, A(R, h) },
        { M, Vrstva, A(D, h) },
        { M, Vrstva, A(R, h) },

        { V, Cela, A(D) },
        { V, Cela, A(R) },
        { V, Cela, A(S) },
        { V, Vysec, A(D, h) },
        { V, Vysec, A(R, h) },
        { V, Usec, A(D, h) },
        { V, Usec, A(R, h) },
        { V, Usec, A(a, h) },
        { V, Vrstva, A(a, b, h) },

        { S, Cela, A(D) },
        { S, Cela, A(R) },
        { S, Cela, A(V) },
        { S, Vysec, A(D, a, h) },
        { S, Vysec, A(R, a, h) },
        { S, Usec, A(D, h) },
        { S, Usec, A(R, h) },
        { S, Usec, A(a, h) },
        { S, Vrstva, A(D, a, b, h) },
        { S, Vrstva, A(R, a, b, h) },
    };
    return tabulka;
}

// The report's rows: the quantities each shape has.
const QList<obrazec::TRadkySestavy<Vel>> &RadkySestavy()
{
    // Since a disabled field keeps its value, the rows are chosen by shape and not by what is
    // filled; otherwise an old a or b could appear in the report of a whole sphere. The sector has
    // no M here, just as Podminky has no M condition for it.
    static const QList<obrazec::TRadkySestavy<Vel>> tabulka = {
        { Cela, { D, R, V, S } },
        { Vysec, { D, R, a, h, V, S } },
        { Usec, { D, R, a, h, M, V, S } },
        { Vrstva, { D, R, a, b, h, M, V, S } },
    };
    return tabulka;
}

// Shared end of the Obarveni methods. The number must be one that Znaceni lists for this result,
// because the pair selects the row.
void Oznacit(Vel Vysledek, quint16 Cislo)
{
    // Set before the lookup, so the result counts as valid even when no sheet is found to mark.
    StrankaKoule.SpravnyVysledek = true;
    if (const TListKoule *list = ListStranky())
        list->Oznacit(Znaceni(), Vysledek, Cislo);
}

// Shared end of the Vypocty methods. It leaves SpravnyVysledek alone, so underlining never makes a
// result valid.
void Podtrhnout(Vel Vysledek)
{
    if (const TListKoule *list = ListStranky())
        list->Podtrhnout(Podminky(), Vysledek);
}

} // namespace

// This TKoule is the page object, not the model Koule::TKoule. The numbers count separately for
// each quantity: 5 means a and h for the diameter, but a and S for the height.
void TKoule::ObarveniPrumer(quint16 CisloVypoctu)
{
    Oznacit(D, CisloVypoctu);
}
void TKoule::ObarveniPolomer(quint16 CisloVypoctu)
{
    Oznacit(R, CisloVypoctu);
}
void TKoule::ObarveniPolomerA(quint16 CisloVypoctu)
{
    Oznacit(a, CisloVypoctu);
}
// Its three variants all take a and h, and add V, or S with D or R.
void TKoule::ObarveniPolomerB(quint16 CisloVypoctu)
{
    Oznacit(b, CisloVypoctu);
}
void TKoule::ObarveniVyska(quint16 CisloVypoctu)
{
    Oznacit(h, CisloVypoctu);
}
// Numbers 1 to 3 pair h with a, D or R.
void TKoule::ObarveniObsahPlaste(quint16 CisloVypoctu)
{
    Oznacit(M, CisloVypoctu);
}
void TKoule::ObarveniObjem(quint16 CisloVypoctu)
{
    Oznacit(V, CisloVypoctu);
}
void TKoule::ObarveniObsahPovrchu(quint16 CisloVypoctu)
{
    Oznacit(S, CisloVypoctu);
}

// Computes nothing, despite the name: it passes the quantity on so that the sheet can underline
// the button when one of its conditions holds.
void TKoule::VypoctyPrumer() const
{
    Podtrhnout(D);
}
void TKoule::VypoctyPolomer() const
{
    Podtrhnout(R);
}
// The button for a has two conditions on the sector and three each on the cap and the zone; the
// whole sphere has none, so there it is left alone.
void TKoule::VypoctyPolomerA() const
{
    Podtrhnout(a);
}
void TKoule::VypoctyPolomerB() const
{
    Podtrhnout(b);
}
void TKoule::VypoctyVyska() const
{
    Podtrhnout(h);
}
void TKoule::VypoctyObsahPlaste() const
{
    Podtrhnout(M);
}
void TKoule::VypoctyObjem() const
{
    Podtrhnout(V);
}
void TKoule::VypoctyObsahPovrchu() const
{
    Podtrhnout(S);
}

// Reached through the second lambda registered for C13. It doesn't read SpravnyVysledek itself;
// the registration gives out that flag separately. Without a sheet it returns and produces
// nothing.
void TKoule::Nahled() const
{
    if (const TListKoule *list = ListStranky())
        list->Nahled(RadkySestavy(), {});
}

} // namespace Matematika
