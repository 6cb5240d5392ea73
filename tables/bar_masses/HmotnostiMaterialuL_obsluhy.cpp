// The handlers of the bar-mass sheet: opening, the kind and material lists, the change of a
// field, the result buttons with their formulas and marks, and the hints.
#include "tables/bar_masses/HmotnostiMaterialuL.h"

#include "frame/ChranenyVypocet.h"
#include "frame/DataModul.h"
#include "frame/Nastaveni.h"
#include "frame/Obrazky.h"
#include "frame/Varianty.h"
#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/PageControl.h"
#include "tables/Prehledy.h"
#include "tables/bar_masses/HmotMat.h"
#include "tables/bar_masses/ObrazkyPolotovaru.h"

#include <QLabel>

#include <algorithm>
#include <limits>

namespace {

using V = TVelicinaHm;
using L = TListHmotnostiMaterialu;
using M = HmotMat::THmotnostiMat;
using HmotMat::HmotnostiMat;
using Prehledy::HmotnostiMaterialu;

const QList<V> Vsechny = { V::Hustota, V::KruhovaD, V::CtvercovaA, V::PlochaB, V::PlochaH, V::SestihrannaS,
    V::TrojuhelnikovaB, V::TycL, V::Hmotnost };

// The picture of each kind in the picture library.
const char *const Obrazky[]
    = { "tyckruhova", "tycctvercova", "tycplocha", "tycsestihranna", "tyctrojuhelnikova" };

// Where each quantity lives in the model.
double M::*PoleModelu(V Velicina)
{
    static double M::*const pole[] = { &M::MernaHmotnost, &M::Prumer, &M::HranaC, &M::Sirka, &M::Tloustka,
        &M::Vzdalenost, &M::HranaT, &M::Delka, &M::Hmotnost };
    return pole[static_cast<int>(Velicina)];
}

// The formulas of each kind: mass and length.
struct TVzorceDruhu
{
    void (M::*Hmotnost)();
    void (M::*Delka)();
};
const TVzorceDruhu Vzorce[] = {
    { &M::HmotnostTycKruhova, &M::DelkaTycKruhova },
    { &M::HmotnostTycCtvercova, &M::DelkaTycCtvercova },
    { &M::HmotnostTycPlocha, &M::DelkaTycPlocha },
    { &M::HmotnostTycSestihranna, &M::DelkaTycSestihranna },
    { &M::HmotnostTycTrojuhelnikova, &M::DelkaTycTrojuhelnikova },
};

// The formula of a dimension button.
void (M::*VzorecRozmeru(V Velicina))()
{
    switch (Velicina) {
    case V::KruhovaD:
        return &M::PrumerTycKruhova;
    case V::CtvercovaA:
        return &M::HranaTycCtvercova;
    case V::PlochaB:
        return &M::SirkaTycPlocha;
    case V::PlochaH:
        return &M::TloustkaTycPlocha;
    case V::SestihrannaS:
        return &M::VzdalenostTycSestihranna;
    case V::TrojuhelnikovaB:
        return &M::HranaTycTrojuhelnikova;
    default:
        return nullptr;
    }
}

// Font colour black and window background, the font style kept.
void VychoziBarvy(QWidget *Pole)
{
    Nastaveni.BarvaTextu(Pole, platform::colors::clBlack);
    Nastaveni.BarvaPozadi(Pole, convar::clWindow);
}

} // namespace

QList<TVelicinaHm> TListHmotnostiMaterialu::Vstupy(TVelicinaHm Vysledek, int Druh)
{
    const QList<V> rozmery = Rozmery(Druh);
    switch (Vysledek) {
    case V::Hmotnost:
        return rozmery.isEmpty() ? QList<V> {} : QList<V> { V::Hustota } + rozmery + QList<V> { V::TycL };
    case V::TycL:
        return rozmery.isEmpty() ? QList<V> {} : QList<V> { V::Hustota } + rozmery + QList<V> { V::Hmotnost };
    case V::PlochaB:
        return { V::Hustota, V::PlochaH, V::TycL, V::Hmotnost };
    case V::PlochaH:
        return { V::Hustota, V::PlochaB, V::TycL, V::Hmotnost };
    case V::Hustota:
        return {};
    default:
        return { V::Hustota, V::TycL, V::Hmotnost };
    }
}

