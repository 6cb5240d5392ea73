// The handlers of the cutting-power sheet: opening, changes, the result buttons, the hints,
// the teeth indicator, optimisation and the lists.
#include "machining/cutting_power/VykonL.h"

#include "machining/Obrabeni.h"
#include "machining/OdporyNaStrance.h"
#include "machining/OptimalizaceF.h"
#include "machining/SeznamNaStrance.h"
#include "machining/cutting_power/Vykon.h"
#include "platform/widgets/ComboBox.h"

#include <QLabel>

namespace {

using V = TVelicinaVY;
using M = Vykon::TVykon;
using Obrabeni::StrankaVykon;
using Vykon::ModelVykonu;

// What each quantity is in the model and in the page logic (the angle is no result).
using TVypocet = varianty::TVypocet<M, TDisciplina, Obrabeni::TVykon>;

const TVypocet &Vypocet(V Velicina)
{
    using P = Obrabeni::TVykon;
    static const TVypocet tabulka[PocetVelicinVY] = {
        { &M::HloubkaRezu, &M::VypocetHloubkaRezu, &P::ObarveniHloubkaRezu, &P::VypoctyHloubkaRezu },
        { &M::PrumerVrtaku, &M::VypocetPrumerVrtaku, &P::ObarveniPrumerVrtaku, &P::VypoctyPrumerVrtaku },
        { &M::ReznaRychlost, &M::VypocetReznaRychlost, &P::ObarveniReznaRychlost, &P::VypoctyReznaRychlost },
        { &M::SirkaRezu, &M::VypocetSirkaRezu, &P::ObarveniSirkaRezu, &P::VypoctySirkaRezu },
        { &M::PocetZubu, &M::VypocetPocetZubu, &P::ObarveniPocetZubu, &P::VypoctyPocetZubu },
        { &M::MernyOdpor, &M::VypocetMernyOdpor, &P::ObarveniMernyOdpor, &P::VypoctyMernyOdpor },
        { nullptr, nullptr, nullptr, nullptr },
        { &M::PosuvNaOtacku, &M::VypocetPosuvNaOtacku, &P::ObarveniPosuvNaOtacku, &P::VypoctyPosuvNaOtacku },
        { &M::PosuvZaMinutu, &M::VypocetPosuvZaMinutu, &P::ObarveniPosuvZaMinutu, &P::VypoctyPosuvZaMinutu },
        { &M::Ucinnost, &M::VypocetUcinnost, &P::ObarveniUcinnost, &P::VypoctyUcinnost },
        { &M::Vykon, &M::VypocetVykon, &P::ObarveniVykon, &P::VypoctyVykon },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The model's value of a quantity, as the variant test reads it.
double HodnotaModelu(V Velicina)
{
    if (Velicina == V::Uhel)
        return ModelVykonu.UhelNastIdx;
    return ModelVykonu.*Vypocet(Velicina).Pole;
}

} // namespace

void TListVykon::aVykonExecute(QObject *)
{
    ZapnoutPrikaz("aVykon", "A15");
    activate();
    PodlistShow(AktivniPodlist());
    ZobrazitHlaseniSeznamu();
}

void TListVykon::PodlistShow(int Podlist)
{
    switch (Podlist) {
    case Soustruzeni:
        tsVykonSoustruzeniShow();
        break;
    case Frezovani:
        tsVykonFrezovaniShow();
        break;
    case Vrtani:
        tsVykonVrtaniShow();
        break;
    default:
        break;
    }
}

// A missing file replaces the pending message: with both files of a sub-page missing, the
// resistances' stays.
void TListVykon::tsVykonSoustruzeniShow()
{
    FRychlosti[Soustruzeni]->Nacist();
    FOdpory[Soustruzeni]->Nacist();
}
void TListVykon::tsVykonFrezovaniShow()
{
    FOdpory[Frezovani]->Nacist();
}
void TListVykon::tsVykonVrtaniShow()
{
    FRychlosti[Vrtani]->Nacist();
    FOdpory[Vrtani]->Nacist();
}
void TListVykon::tsVykonSoustruzeniExit()
{
    FRychlosti[Soustruzeni]->Ulozit();
    FOdpory[Soustruzeni]->Ulozit();
}
void TListVykon::tsVykonFrezovaniExit()
{
    FOdpory[Frezovani]->Ulozit();
}
void TListVykon::tsVykonVrtaniExit()
{
    FRychlosti[Vrtani]->Ulozit();
    FOdpory[Vrtani]->Ulozit();
}

void TListVykon::aVykonSoPridatReznaExecute()
{
    FRychlosti[Soustruzeni]->PridatExecute();
}
void TListVykon::aVykonSoUpravitReznaExecute()
{
    FRychlosti[Soustruzeni]->UpravitExecute();
}
void TListVykon::aVykonSoSmazatReznaExecute()
{
    FRychlosti[Soustruzeni]->SmazatExecute();
}
void TListVykon::aVykonVrPridatReznaExecute()
{
    FRychlosti[Vrtani]->PridatExecute();
}
void TListVykon::aVykonVrUpravitReznaExecute()
{
    FRychlosti[Vrtani]->UpravitExecute();
}
void TListVykon::aVykonVrSmazatReznaExecute()
{
    FRychlosti[Vrtani]->SmazatExecute();
}
void TListVykon::lvVykonSoReznaSelectItem(platform::ListItem *Item, bool Selected)
{
    FRychlosti[Soustruzeni]->SelectItem(Item, Selected);
}
void TListVykon::lvVykonVrReznaSelectItem(platform::ListItem *Item, bool Selected)
{
    FRychlosti[Vrtani]->SelectItem(Item, Selected);
}

void TListVykon::aVykonSoPridatOdporExecute()
{
    FOdpory[Soustruzeni]->PridatExecute();
}
void TListVykon::aVykonSoUpravitOdporExecute()
{
    FOdpory[Soustruzeni]->UpravitExecute();
}
void TListVykon::aVykonSoSmazatOdporExecute()
{
    FOdpory[Soustruzeni]->SmazatExecute();
}
void TListVykon::aVykonFrPridatOdporExecute()
{
    FOdpory[Frezovani]->PridatExecute();
}
void TListVykon::aVykonFrUpravitOdporExecute()
{
    FOdpory[Frezovani]->UpravitExecute();
}
void TListVykon::aVykonFrSmazatOdporExecute()
{
    FOdpory[Frezovani]->SmazatExecute();
}
void TListVykon::aVykonVrPridatOdporExecute()
{
    FOdpory[Vrtani]->PridatExecute();
}
void TListVykon::aVykonVrUpravitOdporExecute()
{
    FOdpory[Vrtani]->UpravitExecute();
}
void TListVykon::aVykonVrSmazatOdporExecute()
{
    FOdpory[Vrtani]->SmazatExecute();
}
void TListVykon::lvVykonSoOdporSelectItem(platform::ListItem *Item, bool Selected)
{
    FOdpory[Soustruzeni]->SelectItem(Item, Selected);
}
void TListVykon::lvVykonFrOdporSelectItem(platform::ListItem *Item, bool Selected)
{
    FOdpory[Frezovani]->SelectItem(Item, Selected);
}
void TListVykon::lvVykonVrOdporSelectItem(platform::ListItem *Item, bool Selected)
{
    FOdpory[Vrtani]->SelectItem(Item, Selected);
}

void TListVykon::VykonChange()
{
    StrankaVykon.SpravnyVysledek = false;
    const int p = AktivniPodlist();
    Odznacit(p);
    if (p == Vrtani)
        lblVykonVrZubu->hide();
    for (V v : Veliciny(p)) {
        if (v != V::Uhel)
            (StrankaVykon.*Vypocet(v).Vypocty)();
    }
}

void TListVykon::NactiHodnotyVykon()
{
    const int p = AktivniPodlist();
    for (V v : Veliciny(p)) {
        if (v == V::Uhel)
            ModelVykonu.UhelNastIdx = static_cast<quint8>(cbxVykonFrUhel->itemIndex());
        else
            ModelVykonu.*Vypocet(v).Pole = varianty::Hodnota(Pole(p, v));
    }
}

void TListVykon::VysledekClick(int Podlist, TVelicinaVY Velicina)
{
    // A button of a sub-page that is not shown cannot be pressed; keep the page's state whole.
    if (Podlist != AktivniPodlist())
        return;
    if (!PoleCitelna(Podlist))
        return;
    QWidget *pole = Pole(Podlist, Velicina);
    VykonChange();
    NactiHodnotyVykon();
    std::function<bool(double)> zapsat;
    if (Velicina == V::Zubu) {
        // Whole teeth, a half to the even neighbour, in the field's 1 to 10. "≈" says that the
        // count shown is not the computed one; a count outside 1 to 10 is no result.
        zapsat = [this, pole](double Hodnota) {
            return ZapsatPocet(
                qobject_cast<platform::SpinEdit *>(pole), CelyPocet(Hodnota), Hodnota, lblVykonVrZubu);
        };
    }
    // The efficiency's field holds at most 1: a press that gives more writes nothing.
    const auto polePodlistu = [this, Podlist](V v) { return Pole(Podlist, v); };
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, Podlist, HodnotaModelu, polePodlistu);
    varianty::Vypocitat(cislo, ModelVykonu, DisciplinaPodlistu(Podlist), Vypocet(Velicina), StrankaVykon,
        pole,
        varianty::VstupyVarianty<M>(
            Varianty(), Velicina, Podlist, cislo,
            [](V v) { return v == V::Uhel ? nullptr : Vypocet(v).Pole; }, polePodlistu),
        zapsat);
}

void TListVykon::VysledekMouseMove(int Podlist, TVelicinaVY Velicina)
{
    // Every other row of the sub-page; the angle, which no result needs, in parentheses.
    QStringList titulky;
    for (V v : Veliciny(Podlist)) {
        if (v == Velicina)
            continue;
        titulky << (v == V::Uhel ? QStringLiteral("(%1)").arg(Titulek(Podlist, v)) : Titulek(Podlist, v));
    }
    ZobrazitCoVyplnitVykon(TNapovedaVstupu::Text({ titulky }));
}

void TListVykon::ZobrazitCoVyplnitVykon(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListVykon::SkrytCoVyplnitVykon()
{
    Napoveda().Skryt();
}

void TListVykon::lblVykonVrZubuMouseMove()
{
    PresneCislo(lblVykonVrZubu, ModelVykonu.PocetZubu);
}

void TListVykon::sbVykonSoReznaOptClick()
{
    Optimalizovat(Radek(Soustruzeni, V::Rezna).Cislo());
}

void TListVykon::sbVykonVrReznaOptClick()
{
    Optimalizovat(Radek(Vrtani, V::Rezna).Cislo());
}

// The named handlers of the sheet: each acts on its own sub-page and quantity.

void TListVykon::bbVykonSoHloubkaClick()
{
    VysledekClick(Soustruzeni, V::Hloubka);
}
void TListVykon::bbVykonSoReznaClick()
{
    VysledekClick(Soustruzeni, V::Rezna);
}
void TListVykon::bbVykonSoOdporClick()
{
    VysledekClick(Soustruzeni, V::Odpor);
}
void TListVykon::bbVykonSoPosuvOtClick()
{
    VysledekClick(Soustruzeni, V::PosuvOt);
}
void TListVykon::bbVykonSoUcinnostClick()
{
    VysledekClick(Soustruzeni, V::Ucinnost);
}
void TListVykon::bbVykonSoVykonClick()
{
    VysledekClick(Soustruzeni, V::Vykon);
}
void TListVykon::bbVykonFrHloubkaClick()
{
    VysledekClick(Frezovani, V::Hloubka);
}
void TListVykon::bbVykonFrSirkaClick()
{
    VysledekClick(Frezovani, V::Sirka);
}
void TListVykon::bbVykonFrOdporClick()
{
    VysledekClick(Frezovani, V::Odpor);
}
void TListVykon::bbVykonFrPosuvMinClick()
{
    VysledekClick(Frezovani, V::PosuvMin);
}
void TListVykon::bbVykonFrUcinnostClick()
{
    VysledekClick(Frezovani, V::Ucinnost);
}
void TListVykon::bbVykonFrVykonClick()
{
    VysledekClick(Frezovani, V::Vykon);
}
void TListVykon::bbVykonVrPrumerClick()
{
    VysledekClick(Vrtani, V::Prumer);
}
void TListVykon::bbVykonVrReznaClick()
{
    VysledekClick(Vrtani, V::Rezna);
}
void TListVykon::bbVykonVrZubuClick()
{
    VysledekClick(Vrtani, V::Zubu);
}
void TListVykon::bbVykonVrOdporClick()
{
    VysledekClick(Vrtani, V::Odpor);
}
void TListVykon::bbVykonVrPosuvOtClick()
{
    VysledekClick(Vrtani, V::PosuvOt);
}
void TListVykon::bbVykonVrUcinnostClick()
{
    VysledekClick(Vrtani, V::Ucinnost);
}
void TListVykon::bbVykonVrVykonClick()
{
    VysledekClick(Vrtani, V::Vykon);
}

void TListVykon::bbVykonSoHloubkaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Hloubka);
}
void TListVykon::bbVykonSoReznaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Rezna);
}
void TListVykon::bbVykonSoOdporMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Odpor);
}
void TListVykon::bbVykonSoPosuvOtMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::PosuvOt);
}
void TListVykon::bbVykonSoUcinnostMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Ucinnost);
}
void TListVykon::bbVykonSoVykonMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Vykon);
}
void TListVykon::bbVykonFrHloubkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Hloubka);
}
void TListVykon::bbVykonFrSirkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Sirka);
}
void TListVykon::bbVykonFrOdporMouseMove()
{
    VysledekMouseMove(Frezovani, V::Odpor);
}
void TListVykon::bbVykonFrPosuvMinMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvMin);
}
void TListVykon::bbVykonFrUcinnostMouseMove()
{
    VysledekMouseMove(Frezovani, V::Ucinnost);
}
void TListVykon::bbVykonFrVykonMouseMove()
{
    VysledekMouseMove(Frezovani, V::Vykon);
}
void TListVykon::bbVykonVrPrumerMouseMove()
{
    VysledekMouseMove(Vrtani, V::Prumer);
}
void TListVykon::bbVykonVrReznaMouseMove()
{
    VysledekMouseMove(Vrtani, V::Rezna);
}
void TListVykon::bbVykonVrZubuMouseMove()
{
    VysledekMouseMove(Vrtani, V::Zubu);
}
void TListVykon::bbVykonVrOdporMouseMove()
{
    VysledekMouseMove(Vrtani, V::Odpor);
}
void TListVykon::bbVykonVrPosuvOtMouseMove()
{
    VysledekMouseMove(Vrtani, V::PosuvOt);
}
void TListVykon::bbVykonVrUcinnostMouseMove()
{
    VysledekMouseMove(Vrtani, V::Ucinnost);
}
void TListVykon::bbVykonVrVykonMouseMove()
{
    VysledekMouseMove(Vrtani, V::Vykon);
}
