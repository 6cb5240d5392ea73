// Page logic of the square and rectangle (C04): its marking, computability and report tables.
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/rectangle/PravouhelnikL.h"

namespace Matematika {

namespace {

using V = TVelicinaPravouh;
using obrazec::A;
using obrazec::Nebo;
using namespace pravouhelnik;

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C04"),
    { [] { return &StrankaPravouhelnik.SpravnyVysledek; }, [] { StrankaPravouhelnik.Nahled(); }, {} });

TListPravouhelnik *ListStranky()
{
    return NajitList<TListPravouhelnik>("tsPravouhelnik");
}

// By result and variant: the inputs, then the fields not used, each in this order.
const QList<obrazec::TZnaceni<V>> &Znaceni()
{
    static const QList<obrazec::TZnaceni<V>> tabulka = {
        { a, 1, Ctverec, { b }, { u, R, r, O, S } },
        { a, 2, Ctverec, { u }, { b, R, r, O, S } },
        { a, 3, Ctverec, { R }, { b, u, r, O, S } },
        { a, 4, Ctverec, { r }, { b, u, R, O, S } },
        { a, 5, Ctverec, { O }, { b, u, R, r, S } },
        { a, 6, Ctverec, { S }, { b, u, R, r, O } },
        { a, 7, Obdelnik, { b, u }, { R, O, S } },
        { a, 8, Obdelnik, { b, R }, { u, O, S } },
        { a, 9, Obdelnik, { b, O }, { u, R, S } },
        { a, 10, Obdelnik, { b, S }, { u, R, O } },

        { b, 1, Ctverec, { a }, { u, R, r, O, S } },
        { b, 2, Ctverec, { u }, { a, R, r, O, S } },
        { b, 3, Ctverec, { R }, { a, u, r, O, S } },
        { b, 4, Ctverec, { r }, { a, u, R, O, S } },
        { b, 5, Ctverec, { O }, { a, u, R, r, S } },
        { b, 6, Ctverec, { S }, { a, u, R, r, O } },
        { b, 7, Obdelnik, { a, u }, { R, O, S } },
        { b, 8, Obdelnik, { a, R }, { u, O, S } },
        { b, 9, Obdelnik, { a, O }, { u, R, S } },
        { b, 10, Obdelnik, { a, S }, { u, R, O } },

        { u, 2, Ctverec, { r }, { a, b, R, O, S } },
        { u, 3, Ctverec, { S }, { a, b, R, r, O } },
        // Variant 4 serves both shapes; r is not used only while the square is chosen.
        { u, 4, Ctverec, { R }, { a, b, r, O, S } },
        { u, 4, Oba, { R }, { a, b, O, S } },
        { u, 5, Obdelnik, { a, b }, { R, r, O, S } },
        { u, 11, Ctverec, { a }, { b, R, r, O, S } },
        { u, 12, Ctverec, { b }, { a, R, r, O, S } },

        { R, 2, Oba, { u }, { a, b, r, O, S } },
        { R, 3, Obdelnik, { a, b }, { u, r, O, S } },
        { R, 11, Ctverec, { a }, { b, u, r, O, S } },
        { R, 12, Ctverec, { b }, { a, u, r, O, S } },

        { r, 2, Ctverec, { u }, { a, b, R, O, S } },
        { r, 11, Ctverec, { a }, { b, R, u, O, S } },
        { r, 12, Ctverec, { b }, { a, R, u, O, S } },

        { O, 2, Obdelnik, { a, b }, { u, R, r, S } },
        { O, 11, Ctverec, { a }, { b, u, R, r, S } },
        { O, 12, Ctverec, { b }, { a, u, R, r, S } },

        { S, 2, Ctverec, { u }, { a, b, R, r, O } },
        { S, 3, Obdelnik, { a, b }, { u, R, r, O } },
        { S, 11, Ctverec, { a }, { b, u, R, r, O } },
        { S, 12, Ctverec, { b }, { a, u, R, r, O } },
    };
    return tabulka;
}

// The underline chains: each button's conditions for the square, for the rectangle, then for
// every shape.
const QList<obrazec::TPodminka<V>> &Podminky()
{
    static const QList<obrazec::TPodminka<V>> tabulka = {
        { a, Ctverec, A(b) },
        { a, Ctverec, A(u) },
        { a, Ctverec, A(R) },
        { a, Ctverec, A(r) },
        { a, Ctverec, A(O) },
        { a, Ctverec, A(S) },
        { a, Obdelnik, A(b, u) },
        { a, Obdelnik, A(b, R) },
        { a, Obdelnik, A(b, O) },
        { a, Obdelnik, A(b, S) },

        { b, Ctverec, A(a) },
        { b, Ctverec, A(u) },
        { b, Ctverec, A(R) },
        { b, Ctverec, A(r) },
        { b, Ctverec, A(O) },
        { b, Ctverec, A(S) },
        { b, Obdelnik, A(a, u) },
        { b, Obdelnik, A(a, R) },
        { b, Obdelnik, A(a, O) },
        { b, Obdelnik, A(a, S) },

        { u, Ctverec, Nebo(a, b) },
        { u, Ctverec, A(r) },
        { u, Ctverec, A(S) },
        { u, Obdelnik, A(a, b) },
        { u, Oba, A(R) },

        { R, Ctverec, Nebo(a, b) },
        { R, Obdelnik, A(a, b) },
        { R, Oba, A(u) },

        // The rectangle leaves the button of r alone.
        { r, Ctverec, Nebo(a, b) },
        { r, Ctverec, A(u) },

        { O, Ctverec, Nebo(a, b) },
        { O, Obdelnik, A(a, b) },

        { S, Ctverec, Nebo(a, b) },
        { S, Ctverec, A(u) },
        { S, Obdelnik, A(a, b) },
    };
    return tabulka;
}

// The report's rows: the rectangle has no row of r.
const QList<obrazec::TRadkySestavy<V>> &RadkySestavy()
{
    static const QList<obrazec::TRadkySestavy<V>> tabulka = {
        { Ctverec, { a, b, u, R, r, O, S } },
        { Obdelnik, { a, b, u, R, O, S } },
    };
    return tabulka;
}

void Oznacit(V Vysledek, quint16 Cislo)
{
    StrankaPravouhelnik.SpravnyVysledek = true;
    if (const TListPravouhelnik *list = ListStranky())
        list->Oznacit(Znaceni(), Vysledek, Cislo);
}

void Podtrhnout(V Vysledek)
{
    if (const TListPravouhelnik *list = ListStranky())
        list->Podtrhnout(Podminky(), Vysledek);
}

} // namespace

