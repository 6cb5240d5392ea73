// The handlers of the machining-time sheet: opening, the kinds of operation, changes, the
// result buttons with their choice of formula variant, the hints, the rounded passes,
// optimisation and the turning list.
#include "machining/CasObrabeniL.h"

#include "frame/DataModul.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/Varianty.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "machining/CasObr.h"
#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/SeznamNaStrance.h"
#include "platform/Modal.h"
#include "platform/NumberText.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"

#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include <cmath>

namespace {

using V = TVelicinaCO;
using L = TListCasObrabeni;
using M = CasObr::TCasObrabeni;
using CasObr::CasObrabeni;
using Obrabeni::StrankaCasObrabeni;

// What each quantity is in the model and in the page logic.
struct TVypocet
{
    double M::*Pole;
    bool (M::*Vypocet)(TDisciplina, quint16);
    void (Obrabeni::TCasObrabeni::*Obarveni)(quint16);
    void (Obrabeni::TCasObrabeni::*Vypocty)() const;
};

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

// The model's formula variants in priority order: the first whose inputs are all above zero.
const QList<varianty::TVarianta<V, M>> &Varianty()
{
    static const QList<varianty::TVarianta<V, M>> tabulka = [] {
        QList<varianty::TVarianta<V, M>> t;
        for (const TVariantaCO &v : VariantyCasObrabeni()) {
            QList<double M::*> vstupy;
            for (V vstup : v.Vstupy)
                vstupy.append(Vypocet(vstup).Pole);
            t.append({ v.Vysledek, v.Situace, v.Cislo, vstupy });
        }
        return t;
    }();
    return tabulka;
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

void NastavitHodnotu(QWidget *Pole, double Hodnota)
{
    if (auto *cislo = qobject_cast<platform::NumericEdit *>(Pole))
        cislo->setValue(Hodnota);
    else if (auto *spin = qobject_cast<platform::SpinEdit *>(Pole))
        spin->setValue(Hodnota);
}

// Switches a whole row on or off: its result button or caption, its field and its unit.
void ZapnoutRadek(const TListCasObrabeni &List, int Podlist, V Velicina, bool Zapnuto)
{
    for (QWidget *w :
        { static_cast<QWidget *>(List.Tlacitko(Podlist, Velicina)), List.Pole(Podlist, Velicina) })
        if (w)
            w->setEnabled(Zapnuto);
    const QString nazev = List.Pole(Podlist, Velicina)->objectName().mid(4);
    for (const QString &jednotka : { QStringLiteral("sb") + nazev, QStringLiteral("lbl") + nazev })
        if (QWidget *w = List.findChild<QWidget *>(jednotka))
            w->setEnabled(Zapnuto);
}

} // namespace

void TListCasObrabeni::aCasObrabeniExecute(QObject *)
{
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->ZapnoutAkci(QStringLiteral("aCasObrabeni"));
    convar::PosledniPrikaz = QStringLiteral("A06");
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
    ZapnoutRadek(*this, Soustruzeni, V::Delka, druh == 0);
    ZapnoutRadek(*this, Soustruzeni, V::Hloubka, druh == 0);
    ZapnoutRadek(*this, Soustruzeni, V::Rezna, druh != 1);
    ZapnoutRadek(*this, Soustruzeni, V::Otacky, druh != 2);
}

void TListCasObrabeni::rgpCasObrFrDruhClick()
{
    CasObrabeniChange();
    const int druh = rgpCasObrFrDruh->itemIndex();
    if (druh == 0 || druh == 1)
        ZapnoutRadek(*this, Frezovani, V::Hloubka, druh == 0);
}

void TListCasObrabeni::CasObrabeniChange()
{
    StrankaCasObrabeni.SpravnyVysledek = false;
    const int p = AktivniPodlist();
    const QList<V> veliciny = Veliciny(p);
    for (V v : veliciny) {
        if (platform::ResultButton *tlacitko = Tlacitko(p, v))
            tlacitko->setUnderlined(false);
    }
    for (V v : veliciny)
        znaceni::Odznacit(Pole(p, v));
    for (platform::NumericEdit *pole : { Hodiny(p), Sekundy(p) }) {
        platform::setFontStyle(pole, {});
        pole->setValue(0);
    }
    Zaokrouhleni(p)->hide();
    for (V v : PoradiVypoctu(p))
        (StrankaCasObrabeni.*Vypocet(v).Vypocty)();
}

void TListCasObrabeni::HodnotyDoModeluCasObr()
{
    const int p = AktivniPodlist();
    for (V v : Veliciny(p))
        CasObrabeni.*Vypocet(v).Pole = varianty::Hodnota(Pole(p, v));
}

bool TListCasObrabeni::ZapsatZabery(int Podlist)
{
    platform::SpinEdit *spin = FRadky[Podlist][static_cast<int>(V::Zaberu)].Spin();
    // Whole passes; a half goes to the even neighbour. Rounded as a double, so a count beyond
    // any integer type is still defined; a count the field cannot hold is shown at its bound
    // and is no result.
    const double cele = std::nearbyint(CasObrabeni.Zabery);
    const bool vejdeSe = cele >= spin->minValue() && cele <= spin->maxValue();
    spin->setValue(qBound(spin->minValue(), cele, spin->maxValue()));
    if (cele != CasObrabeni.Zabery || !vejdeSe)
        Zaokrouhleni(Podlist)->show();
    return vejdeSe;
}

void TListCasObrabeni::VysledekClick(int Podlist, TVelicinaCO Velicina)
{
    // A button of a sub-page that is not shown cannot be pressed; keep the page's state whole.
    if (Podlist != AktivniPodlist())
        return;
    QWidget *pole = Pole(Podlist, Velicina);
    CasObrabeniChange();
    HodnotyDoModeluCasObr();
    NastavitHodnotu(pole, 0);
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, Situace(Podlist), CasObrabeni);
    if (cislo == 0)
        return;
    const TVypocet &vypocet = Vypocet(Velicina);
    // A failed computation (its box is shown) leaves the field at 0, unmarked: no result.
    if (!(CasObrabeni.*vypocet.Vypocet)(Disciplina(Podlist), cislo))
        return;
    // The pass loop also replaces the depth of cut and the passes; every write runs the change
    // handler, so the result and its marks come after them.
    if (Velicina == V::Cas && Podlist == Soustruzeni && cislo == 1) {
        NastavitHodnotu(Pole(Podlist, V::Hloubka), CasObrabeni.HloubkaRezu);
        NastavitHodnotu(Pole(Podlist, V::Zaberu), CasObrabeni.Zabery);
    }
    bool vysledek = true;
    if (Velicina == V::Zaberu)
        vysledek = ZapsatZabery(Podlist);
    else
        NastavitHodnotu(pole, CasObrabeni.*vypocet.Pole);
    if (!vysledek || varianty::Hodnota(pole) <= 0)
        return;
    if (convar::PouzivatBarvy)
        (StrankaCasObrabeni.*vypocet.Obarveni)(cislo);
    else
        StrankaCasObrabeni.SpravnyVysledek = true;
    if (Velicina == V::Cas) {
        Hodiny(Podlist)->setValue(CasObrabeni.CasObrabeni / 60);
        Sekundy(Podlist)->setValue(CasObrabeni.CasObrabeni * 60);
    }
}

