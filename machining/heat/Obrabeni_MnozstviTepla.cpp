// Page logic of the amount of heat (A13): its marking, computability and report tables.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/heat/MnozstviTeplaL.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaMT;
constexpr quint32 List = varianty::Bit(0);

// After a computation: the inputs of the formula; the sheet has no field a formula leaves out.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = {
        { V::Sila, 1, List, { V::Rychlost, V::Teplo }, {} },
        { V::Rychlost, 1, List, { V::Sila, V::Teplo }, {} },
        { V::Teplo, 1, List, { V::Sila, V::Rychlost }, {} },
    };
    return tabulka;
}

// The inputs that make a result button computable.
const QList<varianty::TKombinace<V>> &Kombinace()
{
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Sila, List, { V::Rychlost, V::Teplo } },
        { V::Rychlost, List, { V::Sila, V::Teplo } },
        { V::Teplo, List, { V::Sila, V::Rychlost } },
    };
    return tabulka;
}

TListMnozstviTepla *ListStranky()
{
    return NajitList<TListMnozstviTepla>("tsMnozstviTepla");
}

void Oznacit(TMnozstviTepla &Stranka, V Velicina)
{
    Stranka.SpravnyVysledek = true;
    if (const TListMnozstviTepla *list = ListStranky())
        list->Oznacit(Znaceni(), Velicina, 1, 0);
}

void Podtrhnout(V Velicina)
{
    if (const TListMnozstviTepla *list = ListStranky())
        list->Podtrhnout(0, Velicina, varianty::Kombinace(Kombinace(), Velicina, 0));
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A13"),
    { [] { return &StrankaMnozstviTepla.SpravnyVysledek; }, [] { StrankaMnozstviTepla.Nahled(); }, {} });

} // namespace

void TMnozstviTepla::ObarveniSila()
{
    Oznacit(*this, V::Sila);
}
void TMnozstviTepla::ObarveniReznaRychlost()
{
    Oznacit(*this, V::Rychlost);
}
void TMnozstviTepla::ObarveniMnozstviTepla()
{
    Oznacit(*this, V::Teplo);
    if (const TListMnozstviTepla *list = ListStranky())
        znaceni::OznacitSpocitane(list->jvceMnozTeplaTeploJ);
}

void TMnozstviTepla::VypoctySila() const
{
    Podtrhnout(V::Sila);
}
void TMnozstviTepla::VypoctyReznaRychlost() const
{
    Podtrhnout(V::Rychlost);
}
void TMnozstviTepla::VypoctyMnozstviTepla() const
{
    Podtrhnout(V::Teplo);
}

void TMnozstviTepla::Nahled() const
{
    const TListMnozstviTepla *list = ListStranky();
    if (!list)
        return;
    list->ZacitSestavu();
    int n = 0;
    for (V v : { V::Sila, V::Rychlost, V::Teplo })
        sestava::Radek(++n, list->Tlacitko(v), list->Pole(v), list->Jednotka(v));
    sestava::Radek(++n, QString(), list->jvceMnozTeplaTeploJ, list->lblMnozTeplaTeploJ->text());
    sestava::Dokoncit();
}

} // namespace Obrabeni
