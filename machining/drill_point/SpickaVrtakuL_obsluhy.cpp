// The handlers of the drill-point sheet: opening, changes, the result buttons, the hint, the
// drill table with its angle label and row input box, and the picture.
#include "machining/drill_point/SpickaVrtakuL.h"

#include "frame/Hlaseni.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/drill_point/SpickaVrtaku.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

using V = TVelicinaSV;
using M = SpickaVrtaku::TSpickaVrtaku;
using P = Obrabeni::TSpickaVrtaku;
M &Model = SpickaVrtaku::SpickaVrtaku;
using Obrabeni::StrankaSpickaVrtaku;

// The one variant of each quantity: the two other model fields given.
const QList<varianty::TVarianta<V, M>> &Varianty()
{
    static const QList<varianty::TVarianta<V, M>> tabulka = {
        { V::Prumer, varianty::Bit(0), 1, { &M::Uhel, &M::Spicka } },
        { V::Uhel, varianty::Bit(0), 1, { &M::Prumer, &M::Spicka } },
        { V::Spicka, varianty::Bit(0), 1, { &M::Prumer, &M::Uhel } },
    };
    return tabulka;
}

// What a result button computes: the model field, its method (no discipline on this page) and
// the marking.
struct TVypocet
{
    double M::*Pole;
    bool (M::*Vypocet)(quint16);
    void (P::*Obarveni)(quint16);
};

const TVypocet &Vypocet(V Velicina)
{
    static const TVypocet tabulka[] = {
        { &M::Prumer, &M::VypocetPrumer, &P::ObarveniPrumer },
        { &M::Uhel, &M::VypocetUhel, &P::ObarveniUhel },
        { &M::Spicka, &M::VypocetSpicka, &P::ObarveniSpicka },
    };
    return tabulka[static_cast<int>(Velicina)];
}

// The hint of a result button: the captions of the two other buttons, in sheet order.
QList<V> VstupyNapovedy(V Velicina)
{
    QList<V> vstupy = { V::Prumer, V::Uhel, V::Spicka };
    vstupy.removeOne(Velicina);
    return vstupy;
}

void Tucne(QLabel *Popisek, bool Tucne)
{
    QFont pismo = Popisek->font();
    pismo.setBold(Tucne);
    Popisek->setFont(pismo);
}

} // namespace

void TListSpickaVrtaku::aSpickaVrtakuExecute(QObject *)
{
    ZapnoutPrikaz("aSpickaVrtaku", "A10");
    SpickaVrtakuChange();
    NactiObrazek(QStringLiteral("figures"), QStringLiteral("spickavrtaku"), imgSpickaVrtaky);
    VyplnitTabulku();
    activate();
}

void TListSpickaVrtaku::SpickaVrtakuChange()
{
    StrankaSpickaVrtaku.SpravnyVysledek = false;
    Odznacit(0);
    StrankaSpickaVrtaku.VypoctyPrumer();
    StrankaSpickaVrtaku.VypoctyUhel();
    StrankaSpickaVrtaku.VypoctySpicka();
}

void TListSpickaVrtaku::NactiHodnotySpicVrt()
{
    for (V v : { V::Prumer, V::Uhel, V::Spicka })
        Model.*Vypocet(v).Pole = varianty::Hodnota(Pole(v));
}

