// Page logic of the cutting speeds (A01): its marking, computability and report tables.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/cutting_speeds/RezneRychlostiL.h"

namespace Obrabeni {

namespace {

using V = TVelicinaRR;
using varianty::Bit;

constexpr quint32 So = Bit(TListRezneRychlosti::Soustruzeni);
constexpr quint32 Fr = Bit(TListRezneRychlosti::Frezovani);
constexpr quint32 Vr = Bit(TListRezneRychlosti::Vrtani);
constexpr quint32 Vse = So | Fr | Vr;

// After a computation: the inputs of the variant and the fields it did not use.
const QList<znaceni::TRadekZnaceni<V>> &Znaceni()
{
    static const QList<znaceni::TRadekZnaceni<V>> tabulka = {
        { V::Prumer, 1, So | Vr, { V::Rezna, V::Otacky }, { V::PosuvOt, V::PosuvMin } },
        { V::Prumer, 1, Fr, { V::Rezna, V::Otacky }, { V::Zubu, V::PosuvZ, V::PosuvOt, V::PosuvMin } },
        { V::Rezna, 1, So | Vr, { V::Prumer, V::Otacky }, { V::PosuvOt, V::PosuvMin } },
        { V::Rezna, 1, Fr, { V::Prumer, V::Otacky }, { V::Zubu, V::PosuvZ, V::PosuvOt, V::PosuvMin } },
        { V::Otacky, 1, So | Vr, { V::Prumer, V::Rezna }, { V::PosuvOt, V::PosuvMin } },
        { V::Otacky, 1, Fr, { V::Prumer, V::Rezna }, { V::Zubu, V::PosuvZ, V::PosuvOt, V::PosuvMin } },
        { V::Otacky, 2, So | Vr, { V::PosuvOt, V::PosuvMin }, { V::Prumer, V::Rezna } },
        { V::Otacky, 2, Fr, { V::PosuvOt, V::PosuvMin }, { V::Prumer, V::Rezna, V::Zubu, V::PosuvZ } },
        { V::Otacky, 3, Fr, { V::Zubu, V::PosuvZ, V::PosuvMin }, { V::Prumer, V::Rezna, V::PosuvOt } },
        { V::PosuvOt, 1, So | Vr, { V::Otacky, V::PosuvMin }, { V::Prumer, V::Rezna } },
        { V::PosuvOt, 1, Fr, { V::Otacky, V::PosuvMin }, { V::Prumer, V::Rezna, V::Zubu, V::PosuvZ } },
        { V::PosuvOt, 2, Fr, { V::Zubu, V::PosuvZ }, { V::Prumer, V::Rezna, V::Otacky, V::PosuvMin } },
        { V::PosuvMin, 1, So | Vr, { V::Otacky, V::PosuvOt }, { V::Prumer, V::Rezna } },
        { V::PosuvMin, 1, Fr, { V::Otacky, V::PosuvOt }, { V::Prumer, V::Rezna, V::Zubu, V::PosuvZ } },
        { V::PosuvMin, 2, Fr, { V::Otacky, V::Zubu, V::PosuvZ }, { V::Prumer, V::Rezna, V::PosuvOt } },
        { V::Zubu, 1, Fr, { V::Otacky, V::PosuvZ, V::PosuvMin }, { V::Prumer, V::Rezna, V::PosuvOt } },
        { V::PosuvZ, 1, Fr, { V::Otacky, V::Zubu, V::PosuvMin }, { V::Prumer, V::Rezna, V::PosuvOt } },
    };
    return tabulka;
}

// The input combinations that make a result button computable, tried in this order.
const QList<varianty::TKombinace<V>> &Kombinace()
{
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Prumer, Vse, { V::Rezna, V::Otacky } },
        { V::Rezna, Vse, { V::Prumer, V::Otacky } },
        { V::Otacky, Vse, { V::Prumer, V::Rezna } },
        { V::Otacky, Vse, { V::PosuvOt, V::PosuvMin } },
        { V::Otacky, Fr, { V::Zubu, V::PosuvZ, V::PosuvMin } },
        { V::PosuvOt, Vse, { V::Otacky, V::PosuvMin } },
        { V::PosuvOt, Fr, { V::Zubu, V::PosuvZ } },
        { V::PosuvMin, Vse, { V::Otacky, V::PosuvOt } },
        { V::PosuvMin, Fr, { V::Otacky, V::Zubu, V::PosuvZ } },
        { V::Zubu, Fr, { V::Otacky, V::PosuvZ, V::PosuvMin } },
        { V::PosuvZ, Fr, { V::Otacky, V::Zubu, V::PosuvMin } },
    };
    return tabulka;
}