void TPravouhelnik::ObarveniStranaA(quint16 CisloVypoctu)
{
    Oznacit(a, CisloVypoctu);
}
void TPravouhelnik::ObarveniStranaB(quint16 CisloVypoctu)
{
    Oznacit(b, CisloVypoctu);
}
void TPravouhelnik::ObarveniUhlopricka(quint16 CisloVypoctu)
{
    Oznacit(u, CisloVypoctu);
}
void TPravouhelnik::ObarveniPolomerO(quint16 CisloVypoctu)
{
    Oznacit(R, CisloVypoctu);
}
void TPravouhelnik::ObarveniPolomerV(quint16 CisloVypoctu)
{
    Oznacit(r, CisloVypoctu);
}
void TPravouhelnik::ObarveniObvod(quint16 CisloVypoctu)
{
    Oznacit(O, CisloVypoctu);
}
void TPravouhelnik::ObarveniObsah(quint16 CisloVypoctu)
{
    Oznacit(S, CisloVypoctu);
}

void TPravouhelnik::VypoctyStranaA() const
{
    Podtrhnout(a);
}
void TPravouhelnik::VypoctyStranaB() const
{
    Podtrhnout(b);
}
void TPravouhelnik::VypoctyUhlopricka() const
{
    Podtrhnout(u);
}
void TPravouhelnik::VypoctyPolomerO() const
{
    Podtrhnout(R);
}
void TPravouhelnik::VypoctyPolomerV() const
{
    Podtrhnout(r);
}
void TPravouhelnik::VypoctyObvod() const
{
    Podtrhnout(O);
}
void TPravouhelnik::VypoctyObsah() const
{
    Podtrhnout(S);
}

void TPravouhelnik::Nahled() const
{
    if (const TListPravouhelnik *list = ListStranky())
        list->Nahled(RadkySestavy(), {});
}

void TPravouhelnik::Tisk() const
{
    if (const TListPravouhelnik *list = ListStranky())
        list->Tisk();
}

} // namespace Matematika
