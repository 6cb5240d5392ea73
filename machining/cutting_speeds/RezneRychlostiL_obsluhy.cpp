// The handlers of the cutting-speed sheet: opening, changes, the result buttons with their
// choice of formula variant, the hints, the teeth indicator, optimisation and the lists.
#include "machining/cutting_speeds/RezneRychlostiL.h"

#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/SeznamNaStrance.h"
#include "machining/cutting_speeds/RezRychlosti.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace {

using V = TVelicinaRR;
using M = RezRychlosti::TRezneRychlosti;
using Obrabeni::StrankaRezneRychlosti;
using RezRychlosti::RezneRychlosti;
using varianty::Bit;

constexpr quint32 So = Bit(TListRezneRychlosti::Soustruzeni);
constexpr quint32 Fr = Bit(TListRezneRychlosti::Frezovani);
constexpr quint32 Vr = Bit(TListRezneRychlosti::Vrtani);
constexpr quint32 Vse = So | Fr | Vr;

// Formula variants of the result buttons in priority order: the first whose model inputs are
// all given is computed.
const QList<varianty::TVarianta<V, M>> &Varianty()
{
    static const QList<varianty::TVarianta<V, M>> tabulka = {
        { V::Prumer, Vse, 1, { &M::ReznaRychlost, &M::Otacky } },
        { V::Rezna, Vse, 1, { &M::Prumer, &M::Otacky } },
        { V::Otacky, Vse, 1, { &M::Prumer, &M::ReznaRychlost } },
        { V::Otacky, Vse, 2, { &M::PosuvNaOtacku, &M::PosuvZaMinutu } },
        { V::Otacky, Fr, 3, { &M::PocetZubu, &M::PosuvNaZub, &M::PosuvZaMinutu } },
        { V::PosuvOt, Vse, 1, { &M::Otacky, &M::PosuvZaMinutu } },
        { V::PosuvOt, Fr, 2, { &M::PocetZubu, &M::PosuvNaZub } },
        { V::PosuvMin, Vse, 1, { &M::Otacky, &M::PosuvNaOtacku } },
        { V::PosuvMin, Fr, 2, { &M::Otacky, &M::PocetZubu, &M::PosuvNaZub } },
        { V::Zubu, Fr, 1, { &M::Otacky, &M::PosuvNaZub, &M::PosuvZaMinutu } },
        { V::PosuvZ, Fr, 1, { &M::Otacky, &M::PocetZubu, &M::PosuvZaMinutu } },
    };
    return tabulka;
}

// The hint of a result button: the captions of the buttons of each input combination.
const QList<varianty::TKombinace<V>> &Napovedy()
{
    static const QList<varianty::TKombinace<V>> tabulka = {
        { V::Prumer, Vse, { V::Rezna, V::Otacky } },
        { V::Rezna, Vse, { V::Prumer, V::Otacky } },
        { V::Otacky, Vse, { V::Prumer, V::Rezna } },
        { V::Otacky, Vse, { V::PosuvOt, V::PosuvMin } },
        { V::Otacky, Fr, { V::Zubu, V::PosuvZ, V::PosuvMin } },
        { V::PosuvOt, Vse, { V::PosuvMin, V::Otacky } },
        { V::PosuvOt, Fr, { V::Zubu, V::PosuvZ } },
        { V::PosuvMin, Vse, { V::PosuvOt, V::Otacky } },
        { V::PosuvMin, Fr, { V::Zubu, V::PosuvZ, V::Otacky } },
        { V::Zubu, Fr, { V::Otacky, V::PosuvZ, V::PosuvMin } },
        { V::PosuvZ, Fr, { V::Otacky, V::Zubu, V::PosuvMin } },
    };
    return tabulka;
}

// What each quantity is in the model and in the page logic.
using TVypocet = varianty::TVypocet<M, TDisciplina, Obrabeni::TRezneRychlosti>;

