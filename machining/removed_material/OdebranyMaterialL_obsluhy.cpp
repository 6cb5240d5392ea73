// The handlers of the removed-material sheet: opening, changes, the result buttons with their
// choice of formula variant, the hints, optimisation and the lists.
#include "machining/removed_material/OdebranyMaterialL.h"

#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/SeznamNaStrance.h"
#include "machining/removed_material/OdebMaterial.h"

namespace {

using V = TVelicinaOM;
using L = TListOdebranyMaterial;
using M = OdebMaterial::TOdebranyMaterial;
using Obrabeni::StrankaOdebranyMaterial;
using OdebMaterial::OdebranyMaterial;
using varianty::Bit;

constexpr quint32 So = Bit(L::Soustruzeni);
constexpr quint32 Fr = Bit(L::Frezovani);
constexpr quint32 Vr = Bit(L::Vrtani);

// Formula variants of the result buttons in priority order: the first whose model inputs are
// all given is computed. The inputs are in the order the hint names them.
const QList<varianty::TVarianta<V, M>> &Varianty()
{
    static const QList<varianty::TVarianta<V, M>> tabulka = {
        { V::Rezna, So, 1, { &M::HloubkaRezu, &M::PosuvNaOtacku, &M::Objem } },
        { V::Rezna, Vr, 2, { &M::PrumerVrtaku, &M::PosuvNaOtacku, &M::Objem } },
        { V::Hloubka, So, 1, { &M::ReznaRychlost, &M::PosuvNaOtacku, &M::Objem } },
        { V::Hloubka, Fr, 2, { &M::SirkaRezu, &M::PosuvZaMinutu, &M::Objem } },
        { V::PosuvOt, So, 1, { &M::ReznaRychlost, &M::HloubkaRezu, &M::Objem } },
        { V::PosuvOt, Vr, 2, { &M::ReznaRychlost, &M::PrumerVrtaku, &M::Objem } },
        { V::Objem, So, 1, { &M::ReznaRychlost, &M::HloubkaRezu, &M::PosuvNaOtacku } },
        { V::Objem, Fr, 2, { &M::SirkaRezu, &M::HloubkaRezu, &M::PosuvZaMinutu } },
        { V::Objem, Vr, 3, { &M::ReznaRychlost, &M::PrumerVrtaku, &M::PosuvNaOtacku } },
        { V::Objem, Vr, 4, { &M::PrumerVrtaku, &M::PosuvZaMinutu } },
        { V::Sirka, Fr, 1, { &M::HloubkaRezu, &M::PosuvZaMinutu, &M::Objem } },
        { V::PosuvMin, Fr, 1, { &M::SirkaRezu, &M::HloubkaRezu, &M::Objem } },
        { V::PosuvMin, Vr, 2, { &M::PrumerVrtaku, &M::Objem } },
        { V::Prumer, Vr, 1, { &M::PosuvZaMinutu, &M::Objem } },
    };
    return tabulka;
}

// What each quantity is in the model and in the page logic.
using TVypocet = varianty::TVypocet<M, TDisciplina, Obrabeni::TOdebranyMaterial>;

const TVypocet &Vypocet(V Velicina)
{
    using P = Obrabeni::TOdebranyMaterial;
    static const TVypocet tabulka[PocetVelicinOM] = {
        { &M::ReznaRychlost, &M::VypocetReznaRychlost, &P::ObarveniReznaRychlost, &P::VypoctyReznaRychlost },
        { &M::SirkaRezu, &M::VypocetSirkaRezu, &P::ObarveniSirkaRezu, &P::VypoctySirkaRezu },
        { &M::HloubkaRezu, &M::VypocetHloubkaRezu, &P::ObarveniHloubkaRezu, &P::VypoctyHloubkaRezu },
        { &M::PrumerVrtaku, &M::VypocetPrumerVrtaku, &P::ObarveniPrumerVrtaku, &P::VypoctyPrumerVrtaku },
        { &M::PosuvNaOtacku, &M::VypocetPosuvNaOtacku, &P::ObarveniPosuvNaOtacku, &P::VypoctyPosuvNaOtacku },
        { &M::PosuvZaMinutu, &M::VypocetPosuvZaMinutu, &P::ObarveniPosuvZaMinutu, &P::VypoctyPosuvZaMinutu },
        { &M::Objem, &M::VypocetObjem, &P::ObarveniObjem, &P::VypoctyObjem },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The quantity whose model field is Pole.
V VelicinaPole(double M::*Pole)
{
    for (int v = 0; v < PocetVelicinOM; ++v) {
        if (Vypocet(static_cast<V>(v)).Pole == Pole)
            return static_cast<V>(v);
    }
    return V::Objem;
}

} // namespace

void TListOdebranyMaterial::aOdebranyMaterialExecute(QObject *)
{
    ZapnoutPrikaz("aOdebranyMaterial", "A02");
    // Showing the sheet shows its active sub-page, which loads its list.
    activate();
}

void TListOdebranyMaterial::OdebranyMaterialChange()
{
    StrankaOdebranyMaterial.SpravnyVysledek = false;
    const int p = AktivniPodlist();
    Odznacit(p);
    for (V v : Veliciny(p))
        (StrankaOdebranyMaterial.*Vypocet(v).Vypocty)();
}

void TListOdebranyMaterial::HodnotyDoModeluOdebMat()
{
    const int p = AktivniPodlist();
    for (V v : Veliciny(p))
        OdebranyMaterial.*Vypocet(v).Pole = varianty::Hodnota(Pole(p, v));
}

void TListOdebranyMaterial::VysledekClick(int Podlist, TVelicinaOM Velicina)
{
    // A button of a sub-page that is not shown cannot be pressed; keep the page's state whole.
    if (Podlist != AktivniPodlist())
        return;
    if (!PoleCitelna(Podlist))
        return;
    QWidget *pole = Pole(Podlist, Velicina);
    OdebranyMaterialChange();
    HodnotyDoModeluOdebMat();
    const auto poleVstupu
        = [this, Podlist](double M::*Vstup) -> const QWidget * { return Pole(Podlist, VelicinaPole(Vstup)); };
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, Podlist, OdebranyMaterial, poleVstupu);
    varianty::Vypocitat(cislo, OdebranyMaterial, DisciplinaPodlistu(Podlist), Vypocet(Velicina),
        StrankaOdebranyMaterial, pole,
        varianty::VstupyVarianty(Varianty(), Velicina, Podlist, cislo, poleVstupu));
}

void TListOdebranyMaterial::VysledekMouseMove(int Podlist, TVelicinaOM Velicina)
{
    QList<QList<V>> kombinace;
    for (const varianty::TVarianta<V, M> &v : Varianty()) {
        if (v.Vysledek != Velicina || !(v.Podlisty & Bit(Podlist)))
            continue;
        QList<V> vstupy;
        for (double M::*vstup : v.Vstupy)
            vstupy.append(VelicinaPole(vstup));
        kombinace.append(vstupy);
    }
    ZobrazitCoVyplnitOdebMat(TextNapovedy(Podlist, kombinace));
}

void TListOdebranyMaterial::ZobrazitCoVyplnitOdebMat(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListOdebranyMaterial::SkrytCoVyplnitOdebMat()
{
    Napoveda().Skryt();
}

// The named handlers of the sheet: each acts on its own sub-page and quantity.

void TListOdebranyMaterial::bbOdebMatSoReznaClick()
{
    VysledekClick(Soustruzeni, V::Rezna);
}
void TListOdebranyMaterial::bbOdebMatSoHloubkaClick()
{
    VysledekClick(Soustruzeni, V::Hloubka);
}
void TListOdebranyMaterial::bbOdebMatSoPosuvOtClick()
{
    VysledekClick(Soustruzeni, V::PosuvOt);
}
void TListOdebranyMaterial::bbOdebMatSoObjemClick()
{
    VysledekClick(Soustruzeni, V::Objem);
}
void TListOdebranyMaterial::bbOdebMatFrSirkaClick()
{
    VysledekClick(Frezovani, V::Sirka);
}
void TListOdebranyMaterial::bbOdebMatFrHloubkaClick()
{
    VysledekClick(Frezovani, V::Hloubka);
}
void TListOdebranyMaterial::bbOdebMatFrPosuvMinClick()
{
    VysledekClick(Frezovani, V::PosuvMin);
}
void TListOdebranyMaterial::bbOdebMatFrObjemClick()
{
    VysledekClick(Frezovani, V::Objem);
}
void TListOdebranyMaterial::bbOdebMatVrReznaClick()
{
    VysledekClick(Vrtani, V::Rezna);
}
void TListOdebranyMaterial::bbOdebMatVrPrumerClick()
{
    VysledekClick(Vrtani, V::Prumer);
}
void TListOdebranyMaterial::bbOdebMatVrPosuvOtClick()
{
    VysledekClick(Vrtani, V::PosuvOt);
}
void TListOdebranyMaterial::bbOdebMatVrPosuvMinClick()
{
    VysledekClick(Vrtani, V::PosuvMin);
}
void TListOdebranyMaterial::bbOdebMatVrObjemClick()
{
    VysledekClick(Vrtani, V::Objem);
}

void TListOdebranyMaterial::bbOdebMatSoReznaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Rezna);
}
void TListOdebranyMaterial::bbOdebMatSoHloubkaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Hloubka);
}
void TListOdebranyMaterial::bbOdebMatSoPosuvOtMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::PosuvOt);
}
void TListOdebranyMaterial::bbOdebMatSoObjemMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Objem);
}
void TListOdebranyMaterial::bbOdebMatFrSirkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Sirka);
}
void TListOdebranyMaterial::bbOdebMatFrHloubkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Hloubka);
}
void TListOdebranyMaterial::bbOdebMatFrPosuvMinMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvMin);
}
void TListOdebranyMaterial::bbOdebMatFrObjemMouseMove()
{
    VysledekMouseMove(Frezovani, V::Objem);
}
void TListOdebranyMaterial::bbOdebMatVrReznaMouseMove()
{
    VysledekMouseMove(Vrtani, V::Rezna);
}
void TListOdebranyMaterial::bbOdebMatVrPrumerMouseMove()
{
    VysledekMouseMove(Vrtani, V::Prumer);
}
void TListOdebranyMaterial::bbOdebMatVrPosuvOtMouseMove()
{
    VysledekMouseMove(Vrtani, V::PosuvOt);
}
void TListOdebranyMaterial::bbOdebMatVrPosuvMinMouseMove()
{
    VysledekMouseMove(Vrtani, V::PosuvMin);
}
void TListOdebranyMaterial::bbOdebMatVrObjemMouseMove()
{
    VysledekMouseMove(Vrtani, V::Objem);
}

