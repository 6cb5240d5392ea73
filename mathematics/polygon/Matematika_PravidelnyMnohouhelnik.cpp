// Page logic of the regular polygon (C07): its marking, computability and report tables.
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/polygon/PravidelnyMnohouhelnikL.h"

namespace Matematika {

namespace {

using V = TVelicinaPravmn;
using obrazec::A;
using namespace mnohouhelnik;

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C07"),
    { [] { return &StrankaPravidelnyMnohouhelnik.SpravnyVysledek; },
        [] { StrankaPravidelnyMnohouhelnik.Nahled(); }, {} });

TListPravidelnyMnohouhelnik *ListStranky()
{
    return NajitList<TListPravidelnyMnohouhelnik>("tsPravidelnyMnohouhelnik");
}

// By result and variant: the inputs in the variant's order, then the fields not used in the
// order a, n, R, r, α, ω, O, S.
const QList<obrazec::TZnaceni<V>> &Znaceni()
{
    static const QList<obrazec::TZnaceni<V>> tabulka = {
        { a, 1, Jediny, { n, R }, { r, alfa, omega, O, S } },
        { a, 2, Jediny, { n, r }, { R, alfa, omega, O, S } },
        { a, 3, Jediny, { n, O }, { R, r, alfa, omega, S } },
        { a, 4, Jediny, { n, S }, { R, r, alfa, omega, O } },
        { a, 5, Jediny, { R, r }, { n, alfa, omega, O, S } },

        { n, 1, Jediny, { alfa }, { a, R, r, omega, O, S } },
        { n, 2, Jediny, { omega }, { a, R, r, alfa, O, S } },
        { n, 3, Jediny, { R, r }, { a, alfa, omega, O, S } },
        { n, 4, Jediny, { a, R }, { r, alfa, omega, O, S } },
        { n, 5, Jediny, { a, r }, { R, alfa, omega, O, S } },
        { n, 6, Jediny, { a, O }, { R, r, alfa, omega, S } },

        { R, 1, Jediny, { a, n }, { r, alfa, omega, O, S } },
        { R, 2, Jediny, { a, r }, { n, alfa, omega, O, S } },
        { R, 3, Jediny, { n, r }, { a, alfa, omega, O, S } },
        { R, 4, Jediny, { n, S }, { a, r, alfa, omega, O } },

        { r, 1, Jediny, { a, n }, { R, alfa, omega, O, S } },
        { r, 2, Jediny, { a, R }, { n, alfa, omega, O, S } },
        { r, 3, Jediny, { n, R }, { a, alfa, omega, O, S } },
        { r, 4, Jediny, { n, S }, { a, R, alfa, omega, O } },

        { alfa, 1, Jediny, { n }, { a, R, r, omega, O, S } },
        { alfa, 2, Jediny, { omega }, { a, n, R, r, O, S } },

        { omega, 1, Jediny, { n }, { a, R, r, alfa, O, S } },
        { omega, 2, Jediny, { alfa }, { a, n, R, r, O, S } },

        { O, 1, Jediny, { a, n }, { R, r, alfa, omega, S } },

        { S, 1, Jediny, { a, n }, { R, r, alfa, omega, O } },
        { S, 2, Jediny, { n, R }, { a, r, alfa, omega, O } },
        { S, 3, Jediny, { n, r }, { a, R, alfa, omega, O } },
    };
    return tabulka;
}

// The underline chains, each button's conditions in order; n counts above 2 (the sheet's
// Vyplneno).
const QList<obrazec::TPodminka<V>> &Podminky()
{
    static const QList<obrazec::TPodminka<V>> tabulka = {
        { a, Jediny, A(n, R) },
        { a, Jediny, A(n, r) },
        { a, Jediny, A(n, O) },
        { a, Jediny, A(n, S) },
        { a, Jediny, A(R, r) },

        { n, Jediny, A(alfa) },
        { n, Jediny, A(omega) },
        { n, Jediny, A(R, r) },
        { n, Jediny, A(a, R) },
        { n, Jediny, A(a, r) },
        { n, Jediny, A(a, O) },

        { R, Jediny, A(a, n) },
        { R, Jediny, A(a, r) },
        { R, Jediny, A(n, r) },
        { R, Jediny, A(n, S) },

        { r, Jediny, A(a, n) },
        { r, Jediny, A(a, R) },
        { r, Jediny, A(n, R) },
        { r, Jediny, A(n, S) },

        { alfa, Jediny, A(n) },
        { alfa, Jediny, A(omega) },

        { omega, Jediny, A(n) },
        { omega, Jediny, A(alfa) },

        { O, Jediny, A(a, n) },

        { S, Jediny, A(a, n) },
        { S, Jediny, A(n, R) },
        { S, Jediny, A(n, r) },
    };
    return tabulka;
}

// The report's rows 01 to 08.
const QList<obrazec::TRadkySestavy<V>> &RadkySestavy()
{
    static const QList<obrazec::TRadkySestavy<V>> tabulka = {
        { Jediny, { a, n, R, r, alfa, omega, O, S } },
    };
    return tabulka;
}

// The angle rows' symbols, printed in the Symbol font: "(a)" α, "(w)" ω.
const QList<obrazec::TSymbol<V>> &Symboly()
{
    static const QList<obrazec::TSymbol<V>> tabulka = {
        { alfa, "(a)" },
        { omega, "(w)" },
    };
    return tabulka;
}

void Oznacit(V Vysledek, quint16 Cislo)
{
    StrankaPravidelnyMnohouhelnik.SpravnyVysledek = true;
    if (const TListPravidelnyMnohouhelnik *list = ListStranky())
        list->Oznacit(Znaceni(), Vysledek, Cislo);
}

void Podtrhnout(V Vysledek)
{
    if (const TListPravidelnyMnohouhelnik *list = ListStranky())
        list->Podtrhnout(Podminky(), Vysledek);
}

} // namespace

