// The handlers of the machining-time sheet: opening, the kinds of operation, changes, the
// result buttons with their choice of formula variant, the hints, the rounded passes,
// optimisation and the turning list.
#include "machining/machining_time/CasObrabeniL.h"

#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/SeznamNaStrance.h"
#include "machining/machining_time/CasObr.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/RadioGroup.h"

#include <QLabel>
#include <QToolButton>

namespace {

using V = TVelicinaCO;
using L = TListCasObrabeni;
using M = CasObr::TCasObrabeni;
using CasObr::CasObrabeni;
using Obrabeni::StrankaCasObrabeni;

// What each quantity is in the model and in the page logic.
using TVypocet = varianty::TVypocet<M, TDisciplina, Obrabeni::TCasObrabeni>;

const TVypocet &Vypocet(V Velicina)
{
    using P = Obrabeni::TCasObrabeni;
    static const TVypocet tabulka[PocetVelicinCO] = {
        { &M::PrumerVelky, &M::VypocetPrumerVelky, &P::ObarveniPrumerVelky, &P::VypoctyPrumerVelky },
        { &M::PrumerMaly, &M::VypocetPrumerMaly, &P::ObarveniPrumerMaly, &P::VypoctyPrumerMaly },
        { &M::PrumerFrezy, &M::VypocetPrumerFrezy, &P::ObarveniPrumerFrezy, &P::VypoctyPrumerFrezy },
        { &M::Delka, &M::VypocetDelka, &P::ObarveniDelka, &P::VypoctyDelka },
        { &M::HloubkaRezu, &M::VypocetHloubkaRezu, &P::ObarveniHloubkaRezu, &P::VypoctyHloubkaRezu },
        { &M::BezpecnaVzdalenost, &M::VypocetBezpecnaVzdalenost, &P::ObarveniBezpecnaVzdalenost,
            &P::VypoctyBezpecnaVzdalenost },
        { &M::ReznaRychlost, &M::VypocetReznaRychlost, &P::ObarveniReznaRychlost, &P::VypoctyReznaRychlost },
        { &M::Otacky, &M::VypocetOtacky, &P::ObarveniOtacky, &P::VypoctyOtacky },
        { &M::PosuvNaOtacku, &M::VypocetPosuvNaOtacku, &P::ObarveniPosuvNaOtacku, &P::VypoctyPosuvNaOtacku },
        { &M::PosuvZaMinutu, &M::VypocetPosuvZaMinutu, &P::ObarveniPosuvZaMinutu, &P::VypoctyPosuvZaMinutu },
        { &M::Zabery, &M::VypocetPocetZaberu, &P::ObarveniPocetZaberu, &P::VypoctyPocetZaberu },
        { &M::CasObrabeni, &M::VypocetCasObrabeni, &P::ObarveniCasObrabeni, &P::VypoctyCasObrabeni },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The computability methods of a sub-page in the order the change handler calls them; the
// passes and the time come last on every sub-page.
QList<V> PoradiVypoctu(int Podlist)
{
    switch (Podlist) {
    case L::Soustruzeni:
        return { V::VelPrum, V::MalPrum, V::Delka, V::Hloubka, V::Rezna, V::Otacky, V::PosuvOt, V::Zaberu,
            V::Cas };
    case L::Frezovani:
        return { V::Prumer, V::Delka, V::Hloubka, V::BezpVzd, V::PosuvMin, V::Zaberu, V::Cas };
    default:
        return { V::Delka, V::Otacky, V::PosuvOt, V::Zaberu, V::Cas };
    }
}

} // namespace

void TListCasObrabeni::aCasObrabeniExecute(QObject *)
{
    ZapnoutPrikaz("aCasObrabeni", "A06");
    rgpCasObrSoDruhClick();
    rgpCasObrFrDruhClick();
    // Showing the sheet shows its active sub-page; turning loads its list then.
    activate();
}

void TListCasObrabeni::rgpCasObrSoDruhClick()
{
    CasObrabeniChange();
    const int druh = rgpCasObrSoDruh->itemIndex();
    if (druh < 0 || druh > 2)
        return;
    Radek(Soustruzeni, V::Delka).Povolit(druh == 0);
    Radek(Soustruzeni, V::Hloubka).Povolit(druh == 0);
    Radek(Soustruzeni, V::Rezna).Povolit(druh != 1);
    Radek(Soustruzeni, V::Otacky).Povolit(druh != 2);
}

void TListCasObrabeni::rgpCasObrFrDruhClick()
{
    CasObrabeniChange();
    const int druh = rgpCasObrFrDruh->itemIndex();
    if (druh == 0 || druh == 1)
        Radek(Frezovani, V::Hloubka).Povolit(druh == 0);
}

void TListCasObrabeni::CasObrabeniChange()
{
    StrankaCasObrabeni.SpravnyVysledek = false;
    Napoveda().Zprava(QString());
    const int p = AktivniPodlist();
    Odznacit(p);
    for (platform::NumericEdit *pole : { Hodiny(p), Sekundy(p) })
        platform::setFontStyle(pole, {});
    Zaokrouhleni(p)->hide();
    for (V v : PoradiVypoctu(p))
        (StrankaCasObrabeni.*Vypocet(v).Vypocty)();
}

void TListCasObrabeni::HodnotyDoModeluCasObr()
{
    const int p = AktivniPodlist();
    for (V v : Veliciny(p))
        CasObrabeni.*Vypocet(v).Pole = varianty::Hodnota(Pole(p, v));
    // The pass loop counts the passes by the depth as its field shows it.
    const platform::NumericEdit *hloubka = Radek(p, V::Hloubka).Cislo();
    CasObrabeni.MistaHloubky = hloubka ? hloubka->shownDecimals(hloubka->value()) : -1;
}

bool TListCasObrabeni::ZapsatZabery(int Podlist)
{
    // Whole passes; a half goes to the even neighbour. Rounded as a double, so a count beyond
    // any integer type is still defined; a count the field cannot hold is no result.
    return ZapsatPocet(Radek(Podlist, V::Zaberu).Spin(), CelyPocet(CasObrabeni.Zabery), CasObrabeni.Zabery,
        Zaokrouhleni(Podlist));
}

void TListCasObrabeni::VysledekClick(int Podlist, TVelicinaCO Velicina)
{
    // A button of a sub-page that is not shown cannot be pressed; keep the page's state whole.
    if (Podlist != AktivniPodlist())
        return;
    // A quantity the kind has no formula for: the press changes nothing and says so.
    if (const QString nepocita = Nepocita(Podlist, Velicina); !nepocita.isEmpty()) {
        Napoveda().Zprava(nepocita);
        return;
    }
    if (!PoleCitelna(Podlist))
        return;
    QWidget *pole = Pole(Podlist, Velicina);
    CasObrabeniChange();
    HodnotyDoModeluCasObr();
    const auto polePodlistu = [this, Podlist](V v) { return Pole(Podlist, v); };
    const quint16 cislo = varianty::Vybrat(
        VariantyCasObrabeni(), Velicina, Situace(Podlist), [](V v) { return CasObrabeni.*Vypocet(v).Pole; },
        polePodlistu);
    const auto zapsat = [this, Podlist, Velicina, cislo, pole](double Hodnota) {
        // The pass loop also replaces the depth of cut and the passes, numbers of the press as
        // its time is (a switch of the kind takes them); every write runs the change handler, so
        // the result and its marks come after them.
        if (Velicina == V::Cas && Podlist == Soustruzeni && cislo == 1) {
            for (V v : { V::Hloubka, V::Zaberu }) {
                varianty::NastavitHodnotu(Pole(Podlist, v), CasObrabeni.*Vypocet(v).Pole);
                varianty::Zapsano(Pole(Podlist, v));
            }
        }
        if (Velicina == V::Zaberu)
            return ZapsatZabery(Podlist);
        varianty::NastavitHodnotu(pole, Hodnota);
        return true;
    };
    varianty::Vypocitat(cislo, CasObrabeni, DisciplinaPodlistu(Podlist), Vypocet(Velicina),
        StrankaCasObrabeni, pole,
        varianty::VstupyVarianty<M>(
            VariantyCasObrabeni(), Velicina, Situace(Podlist), cislo, [](V v) { return Vypocet(v).Pole; },
            polePodlistu),
        zapsat);
}

QString TListCasObrabeni::Nepocita(int Podlist, TVelicinaCO Velicina) const
{
    const platform::RadioGroup *druh = Druh(Podlist);
    const TSituaceCO situace = Situace(Podlist);
    return NepocitaSe(Tlacitko(Podlist, Velicina),
        druh && situace != scoZadna
            && varianty::Kombinace(VariantyCasObrabeni(), Velicina, situace).isEmpty(),
        Titulek(Podlist, Velicina), druh ? druh->item(druh->itemIndex()) : QString());
}

void TListCasObrabeni::VysledekMouseMove(int Podlist, TVelicinaCO Velicina)
{
    const QList<QList<V>> kombinace = varianty::Kombinace(VariantyCasObrabeni(), Velicina, Situace(Podlist));
    // A quantity the kind cannot compute says so, as its press does; a button the kind switches
    // off leaves the row as it is.
    if (const QString nepocita = Nepocita(Podlist, Velicina); !nepocita.isEmpty())
        Napoveda().Zprava(nepocita);
    else if (!kombinace.isEmpty())
        ZobrazitCoVyplnitCasObr(TextNapovedy(Podlist, kombinace));
}

void TListCasObrabeni::ZobrazitCoVyplnitCasObr(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListCasObrabeni::SkrytCoVyplnitCasObr()
{
    // What a button said of its quantity goes with the hint, when the mouse leaves it.
    Napoveda().Zprava(QString());
    Napoveda().Skryt();
}

void TListCasObrabeni::ZaberuMouseMove(int Podlist)
{
    PresneCislo(Zaokrouhleni(Podlist), CasObrabeni.Zabery, convar::FormatCisel);
}

void TListCasObrabeni::bbCasObrSoOptimClick()
{
    Optimalizovat(Radek(Soustruzeni, V::Rezna).Cislo());
}

void TListCasObrabeni::tsCasObrSoustruzeniShow()
{
    FSeznam->Nacist();
}
void TListCasObrabeni::tsCasObrSoustruzeniExit()
{
    FSeznam->Ulozit();
}
void TListCasObrabeni::aCasObrSoPridatExecute()
{
    FSeznam->PridatExecute();
}
void TListCasObrabeni::aCasObrSoUpravitExecute()
{
    FSeznam->UpravitExecute();
}
void TListCasObrabeni::aCasObrSoSmazatExecute()
{
    FSeznam->SmazatExecute();
}
void TListCasObrabeni::lvCasObrSoustruzeniSelectItem(platform::ListItem *Item, bool Selected)
{
    FSeznam->SelectItem(Item, Selected);
}

void TListCasObrabeni::lblCasObrSoZaberuMouseMove()
{
    ZaberuMouseMove(Soustruzeni);
}
void TListCasObrabeni::lblCasObrFrZaberuMouseMove()
{
    ZaberuMouseMove(Frezovani);
}
void TListCasObrabeni::lblCasObrVrZaberuMouseMove()
{
    ZaberuMouseMove(Vrtani);
}

// The named handlers of the result buttons: each acts on its own sub-page and quantity.

void TListCasObrabeni::bbCasObrSoVelPrumClick()
{
    VysledekClick(Soustruzeni, V::VelPrum);
}
void TListCasObrabeni::bbCasObrSoMalPrumClick()
{
    VysledekClick(Soustruzeni, V::MalPrum);
}
void TListCasObrabeni::bbCasObrSoDelkaClick()
{
    VysledekClick(Soustruzeni, V::Delka);
}
void TListCasObrabeni::bbCasObrSoReznaClick()
{
    VysledekClick(Soustruzeni, V::Rezna);
}
void TListCasObrabeni::bbCasObrSoOtackyClick()
{
    VysledekClick(Soustruzeni, V::Otacky);
}
void TListCasObrabeni::bbCasObrSoPosuvOtClick()
{
    VysledekClick(Soustruzeni, V::PosuvOt);
}
void TListCasObrabeni::bbCasObrSoZaberuClick()
{
    VysledekClick(Soustruzeni, V::Zaberu);
}
void TListCasObrabeni::bbCasObrSoCasClick()
{
    VysledekClick(Soustruzeni, V::Cas);
}
void TListCasObrabeni::bbCasObrFrPrumerClick()
{
    VysledekClick(Frezovani, V::Prumer);
}
void TListCasObrabeni::bbCasObrFrDelkaClick()
{
    VysledekClick(Frezovani, V::Delka);
}
void TListCasObrabeni::bbCasObrFrHloubkaClick()
{
    VysledekClick(Frezovani, V::Hloubka);
}
void TListCasObrabeni::bbCasObrFrBezpVzdClick()
{
    VysledekClick(Frezovani, V::BezpVzd);
}
void TListCasObrabeni::bbCasObrFrPosuvMinClick()
{
    VysledekClick(Frezovani, V::PosuvMin);
}
void TListCasObrabeni::bbCasObrFrZaberuClick()
{
    VysledekClick(Frezovani, V::Zaberu);
}
void TListCasObrabeni::bbCasObrFrCasClick()
{
    VysledekClick(Frezovani, V::Cas);
}
void TListCasObrabeni::bbCasObrVrHloubkaClick()
{
    VysledekClick(Vrtani, V::Delka);
}
void TListCasObrabeni::bbCasObrVrOtackyClick()
{
    VysledekClick(Vrtani, V::Otacky);
}
void TListCasObrabeni::bbCasObrVrPosuvOtClick()
{
    VysledekClick(Vrtani, V::PosuvOt);
}
void TListCasObrabeni::bbCasObrVrZaberuClick()
{
    VysledekClick(Vrtani, V::Zaberu);
}
void TListCasObrabeni::bbCasObrVrCasClick()
{
    VysledekClick(Vrtani, V::Cas);
}

void TListCasObrabeni::bbCasObrSoVelPrumMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::VelPrum);
}
void TListCasObrabeni::bbCasObrSoMalPrumMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::MalPrum);
}
void TListCasObrabeni::bbCasObrSoDelkaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Delka);
}
void TListCasObrabeni::bbCasObrSoReznaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Rezna);
}
void TListCasObrabeni::bbCasObrSoOtackyMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Otacky);
}
void TListCasObrabeni::bbCasObrSoPosuvOtMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::PosuvOt);
}
void TListCasObrabeni::bbCasObrSoZaberuMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Zaberu);
}
void TListCasObrabeni::bbCasObrSoCasMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Cas);
}
void TListCasObrabeni::bbCasObrFrPrumerMouseMove()
{
    VysledekMouseMove(Frezovani, V::Prumer);
}
void TListCasObrabeni::bbCasObrFrDelkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Delka);
}
void TListCasObrabeni::bbCasObrFrHloubkaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Hloubka);
}
void TListCasObrabeni::bbCasObrFrBezpVzdMouseMove()
{
    VysledekMouseMove(Frezovani, V::BezpVzd);
}
void TListCasObrabeni::bbCasObrFrPosuvMinMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvMin);
}
void TListCasObrabeni::bbCasObrFrZaberuMouseMove()
{
    VysledekMouseMove(Frezovani, V::Zaberu);
}
void TListCasObrabeni::bbCasObrFrCasMouseMove()
{
    VysledekMouseMove(Frezovani, V::Cas);
}
void TListCasObrabeni::bbCasObrVrHloubkaMouseMove()
{
    VysledekMouseMove(Vrtani, V::Delka);
}
void TListCasObrabeni::bbCasObrVrOtackyMouseMove()
{
    VysledekMouseMove(Vrtani, V::Otacky);
}
void TListCasObrabeni::bbCasObrVrPosuvOtMouseMove()
{
    VysledekMouseMove(Vrtani, V::PosuvOt);
}
void TListCasObrabeni::bbCasObrVrZaberuMouseMove()
{
    VysledekMouseMove(Vrtani, V::Zaberu);
}
void TListCasObrabeni::bbCasObrVrCasMouseMove()
{
    VysledekMouseMove(Vrtani, V::Cas);
}