const TVypocet &Vypocet(V Velicina)
{
    using P = Obrabeni::TRezneRychlosti;
    static const TVypocet tabulka[PocetVelicinRR] = {
        { &M::Prumer, &M::VypocetPrumer, &P::ObarveniPrumer },
        { &M::ReznaRychlost, &M::VypocetReznaRychlost, &P::ObarveniReznaRychlost },
        { &M::Otacky, &M::VypocetOtacky, &P::ObarveniOtacky },
        { &M::PocetZubu, &M::VypocetPocetZubu, &P::ObarveniPocetZubu },
        { &M::PosuvNaZub, &M::VypocetPosuvNaZub, &P::ObarveniPosuvNaZub },
        { &M::PosuvNaOtacku, &M::VypocetPosuvNaOtacku, &P::ObarveniPosuvNaOtacku },
        { &M::PosuvZaMinutu, &M::VypocetPosuvZaMinutu, &P::ObarveniPosuvZaMinutu },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The computability methods of each sub-page, in the order the change handler calls them.
void VypoctyPodlistu(int Podlist)
{
    const Obrabeni::TRezneRychlosti &s = StrankaRezneRychlosti;
    s.VypoctyPrumer();
    s.VypoctyReznaRychlost();
    s.VypoctyOtacky();
    if (Podlist == TListRezneRychlosti::Frezovani) {
        s.VypoctyPocetZubu();
        s.VypoctyPosuvNaZub();
    }
    s.VypoctyPosuvNaOtacku();
    s.VypoctyPosuvZaMinutu();
}

} // namespace

void TListRezneRychlosti::aRezneRychlostiExecute(QObject *)
{
    ZapnoutPrikaz("aRezneRychlosti", "A01");
    activate();
    PodlistShow(AktivniPodlist());
    ZobrazitHlaseniSeznamu();
}

void TListRezneRychlosti::RezneRychlostiChange()
{
    StrankaRezneRychlosti.SpravnyVysledek = false;
    const int p = AktivniPodlist();
    Odznacit(p);
    if (p == Frezovani)
        lblRezRychFrZubu->hide();
    VypoctyPodlistu(p);
}

void TListRezneRychlosti::HodnotyDoModeluRezRych()
{
    const int p = AktivniPodlist();
    for (int v = 0; v < PocetVelicinRR; ++v) {
        if (QWidget *pole = Pole(p, static_cast<V>(v)))
            RezneRychlosti.*Vypocet(static_cast<V>(v)).Pole = varianty::Hodnota(pole);
    }
}

void TListRezneRychlosti::VysledekClick(int Podlist, TVelicinaRR Velicina)
{
    // A button of a sub-page that is not shown cannot be pressed; keep the page's state whole.
    if (Podlist != AktivniPodlist())
        return;
    if (!PoleCitelna(Podlist))
        return;
    QWidget *pole = Pole(Podlist, Velicina);
    RezneRychlostiChange();
    HodnotyDoModeluRezRych();
    // Whole teeth; a half goes to the even neighbour. Rounded as a double, so a count far beyond
    // any integer type is still defined; "≈" says that the count shown is not the computed one,
    // and a count the field cannot hold is no result.
    const auto zuby = [this, pole](double Hodnota) {
        return ZapsatPocet(
            qobject_cast<platform::SpinEdit *>(pole), CelyPocet(Hodnota), Hodnota, lblRezRychFrZubu);
    };
    // The field each model input was copied from.
    const auto poleVstupu = [this, Podlist](double M::*Vstup) -> const QWidget * {
        for (int v = 0; v < PocetVelicinRR; ++v) {
            if (Vypocet(static_cast<V>(v)).Pole == Vstup)
                return Pole(Podlist, static_cast<V>(v));
        }
        return nullptr;
    };
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, Podlist, RezneRychlosti, poleVstupu);
    varianty::Vypocitat(cislo, RezneRychlosti, DisciplinaPodlistu(Podlist), Vypocet(Velicina),
        StrankaRezneRychlosti, pole,
        varianty::VstupyVarianty(Varianty(), Velicina, Podlist, cislo, poleVstupu),
        Velicina == V::Zubu ? std::function<bool(double)>(zuby) : nullptr);
}

void TListRezneRychlosti::VysledekMouseMove(int Podlist, TVelicinaRR Velicina)
{
    ZobrazitCoVyplnitRezRych(TextNapovedy(Podlist, varianty::Kombinace(Napovedy(), Velicina, Podlist)));
}

