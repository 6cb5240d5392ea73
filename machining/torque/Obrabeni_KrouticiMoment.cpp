// Page logic of the torque (A16): its marking, computability and report tables.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/torque/KrouticiMomentL.h"

namespace Obrabeni {

namespace {

using V = TVelicinaKM;
constexpr quint32 List = varianty::Bit(0);

// After a computation: the inputs of the formula; the sheet has no field a formula leaves out.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = {
        { V::Prumer, 1, List, { V::Sila, V::Moment }, {} },
        { V::Sila, 1, List, { V::Prumer, V::Moment }, {} },
        { V::Moment, 1, List, { V::Prumer, V::Sila }, {} },
    };
    return tabulka;
}

// The inputs that make a result button computable.
const QList<varianty::TKombinace<V>> &Kombinace()
{
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Prumer, List, { V::Sila, V::Moment } },
        { V::Sila, List, { V::Prumer, V::Moment } },
        { V::Moment, List, { V::Prumer, V::Sila } },
    };
    return tabulka;
}

TListKrouticiMoment *ListStranky()
{
    return NajitList<TListKrouticiMoment>("tsKrouticiMoment");
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A16"),
    { [] { return &StrankaKrouticiMoment.SpravnyVysledek; }, [] { StrankaKrouticiMoment.Nahled(); }, {} });

void Oznacit(TKrouticiMoment &Stranka, V Velicina)
{
    Stranka.SpravnyVysledek = true;
    if (const TListKrouticiMoment *list = ListStranky())
        list->Oznacit(Znaceni(), Velicina, 1, 0);
}

void Podtrhnout(V Velicina)
{
    if (const TListKrouticiMoment *list = ListStranky())
        list->Podtrhnout(0, Velicina, varianty::Kombinace(Kombinace(), Velicina, 0));
}

} // namespace

void TKrouticiMoment::ObarveniPrumer()
{
    Oznacit(*this, V::Prumer);
}
void TKrouticiMoment::ObarveniSila()
{
    Oznacit(*this, V::Sila);
}
void TKrouticiMoment::ObarveniKrouticiMoment()
{
    Oznacit(*this, V::Moment);
}

void TKrouticiMoment::VypoctyPrumer() const
{
    Podtrhnout(V::Prumer);
}
void TKrouticiMoment::VypoctySila() const
{
    Podtrhnout(V::Sila);
}
void TKrouticiMoment::VypoctyKrouticiMoment() const
{
    Podtrhnout(V::Moment);
}

void TKrouticiMoment::Nahled() const
{
    const TListKrouticiMoment *list = ListStranky();
    if (!list)
        return;
    list->ZacitSestavu();
    int n = 0;
    for (V v : { V::Prumer, V::Sila, V::Moment })
        sestava::Radek(++n, list->Tlacitko(v), list->Pole(v), list->Jednotka(v));
    sestava::Dokoncit();
}

} // namespace Obrabeni
