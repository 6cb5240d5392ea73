// The handlers of the surface-quality sheet: opening with its picture and lists, changes, the
// milling kind, the result buttons with their choice of formula variant, Rz from peaks and
// valleys, the Rz/Ra conversion, the hints, the rounded teeth and the picture window.
#include "machining/JakostPovrchuL.h"

#include "frame/DataModul.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/Obrazky.h"
#include "frame/Varianty.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "machining/GrafJakosti.h"
#include "machining/JakostPovrchu.h"
#include "machining/Obrabeni.h"
#include "mathematics/ObrazekF.h"
#include "platform/NumberText.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"

#include <QLabel>
#include <QStringList>
#include <QToolButton>

#include <cmath>

namespace {

using V = TVelicinaJP;
using L = TListJakostPovrchu;
using M = JakostPovrchu::TJakostPovrchu;
using Obrabeni::StrankaJakostPovrchu;

// The model object (its namespace has its name).
M &Model()
{
    return JakostPovrchu::JakostPovrchu;
}

// What each quantity is in the model and in the page logic.
struct TVypocet
{
    double M::*Pole;
    bool (M::*Vypocet)(TDisciplina, quint16);
    void (Obrabeni::TJakostPovrchu::*Obarveni)(quint16);
    void (Obrabeni::TJakostPovrchu::*Vypocty)() const;
};

const TVypocet &Vypocet(V Velicina)
{
    using P = Obrabeni::TJakostPovrchu;
    static const TVypocet tabulka[PocetVelicinJP] = {
        { &M::Polomer, &M::VypocetPolomer, &P::ObarveniPolomerSpicky, &P::VypoctyPolomerSpicky },
        { &M::PosuvNaOtacku, &M::VypocetPosuvNaOtacku, &P::ObarveniPosuvNaOtacku, &P::VypoctyPosuvNaOtacku },
        { &M::VyskaRmax, &M::VypocetVyskaRmax, &P::ObarveniVyskaRmax, &P::VypoctyVyskaRmax },
        { &M::UchylkaRa, &M::VypocetUchylkyRa, &P::ObarveniUchylkaRa, &P::VypoctyUchylkaRa },
        { &M::Prumer, &M::VypocetPrumer, &P::ObarveniPrumerFrezy, &P::VypoctyPrumerFrezy },
        { &M::Presazeni, &M::VypocetBocniPresazeni, &P::ObarveniBocniPresazeni, &P::VypoctyBocniPresazeni },
        { &M::PosuvNaZub, &M::VypocetPosuvNaZub, &P::ObarveniPosuvNaZub, &P::VypoctyPosuvNaZub },
        { &M::PocetZubu, &M::VypocetPocetZubu, &P::ObarveniPocetZubu, &P::VypoctyPocetZubu },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The model's formula variants: at most one per quantity and situation.
const QList<varianty::TVarianta<V, M>> &Varianty()
{
    static const QList<varianty::TVarianta<V, M>> tabulka = [] {
        QList<varianty::TVarianta<V, M>> t;
        for (const TVariantaJP &v : VariantyJakostiPovrchu()) {
            QList<double M::*> vstupy;
            for (V vstup : v.Vstupy)
                vstupy.append(Vypocet(vstup).Pole);
            t.append({ v.Vysledek, v.Situace, v.Cislo, vstupy });
        }
        return t;
    }();
    return tabulka;
}

// The computability methods of turning and milling, in the order the change handler calls
// them.
QList<V> PoradiVypoctu(int Podlist)
{
    if (Podlist == L::Soustruzeni)
        return { V::Polomer, V::PosuvOt, V::Vyska, V::Uchylka };
    return { V::Prumer, V::Bocni, V::PosuvZ, V::Zubu, V::Vyska };
}

void NastavitHodnotu(QWidget *Pole, double Hodnota)
{
    if (auto *cislo = qobject_cast<platform::NumericEdit *>(Pole))
        cislo->setValue(Hodnota);
    else if (auto *spin = qobject_cast<platform::SpinEdit *>(Pole))
        spin->setValue(Hodnota);
}

// The ten symbols of the marking list, once for the data module's list.
void NaplnitZnacky()
{
    if (!dm || !dm->ilJakostPovrchuZnaceni || dm->ilJakostPovrchuZnaceni->count() > 0)
        return;
    for (int i = 0; i < 10; ++i)
        dm->ilJakostPovrchuZnaceni->addFile(QStringLiteral(":/machining/art/znaceni_%1.svg").arg(i));
}

// Shows the rows a loader read; a list whose file is missing keeps what it shows.
void Zobrazit(platform::ListView *Seznam, const std::optional<QList<JakostPovrchu::TPolozkaSeznamu>> &Radky)
{
    if (!Radky)
        return;
    Seznam->beginUpdate();
    Seznam->clearItems();
    for (const JakostPovrchu::TPolozkaSeznamu &r : *Radky)
        Seznam->addItem(r.Titulek, r.Bunky, r.Obrazek, r.Skupina);
    Seznam->endUpdate();
}

} // namespace

void TListJakostPovrchu::aJakostPovrchuExecute(QObject *)
{
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->ZapnoutAkci(QStringLiteral("aJakostPovrchu"));
    convar::PosledniPrikaz = QStringLiteral("A07");
    rgpJakPovFrDruhClick();
    NactiObrazek(QStringLiteral("figures"), QStringLiteral("povrch_soustruzeni"), imgJakostiPovrchu);
    NacistSeznamy();
    activate();
}

void TListJakostPovrchu::NacistSeznamy()
{
    if (!dm)
        return;
    NaplnitZnacky();
    lvJakPovZnaceni->setSmallImages(dm->ilJakostPovrchuZnaceni);
    // Each loader overwrites the pending message when its file is missing.
    Zobrazit(lvJakPovPorovnani, Model().NactiSeznamPorovnani(dm->xdcPolozky, convar::HlaseniSeznamu));
    Zobrazit(lvJakPovPresnosti, Model().NactiSeznamPresnosti(dm->xdcPolozky, convar::HlaseniSeznamu));
    Zobrazit(lvJakPovZnaceni, Model().NactiSeznamZnaceni(dm->xdcPolozky, convar::HlaseniSeznamu));
}

void TListJakostPovrchu::rgpJakPovFrDruhClick()
{
    JakostPovrchuChange();
    const int druh = rgpJakPovFrDruh->itemIndex();
    if (druh < 0 || druh > 3)
        return;
    const auto zapnout = [this](V Velicina, bool Zapnuto) {
        Tlacitko(Frezovani, Velicina)->setEnabled(Zapnuto);
        Pole(Frezovani, Velicina)->setEnabled(Zapnuto);
        const QString nazev = Pole(Frezovani, Velicina)->objectName().mid(4);
        if (QWidget *jednotka = findChild<QWidget *>(QStringLiteral("sb") + nazev))
            jednotka->setEnabled(Zapnuto);
    };
    zapnout(V::Bocni, druh == 3);
    zapnout(V::Zubu, druh == 1 || druh == 2);
    zapnout(V::PosuvZ, druh != 3);
}

void TListJakostPovrchu::JakostPovrchuChange()
{
    StrankaJakostPovrchu.SpravnyVysledek = false;
    const int p = AktivniPodlist();
    if (p == Soustruzeni || p == Frezovani) {
        for (V v : Veliciny(p))
            Tlacitko(p, v)->setUnderlined(false);
        for (V v : Veliciny(p))
            znaceni::Odznacit(Pole(p, v));
        if (p == Soustruzeni) {
            // Ra is output only: its normal background is the read-only colour.
            Nastaveni.BarvaPozadi(Pole(p, V::Uchylka), convar::JenProCteni);
        } else {
            lblJakPovFrZubu->hide();
        }
        for (V v : PoradiVypoctu(p))
            (StrankaJakostPovrchu.*Vypocet(v).Vypocty)();
    } else if (p == Prepocty) {
        znaceni::Odznacit(jvceJakPovVysRz);
        // The conversion fields keep their colours: their own change handlers clear them.
        for (QWidget *pole : { jvceJakPovPrepRz, jvceJakPovPrepRa })
            platform::setFontStyle(pole, {});
        chJakostPovrchu->VyprazdnitRz();
        for (int i = 0; i < 5; ++i) {
            chJakostPovrchu->NastavitVysku(TGrafJakosti::Vystupky, i, jvceJakPovVysV[i]->value());
            chJakostPovrchu->NastavitVysku(TGrafJakosti::Prohlubne, i, jvceJakPovVysN[i]->value());
        }
    }
}

void TListJakostPovrchu::HodnotyDoModeluJakPov()
{
    const int p = AktivniPodlist();
    for (V v : Veliciny(p))
        Model().*Vypocet(v).Pole = varianty::Hodnota(Pole(p, v));
}

void TListJakostPovrchu::VysledekClick(int Podlist, TVelicinaJP Velicina)
{
    // A button of a sub-page that is not shown cannot be pressed; keep the page's state whole.
    if (Podlist != AktivniPodlist())
        return;
    QWidget *pole = Pole(Podlist, Velicina);
    JakostPovrchuChange();
    HodnotyDoModeluJakPov();
    NastavitHodnotu(pole, 0);
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, Situace(Podlist), Model());
    if (cislo == 0)
        return;
    const TVypocet &vypocet = Vypocet(Velicina);
    const TDisciplina disciplina = Podlist == Soustruzeni ? odSoustruzeni : odFrezovani;
    // A failed computation (its box is shown) leaves the field at 0, unmarked: no result.
    if (!(Model().*vypocet.Vypocet)(disciplina, cislo))
        return;
    if (Velicina == V::Zubu) {
        // Whole teeth; a half goes to the even neighbour. A count the field cannot hold (a
        // negative one) is shown at its bound with "≈" and is no result.
        auto *spin = qobject_cast<platform::SpinEdit *>(pole);
        const double cele = std::nearbyint(Model().PocetZubu);
        const bool vejdeSe = cele >= spin->minValue() && cele <= spin->maxValue();
        spin->setValue(qBound(spin->minValue(), cele, spin->maxValue()));
        if (cele != Model().PocetZubu || !vejdeSe)
            lblJakPovFrZubu->show();
        if (!vejdeSe)
            return;
    } else {
        NastavitHodnotu(pole, Model().*vypocet.Pole);
    }
    if (varianty::Hodnota(pole) <= 0)
        return;
    if (convar::PouzivatBarvy)
        (StrankaJakostPovrchu.*vypocet.Obarveni)(cislo);
    else
        StrankaJakostPovrchu.SpravnyVysledek = true;
}

void TListJakostPovrchu::bbJakPovVysRzClick()
{
    double H[5], N[5];
    for (int i = 0; i < 5; ++i) {
        H[i] = jvceJakPovVysV[i]->value();
        N[i] = jvceJakPovVysN[i]->value();
    }
    if (!Model().VypocetVyskaRzV(H[0], H[1], H[2], H[3], H[4], N[0], N[1], N[2], N[3], N[4]))
        return;
    const double rz = Model().VyskaRz;
    jvceJakPovVysRz->setValue(rz);
    znaceni::Odznacit(jvceJakPovVysRz);
    // Valleys above the peaks give no roughness: the height is shown, unmarked, and is
    // neither converted nor printable.
    const bool vysledek = jvceJakPovVysRz->value() > 0;
    if (vysledek) {
        jvceJakPovPrepRz->setValue(rz);
        if (convar::PouzivatBarvy)
            znaceni::OznacitSpocitane(jvceJakPovVysRz);
    }
    chJakostPovrchu->NastavitRz(rz);
    StrankaJakostPovrchu.SpravnyVysledek = vysledek;
}

void TListJakostPovrchu::PrepocetClick(bool NaRz)
{
    platform::NumericEdit *vstup = NaRz ? jvceJakPovPrepRa : jvceJakPovPrepRz;
    platform::NumericEdit *vystup = NaRz ? jvceJakPovPrepRz : jvceJakPovPrepRa;
    NaRz ? jvceJakPovPrepRaChange() : jvceJakPovPrepRzChange();
    // Only a conversion that was computed is a result, not a value typed there before.
    if (vstup->value() <= 0)
        return;
    const bool hotovo
        = NaRz ? Model().VypocetVyskaRzA(vstup->value()) : Model().VypocetUchylkaRa(vstup->value());
    if (!hotovo)
        return;
    vystup->setValue(NaRz ? Model().VyskaRz : Model().UchylkaRa);
    if (vystup->value() <= 0)
        return;
    StrankaJakostPovrchu.SpravnyVysledek = true;
    if (convar::PouzivatBarvy)
        znaceni::OznacitSpocitane(vystup);
}

void TListJakostPovrchu::bbJakPovPrepRzClick()
{
    PrepocetClick(true);
}

void TListJakostPovrchu::bbJakPovPrepRaClick()
{
    PrepocetClick(false);
}

void TListJakostPovrchu::jvceJakPovPrepRzChange()
{
    for (QWidget *pole : { jvceJakPovPrepRz, jvceJakPovPrepRa })
        znaceni::Odznacit(pole);
    StrankaJakostPovrchu.SpravnyVysledek = false;
}

void TListJakostPovrchu::jvceJakPovPrepRaChange()
{
    jvceJakPovPrepRzChange();
}

void TListJakostPovrchu::VysledekMouseMove(int Podlist, TVelicinaJP Velicina)
{
    const TSituaceJP situace = Situace(Podlist);
    QList<QList<const QAbstractButton *>> kombinace;
    for (const TVariantaJP &v : VariantyJakostiPovrchu()) {
        if (v.Vysledek != Velicina || !(v.Situace & (1u << situace)))
            continue;
        QList<const QAbstractButton *> tlacitka;
        for (V vstup : v.Vstupy)
            tlacitka.append(Tlacitko(Podlist, vstup));
        kombinace.append(tlacitka);
    }
    // A milling kind without a variant of the quantity shows no hint.
    if (!kombinace.isEmpty())
        ZobrazitCoVyplnitJakPov(TNapovedaVstupu::Text(kombinace));
}

void TListJakostPovrchu::ZobrazitCoVyplnitJakPov(const QString &Text)
{
    FNapoveda->Zobrazit(Text);
}

void TListJakostPovrchu::SkrytCoVyplnitJakPov()
{
    FNapoveda->Skryt();
}

void TListJakostPovrchu::lblJakPovFrZubuMouseMove()
{
    if (!dm || !dm->jvbhNapoveda || dm->jvbhNapoveda->isShowing())
        return;
    const auto text
        = [](const char *klic) { return JazykXML.Retezec(QStringLiteral("Obecne"), QLatin1String(klic)); };
    dm->jvbhNapoveda->activateHint(lblJakPovFrZubu,
        text("rsPRESNECISLO") + QStringLiteral(": ")
            + platform::formatGeneral(Model().PocetZubu, convar::FormatCisel),
        platform::BalloonHint::Icon::Information, text("rsINFORMACE"), 5000);
}

void TListJakostPovrchu::imgJakostiPovrchuDblClick()
{
    if (!FormObrazek)
        return;
    FormObrazek->Prevzit(*imgJakostiPovrchu);
    FormObrazek->show();
    FormObrazek->raise();
}

// The named handlers of the sheet: each acts on its own sub-page and quantity.

void TListJakostPovrchu::bbJakPovSoPolomerClick()
{
    VysledekClick(Soustruzeni, V::Polomer);
}
void TListJakostPovrchu::bbJakPovSoPosuvOtClick()
{
    VysledekClick(Soustruzeni, V::PosuvOt);
}
void TListJakostPovrchu::bbJakPovSoVyskaClick()
{
    VysledekClick(Soustruzeni, V::Vyska);
}
void TListJakostPovrchu::bbJakPovSoUchylkaClick()
{
    VysledekClick(Soustruzeni, V::Uchylka);
}
void TListJakostPovrchu::bbJakPovFrPrumerClick()
{
    VysledekClick(Frezovani, V::Prumer);
}
void TListJakostPovrchu::bbJakPovFrBocniClick()
{
    VysledekClick(Frezovani, V::Bocni);
}
void TListJakostPovrchu::bbJakPovFrPosuvZClick()
{
    VysledekClick(Frezovani, V::PosuvZ);
}
void TListJakostPovrchu::bbJakPovFrZubuClick()
{
    VysledekClick(Frezovani, V::Zubu);
}
void TListJakostPovrchu::bbJakPovFrVyskaClick()
{
    VysledekClick(Frezovani, V::Vyska);
}

void TListJakostPovrchu::bbJakPovSoPolomerMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Polomer);
}
void TListJakostPovrchu::bbJakPovSoPosuvOtMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::PosuvOt);
}
void TListJakostPovrchu::bbJakPovSoVyskaMouseMove()
{
    VysledekMouseMove(Soustruzeni, V::Vyska);
}
void TListJakostPovrchu::bbJakPovFrPrumerMouseMove()
{
    VysledekMouseMove(Frezovani, V::Prumer);
}
void TListJakostPovrchu::bbJakPovFrBocniMouseMove()
{
    VysledekMouseMove(Frezovani, V::Bocni);
}
void TListJakostPovrchu::bbJakPovFrPosuvZMouseMove()
{
    VysledekMouseMove(Frezovani, V::PosuvZ);
}
void TListJakostPovrchu::bbJakPovFrZubuMouseMove()
{
    VysledekMouseMove(Frezovani, V::Zubu);
}
void TListJakostPovrchu::bbJakPovFrVyskaMouseMove()
{
    VysledekMouseMove(Frezovani, V::Vyska);
}
