// The handlers of the chip cross-section sheet: opening, changes, the hole type, the result
// buttons with their choice of formula variant and the hints.
#include "machining/chip_cross_section/PrurezTriskyL.h"

#include "machining/Obrabeni.h"
#include "machining/OdlisnyPrumer.h"
#include "machining/chip_cross_section/PruTrisky.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"

namespace {

using V = TVelicinaPT;
using M = PruTrisky::TPrurezTrisky;
using L = TListPrurezTrisky;
using Obrabeni::StrankaPrurezTrisky;
using PruTrisky::PrurezTrisky;
using varianty::Bit;

// Situations: the sub-page, on drilling with the hole type.
constexpr quint32 So = Bit(L::Soustruzeni);
constexpr quint32 Fr = Bit(L::Frezovani);
constexpr quint32 Plny = Bit(L::VrtaniPlny);
constexpr quint32 Predvrtany = Bit(L::VrtaniPredvrtany);

// Formula variants of the result buttons: the variant of the situation applies when its model
// inputs are all above zero. The number of cutting edges is an input of every drilling
// variant too, but every index the model can hold passes its test, so it is not listed.
const QList<varianty::TVarianta<V, M>> &Varianty()
{
    static const QList<varianty::TVarianta<V, M>> tabulka = {
        { V::Hloubka, So, 1, { &M::PosuvNaOtacku, &M::PrurezTrisky } },
        { V::PosuvOt, So, 1, { &M::HloubkaRezu, &M::PrurezTrisky } },
        { V::Prurez, So, 1, { &M::HloubkaRezu, &M::PosuvNaOtacku } },
        { V::Sirka, Fr, 1, { &M::PrumerNastroje, &M::HloubkaRezu, &M::PosuvNaZub, &M::PrurezTrisky } },
        { V::PosuvZ, Fr, 1, { &M::PrumerNastroje, &M::HloubkaRezu, &M::SirkaRezu, &M::PrurezTrisky } },
        { V::Prurez, Fr, 2, { &M::PrumerNastroje, &M::HloubkaRezu, &M::SirkaRezu, &M::PosuvNaZub } },
        { V::Prumer, Plny, 2, { &M::PosuvNaOtacku, &M::PrurezTrisky } },
        { V::Prumer, Predvrtany, 3, { &M::PredvrtanyPrumer, &M::PosuvNaOtacku, &M::PrurezTrisky } },
        { V::Predvrtany, Predvrtany, 1, { &M::PrumerNastroje, &M::PosuvNaOtacku, &M::PrurezTrisky } },
        { V::PosuvOt, Plny, 2, { &M::PrumerNastroje, &M::PrurezTrisky } },
        { V::PosuvOt, Predvrtany, 3, { &M::PrumerNastroje, &M::PredvrtanyPrumer, &M::PrurezTrisky } },
        { V::Prurez, Plny, 3, { &M::PrumerNastroje, &M::PosuvNaOtacku } },
        { V::Prurez, Predvrtany, 4, { &M::PrumerNastroje, &M::PredvrtanyPrumer, &M::PosuvNaOtacku } },
    };
    return tabulka;
}

// The hint of a result button: the captions of its inputs in the situation.
const QList<varianty::TKombinace<V>> &Napovedy()
{
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Hloubka, So, { V::PosuvOt, V::Prurez } },
        { V::PosuvOt, So, { V::Hloubka, V::Prurez } },
        { V::Prurez, So, { V::Hloubka, V::PosuvOt } },
        { V::Sirka, Fr, { V::Prumer, V::Hloubka, V::PosuvZ, V::Prurez } },
        { V::PosuvZ, Fr, { V::Prumer, V::Hloubka, V::Sirka, V::Prurez } },
        { V::Prurez, Fr, { V::Prumer, V::Hloubka, V::Sirka, V::PosuvZ } },
        { V::Prumer, Plny, { V::PosuvOt, V::Zubu, V::Prurez } },
        { V::Prumer, Predvrtany, { V::Predvrtany, V::PosuvOt, V::Zubu, V::Prurez } },
        { V::Predvrtany, Predvrtany, { V::Prumer, V::PosuvOt, V::Zubu, V::Prurez } },
        { V::PosuvOt, Plny, { V::Prumer, V::Zubu, V::Prurez } },
        { V::PosuvOt, Predvrtany, { V::Prumer, V::Predvrtany, V::Zubu, V::Prurez } },
        { V::Prurez, Plny, { V::Prumer, V::PosuvOt, V::Zubu } },
        { V::Prurez, Predvrtany, { V::Prumer, V::Predvrtany, V::PosuvOt, V::Zubu } },
    };
    return tabulka;
}

// What each quantity is in the model and in the page logic; the cutting edges are neither.
using TVypocet = varianty::TVypocet<M, TDisciplina, Obrabeni::TPrurezTrisky>;