void TListSpickaVrtaku::VysledekClick(TVelicinaSV Velicina)
{
    if (!PoleCitelna(0))
        return;
    platform::NumericEdit *pole = Pole(Velicina);
    SpickaVrtakuChange();
    NactiHodnotySpicVrt();
    // A cone has a point only for an angle between 0° and 180°: another angle typed as an input
    // is refused, and no result of an earlier press stays.
    if (Velicina != V::Uhel && Model.Uhel != 0 && !Obrabeni::UhelPlati(Model.Uhel, Obrabeni::UhelSpicky)) {
        pole->clear();
        return;
    }
    const TVypocet &vypocet = Vypocet(Velicina);
    varianty::Vyprazdnit(pole);
    const auto poleVstupu = [this](double M::*Vstup) -> const QWidget * {
        for (V v : { V::Prumer, V::Uhel, V::Spicka }) {
            if (Vypocet(v).Pole == Vstup)
                return Pole(v);
        }
        return nullptr;
    };
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, 0, Model, poleVstupu);
    const std::function<bool(M &)> spocitat
        = [cislo, &vypocet](M &Kterym) { return (Kterym.*vypocet.Vypocet)(cislo); };
    // A failed computation (the model showed its box) leaves the field empty, unmarked. So does
    // an angle of 180° that a length too short beside the diameter rounds to, and a length the
    // field cannot take.
    if (Velicina == V::Uhel)
        Obrabeni::MezeUhlu(pole, Obrabeni::UhelSpicky);
    if (cislo == 0 || !spocitat(Model)
        || !varianty::ZapsatVRozsahu(Model, vypocet.Pole, pole,
            varianty::VstupyVarianty(Varianty(), Velicina, 0, cislo, poleVstupu), spocitat))
        return;
    varianty::Vysledek(pole, StrankaSpickaVrtaku.SpravnyVysledek,
        [cislo, &vypocet] { (StrankaSpickaVrtaku.*vypocet.Obarveni)(cislo); });
}

void TListSpickaVrtaku::VysledekMouseMove(TVelicinaSV Velicina)
{
    ZobrazitCoVyplnitSpicVrt(TextNapovedy(0, { VstupyNapovedy(Velicina) }));
}

void TListSpickaVrtaku::ZobrazitCoVyplnitSpicVrt(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListSpickaVrtaku::SkrytCoVyplnitSpicVrt()
{
    Napoveda().Skryt();
}

void TListSpickaVrtaku::VyplnitTabulku()
{
    platform::NumericEdit *uhel = Pole(V::Uhel);
    const QList<SpickaVrtaku::TRadekVrtaku> radky = M::Tabulka(uhel->value());
    lvSpickaVrtaku->beginUpdate();
    lvSpickaVrtaku->clearItems();
    for (const SpickaVrtaku::TRadekVrtaku &r : radky)
        lvSpickaVrtaku->addItem(r.Prumer, { r.Spicka });
    lvSpickaVrtaku->endUpdate();
    lblSpicVrtUhel->setText(TextUhlu());
    Tucne(lblSpicVrtUhel, false);
}

QString TListSpickaVrtaku::TextUhlu() const
{
    return Pole(V::Uhel)->displayText() + QStringLiteral("°");
}

void TListSpickaVrtaku::jvceSpicVrtUhelChange()
{
    if (convar::PrepocetUhlu)
        VyplnitTabulku();
    else
        Tucne(lblSpicVrtUhel, lblSpicVrtUhel->text() != TextUhlu());
}

void TListSpickaVrtaku::sbSpicVrtUhelAktClick()
{
    VyplnitTabulku();
}

void TListSpickaVrtaku::lvSpickaVrtakuDblClick()
{
    const platform::ListItem *radek = lvSpickaVrtaku->selectedItem();
    if (!radek)
        return;
    QString delka = radek->subItem(0);
    Hlaseni.VstupniDialog(lvSpickaVrtaku->columnCaption(0) + QLatin1Char(' ') + radek->caption(),
        lvSpickaVrtaku->columnCaption(1), QCoreApplication::translate("QPlatformTheme", "OK"),
        QCoreApplication::translate("QPlatformTheme", "Cancel"), delka);
}

void TListSpickaVrtaku::imgSpickaVrtakyDblClick()
{
    if (!FormObrazek)
        return;
    FormObrazek->Prevzit(*imgSpickaVrtaky);
    FormObrazek->show();
    FormObrazek->raise();
}

void TListSpickaVrtaku::bbSpicVrtPrumerClick()
{
    VysledekClick(V::Prumer);
}
void TListSpickaVrtaku::bbSpicVrtUhelClick()
{
    VysledekClick(V::Uhel);
}
void TListSpickaVrtaku::bbSpicVrtSpickaClick()
{
    VysledekClick(V::Spicka);
}
void TListSpickaVrtaku::bbSpicVrtPrumerMouseMove()
{
    VysledekMouseMove(V::Prumer);
}
void TListSpickaVrtaku::bbSpicVrtUhelMouseMove()
{
    VysledekMouseMove(V::Uhel);
}
void TListSpickaVrtaku::bbSpicVrtSpickaMouseMove()
{
    VysledekMouseMove(V::Spicka);
}