void TListHmotnostiMaterialu::aHmotnostiMaterialuExecute(QObject *)
{
    ZapnoutPrikaz("aHmotnostiMaterialu", "E11");
    ObrazkyPolotovaru::Naplnit(dm ? dm->ilHmotnostiMaterialu : nullptr);
    QList<HmotMat::TPolotovar> polotovary;
    cbeHmPolotovar->clear();
    // The kinds read before a faulty record stay in the list.
    struct TZapis
    {
        platform::ComboBox *Seznam;
        const QList<HmotMat::TPolotovar> &Polotovary;
        ~TZapis()
        {
            for (const HmotMat::TPolotovar &p : Polotovary)
                Seznam->addItem(
                    ObrazkyPolotovaru::Obrazek(dm ? dm->ilHmotnostiMaterialu : nullptr, p.Obrazek), p.Nazev);
        }
    };
    {
        TZapis zapis { cbeHmPolotovar, polotovary };
        M::NaplnPolotovary(polotovary);
    }
    cbeHmPolotovar->setItemIndex(0);
    QStringList materialy;
    if (M::NactiMaterialy(materialy, convar::HlaseniSeznamu))
        cbxHmMaterial->setItems(materialy);
    cbxHmMaterial->setItemIndex(0);
    cbeHmPolotovarChange();
    cbxHmMaterialChange();
    activate();
    ZobrazitHlaseniSeznamu();
}

void TListHmotnostiMaterialu::cbeHmPolotovarChange()
{
    const int druh = Druh();
    pcHmRozmeryPolotovaru->setActivePageIndex(druh);
    if (druh >= 0 && druh < static_cast<int>(std::size(Obrazky)))
        NactiObrazek(QStringLiteral("figures"), QLatin1String(Obrazky[druh]), imgHmPolotovary);
    HmotnostiMaterialuChange(this);
}

void TListHmotnostiMaterialu::cbxHmMaterialChange()
{
    HmotnostiMaterialu.SpravnyVysledek = false;
    platform::NumericEdit *hustota = Pole(V::Hustota);
    // No material (or none with a density) gives no density: the field shows no number.
    const double h = M::Hustota(cbxHmMaterial->text(), convar::HlaseniSeznamu);
    varianty::NastavitHodnotu(hustota, h > 0 ? h : std::numeric_limits<double>::quiet_NaN());
    Nastaveni.BarvaPozadi(hustota, convar::clWindow);
    ZobrazitHlaseniSeznamu();
}

void TListHmotnostiMaterialu::HmotnostiMaterialuChange(QObject *Sender)
{
    HmotnostiMaterialu.SpravnyVysledek = false;
    lblHmHmotnost1m->clear();
    for (V v : Vsechny) {
        if (platform::ResultButton *tlacitko = Tlacitko(v))
            tlacitko->setUnderlined(false);
    }
    for (V v : Vsechny)
        znaceni::Odznacit(Pole(v));
    // Typing keeps the field in the focus colour; a field written by a handler does not take it.
    if (auto *pole = qobject_cast<platform::NumericEdit *>(Sender); pole && pole->hasFocus())
        Nastaveni.BarvaPozadi(pole, convar::Kurzor);
    const int druh = Druh();
    if (druh < 0)
        return;
    QList<V> tlacitka { V::Hmotnost };
    tlacitka << Rozmery(druh) << V::TycL;
    for (V t : tlacitka) {
        QList<QWidget *> vstupy;
        for (V v : Vstupy(t, druh))
            vstupy << Pole(v);
        varianty::Podtrhnout(Tlacitko(t), { vstupy });
    }
}