const TVypocet *Vypocet(V Velicina)
{
    using P = Obrabeni::TPrurezTrisky;
    static const TVypocet tabulka[PocetVelicinPT] = {
        { &M::PrumerNastroje, &M::VypocetPrumerNastroje, &P::ObarveniPrumerNastroje },
        { &M::PredvrtanyPrumer, &M::VypocetPredvrtanyPrumer, &P::ObarveniPredvrtanyPrumer },
        { &M::HloubkaRezu, &M::VypocetHloubkaRezu, &P::ObarveniHloubkaRezu },
        { &M::SirkaRezu, &M::VypocetSirkaRezu, &P::ObarveniSirkaRezu },
        { &M::PosuvNaOtacku, &M::VypocetPosuvNaOtacku, &P::ObarveniPosuvNaOtacku },
        { &M::PosuvNaZub, &M::VypocetPosuvNaZub, &P::ObarveniPosuvNaZub },
        { nullptr, nullptr, nullptr },
        { &M::PrurezTrisky, &M::VypocetPrurezTrisky, &P::ObarveniPrurezTrisky },
    };
    const TVypocet &v = tabulka[static_cast<int>(Velicina)];
    return v.Pole ? &v : nullptr;
}

// The computability methods of each sub-page, in the order the change handler calls them.
void VypoctyPodlistu(int Podlist)
{
    const Obrabeni::TPrurezTrisky &s = StrankaPrurezTrisky;
    switch (Podlist) {
    case L::Soustruzeni:
        s.VypoctyHloubkaRezu();
        s.VypoctyPosuvNaOtacku();
        s.VypoctyPrurezTrisky();
        break;
    case L::Frezovani:
        s.VypoctyPrumerNastroje();
        s.VypoctyHloubkaRezu();
        s.VypoctySirkaRezu();
        s.VypoctyPosuvNaZub();
        s.VypoctyPrurezTrisky();
        break;
    default:
        s.VypoctyPrumerNastroje();
        s.VypoctyPredvrtanyPrumer();
        s.VypoctyPosuvNaOtacku();
        s.VypoctyPrurezTrisky();
        break;
    }
}

} // namespace

void TListPrurezTrisky::aPrurezTriskyExecute(QObject *)
{
    ZapnoutPrikaz("aPrurezTrisky", "A04");
    rgpPruTriskyVrOtvorClick();
    activate();
}

void TListPrurezTrisky::PrurezTriskyChange()
{
    StrankaPrurezTrisky.SpravnyVysledek = false;
    const int p = AktivniPodlist();
    Odznacit(p);
    VypoctyPodlistu(p);
}

void TListPrurezTrisky::rgpPruTriskyVrOtvorClick()
{
    const int otvor = rgpPruTriskyVrOtvor->itemIndex();
    if (otvor == 0 || otvor == 1)
        Radek(Vrtani, V::Predvrtany).Povolit(otvor == 1);
    PrurezTriskyChange();
}

void TListPrurezTrisky::HodnotyDoModeluPruTrisky()
{
    const int p = AktivniPodlist();
    for (int v = 0; v < PocetVelicinPT; ++v) {
        const TVypocet *vypocet = Vypocet(static_cast<V>(v));
        if (const platform::NumericEdit *cislo = Radek(p, static_cast<V>(v)).Cislo(); vypocet && cislo)
            PrurezTrisky.*vypocet->Pole = cislo->value();
    }
    if (p == Vrtani)
        PrurezTrisky.PocetZubuIdx = static_cast<quint8>(cbxPruTriskyVrZubu->itemIndex());
}

void TListPrurezTrisky::VysledekClick(int Podlist, TVelicinaPT Velicina)
{
    // A button of a sub-page that is not shown cannot be pressed; keep the page's state whole.
    if (Podlist != AktivniPodlist())
        return;
    if (!PoleCitelna(Podlist))
        return;
    QWidget *pole = Radek(Podlist, Velicina).Cislo();
    const TVypocet *vypocet = Vypocet(Velicina);
    if (!pole || !vypocet)
        return;
    PrurezTriskyChange();
    HodnotyDoModeluPruTrisky();
    const auto poleVstupu = [this, Podlist](double M::*Vstup) -> const QWidget * {
        for (int v = 0; v < PocetVelicinPT; ++v) {
            if (const TVypocet *vypocet = Vypocet(static_cast<V>(v)); vypocet && vypocet->Pole == Vstup)
                return Pole(Podlist, static_cast<V>(v));
        }
        return nullptr;
    };
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, Situace(), PrurezTrisky, poleVstupu);
    // Opening a pre-drilled hole, the drill and the hole differ as their fields show them.
    std::function<bool(double)> zapsat;
    if (Situace() == L::VrtaniPredvrtany && (Velicina == V::Prumer || Velicina == V::Predvrtany))
        zapsat = [this, pole, Podlist, Velicina](double Hodnota) {
            const bool vrtak = Velicina == V::Prumer;
            return Obrabeni::ZapsatOdlisnyPrumer(
                pole, Hodnota, Pole(Podlist, vrtak ? V::Predvrtany : V::Prumer), vrtak, "rsPRUREZNEROZLISI");
        };
    varianty::Vypocitat(cislo, PrurezTrisky, DisciplinaPodlistu(Podlist), *vypocet, StrankaPrurezTrisky, pole,
        varianty::VstupyVarianty(Varianty(), Velicina, Situace(), cislo, poleVstupu), zapsat);
}