void TListOdebranyMaterial::sbOdebMatSoOptimClick()
{
    Optimalizovat(Radek(Soustruzeni, V::Rezna).Cislo());
}
void TListOdebranyMaterial::sbOdebMatVrOptimClick()
{
    Optimalizovat(Radek(Vrtani, V::Rezna).Cislo());
}

void TListOdebranyMaterial::tsOdebMatSoustruzeniShow()
{
    FSeznamy[Soustruzeni]->Nacist();
}
void TListOdebranyMaterial::tsOdebMatVrtaniShow()
{
    FSeznamy[Vrtani]->Nacist();
}
void TListOdebranyMaterial::tsOdebMatSoustruzeniExit()
{
    FSeznamy[Soustruzeni]->Ulozit();
}
void TListOdebranyMaterial::tsOdebMatVrtaniExit()
{
    FSeznamy[Vrtani]->Ulozit();
}
void TListOdebranyMaterial::aOdebMatSoPridatExecute()
{
    FSeznamy[Soustruzeni]->PridatExecute();
}
void TListOdebranyMaterial::aOdebMatSoUpravitExecute()
{
    FSeznamy[Soustruzeni]->UpravitExecute();
}
void TListOdebranyMaterial::aOdebMatSoSmazatExecute()
{
    FSeznamy[Soustruzeni]->SmazatExecute();
}
void TListOdebranyMaterial::aOdebMatVrPridatExecute()
{
    FSeznamy[Vrtani]->PridatExecute();
}
void TListOdebranyMaterial::aOdebMatVrUpravitExecute()
{
    FSeznamy[Vrtani]->UpravitExecute();
}
void TListOdebranyMaterial::aOdebMatVrSmazatExecute()
{
    FSeznamy[Vrtani]->SmazatExecute();
}

void TListOdebranyMaterial::lvOdebMatSoSelectItem(platform::ListItem *Item, bool Selected)
{
    FSeznamy[Soustruzeni]->SelectItem(Item, Selected);
}

void TListOdebranyMaterial::lvOdebMatVrSelectItem(platform::ListItem *Item, bool Selected)
{
    FSeznamy[Vrtani]->SelectItem(Item, Selected);
}