void TListHmotnostiMaterialu::Vypocitat(TVelicinaHm Vysledek, int Druh)
{
    const bool rozmer = Vysledek != V::Hmotnost && Vysledek != V::TycL;
    if (rozmer || Druh >= 0)
        lblHmHmotnost1m->clear();
    const QList<V> vstupy = Vstupy(Vysledek, Druh);
    for (V v : vstupy)
        HmotnostiMat.*PoleModelu(v) = Pole(v)->value();
    if (Vysledek == V::Hmotnost || Vysledek == V::TycL || Vysledek == V::KruhovaD) {
        for (V v : Vsechny)
            VychoziBarvy(Pole(v));
    }
    // A press without its inputs computes nothing, and leaves no result of the press before.
    platform::NumericEdit *vysledek = Pole(Vysledek);
    const bool vyplneno = std::all_of(vstupy.begin(), vstupy.end(),
        [this](V v) { return varianty::Vstup(HmotnostiMat.*PoleModelu(v), Pole(v)); });
    if (vstupy.isEmpty() || !vyplneno) {
        znaceni::Vyprazdnit(vysledek);
        return;
    }
    if (Vysledek == V::Hmotnost)
        (HmotnostiMat.*Vzorce[Druh].Hmotnost)();
    else if (Vysledek == V::TycL)
        (HmotnostiMat.*Vzorce[Druh].Delka)();
    else
        (HmotnostiMat.*VzorecRozmeru(Vysledek))();
    // A result beyond a double is reported, and is not written.
    varianty::NastavitHodnotu(vysledek, modely::Konecne(HmotnostiMat.*PoleModelu(Vysledek)));
    if (Vysledek == V::Hmotnost) {
        // The mass of one metre; the model keeps that length.
        HmotnostiMat.Delka = 1000;
        (HmotnostiMat.*Vzorce[Druh].Hmotnost)();
        lblHmHmotnost1m->setNumber(
            modely::Konecne(HmotnostiMat.Hmotnost), convar::DesetinnychMist, convar::FormatCisel);
    }
    if (!(vysledek->value() > 0))
        return;
    HmotnostiMaterialu.SpravnyVysledek = true;
    if (!convar::PouzivatBarvy) {
        znaceni::OznacitBezVzhledu(vysledek);
        return;
    }
    if (Vysledek == V::CtvercovaA) {
        for (V v : { V::Hustota, V::TycL, V::Hmotnost, V::CtvercovaA })
            VychoziBarvy(Pole(v));
    }
    for (V v : vstupy) {
        znaceni::ObarveniPole(Pole(v), convar::Obarvovat, convar::HodnotyVstupu);
        platform::setFontStyle(Pole(v), {});
    }
    znaceni::OznacitSpocitane(vysledek);
}

void TListHmotnostiMaterialu::Napoveda(TVelicinaHm Vysledek, int Druh)
{
    const QList<V> vstupy = Vstupy(Vysledek, Druh);
    if (vstupy.isEmpty())
        return;
    QStringList titulky;
    for (V v : vstupy)
        titulky << Titulek(0, v);
    ZobrazitCoVyplnitHm(titulky.join(QLatin1Char('+')));
}

void TListHmotnostiMaterialu::ZobrazitCoVyplnitHm(const QString &Text)
{
    TKostraListu::Napoveda().Zobrazit(Text);
}

void TListHmotnostiMaterialu::SkrytCoVyplnitHm()
{
    TKostraListu::Napoveda().Skryt();
}

// The named handlers: the mass and the length follow the selected kind, each dimension button
// sits on its own kind's page.

void TListHmotnostiMaterialu::bbHmHmotnostClick()
{
    Vypocitat(V::Hmotnost, Druh());
}
void TListHmotnostiMaterialu::bbHmTycLClick()
{
    Vypocitat(V::TycL, Druh());
}
void TListHmotnostiMaterialu::bbHmTycKruhovaDClick()
{
    Vypocitat(V::KruhovaD, Kruhova);
}
void TListHmotnostiMaterialu::bbHmTycCtvercovaAClick()
{
    Vypocitat(V::CtvercovaA, Ctvercova);
}
void TListHmotnostiMaterialu::bbHmTycPlochaBClick()
{
    Vypocitat(V::PlochaB, Plocha);
}
void TListHmotnostiMaterialu::bbHmTycPlochaHClick()
{
    Vypocitat(V::PlochaH, Plocha);
}
void TListHmotnostiMaterialu::bbHmTycSestihrannaSClick()
{
    Vypocitat(V::SestihrannaS, Sestihranna);
}
void TListHmotnostiMaterialu::bbHmTycTrjuhelnikovaBClick()
{
    Vypocitat(V::TrojuhelnikovaB, Trojuhelnikova);
}

void TListHmotnostiMaterialu::bbHmHmotnostMouseMove()
{
    Napoveda(V::Hmotnost, Druh());
}
void TListHmotnostiMaterialu::bbHmTycLMouseMove()
{
    Napoveda(V::TycL, Druh());
}
void TListHmotnostiMaterialu::bbHmTycKruhovaDMouseMove()
{
    Napoveda(V::KruhovaD, Kruhova);
}
void TListHmotnostiMaterialu::bbHmTycCtvercovaAMouseMove()
{
    Napoveda(V::CtvercovaA, Ctvercova);
}
void TListHmotnostiMaterialu::bbHmTycPlochaBMouseMove()
{
    Napoveda(V::PlochaB, Plocha);
}
void TListHmotnostiMaterialu::bbHmTycPlochaHMouseMove()
{
    Napoveda(V::PlochaH, Plocha);
}
void TListHmotnostiMaterialu::bbHmTycSestihrannaSMouseMove()
{
    Napoveda(V::SestihrannaS, Sestihranna);
}
void TListHmotnostiMaterialu::bbHmTycTrjuhelnikovaBMouseMove()
{
    Napoveda(V::TrojuhelnikovaB, Trojuhelnikova);
}