void TPravidelnyMnohouhelnik::ObarveniStranaA(quint16 CisloVypoctu)
{
    Oznacit(a, CisloVypoctu);
}
void TPravidelnyMnohouhelnik::ObarveniPocetStran(quint16 CisloVypoctu)
{
    Oznacit(n, CisloVypoctu);
}
void TPravidelnyMnohouhelnik::ObarveniPolomerO(quint16 CisloVypoctu)
{
    Oznacit(R, CisloVypoctu);
}
void TPravidelnyMnohouhelnik::ObarveniPolomerV(quint16 CisloVypoctu)
{
    Oznacit(r, CisloVypoctu);
}
void TPravidelnyMnohouhelnik::ObarveniUhelA(quint16 CisloVypoctu)
{
    Oznacit(alfa, CisloVypoctu);
}
void TPravidelnyMnohouhelnik::ObarveniUhelW(quint16 CisloVypoctu)
{
    Oznacit(omega, CisloVypoctu);
}
void TPravidelnyMnohouhelnik::ObarveniObvod(quint16 CisloVypoctu)
{
    Oznacit(O, CisloVypoctu);
}
void TPravidelnyMnohouhelnik::ObarveniObsah(quint16 CisloVypoctu)
{
    Oznacit(S, CisloVypoctu);
}

void TPravidelnyMnohouhelnik::VypoctyStranaA() const
{
    Podtrhnout(a);
}
void TPravidelnyMnohouhelnik::VypoctyPocetStran() const
{
    Podtrhnout(n);
}
void TPravidelnyMnohouhelnik::VypoctyPolomerO() const
{
    Podtrhnout(R);
}
void TPravidelnyMnohouhelnik::VypoctyPolomerV() const
{
    Podtrhnout(r);
}
void TPravidelnyMnohouhelnik::VypoctyUhelA() const
{
    Podtrhnout(alfa);
}
void TPravidelnyMnohouhelnik::VypoctyUhelW() const
{
    Podtrhnout(omega);
}
void TPravidelnyMnohouhelnik::VypoctyObvod() const
{
    Podtrhnout(O);
}
void TPravidelnyMnohouhelnik::VypoctyObsah() const
{
    Podtrhnout(S);
}

void TPravidelnyMnohouhelnik::Nahled() const
{
    if (const TListPravidelnyMnohouhelnik *list = ListStranky())
        list->Nahled(RadkySestavy(), Symboly());
}

void TPravidelnyMnohouhelnik::Tisk() const
{
    if (const TListPravidelnyMnohouhelnik *list = ListStranky())
        list->Tisk();
}

} // namespace Matematika
