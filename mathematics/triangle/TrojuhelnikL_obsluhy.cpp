// The handlers of the triangle sheet: opening, the type, changes, the result buttons, the hint
// and the picture.
#include "mathematics/triangle/TrojuhelnikL.h"

#include "frame/JazykXML.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/convar.h"
#include "mathematics/Matematika.h"
#include "mathematics/triangle/Trojuhelnik.h"
#include "mathematics/triangle/TrojuhelnikSoulad.h"
#include "mathematics/triangle/TrojuhelnikTabulky.h"
#include "platform/NumberText.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using V = TVelicinaTroj;
using M = Trojuhelnik::TTrojuhelnik;
using S = Matematika::TTrojuhelnik;
using Matematika::StrankaTrojuhelnik;
using Trojuhelnik::Model;

// The marking of each quantity's result, by the order of TVelicinaTroj.
void (S::*Obarveni(V Velicina))(quint16)
{
    static void (S::*const tabulka[])(quint16) = {
        &S::ObarveniStranaA,
        &S::ObarveniStranaB,
        &S::ObarveniStranaC,
        &S::ObarveniPolomerO,
        &S::ObarveniPolomerV,
        &S::ObarveniMeziStredy,
        &S::ObarveniVyskaA,
        &S::ObarveniVyskaB,
        &S::ObarveniVyskaC,
        &S::ObarveniTezniceA,
        &S::ObarveniTezniceB,
        &S::ObarveniTezniceC,
        &S::ObarveniPrumetnaA,
        &S::ObarveniPrumetnaB,
        &S::ObarveniUhelA,
        &S::ObarveniUhelB,
        &S::ObarveniUhelC,
        &S::ObarveniUhelA1,
        &S::ObarveniUhelB1,
        &S::ObarveniUhelC1,
        &S::ObarveniObvod,
        &S::ObarveniObsah,
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The model's value of quantity V.
double &Hodnota(V Velicina)
{
    return Model.*Trojuhelnik::PoleVeliciny(Velicina);
}

// Half the last digit the field shows Hodnota with: how far the true value may lie from one
// typed from it.
double PolovinaMista(const platform::NumericEdit *Pole, double Hodnota)
{
    return Pole->shownStep(Hodnota) / 2;
}

// The fields a type holds at fixed values; the change handler leaves their marks alone.
QList<V> Pevne(int Typ)
{
    switch (Typ) {
    case Trojuhelnik::trtPravouhly:
        return { V::UhelC, V::UhelC1 };
    case Trojuhelnik::trtRovnostranny:
        return { V::UhelA, V::UhelB, V::UhelC, V::UhelA1, V::UhelB1, V::UhelC1, V::MeziStredy };
    }
    return {};
}

// The picture of each type in the picture library.
const char *const Obrazky[]
    = { "trojuhelnikpravouhly", "trojuhelnikrovnoramenny", "trojuhelnikrovnostranny", "trojuhelnikkosouhly" };

// An angle row of a type: enabled and editable at 0, or fixed at its value.
struct TUhel
{
    V Velicina;
    double Pevny[4]; // by type; 0: editable
};
const TUhel Uhly[] = {
    { V::UhelA, { 0, 0, 60, 0 } },
    { V::UhelA1, { 0, 0, 120, 0 } },
    { V::UhelB, { 0, 0, 60, 0 } },
    { V::UhelB1, { 0, 0, 120, 0 } },
    { V::UhelC, { 90, 0, 60, 0 } },
    { V::UhelC1, { 90, 0, 120, 0 } },
};

// The model's type of the selector's item index (its low byte).
Trojuhelnik::TTrojTyp TypModelu(int Typ)
{
    return static_cast<Trojuhelnik::TTrojTyp>(quint8(Typ));
}

// d² = R (R − 2r) is 0 in the equilateral triangle, where the last bits of radii computed from
// its sides, or their rounding in the fields, leave it a hair to either side: d is 0 there.
// Whether R and r belong to a triangle at all is judged with the result, within that rounding.
void MeziStredyKNule(M &m)
{
    const double R = m.PolomerO, r = m.PolomerV;
    if (R * (R - 2 * r) <= 1e-12 * R * R)
        m.MeziStredy = 0;
}

// Quantity V of m computed by variant Cislo for type Typ, d of the equilateral triangle's radii
// made 0; false when the model raised.
bool Spocitat(M &m, V Velicina, Trojuhelnik::TTrojTyp Typ, quint16 Cislo)
{
    if (!(m.*Trojuhelnik::MetodaVeliciny(Velicina))(Typ, Cislo))
        return false;
    if (Velicina == V::MeziStredy)
        MeziStredyKNule(m);
    return true;
}

// Whether Hodnota is a number quantity V of a triangle may have: finite, above 0 (d also 0 where
// the two circles share their centre, R = 2r), an angle below 180°.
bool Moznou(V Velicina, double Hodnota)
{
    const bool uhel = Velicina >= V::UhelA && Velicina <= V::UhelC1;
    const bool kladna = Hodnota > 0 || (Velicina == V::MeziStredy && Hodnota == 0);
    return std::isfinite(Hodnota) && kladna && !(uhel && Hodnota >= 180);
}

// The message of a broken condition of the triangle's existence; nullptr for none.
const char *Klic(Trojuhelnik::TRozpor Rozpor)
{
    using Trojuhelnik::TRozpor;
    switch (Rozpor) {
    case TRozpor::Zadny:
        break;
    case TRozpor::Strany:
        return "rsNENITROJUHELNIKSTRANY";
    case TRozpor::Odvesna:
        return "rsNENITROJUHELNIKODVESNA";
    case TRozpor::Uhel:
        return "rsNENITROJUHELNIKUHEL";
    case TRozpor::Uhly:
        return "rsNENITROJUHELNIKUHLY";
    case TRozpor::Prumer:
        return "rsNENITROJUHELNIKPRUMER";
    case TRozpor::Vyska:
        return "rsNENITROJUHELNIKVYSKA";
    case TRozpor::Obsah:
        return "rsNENITROJUHELNIKOBSAH";
    case TRozpor::Obvod:
        return "rsNENITROJUHELNIKOBVOD";
    case TRozpor::Polomery:
        return "rsNENITROJUHELNIKPOLOMERY";
    case TRozpor::Zakladna:
        return "rsNENITROJUHELNIKZAKLADNA";
    case TRozpor::Hodnoty:
        return "rsNENITROJUHELNIKHODNOTY";
    case TRozpor::Neshoda:
        return "rsNENITROJUHELNIKNESHODA";
    }
    return nullptr;
}

} // namespace

void TListTrojuhelnik::aTrojuhelnikExecute(QObject *)
{
    ZapnoutPrikaz("aTrojuhelnik", "C03");
    rgpTrojuhelnikClick();
    activate();
}

void TListTrojuhelnik::NastavitPevne(V Velicina, bool Povolit, double Hodnota)
{
    // A quantity the type fixes shows the value it is fixed at, and one the type frees loses it; a
    // quantity free before and after keeps what it holds (the page opened again, its numbers).
    Tlacitko(Velicina)->setEnabled(Povolit);
    if (!Povolit || Pole(Velicina)->isReadOnly())
        Pole(Velicina)->setValue(Hodnota);
    Pole(Velicina)->setReadOnly(!Povolit);
    JednotkaPrvek(Velicina)->setEnabled(Povolit);
}

void TListTrojuhelnik::rgpTrojuhelnikClick()
{
    TrojuhelnikChange();
    const int typ = Typ();
    if (typ < 0 || typ > 3)
        return;
    NactiObrazek(QStringLiteral("figures"), QLatin1String(Obrazky[typ]), imgTrojuhelniky);
    for (const TUhel &u : Uhly)
        NastavitPevne(u.Velicina, u.Pevny[typ] == 0, u.Pevny[typ]);
    const bool pravouhly = typ == Trojuhelnik::trtPravouhly;
    for (V v : { V::PrumetnaA, V::PrumetnaB })
        Radek(0, v).Povolit(pravouhly);
    // The equilateral triangle's d is 0; the other types leave it empty for a result.
    const bool rovnostranny = typ == Trojuhelnik::trtRovnostranny;
    NastavitPevne(V::MeziStredy, !rovnostranny, rovnostranny ? 0 : std::numeric_limits<double>::quiet_NaN());
    for (V v : Pevne(typ))
        Matematika::TObrazec::ObarveniPole(Pole(v), convar::Obarvovat, convar::JenProCteni);
}

void TListTrojuhelnik::TrojuhelnikChange()
{
    StrankaTrojuhelnik.SpravnyVysledek = false;
    Napoveda().Zprava(QString());
    for (V v : trojuhelnik::Vsechny())
        Tlacitko(v)->setUnderlined(false);
    // A quantity the type fixes keeps its read-only look, whatever a press before marked it.
    const QList<V> pevne = Pevne(Typ());
    for (V v : trojuhelnik::Vsechny()) {
        if (pevne.contains(v))
            Matematika::TObrazec::ObarveniPole(Pole(v), convar::Obarvovat, convar::JenProCteni);
        else
            znaceni::Odznacit(Pole(v));
    }
    StrankaTrojuhelnik.VypoctyStranaA();
    StrankaTrojuhelnik.VypoctyStranaB();
    StrankaTrojuhelnik.VypoctyStranaC();
    StrankaTrojuhelnik.VypoctyUhelA();
    StrankaTrojuhelnik.VypoctyUhelB();
    StrankaTrojuhelnik.VypoctyUhelC();
    StrankaTrojuhelnik.VypoctyUhelA1();
    StrankaTrojuhelnik.VypoctyUhelB1();
    StrankaTrojuhelnik.VypoctyUhelC1();
    StrankaTrojuhelnik.VypoctyVyskaA();
    StrankaTrojuhelnik.VypoctyVyskaB();
    StrankaTrojuhelnik.VypoctyVyskaC();
    StrankaTrojuhelnik.VypoctyTezniceA();
    StrankaTrojuhelnik.VypoctyTezniceB();
    StrankaTrojuhelnik.VypoctyTezniceC();
    StrankaTrojuhelnik.VypoctyPolomerV();
    StrankaTrojuhelnik.VypoctyPolomerO();
    StrankaTrojuhelnik.VypoctyPrumetnaA();
    StrankaTrojuhelnik.VypoctyPrumetnaB();
    StrankaTrojuhelnik.VypoctyMeziStredy();
    StrankaTrojuhelnik.VypoctyObvod();
    StrankaTrojuhelnik.VypoctyObsah();
}

void TListTrojuhelnik::NactiTrojuhelnik()
{
    for (V v : trojuhelnik::Vsechny())
        Hodnota(v) = Pole(v)->value();
}

M TListTrojuhelnik::Presny() const
{
    M presny = Model;
    for (auto it = FPresne.cbegin(); it != FPresne.cend(); ++it) {
        const platform::NumericEdit *pole = Pole(it.key());
        if (!pole->isModified() && pole->value() == it->Zobrazena)
            presny.*Trojuhelnik::PoleVeliciny(it.key()) = it->Hodnota;
    }
    return presny;
}

TListTrojuhelnik::TRetez TListTrojuhelnik::Retez(V Velicina, bool Prvni, QString &Duvod)
{
    const int typ = Typ();
    const quint16 cislo = varianty::Vybrat(
        Prvni ? trojuhelnik::PrvniRetez() : trojuhelnik::DruhyRetez(), Velicina, typ,
        [](V v) { return Hodnota(v); }, [this](V v) { return Pole(v); });
    if (cislo == 0)
        return TRetez::Nic;
    M presny = Presny();
    // Whether the result is written is judged on the values as the fields show them, as a fresh
    // sheet typed the same judges it.
    if (!Spocitat(Model, Velicina, TypModelu(typ), cislo))
        return TRetez::Odmitnuto;
    // A value that is no triangle's stays out of the field, which stays empty: as after no
    // variant, the second chain may still find one.
    if (const QString duvod = Neplatny(Velicina, cislo); !duvod.isEmpty()) {
        if (Duvod.isEmpty())
            Duvod = duvod;
        return TRetez::Nic;
    }
    // The number written comes from the results computed before at their full precision, unless
    // their hidden digits make it none a triangle has (an arc sine just beyond 1); the values as
    // shown then give it.
    if (Spocitat(presny, Velicina, TypModelu(typ), cislo)
        && Moznou(Velicina, presny.*Trojuhelnik::PoleVeliciny(Velicina)))
        Hodnota(Velicina) = presny.*Trojuhelnik::PoleVeliciny(Velicina);
    platform::NumericEdit *pole = Pole(Velicina);
    // Writing runs the change handler, so the marks set next stay.
    pole->setValue(Hodnota(Velicina));
    FPresne.insert(Velicina, { Hodnota(Velicina), pole->value() });
    if (convar::PouzivatBarvy)
        (StrankaTrojuhelnik.*Obarveni(Velicina))(cislo);
    else
        StrankaTrojuhelnik.SpravnyVysledek = true;
    // The look is the triangle's colours; the mark tells a switch of the type what to empty.
    znaceni::OznacitBezVzhledu(pole);
    return TRetez::Zapsano;
}

QString TListTrojuhelnik::Zprava(const Trojuhelnik::TSoulad &Soulad) const
{
    const auto nazvy = [this](const QList<V> &Velicinky) {
        QStringList texty;
        for (V v : Velicinky)
            texty.append(Tlacitko(v)->text());
        return texty.join(QStringLiteral(", "));
    };
    if (Soulad.Rozpor == Trojuhelnik::TRozpor::Zadny)
        return {};
    const QString text = JazykXML.Obecne(Klic(Soulad.Rozpor));
    if (Soulad.Rozpor == Trojuhelnik::TRozpor::Neshoda)
        return text.arg(nazvy(Soulad.Nesouhlasi), nazvy(Soulad.Urcuji));
    if (Soulad.Rozpor == Trojuhelnik::TRozpor::Hodnoty)
        return text.arg(nazvy(Soulad.Urcuji));
    return text;
}

QString TListTrojuhelnik::Nemozny(V Velicina) const
{
    // The field sought is no input: what it showed before the press does not count.
    M znamy = Model;
    znamy.*Trojuhelnik::PoleVeliciny(Velicina) = 0;
    return Zprava({ Trojuhelnik::Nemozny(znamy, TypModelu(Typ())), {}, {} });
}

QString TListTrojuhelnik::Neplatny(V Velicina, quint16 Cislo) const
{
    const double hodnota = Hodnota(Velicina);
    const Trojuhelnik::TTrojTyp typ = TypModelu(Typ());
    if (Moznou(Velicina, hodnota) && Trojuhelnik::Nemozny(Model, typ) == Trojuhelnik::TRozpor::Zadny) {
        Trojuhelnik::TOdchylky odchylky;
        for (V v : trojuhelnik::Vsechny())
            odchylky[static_cast<int>(v)] = PolovinaMista(Pole(v), Hodnota(v));
        return Zprava(
            Trojuhelnik::Soulad(Model, typ, Velicina, Cislo, trojuhelnik::Vstupy(Velicina, Cislo), odchylky));
    }
    // Why: first the variant's inputs alone, then with every known value and the result.
    M vstupy;
    for (V v : trojuhelnik::Vstupy(Velicina, Cislo))
        vstupy.*Trojuhelnik::PoleVeliciny(v) = Hodnota(v);
    for (const M &hodnoty : { vstupy, Model }) {
        if (const Trojuhelnik::TRozpor rozpor = Trojuhelnik::Rozpor(hodnoty, typ);
            rozpor != Trojuhelnik::TRozpor::Zadny)
            return Zprava({ rozpor, {}, {} });
    }
    // Only extreme inputs overflow: every divisor of a chosen variant is above 0.
    return JazykXML.Obecne(std::isinf(hodnota) ? "rsPRETECENI" : "rsNENITROJUHELNIK");
}

void TListTrojuhelnik::VysledekClick(V Velicina)
{
    TrojuhelnikChange();
    NactiTrojuhelnik();
    Pole(Velicina)->setValue(std::numeric_limits<double>::quiet_NaN());
    if (const QString zprava = Nemozny(Velicina); !zprava.isEmpty()) {
        Napoveda().Zprava(zprava);
        return;
    }
    Model.DruhyUhel = 0;
    QString duvod;
    // A computation that raised leaves the field empty: no second chain.
    TRetez retez = Retez(Velicina, true, duvod);
    if (retez == TRetez::Odmitnuto)
        return;
    // No variant, or a value refused: the second chain.
    if (retez == TRetez::Nic)
        retez = Retez(Velicina, false, duvod);
    if (retez != TRetez::Zapsano) {
        if (!duvod.isEmpty())
            Napoveda().Zprava(duvod);
    } else if (Model.DruhyUhel > 0) {
        // The twin shares the sine of the angle written: 180° − θ.
        Napoveda().Zprava(
            JazykXML.Obecne("rsDRUHYTROJUHELNIK")
                .arg(Tlacitko(Velicina)->text(),
                    platform::formatFloat(Pole(Velicina)->displayFormat(), 180 - Hodnota(Velicina))));
    }
}

void TListTrojuhelnik::VysledekMouseMove(V Velicina)
{
    const QList<QList<V>> kombinace = varianty::Kombinace(trojuhelnik::Napovedy(), Velicina, Typ());
    if (!kombinace.isEmpty())
        ZobrazitCoVyplnitTrojuh(TextNapovedy(0, kombinace));
}

void TListTrojuhelnik::ZobrazitCoVyplnitTrojuh(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListTrojuhelnik::SkrytCoVyplnitTrojuh()
{
    Napoveda().Skryt();
}

void TListTrojuhelnik::tsTrojuhelnikHide()
{
    if (FormObrazek)
        FormObrazek->btnZavritClick();
}

void TListTrojuhelnik::imgTrojuhelnikyDblClick()
{
    ZobrazitObrazek(*imgTrojuhelniky);
}

// The named handlers of the sheet: each acts on its own quantity.
void TListTrojuhelnik::bbTrojuhStrAClick()
{
    VysledekClick(V::StranaA);
}
void TListTrojuhelnik::bbTrojuhStrBClick()
{
    VysledekClick(V::StranaB);
}
void TListTrojuhelnik::bbTrojuhStrCClick()
{
    VysledekClick(V::StranaC);
}
void TListTrojuhelnik::bbTrojuhPolomRvClick()
{
    VysledekClick(V::PolomerO);
}
void TListTrojuhelnik::bbTrojuhPolomRmClick()
{
    VysledekClick(V::PolomerV);
}
void TListTrojuhelnik::bbTrojuhMeziStredyClick()
{
    VysledekClick(V::MeziStredy);
}
void TListTrojuhelnik::bbTrojuhVyskaAClick()
{
    VysledekClick(V::VyskaA);
}
void TListTrojuhelnik::bbTrojuhVyskaBClick()
{
    VysledekClick(V::VyskaB);
}
void TListTrojuhelnik::bbTrojuhVyskaCClick()
{
    VysledekClick(V::VyskaC);
}
void TListTrojuhelnik::bbTrojuhTeznAClick()
{
    VysledekClick(V::TezniceA);
}
void TListTrojuhelnik::bbTrojuhTeznBClick()
{
    VysledekClick(V::TezniceB);
}
void TListTrojuhelnik::bbTrojuhTeznCClick()
{
    VysledekClick(V::TezniceC);
}
void TListTrojuhelnik::bbTrojuhPrumetAClick()
{
    VysledekClick(V::PrumetnaA);
}
void TListTrojuhelnik::bbTrojuhPrumetBClick()
{
    VysledekClick(V::PrumetnaB);
}
void TListTrojuhelnik::bbTrojuhUhelAClick()
{
    VysledekClick(V::UhelA);
}
void TListTrojuhelnik::bbTrojuhUhelBClick()
{
    VysledekClick(V::UhelB);
}
void TListTrojuhelnik::bbTrojuhUhelCClick()
{
    VysledekClick(V::UhelC);
}
void TListTrojuhelnik::bbTrojuhUhelA1Click()
{
    VysledekClick(V::UhelA1);
}
void TListTrojuhelnik::bbTrojuhUhelB1Click()
{
    VysledekClick(V::UhelB1);
}
void TListTrojuhelnik::bbTrojuhUhelC1Click()
{
    VysledekClick(V::UhelC1);
}
void TListTrojuhelnik::bbTrojuhObvodClick()
{
    VysledekClick(V::Obvod);
}
void TListTrojuhelnik::bbTrojuhObsahClick()
{
    VysledekClick(V::Obsah);
}

void TListTrojuhelnik::bbTrojuhStrAMouseMove()
{
    VysledekMouseMove(V::StranaA);
}
void TListTrojuhelnik::bbTrojuhStrBMouseMove()
{
    VysledekMouseMove(V::StranaB);
}
void TListTrojuhelnik::bbTrojuhStrCMouseMove()
{
    VysledekMouseMove(V::StranaC);
}
void TListTrojuhelnik::bbTrojuhPolomRvMouseMove()
{
    VysledekMouseMove(V::PolomerO);
}
void TListTrojuhelnik::bbTrojuhPolomRmMouseMove()
{
    VysledekMouseMove(V::PolomerV);
}
void TListTrojuhelnik::bbTrojuhMeziStredyMouseMove()
{
    VysledekMouseMove(V::MeziStredy);
}
void TListTrojuhelnik::bbTrojuhVyskaAMouseMove()
{
    VysledekMouseMove(V::VyskaA);
}
void TListTrojuhelnik::bbTrojuhVyskaBMouseMove()
{
    VysledekMouseMove(V::VyskaB);
}
void TListTrojuhelnik::bbTrojuhVyskaCMouseMove()
{
    VysledekMouseMove(V::VyskaC);
}
void TListTrojuhelnik::bbTrojuhTeznAMouseMove()
{
    VysledekMouseMove(V::TezniceA);
}
void TListTrojuhelnik::bbTrojuhTeznBMouseMove()
{
    VysledekMouseMove(V::TezniceB);
}
void TListTrojuhelnik::bbTrojuhTeznCMouseMove()
{
    VysledekMouseMove(V::TezniceC);
}
void TListTrojuhelnik::bbTrojuhPrumetAMouseMove()
{
    VysledekMouseMove(V::PrumetnaA);
}
void TListTrojuhelnik::bbTrojuhPrumetBMouseMove()
{
    VysledekMouseMove(V::PrumetnaB);
}
void TListTrojuhelnik::bbTrojuhUhelAMouseMove()
{
    VysledekMouseMove(V::UhelA);
}
void TListTrojuhelnik::bbTrojuhUhelBMouseMove()
{
    VysledekMouseMove(V::UhelB);
}
void TListTrojuhelnik::bbTrojuhUhelCMouseMove()
{
    VysledekMouseMove(V::UhelC);
}
void TListTrojuhelnik::bbTrojuhUhelA1MouseMove()
{
    VysledekMouseMove(V::UhelA1);
}
void TListTrojuhelnik::bbTrojuhUhelB1MouseMove()
{
    VysledekMouseMove(V::UhelB1);
}
void TListTrojuhelnik::bbTrojuhUhelC1MouseMove()
{
    VysledekMouseMove(V::UhelC1);
}
void TListTrojuhelnik::bbTrojuhObvodMouseMove()
{
    VysledekMouseMove(V::Obvod);
}
void TListTrojuhelnik::bbTrojuhObsahMouseMove()
{
    VysledekMouseMove(V::Obsah);
}