void TListRezneRychlosti::ZobrazitCoVyplnitRezRych(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListRezneRychlosti::SkrytCoVyplnitRezRych()
{
    Napoveda().Skryt();
}

void TListRezneRychlosti::lblRezRychFrZubuMouseMove()
{
    PresneCislo(lblRezRychFrZubu, RezneRychlosti.PocetZubu);
}

void TListRezneRychlosti::PodlistShow(int Podlist)
{
    if (Podlist >= 0 && Podlist < 3)
        FSeznamy[Podlist]->Nacist();
}

// The named handlers of the sheet: each acts on its own sub-page and quantity.

void TListRezneRychlosti::bbRezRychSoPrumerClick()
{
    VysledekClick(Soustruzeni, V::Prumer);
}
void TListRezneRychlosti::bbRezRychSoReznaClick()
{
    VysledekClick(Soustruzeni, V::Rezna);
}
void TListRezneRychlosti::bbRezRychSoOtackyClick()
{
    VysledekClick(Soustruzeni, V::Otacky);
}
void TListRezneRychlosti::bbRezRychSoPosuvOtClick()
{
    VysledekClick(Soustruzeni, V::PosuvOt);
}
void TListRezneRychlosti::bbRezRychSoPosuvMinClick()
{
    VysledekClick(Soustruzeni, V::PosuvMin);
}
void TListRezneRychlosti::bbRezRychFrPrumerClick()
{
    VysledekClick(Frezovani, V::Prumer);
}
void TListRezneRychlosti::bbRezRychFrReznaClick()
{
    VysledekClick(Frezovani, V::Rezna);
}
void TListRezneRychlosti::bbRezRychFrOtackyClick()
{
    VysledekClick(Frezovani, V::Otacky);
}
void TListRezneRychlosti::bbRezRychFrZubuClick()
{
    VysledekClick(Frezovani, V::Zubu);
}
void TListRezneRychlosti::bbRezRychFrPosuvZClick()
{
    VysledekClick(Frezovani, V::PosuvZ);
}
void TListRezneRychlosti::bbRezRychFrPosuvOtClick()
{
    VysledekClick(Frezovani, V::PosuvOt);
}
void TListRezneRychlosti::bbRezRychFrPosuvMinClick()
{
    VysledekClick(Frezovani, V::PosuvMin);
}
void TListRezneRychlosti::bbRezRychVrPrumerClick()
{
    VysledekClick(Vrtani, V::Prumer);
}
void TListRezneRychlosti::bbRezRychVrReznaClick()
{
    VysledekClick(Vrtani, V::Rezna);
}
void TListRezneRychlosti::bbRezRychVrOtackyClick()
{
    VysledekClick(Vrtani, V::Otacky);
}
void TListRezneRychlosti::bbRezRychVrPosuvOtClick()
{
    VysledekClick(Vrtani, V::PosuvOt);
}
void TListRezneRychlosti::bbRezRychVrPosuvMinClick()
{
    VysledekClick(Vrtani, V::PosuvMin);
}

void TListRezneRychlosti::bbRezRychSoPrumerMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Prumer);
}
void TListRezneRychlosti::bbRezRychSoReznaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Rezna);
}
void TListRezneRychlosti::bbRezRychSoOtackyMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Otacky);
}
void TListRezneRychlosti::bbRezRychSoPosuvOtMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::PosuvOt);
}
void TListRezneRychlosti::bbRezRychSoPosuvMinMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::PosuvMin);
}
void TListRezneRychlosti::bbRezRychFrPrumerMouseMove()
{
    VysledekMouseMove(Frezovani, V::Prumer);
}
void TListRezneRychlosti::bbRezRychFrReznaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Rezna);
}
void TListRezneRychlosti::bbRezRychFrOtackyMouseMove()
{
    VysledekMouseMove(Frezovani, V::Otacky);
}
void TListRezneRychlosti::bbRezRychFrZubuMouseMove()
{
    VysledekMouseMove(Frezovani, V::Zubu);
}
void TListRezneRychlosti::bbRezRychFrPosuvZMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvZ);
}
void TListRezneRychlosti::bbRezRychFrPosuvOtMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvOt);
}
void TListRezneRychlosti::bbRezRychFrPosuvMinMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvMin);
}
void TListRezneRychlosti::bbRezRychVrPrumerMouseMove()
{
    VysledekMouseMove(Vrtani, V::Prumer);
}
void TListRezneRychlosti::bbRezRychVrReznaMouseMove()
{
    VysledekMouseMove(Vrtani, V::Rezna);
}
void TListRezneRychlosti::bbRezRychVrOtackyMouseMove()
{
    VysledekMouseMove(Vrtani, V::Otacky);
}
void TListRezneRychlosti::bbRezRychVrPosuvOtMouseMove()
{
    VysledekMouseMove(Vrtani, V::PosuvOt);
}
void TListRezneRychlosti::bbRezRychVrPosuvMinMouseMove()
{
    VysledekMouseMove(Vrtani, V::PosuvMin);
}

