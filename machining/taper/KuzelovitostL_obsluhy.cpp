// The handlers of the taper sheet: opening with its picture and lists, changes, the result
// buttons with their choice of formula variant, the taper's list with its ratio and key filter,
// the hints and the picture window.
#include "machining/taper/KuzelovitostL.h"

#include "frame/DataModul.h"
#include "frame/Nastaveni.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/OdmitnutyVstup.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/taper/Kuzelovitost.h"
#include "platform/NumberInput.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using V = TVelicinaKZ;
using M = Kuzelovitost::TKuzelovitost;
using P = Obrabeni::TKuzelovitost;
using Obrabeni::StrankaKuzelovitost;

M &Model()
{
    return Kuzelovitost::Kuzelovitost;
}

// What each quantity is in the model and in the page logic, by the order of TVelicinaKZ.
using TVypocet = varianty::TVypocet<M, TDisciplina, P>;
const TVypocet &Vypocet(V Velicina)
{
    static const TVypocet tabulka[] = {
        { &M::PrumerVelky, &M::VypocetPrumerVelky, &P::ObarveniVelkyPrumer, &P::VypoctyVelkyPrumer },
        { &M::PrumerMaly, &M::VypocetPrumerMaly, &P::ObarveniMalyPrumer, &P::VypoctyMalyPrumer },
        { &M::Delka, &M::VypocetDelka, &P::ObarveniDelka, &P::VypoctyDelka },
        { &M::Sklon, &M::VypocetSklon, &P::ObarveniDelkaSklonu, &P::VypoctyDelkaSklonu },
        { &M::Kuzelovitost, &M::VypocetKuzelovitost, &P::ObarveniKuzelovitost, &P::VypoctyKuzelovitost },
        { &M::UhelKuzelu, &M::VypocetUhelKuzelu, &P::ObarveniUhelKuzelu, &P::VypoctyUhelKuzelu },
        { &M::UhelSklonu, &M::VypocetUhelSklonu, &P::ObarveniUhelSklonu, &P::VypoctyUhelSklonu },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The angles of the cone: its full angle between 0° and 180°, the slope of its surface between 0°
// and 90°.
const QList<Obrabeni::TUhelModelu<M>> &UhlyKuzele()
{
    static const QList<Obrabeni::TUhelModelu<M>> uhly = {
        { &M::UhelKuzelu, Obrabeni::UhelKuzelu },
        { &M::UhelSklonu, Obrabeni::UhelSklonu },
    };
    return uhly;
}

// The model fields of the quantities Veliciny.
QList<double M::*> PoleModelu(const QList<V> &Veliciny)
{
    QList<double M::*> pole;
    for (V v : Veliciny)
        pole.append(Vypocet(v).Pole);
    return pole;
}

// False, after the refusal (Obrabeni::UhelPlati), while the taper's list holds a designation by an
// angle that no cone has ("200°"); true for any other text.
bool OznaceniPlati(const QString &Text)
{
    const std::optional<double> uhel = M::UhelOznaceni(Text);
    return !uhel || Obrabeni::UhelPlati(*uhel, Obrabeni::UhelKuzelu);
}

// A taper as its list shows it: fixed with Desetinna decimals in the user's number format.
QString TextKuzelovitosti(double C, int Desetinna)
{
    return platform::formatFixed(C, Desetinna, convar::FormatCisel);
}

} // namespace

void TListKuzelovitost::aKuzelovitostExecute(QObject *)
{
    ZapnoutPrikaz("aKuzelovitost", "A08");
    KuzelovitostChange();
    NactiObrazek(QStringLiteral("figures"), QStringLiteral("kuzelovitost"), imgKuzelovitosti);
    const bool nenactena = NacistSeznamy();
    activate();
    // A table that is missing or could not be read is told at once, or the overview would stay
    // empty without a word.
    if (nenactena)
        ZobrazitHlaseniSeznamu();
}

bool TListKuzelovitost::NacistSeznamy()
{
    using platform::ListFile::Status;
    const Kuzelovitost::TNazvyKuzelu nazvy = M::NactiSeznam(convar::HlaseniSeznamu);
    // The same list read again keeps the box as it is: a taper typed or chosen stays, with the
    // results computed from it.
    if (nazvy.Stav != Status::Missing && cbxKuzelKuzelovitost->items() != nazvy.Nazvy)
        cbxKuzelKuzelovitost->setItems(nazvy.Nazvy);
    const Kuzelovitost::TPrehledKuzelu prehled = M::NactiSeznamPrehledu(convar::HlaseniSeznamu);
    const bool nenactena = nazvy.Stav != Status::Loaded || prehled.Stav != Status::Loaded;
    if (prehled.Stav == Status::Missing)
        return nenactena;
    if (dm)
        lvKuzelovitost->setSmallImages(dm->ilRady);
    lvKuzelovitost->beginUpdate();
    lvKuzelovitost->clearItems();
    for (const Kuzelovitost::TRadekPrehledu &r : prehled.Radky)
        lvKuzelovitost->addItem(
            r.Nazev, { r.Kuzelovitost, r.UhelKuzelu, r.UhelSklonu }, r.Obrazek, r.Skupina);
    lvKuzelovitost->endUpdate();
    lvKuzelovitost->scrollToTop();
    return nenactena;
}

void TListKuzelovitost::KuzelovitostChange()
{
    StrankaKuzelovitost.SpravnyVysledek = false;
    if (pcKuzelovitost->activePageIndex() != Soustruzeni)
        return;
    Odznacit(Soustruzeni);
    for (V v : Veliciny())
        (StrankaKuzelovitost.*Vypocet(v).Vypocty)();
}

void TListKuzelovitost::NactiHodnotyKuzel()
{
    if (pcKuzelovitost->activePageIndex() != Soustruzeni)
        return;
    for (V v : Veliciny()) {
        Model().*Vypocet(v).Pole = v == V::Kuzelovitost
            ? M::PrepocetKuzelovitosti(cbxKuzelKuzelovitost->text())
            : varianty::Hodnota(Pole(v));
    }
}

void TListKuzelovitost::VysledekClick(TVelicinaKZ Velicina)
{
    if (!PoleCitelna(Soustruzeni))
        return;
    KuzelovitostChange();
    const bool kuzel = Velicina == V::Kuzelovitost;
    // An angle no cone has gives no result: the press stops, and its field is left empty. The
    // taper's own press replaces the list's text, whatever it held.
    QWidget *pole = Pole(Velicina);
    if (!kuzel && !OznaceniPlati(cbxKuzelKuzelovitost->text())) {
        znaceni::Vyprazdnit(pole);
        return;
    }
    NactiHodnotyKuzel();
    const quint16 cislo = varianty::Vybrat(
        VariantyKuzelovitosti(), Velicina, 0, [](V v) { return Model().*Vypocet(v).Pole; },
        [this](V v) { return Pole(v); });
    // The taper's press empties the list first, and with it the ratio beside it.
    if (kuzel)
        cbxKuzelKuzelovitost->setText(QString());
    if (!Obrabeni::VstupyPlati(pole, Model(),
            PoleModelu(varianty::Vstupy(VariantyKuzelovitosti(), Velicina, 0, cislo)), UhlyKuzele()))
        return;
    const QList<varianty::TVstup<M>> vstupy = varianty::VstupyVarianty<M>(
        VariantyKuzelovitosti(), Velicina, 0, cislo, [](V v) { return Vypocet(v).Pole; },
        [this](V v) { return Pole(v); });
    if (!kuzel) {
        Obrabeni::MezeVysledku(pole, Vypocet(Velicina).Pole, UhlyKuzele());
        varianty::Vypocitat(
            cislo, Model(), odSoustruzeni, Vypocet(Velicina), StrankaKuzelovitost, pole, vstupy);
        return;
    }
    // The taper is written as text; the value computed, not the text, decides the result. A
    // failed formula (the model's box) or inputs no cone has (the box says why) leave the list
    // empty, as a press without inputs leaves it.
    if (cislo == 0)
        return;
    const modely::TMeze meze;
    const std::function<bool(M &)> spocitat
        = [cislo](M &Kterym) { return Kterym.VypocetKuzelovitost(odSoustruzeni, cislo); };
    if (!spocitat(Model()) || !varianty::Existuje(Model(), meze, pole, vstupy, spocitat))
        return;
    cbxKuzelKuzelovitost->setText(TextKuzelovitosti(Model().Kuzelovitost, convar::DesetinnychMist));
    if (!(Model().Kuzelovitost > 0))
        return;
    if (convar::PouzivatBarvy)
        StrankaKuzelovitost.ObarveniKuzelovitost(cislo);
    else
        StrankaKuzelovitost.SpravnyVysledek = true;
}

void TListKuzelovitost::VysledekMouseMove(TVelicinaKZ Velicina)
{
    ZobrazitCoVyplnitKuzel(
        TextNapovedy(Soustruzeni, varianty::Kombinace(VariantyKuzelovitosti(), Velicina, 0)));
}

void TListKuzelovitost::ZobrazitCoVyplnitKuzel(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListKuzelovitost::SkrytCoVyplnitKuzel()
{
    Napoveda().Skryt();
}

void TListKuzelovitost::ZobrazitPomer()
{
    const QString text = cbxKuzelKuzelovitost->text();
    // An angle no cone has stands for no ratio; the press or the leaving of the list refuses it.
    // Nor does a ratio of 0 ("0:5"): no cone has it.
    const std::optional<double> uhel = M::UhelOznaceni(text);
    std::optional<double> c
        = !uhel || Obrabeni::UhelKuzelu.Obsahuje(*uhel) ? M::PomerOznaceni(text) : std::nullopt;
    if (c && !(*c > 0))
        c.reset();
    if (c)
        lblKuzelKuzelovitost->setNumber(*c, convar::DesetinnychMistG, convar::FormatCisel);
    else
        lblKuzelKuzelovitost->clear();
    lblKuzelKuzelovitostR->setVisible(c.has_value());
}

void TListKuzelovitost::cbxKuzelKuzelovitostChange()
{
    KuzelovitostChange();
}

void TListKuzelovitost::cbxKuzelKuzelovitostExit(QObject *Sender)
{
    // A designation of an angle no cone has is refused.
    OznaceniPlati(cbxKuzelKuzelovitost->text());
    Nastaveni.BarvaPozadi(Sender, platform::colors::clWindow);
}

void TListKuzelovitost::cbxKuzelKuzelovitostKeyPress(QChar &Key)
{
    const QChar oddelovac = platform::decimalSeparator(FormatVstupu);
    if (oddelovac == u'.' && Key == u',')
        Key = u'.';
    else if (oddelovac == u',' && Key == u'.')
        Key = u',';
    const QChar stupen(0x00B0);
    QLineEdit *edit = cbxKuzelKuzelovitost->lineEdit();
    const bool znak = Key == oddelovac || Key == u':' || Key == stupen;
    if (Key != u'\b' && !(Key >= u'0' && Key <= u'9') && !znak)
        Nastaveni.Odmitnout(edit, Key, TextObecne("rsJENKUZELOVITOST", { oddelovac }));
    // A second separator, ":" or "°" only replaces a selection that holds the first.
    else if (znak && edit->text().contains(Key) && !edit->selectedText().contains(Key))
        Nastaveni.Odmitnout(edit, Key, TextObecne("rsJENJEDNOU", { Key }));
}

void TListKuzelovitost::imgKuzelovitostiDblClick()
{
    ZobrazitObrazek(*imgKuzelovitosti);
}

// The named handlers of the sheet: each acts on its own quantity.

void TListKuzelovitost::bbKuzelVelkyClick()
{
    VysledekClick(V::Velky);
}
void TListKuzelovitost::bbKuzelMalyClick()
{
    VysledekClick(V::Maly);
}
void TListKuzelovitost::bbKuzelDelkaClick()
{
    VysledekClick(V::Delka);
}
void TListKuzelovitost::bbKuzelSklonClick()
{
    VysledekClick(V::Sklon);
}
void TListKuzelovitost::bbKuzelKuzelovitostClick()
{
    VysledekClick(V::Kuzelovitost);
}
void TListKuzelovitost::bbKuzelUhelKuzeluClick()
{
    VysledekClick(V::UhelKuzelu);
}
void TListKuzelovitost::bbKuzelUhelSklonuClick()
{
    VysledekClick(V::UhelSklonu);
}

void TListKuzelovitost::bbKuzelVelkyMouseMove()
{
    VysledekMouseMove(V::Velky);
}
void TListKuzelovitost::bbKuzelMalyMouseMove()
{
    VysledekMouseMove(V::Maly);
}
void TListKuzelovitost::bbKuzelDelkaMouseMove()
{
    VysledekMouseMove(V::Delka);
}
void TListKuzelovitost::bbKuzelSklonMouseMove()
{
    VysledekMouseMove(V::Sklon);
}
void TListKuzelovitost::bbKuzelKuzelovitostMouseMove()
{
    VysledekMouseMove(V::Kuzelovitost);
}
void TListKuzelovitost::bbKuzelUhelKuzeluMouseMove()
{
    VysledekMouseMove(V::UhelKuzelu);
}
void TListKuzelovitost::bbKuzelUhelSklonuMouseMove()
{
    VysledekMouseMove(V::UhelSklonu);
}
