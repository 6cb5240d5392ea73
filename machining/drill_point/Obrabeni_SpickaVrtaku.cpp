// Page logic of the drill point (A10): its marking, computability and report tables.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/drill_point/SpickaVrtakuL.h"

namespace Obrabeni {

namespace {

using V = TVelicinaSV;
constexpr quint32 List = varianty::Bit(0);

// After a computation: the two other fields were the inputs; no field is left unused.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = {
        { V::Prumer, 1, List, { V::Uhel, V::Spicka }, {} },
        { V::Uhel, 1, List, { V::Prumer, V::Spicka }, {} },
        { V::Spicka, 1, List, { V::Prumer, V::Uhel }, {} },
    };
    return tabulka;
}

// The inputs that make a result button computable.
const QList<varianty::TKombinace<V>> &Kombinace()
{
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Prumer, List, { V::Uhel, V::Spicka } },
        { V::Uhel, List, { V::Prumer, V::Spicka } },
        { V::Spicka, List, { V::Prumer, V::Uhel } },
    };
    return tabulka;
}

TListSpickaVrtaku *ListStranky()
{
    return NajitList<TListSpickaVrtaku>("tsSpickaVrtaku");
}

void Oznacit(TSpickaVrtaku &Stranka, V Velicina, quint16 CisloVypoctu)
{
    Stranka.SpravnyVysledek = true;
    if (const TListSpickaVrtaku *list = ListStranky())
        list->Oznacit(Znaceni(), Velicina, CisloVypoctu, 0);
}

void Podtrhnout(V Velicina)
{
    if (const TListSpickaVrtaku *list = ListStranky())
        list->Podtrhnout(0, Velicina, varianty::Kombinace(Kombinace(), Velicina, 0));
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A10"),
    { [] { return &StrankaSpickaVrtaku.SpravnyVysledek; }, [] { StrankaSpickaVrtaku.Nahled(); }, {} });

} // namespace

void TSpickaVrtaku::ObarveniPrumer(quint16 CisloVypoctu)
{
    Oznacit(*this, V::Prumer, CisloVypoctu);
}
void TSpickaVrtaku::ObarveniUhel(quint16 CisloVypoctu)
{
    Oznacit(*this, V::Uhel, CisloVypoctu);
}
void TSpickaVrtaku::ObarveniSpicka(quint16 CisloVypoctu)
{
    Oznacit(*this, V::Spicka, CisloVypoctu);
}

void TSpickaVrtaku::VypoctyPrumer() const
{
    Podtrhnout(V::Prumer);
}
void TSpickaVrtaku::VypoctyUhel() const
{
    Podtrhnout(V::Uhel);
}
void TSpickaVrtaku::VypoctySpicka() const
{
    Podtrhnout(V::Spicka);
}

void TSpickaVrtaku::Nahled() const
{
    const TListSpickaVrtaku *list = ListStranky();
    if (!list)
        return;
    list->ZacitSestavu();
    int n = 0;
    for (V v : { V::Prumer, V::Uhel, V::Spicka })
        sestava::Radek(++n, list->Tlacitko(v), list->Pole(v), list->Jednotka(v));
    sestava::Obrazek(*list->imgSpickaVrtaky);
    sestava::Dokoncit();
}

} // namespace Obrabeni