void TListRezneRychlosti::sbRezRychSoOptimClick()
{
    Optimalizovat(Radek(Soustruzeni, V::Rezna).Cislo());
}
void TListRezneRychlosti::sbRezRychFrOptimClick()
{
    Optimalizovat(Radek(Frezovani, V::Rezna).Cislo());
}
void TListRezneRychlosti::sbRezRychVrOptimClick()
{
    Optimalizovat(Radek(Vrtani, V::Rezna).Cislo());
}

void TListRezneRychlosti::tsRezRychSoustruzeniShow()
{
    PodlistShow(Soustruzeni);
}
void TListRezneRychlosti::tsRezRychFrezovaniShow()
{
    PodlistShow(Frezovani);
}
void TListRezneRychlosti::tsRezRychVrtaniShow()
{
    PodlistShow(Vrtani);
}
void TListRezneRychlosti::tsRezRychSoustruzeniExit()
{
    FSeznamy[Soustruzeni]->Ulozit();
}
void TListRezneRychlosti::tsRezRychFrezovaniExit()
{
    FSeznamy[Frezovani]->Ulozit();
}
void TListRezneRychlosti::tsRezRychVrtaniExit()
{
    FSeznamy[Vrtani]->Ulozit();
}
void TListRezneRychlosti::aRezRychSoPridatExecute()
{
    FSeznamy[Soustruzeni]->PridatExecute();
}
void TListRezneRychlosti::aRezRychSoUpravitExecute()
{
    FSeznamy[Soustruzeni]->UpravitExecute();
}
void TListRezneRychlosti::aRezRychSoSmazatExecute()
{
    FSeznamy[Soustruzeni]->SmazatExecute();
}
void TListRezneRychlosti::aRezRychFrPridatExecute()
{
    FSeznamy[Frezovani]->PridatExecute();
}
void TListRezneRychlosti::aRezRychFrUpravitExecute()
{
    FSeznamy[Frezovani]->UpravitExecute();
}
void TListRezneRychlosti::aRezRychFrSmazatExecute()
{
    FSeznamy[Frezovani]->SmazatExecute();
}
void TListRezneRychlosti::aRezRychVrPridatExecute()
{
    FSeznamy[Vrtani]->PridatExecute();
}
void TListRezneRychlosti::aRezRychVrUpravitExecute()
{
    FSeznamy[Vrtani]->UpravitExecute();
}
void TListRezneRychlosti::aRezRychVrSmazatExecute()
{
    FSeznamy[Vrtani]->SmazatExecute();
}

void TListRezneRychlosti::lvRezRychSoSelectItem(platform::ListItem *Item, bool Selected)
{
    FSeznamy[Soustruzeni]->SelectItem(Item, Selected);
}

void TListRezneRychlosti::lvRezRychFrSelectItem(platform::ListItem *Item, bool Selected)
{
    FSeznamy[Frezovani]->SelectItem(Item, Selected);
}

void TListRezneRychlosti::lvRezRychVrSelectItem(platform::ListItem *Item, bool Selected)
{
    FSeznamy[Vrtani]->SelectItem(Item, Selected);
}
