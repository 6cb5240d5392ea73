// The handlers of the chip-mass sheet: opening, changes, the kind of turning, the material
// list, the result buttons with their choice of formula variant and the hints.
#include "machining/chip_mass/HmotnostTrisekL.h"

#include "frame/Nastaveni.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/OdlisnyPrumer.h"
#include "machining/chip_mass/HmoTrisek.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"

#include <QAbstractItemView>

#include <limits>

namespace {

using V = TVelicinaHT;
using L = TListHmotnostTrisek;
using M = HmoTrisek::THmotnostTrisek;
using HmoTrisek::HmotnostTrisek;
using Obrabeni::StrankaHmotnostTrisek;
using varianty::Bit;

constexpr quint32 Pod = Bit(L::Podelne);
constexpr quint32 Cel = Bit(L::Celni);

// The formula variant of each result button by the kind of turning, computed when all its
// model inputs are given (the inner diameter also at 0: facing to the centre). The inputs are in the order
// the hint names them.
const QList<varianty::TVarianta<V, M>> &Varianty()
{
    static const QList<varianty::TVarianta<V, M>> tabulka = {
        { V::Vnejsi, Pod, 1, { &M::Delka, &M::HloubkaRezu, &M::Hustota, &M::HmotnostTrisek } },
        { V::Vnejsi, Cel, 2, { &M::PrumerVnitrni, &M::HloubkaRezu, &M::Hustota, &M::HmotnostTrisek } },
        { V::Vnitrni, Cel, 1, { &M::PrumerVnejsi, &M::HloubkaRezu, &M::Hustota, &M::HmotnostTrisek } },
        { V::Delka, Pod, 1, { &M::PrumerVnejsi, &M::HloubkaRezu, &M::Hustota, &M::HmotnostTrisek } },
        { V::Hloubka, Cel, 2, { &M::PrumerVnejsi, &M::PrumerVnitrni, &M::Hustota, &M::HmotnostTrisek } },
        { V::Hustota, Pod, 1, { &M::PrumerVnejsi, &M::Delka, &M::HloubkaRezu, &M::HmotnostTrisek } },
        { V::Hustota, Cel, 2, { &M::PrumerVnejsi, &M::PrumerVnitrni, &M::HloubkaRezu, &M::HmotnostTrisek } },
        { V::Hmotnost, Pod, 1, { &M::PrumerVnejsi, &M::Delka, &M::HloubkaRezu, &M::Hustota } },
        { V::Hmotnost, Cel, 2, { &M::PrumerVnejsi, &M::PrumerVnitrni, &M::HloubkaRezu, &M::Hustota } },
    };
    return tabulka;
}

// What each quantity is in the model and in the page logic.
using TVypocet = varianty::TVypocet<M, TDisciplina, Obrabeni::THmotnostTrisek>;

const TVypocet &Vypocet(V Velicina)
{
    using P = Obrabeni::THmotnostTrisek;
    static const TVypocet tabulka[PocetVelicinHT] = {
        { &M::PrumerVnejsi, &M::VypocetPrumerVnejsi, &P::ObarveniVnejsiPrumer },
        { &M::PrumerVnitrni, &M::VypocetPrumerVnitrni, &P::ObarveniVnitrniPrumer },
        { &M::Delka, &M::VypocetDelka, &P::ObarveniDelka },
        { &M::HloubkaRezu, &M::VypocetHloubkaRezu, &P::ObarveniHloubkaRezu },
        { &M::Hustota, &M::VypocetHustota, &P::ObarveniHustota },
        { &M::HmotnostTrisek, &M::VypocetHmotnostTrisek, &P::ObarveniHmotnostTrisek },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The quantity whose model field is Pole.
V VelicinaPole(double M::*Pole)
{
    for (int v = 0; v < PocetVelicinHT; ++v) {
        if (Vypocet(static_cast<V>(v)).Pole == Pole)
            return static_cast<V>(v);
    }
    return V::Hmotnost;
}

const QList<V> Veliciny = { V::Vnejsi, V::Vnitrni, V::Delka, V::Hloubka, V::Hustota, V::Hmotnost };

} // namespace

void TListHmotnostTrisek::aHmotnostTrisekExecute(QObject *)
{
    ZapnoutPrikaz("aHmotnostTrisek", "A03");
    QStringList materialy;
    if (M::NactiMaterialy(materialy, convar::HlaseniSeznamu)) {
        cbxHmoTrisekSoMaterial->setItems(materialy);
        // The list opens wide enough for the longest name.
        QAbstractItemView *seznam = cbxHmoTrisekSoMaterial->view();
        seznam->setMinimumWidth(seznam->sizeHintForColumn(0) + 2 * seznam->frameWidth());
    }
    cbxHmoTrisekSoMaterial->setItemIndex(0);
    rgpHmoTrisekSoDruhClick();
    // Shows a message the loading left, before the sheet is shown.
    cbxHmoTrisekSoMaterialChange();
    activate();
    ZobrazitHlaseniSeznamu();
}

void TListHmotnostTrisek::HmotnostTrisekChange()
{
    StrankaHmotnostTrisek.SpravnyVysledek = false;
    Odznacit(0);
    const Obrabeni::THmotnostTrisek &s = StrankaHmotnostTrisek;
    s.VypoctyVnejsiPrumer();
    s.VypoctyVnitrniPrumer();
    s.VypoctyDelka();
    s.VypoctyHloubkaRezu();
    s.VypoctyHustota();
    s.VypoctyHmotnostTrisek();
}

void TListHmotnostTrisek::jvceHmoTrisekSoHustotaChange()
{
    HmotnostTrisekChange();
    // A value written by code has cleared the flag: only a typed density drops the material.
    if (Pole(V::Hustota)->isModified())
        cbxHmoTrisekSoMaterial->setItemIndex(0);
}

void TListHmotnostTrisek::cbxHmoTrisekSoMaterialChange()
{
    const double hustota = M::HustotaMaterialu(cbxHmoTrisekSoMaterial->text(), convar::HlaseniSeznamu);
    platform::NumericEdit *pole = Pole(V::Hustota);
    // No material (or none with a density) gives no density: the field shows no number.
    varianty::NastavitHodnotu(pole, hustota > 0 ? hustota : std::numeric_limits<double>::quiet_NaN());
    pole->setModified(false);
    Nastaveni.BarvaPozadi(pole, platform::colors::clWindow);
    ZobrazitHlaseniSeznamu();
}

void TListHmotnostTrisek::rgpHmoTrisekSoDruhClick()
{
    HmotnostTrisekChange();
    const int druh = Druh();
    if (druh != Podelne && druh != Celni)
        return;
    // The field of the other kind reads 0, so its rows of the variant table fail.
    const bool celni = druh == Celni;
    if (!celni)
        Pole(V::Vnitrni)->setValue(0);
    Radek(0, V::Vnitrni).Povolit(celni);
    if (celni)
        Pole(V::Delka)->setValue(0);
    Radek(0, V::Delka).Povolit(!celni);
    Tlacitko(V::Hloubka)->setEnabled(celni);
}

void TListHmotnostTrisek::HodnotyDoModeluHmoTrisek()
{
    for (V v : Veliciny)
        HmotnostTrisek.*Vypocet(v).Pole = Pole(v)->value();
}

void TListHmotnostTrisek::VysledekClick(TVelicinaHT Velicina)
{
    if (!PoleCitelna(0))
        return;
    platform::NumericEdit *pole = Pole(Velicina);
    HmotnostTrisekChange();
    HodnotyDoModeluHmoTrisek();
    const auto poleVstupu = [this](double M::*Vstup) -> const QWidget * { return Pole(VelicinaPole(Vstup)); };
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, Druh(), HmotnostTrisek, poleVstupu);
    // Facing takes a ring: its diameters differ as their fields show them.
    std::function<bool(double)> zapsat;
    if (Druh() == Celni && (Velicina == V::Vnejsi || Velicina == V::Vnitrni))
        zapsat = [this, pole, Velicina](double Hodnota) {
            const bool vnejsi = Velicina == V::Vnejsi;
            return Obrabeni::ZapsatOdlisnyPrumer(
                pole, Hodnota, Pole(vnejsi ? V::Vnitrni : V::Vnejsi), vnejsi, "rsHMOTNOSTNEROZLISI");
        };
    varianty::Vypocitat(cislo, HmotnostTrisek, odSoustruzeni, Vypocet(Velicina), StrankaHmotnostTrisek, pole,
        varianty::VstupyVarianty(Varianty(), Velicina, Druh(), cislo, poleVstupu), zapsat);
    // A density of one's own belongs to no material of the list.
    if (Velicina == V::Hustota)
        cbxHmoTrisekSoMaterial->setItemIndex(0);
}

void TListHmotnostTrisek::VysledekMouseMove(TVelicinaHT Velicina)
{
    for (const varianty::TVarianta<V, M> &v : Varianty()) {
        if (v.Vysledek != Velicina || !(v.Podlisty & Bit(Druh())))
            continue;
        QList<V> vstupy;
        for (double M::*vstup : v.Vstupy)
            vstupy.append(VelicinaPole(vstup));
        ZobrazitCoVyplnitHmoTrisek(TextNapovedy(0, { vstupy }));
        return;
    }
    // A quantity the kind cannot compute leaves the hint as it was.
}

void TListHmotnostTrisek::ZobrazitCoVyplnitHmoTrisek(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListHmotnostTrisek::SkrytCoVyplnitHmoTrisek()
{
    Napoveda().Skryt();
}

// The named handlers of the sheet: each acts on its own quantity.

void TListHmotnostTrisek::bbHmoTrisekSoVnejsiClick()
{
    VysledekClick(V::Vnejsi);
}
void TListHmotnostTrisek::bbHmoTrisekSoVnitrniClick()
{
    VysledekClick(V::Vnitrni);
}
void TListHmotnostTrisek::bbHmoTrisekSoDelkaClick()
{
    VysledekClick(V::Delka);
}
void TListHmotnostTrisek::bbHmoTrisekSoHloubkaClick()
{
    VysledekClick(V::Hloubka);
}
void TListHmotnostTrisek::bbHmoTrisekSoHustotaClick()
{
    VysledekClick(V::Hustota);
}
void TListHmotnostTrisek::bbHmoTrisekSoHmotnostClick()
{
    VysledekClick(V::Hmotnost);
}

void TListHmotnostTrisek::bbHmoTrisekSoVnejsiMouseMove()
{
    VysledekMouseMove(V::Vnejsi);
}
void TListHmotnostTrisek::bbHmoTrisekSoVnitrniMouseMove()
{
    VysledekMouseMove(V::Vnitrni);
}
void TListHmotnostTrisek::bbHmoTrisekSoDelkaMouseMove()
{
    VysledekMouseMove(V::Delka);
}
void TListHmotnostTrisek::bbHmoTrisekSoHloubkaMouseMove()
{
    VysledekMouseMove(V::Hloubka);
}
void TListHmotnostTrisek::bbHmoTrisekSoHustotaMouseMove()
{
    VysledekMouseMove(V::Hustota);
}
void TListHmotnostTrisek::bbHmoTrisekSoHmotnostMouseMove()
{
    VysledekMouseMove(V::Hmotnost);
}