void TListPrurezTrisky::VysledekMouseMove(int Podlist, TVelicinaPT Velicina)
{
    if (Podlist != AktivniPodlist())
        return;
    const QList<QList<V>> kombinace = varianty::Kombinace(Napovedy(), Velicina, Situace());
    // A button without inputs in this situation leaves the hint as it is.
    if (!kombinace.isEmpty())
        ZobrazitCoVyplnitPruTrisky(TextNapovedy(Podlist, kombinace));
}

void TListPrurezTrisky::ZobrazitCoVyplnitPruTrisky(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListPrurezTrisky::SkrytCoVyplnitPruTrisky()
{
    Napoveda().Skryt();
}

// The named handlers of the sheet: each acts on its own sub-page and quantity.

void TListPrurezTrisky::bbPruTriskySoHloubkaClick()
{
    VysledekClick(Soustruzeni, V::Hloubka);
}
void TListPrurezTrisky::bbPruTriskySoPosuvOtClick()
{
    VysledekClick(Soustruzeni, V::PosuvOt);
}
void TListPrurezTrisky::bbPruTriskySoPrurezClick()
{
    VysledekClick(Soustruzeni, V::Prurez);
}
void TListPrurezTrisky::bbPruTriskyFrPrumerClick()
{
    VysledekClick(Frezovani, V::Prumer);
}
void TListPrurezTrisky::bbPruTriskyFrHloubkaClick()
{
    VysledekClick(Frezovani, V::Hloubka);
}
void TListPrurezTrisky::bbPruTriskyFrSirkaClick()
{
    VysledekClick(Frezovani, V::Sirka);
}
void TListPrurezTrisky::bbPruTriskyFrPosuvZClick()
{
    VysledekClick(Frezovani, V::PosuvZ);
}
void TListPrurezTrisky::bbPruTriskyFrPrurezClick()
{
    VysledekClick(Frezovani, V::Prurez);
}
void TListPrurezTrisky::bbPruTriskyVrPrumerClick()
{
    VysledekClick(Vrtani, V::Prumer);
}
void TListPrurezTrisky::bbPruTriskyVrPredvrtanyClick()
{
    VysledekClick(Vrtani, V::Predvrtany);
}
void TListPrurezTrisky::bbPruTriskyVrPosuvOtClick()
{
    VysledekClick(Vrtani, V::PosuvOt);
}
void TListPrurezTrisky::bbPruTriskyVrPrurezClick()
{
    VysledekClick(Vrtani, V::Prurez);
}

void TListPrurezTrisky::bbPruTriskySoHloubkaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Hloubka);
}
void TListPrurezTrisky::bbPruTriskySoPosuvOtMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::PosuvOt);
}
void TListPrurezTrisky::bbPruTriskySoPrurezMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Prurez);
}
void TListPrurezTrisky::bbPruTriskyFrPrumerMouseMove()
{
    VysledekMouseMove(Frezovani, V::Prumer);
}
void TListPrurezTrisky::bbPruTriskyFrHloubkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Hloubka);
}
void TListPrurezTrisky::bbPruTriskyFrSirkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Sirka);
}
void TListPrurezTrisky::bbPruTriskyFrPosuvZMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvZ);
}
void TListPrurezTrisky::bbPruTriskyFrPrurezMouseMove()
{
    VysledekMouseMove(Frezovani, V::Prurez);
}
void TListPrurezTrisky::bbPruTriskyVrPrumerMouseMove()
{
    VysledekMouseMove(Vrtani, V::Prumer);
}
void TListPrurezTrisky::bbPruTriskyVrPredvrtanyMouseMove()
{
    VysledekMouseMove(Vrtani, V::Predvrtany);
}
void TListPrurezTrisky::bbPruTriskyVrPosuvOtMouseMove()
{
    VysledekMouseMove(Vrtani, V::PosuvOt);
}
void TListPrurezTrisky::bbPruTriskyVrPrurezMouseMove()
{
    VysledekMouseMove(Vrtani, V::Prurez);
}