// The rows of the report, from 01, by sub-page.
QList<V> RadkySestavy(int Podlist)
{
    if (Podlist == TListRezneRychlosti::Frezovani)
        return { V::Prumer, V::Rezna, V::Otacky, V::Zubu, V::PosuvZ, V::PosuvOt, V::PosuvMin };
    return { V::Prumer, V::Rezna, V::Otacky, V::PosuvOt, V::PosuvMin };
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A01"),
    { [] { return &StrankaRezneRychlosti.SpravnyVysledek; }, [] { StrankaRezneRychlosti.Nahled(); }, {} });

} // namespace

TListRezneRychlosti *TRezneRychlosti::List()
{
    return NajitList<TListRezneRychlosti>("tsRezneRychlosti");
}

void TRezneRychlosti::Oznacit(TVelicinaRR Velicina, quint16 CisloVypoctu)
{
    SpravnyVysledek = true;
    if (const TListRezneRychlosti *list = List())
        list->Oznacit(Znaceni(), Velicina, CisloVypoctu, list->AktivniPodlist());
}

void TRezneRychlosti::Podtrhnout(TVelicinaRR Velicina) const
{
    if (const TListRezneRychlosti *list = List()) {
        const int p = list->AktivniPodlist();
        list->Podtrhnout(p, Velicina, varianty::Kombinace(Kombinace(), Velicina, p));
    }
}

void TRezneRychlosti::ObarveniPrumer(quint16 CisloVypoctu)
{
    Oznacit(V::Prumer, CisloVypoctu);
}
void TRezneRychlosti::ObarveniReznaRychlost(quint16 CisloVypoctu)
{
    Oznacit(V::Rezna, CisloVypoctu);
}
void TRezneRychlosti::ObarveniOtacky(quint16 CisloVypoctu)
{
    Oznacit(V::Otacky, CisloVypoctu);
}
void TRezneRychlosti::ObarveniPocetZubu(quint16 CisloVypoctu)
{
    Oznacit(V::Zubu, CisloVypoctu);
}
void TRezneRychlosti::ObarveniPosuvNaZub(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvZ, CisloVypoctu);
}
void TRezneRychlosti::ObarveniPosuvNaOtacku(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvOt, CisloVypoctu);
}
void TRezneRychlosti::ObarveniPosuvZaMinutu(quint16 CisloVypoctu)
{
    Oznacit(V::PosuvMin, CisloVypoctu);
}

void TRezneRychlosti::VypoctyPrumer() const
{
    Podtrhnout(V::Prumer);
}
void TRezneRychlosti::VypoctyReznaRychlost() const
{
    Podtrhnout(V::Rezna);
}
void TRezneRychlosti::VypoctyOtacky() const
{
    Podtrhnout(V::Otacky);
}
void TRezneRychlosti::VypoctyPocetZubu() const
{
    Podtrhnout(V::Zubu);
}
void TRezneRychlosti::VypoctyPosuvNaZub() const
{
    Podtrhnout(V::PosuvZ);
}
void TRezneRychlosti::VypoctyPosuvNaOtacku() const
{
    Podtrhnout(V::PosuvOt);
}
void TRezneRychlosti::VypoctyPosuvZaMinutu() const
{
    Podtrhnout(V::PosuvMin);
}

void TRezneRychlosti::Nahled() const
{
    const TListRezneRychlosti *list = List();
    if (!list)
        return;
    const int p = list->AktivniPodlist();
    list->ZacitSestavu();
    const QList<V> radky = RadkySestavy(p);
    for (int n = 0; n < radky.size(); ++n)
        sestava::Radek(
            n + 1, list->Tlacitko(p, radky[n]), list->Pole(p, radky[n]), list->Jednotka(p, radky[n]));
    sestava::Dokoncit();
}

} // namespace Obrabeni