void TListCasObrabeni::VysledekMouseMove(int Podlist, TVelicinaCO Velicina)
{
    const TSituaceCO situace = Situace(Podlist);
    QStringList kombinace;
    for (const TVariantaCO &v : VariantyCasObrabeni()) {
        if (v.Vysledek != Velicina || !(v.Situace & (1u << situace)))
            continue;
        QStringList titulky;
        for (V vstup : v.Vstupy) {
            if (Podlist == Soustruzeni && vstup == V::Hloubka)
                titulky << lblCasObrSoHloubka->text();
            else if (const platform::ResultButton *tlacitko = Tlacitko(Podlist, vstup))
                titulky << tlacitko->text();
        }
        kombinace << titulky.join(QLatin1Char('+'));
    }
    // A quantity the kind cannot compute leaves the hint as it is.
    if (!kombinace.isEmpty())
        ZobrazitCoVyplnitCasObr(kombinace.join(QStringLiteral(" / ")));
}

void TListCasObrabeni::ZobrazitCoVyplnitCasObr(const QString &Text)
{
    FNapoveda->Zobrazit(Text);
}

void TListCasObrabeni::SkrytCoVyplnitCasObr()
{
    FNapoveda->Skryt();
}

void TListCasObrabeni::ZaberuMouseMove(int Podlist)
{
    if (!dm || !dm->jvbhNapoveda || dm->jvbhNapoveda->isShowing())
        return;
    const auto text
        = [](const char *klic) { return JazykXML.Retezec(QStringLiteral("Obecne"), QLatin1String(klic)); };
    dm->jvbhNapoveda->activateHint(Zaokrouhleni(Podlist),
        text("rsPRESNECISLO") + QStringLiteral(": ")
            + platform::formatGeneral(CasObrabeni.Zabery, convar::FormatCisel),
        platform::BalloonHint::Icon::Information, text("rsINFORMACE"), 5000);
}

void TListCasObrabeni::bbCasObrSoOptimClick()
{
    if (!FormOptimalizace || platform::execDialog(*FormOptimalizace) != QDialog::Accepted)
        return;
    platform::NumericEdit *rezna = FRadky[Soustruzeni][static_cast<int>(V::Rezna)].Cislo();
    rezna->setValue(rezna->value() * FormOptimalizace->fFaktor);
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
