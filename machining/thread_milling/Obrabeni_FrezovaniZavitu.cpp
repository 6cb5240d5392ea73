// Page logic of thread milling (A09): its marking, computability and report tables.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/thread_milling/FrezovaniZavituL.h"
#include "platform/widgets/ComboBox.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaFZ;
constexpr quint32 List = varianty::Bit(0);

// After a computation: the inputs of the formula and the fields it did not use.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = {
        { V::Vyoseni, 1, List, { V::Zavit, V::Stoupani, V::Prumer },
            { V::Otacky, V::Zubu, V::PosuvZ, V::PosuvMin } },
        { V::PosuvMin, 1, List, { V::Zavit, V::Prumer, V::Otacky, V::Zubu, V::PosuvZ },
            { V::Stoupani, V::Vyoseni } },
    };
    return tabulka;
}

// The inputs that make a result button computable; the feed per minute does not ask for the
// pitch, though it is computed only with one.
const QList<varianty::TKombinace<V>> &Kombinace()
{
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Vyoseni, List, { V::Zavit, V::Stoupani, V::Prumer } },
        { V::PosuvMin, List, { V::Zavit, V::Prumer, V::Otacky, V::Zubu, V::PosuvZ } },
    };
    return tabulka;
}

TListFrezovaniZavitu *ListStranky()
{
    return NajitList<TListFrezovaniZavitu>("tsFrezovaniZavitu");
}

void Oznacit(TFrezovaniZavitu &Stranka, V Velicina, quint16 CisloVypoctu)
{
    Stranka.SpravnyVysledek = true;
    if (const TListFrezovaniZavitu *list = ListStranky())
        list->Oznacit(Znaceni(), Velicina, CisloVypoctu, 0);
}

void Podtrhnout(V Velicina)
{
    if (const TListFrezovaniZavitu *list = ListStranky())
        list->Podtrhnout(0, Velicina, varianty::Kombinace(Kombinace(), Velicina, 0));
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A09"),
    { [] { return &StrankaFrezovaniZavitu.SpravnyVysledek; }, [] { StrankaFrezovaniZavitu.Nahled(); }, {} });

} // namespace

void TFrezovaniZavitu::ObarveniVyoseni(quint16 CisloVypoctu)
{
    Oznacit(*this, V::Vyoseni, CisloVypoctu);
}
void TFrezovaniZavitu::ObarveniPosuvZaMinutu(quint16 CisloVypoctu)
{
    Oznacit(*this, V::PosuvMin, CisloVypoctu);
}

void TFrezovaniZavitu::VypoctyVyoseni() const
{
    Podtrhnout(V::Vyoseni);
}
void TFrezovaniZavitu::VypoctyPosuvZaMinutu() const
{
    Podtrhnout(V::PosuvMin);
}

void TFrezovaniZavitu::Nahled() const
{
    const TListFrezovaniZavitu *list = ListStranky();
    if (!list)
        return;
    list->ZacitSestavu();
    // The size as its designation ("M24"), the pitch as the list shows it, neither with a unit.
    sestava::Radek(1, list->Titulek(0, V::Zavit), list->cbxFrezZavZavit,
        list->lblFrezZavZavitZ->text() + list->cbxFrezZavZavit->text(), QString());
    int n = 1;
    for (V v : { V::Stoupani, V::Prumer, V::Otacky, V::Zubu, V::PosuvZ, V::Vyoseni, V::PosuvMin })
        sestava::Radek(++n, list->Titulek(0, v), list->Pole(v), list->Jednotka(v));
    sestava::Obrazek(*list->imgFrezovaniZavity);
    sestava::Dokoncit();
}

} // namespace Obrabeni
