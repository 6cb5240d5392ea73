// The handlers of the thread-milling sheet: opening, changes, the result buttons with the cutter
// check, the hint, the size and pitch lists with the pitch checks, and the picture.
#include "machining/thread_milling/FrezovaniZavituL.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/Nastaveni.h"
#include "frame/ObrazekF.h"
#include "frame/Obrazky.h"
#include "frame/convar.h"
#include "machining/CisloSTeckou.h"
#include "machining/Obrabeni.h"
#include "machining/thread_milling/FrezovaniZavitu.h"
#include "platform/NumberText.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "threads/Zavity.h"

#include <QLabel>

#include <algorithm>

namespace {

using V = TVelicinaFZ;
using M = FrezovaniZavitu::TFrezovaniZavitu;
using P = Obrabeni::TFrezovaniZavitu;
M &Model = FrezovaniZavitu::FrezovaniZavitu;
using Obrabeni::StrankaFrezovaniZavitu;
using Zavity::ZavitM;

// The one variant of each result: the model fields it needs given.
const QList<varianty::TVarianta<V, M>> &Varianty()
{
    static const QList<varianty::TVarianta<V, M>> tabulka = {
        { V::Vyoseni, varianty::Bit(0), 1, { &M::Zavit, &M::Stoupani, &M::Freza } },
        { V::PosuvMin, varianty::Bit(0), 1,
            { &M::Zavit, &M::Stoupani, &M::Freza, &M::Otacky, &M::PocetZubu, &M::PosuvNaZub } },
    };
    return tabulka;
}

varianty::TVypocet<M, TDisciplina, P> Vypocet(V Velicina)
{
    if (Velicina == V::Vyoseni)
        return { &M::Vyoseni, &M::VypocetVyoseni, &P::ObarveniVyoseni };
    return { &M::PosuvZaMinutu, &M::VypocetPosuvZaMinutu, &P::ObarveniPosuvZaMinutu };
}

// The inputs the hint of a result names, by their captions.
QList<V> VstupyNapovedy(V Velicina)
{
    if (Velicina == V::Vyoseni)
        return { V::Zavit, V::Stoupani, V::Prumer };
    return { V::Zavit, V::Prumer, V::Otacky, V::Zubu, V::PosuvZ };
}

// The position of a value in a size or pitch table; -1 for one the table does not hold.
template<std::size_t N> int Pozice(const std::array<double, N> &Tabulka, double Hodnota)
{
    const auto it = std::find(Tabulka.begin(), Tabulka.end(), Hodnota);
    return it != Tabulka.end() ? int(it - Tabulka.begin()) : -1;
}
// The position of a list's text, found by its value: the list's items are the table's values.
template<std::size_t N> int Pozice(const std::array<double, N> &Tabulka, const QString &Text)
{
    return Pozice(Tabulka, M::Rozmer(Text));
}

// "<text of the pitch check>: <limit>." in an error box.
void ChybaStoupani(const char *Klic, double Mez)
{
    const QString text = JazykXML.Retezec(QStringLiteral("Uchylky"), QLatin1String(Klic));
    Hlaseni.Dialog(tdChyba,
        QStringLiteral("%1: %2.").arg(text, platform::formatGeneral(Mez, convar::FormatCisel)),
        convar::rsCHYBA, 0);
}

} // namespace

void TListFrezovaniZavitu::aFrezovaniZavituExecute(QObject *)
{
    ZapnoutPrikaz("aFrezovaniZavitu", "A09");
    FrezovaniZavituChange();
    NactiObrazek(QStringLiteral("figures"), QStringLiteral("frezovanizavitu"), imgFrezovaniZavity);
    activate();
}

void TListFrezovaniZavitu::FrezovaniZavituChange()
{
    StrankaFrezovaniZavitu.SpravnyVysledek = false;
    Odznacit(0);
    for (V v : { V::Vyoseni, V::PosuvMin })
        Nastaveni.BarvaPozadi(Cislo(v), convar::JenProCteni);
    StrankaFrezovaniZavitu.VypoctyVyoseni();
    StrankaFrezovaniZavitu.VypoctyPosuvZaMinutu();
}

void TListFrezovaniZavitu::NactiHodnotyFrezZav()
{
    // A list without a size is no input, as an empty field; a text that is no number is refused.
    Model.Zavit = varianty::Prazdne(cbxFrezZavZavit) ? 0 : CisloSTeckou(cbxFrezZavZavit->text());
    Model.Stoupani = varianty::Prazdne(cbxFrezZavStoupani) ? 0 : CisloSTeckou(cbxFrezZavStoupani->text());
    Model.Freza = varianty::Hodnota(Pole(V::Prumer));
    Model.Otacky = varianty::Hodnota(Pole(V::Otacky));
    Model.PocetZubu = varianty::Hodnota(Pole(V::Zubu));
    Model.PosuvNaZub = varianty::Hodnota(Pole(V::PosuvZ));
    Model.Vyoseni = varianty::Hodnota(Pole(V::Vyoseni));
    Model.PosuvZaMinutu = varianty::Hodnota(Pole(V::PosuvMin));
}

void TListFrezovaniZavitu::VysledekClick(TVelicinaFZ Velicina)
{
    if (!PoleCitelna(0))
        return;
    platform::NumericEdit *pole = Cislo(Velicina);
    FrezovaniZavituChange();
    NactiHodnotyFrezZav();
    varianty::Vyprazdnit(pole);
    const auto poleVstupu = [this](double M::*Vstup) -> const QWidget * {
        if (Vstup == &M::Zavit)
            return cbxFrezZavZavit;
        if (Vstup == &M::Stoupani)
            return cbxFrezZavStoupani;
        if (Vstup == &M::Freza)
            return Pole(V::Prumer);
        if (Vstup == &M::Otacky)
            return Pole(V::Otacky);
        if (Vstup == &M::PocetZubu)
            return Pole(V::Zubu);
        return Vstup == &M::PosuvNaZub ? Pole(V::PosuvZ) : nullptr;
    };
    const quint16 cislo = varianty::Vybrat(Varianty(), Velicina, 0, Model, poleVstupu);
    if (cislo == 0)
        return;
    // Both results need a cutter that fits the thread's minor diameter.
    if (!Model.FrezaProjde()) {
        Hlaseni.Dialog(tdChyba, JazykXML.Obecne("rsVELKYNASTROJ"), convar::rsCHYBA, 0);
        return;
    }
    varianty::Vypocitat(cislo, Model, odFrezovani, Vypocet(Velicina), StrankaFrezovaniZavitu, pole,
        varianty::VstupyVarianty(Varianty(), Velicina, 0, cislo, poleVstupu));
}

void TListFrezovaniZavitu::VysledekMouseMove(TVelicinaFZ Velicina)
{
    ZobrazitCoVyplnitFrezZav(TextNapovedy(0, { VstupyNapovedy(Velicina) }));
}

void TListFrezovaniZavitu::ZobrazitCoVyplnitFrezZav(const QString &Text)
{
    Napoveda().Zobrazit(Text);
}

void TListFrezovaniZavitu::SkrytCoVyplnitFrezZav()
{
    Napoveda().Skryt();
}

void TListFrezovaniZavitu::cbxFrezZavZavitChange()
{
    FrezovaniZavituChange();
    if (const int r = Pozice(Zavity::PrumeryM, cbxFrezZavZavit->text()); r >= 0)
        cbxFrezZavStoupani->setItemIndex(Pozice(Zavity::StoupaniM, ZavitM.ZakladniStoupani(quint8(r))));
    Napoveda().Zprava(QString());
}

void TListFrezovaniZavitu::cbxFrezZavStoupaniChange()
{
    FrezovaniZavituChange();
    const int r = Pozice(Zavity::PrumeryM, cbxFrezZavZavit->text());
    const int s = Pozice(Zavity::StoupaniM, cbxFrezZavStoupani->text());
    if (r >= 0 && s >= 0) {
        ZavitM.Stoupani = Zavity::StoupaniM[s];
        const double z = ZavitM.ZakladniStoupani(quint8(r));
        ZavitM.Prumer = Zavity::PrumeryM[r];
        const double m = ZavitM.MinimalniStoupani(ZavitM.Prumer);
        const double p = ZavitM.Stoupani;
        if (p > z) {
            ChybaStoupani("uch801", z);
            cbxFrezZavZavitChange();
            cbxFrezZavStoupani->setFocus();
        }
        // The sizes below M5 have fine pitches below the smallest of the check (M1 x 0,2): a
        // pitch the standard lists for the size passes.
        if (m > p && !ZavitM.JeStandardniStoupani(quint8(r), quint8(s))) {
            ChybaStoupani("uch803", m);
            cbxFrezZavStoupani->setItemIndex(Pozice(Zavity::StoupaniM, cbxFrezZavStoupani->text()) + 1);
        }
        const int ted = Pozice(Zavity::StoupaniM, cbxFrezZavStoupani->text());
        if (ted >= 0 && !ZavitM.JeStandardniStoupani(quint8(r), quint8(ted))) {
            Napoveda().Zprava(JazykXML.Retezec(QStringLiteral("Uchylky"), QStringLiteral("uch802")));
            return;
        }
    }
    Napoveda().Zprava(QString());
}

void TListFrezovaniZavitu::cbxFrezZavStoupaniExit()
{
    Nastaveni.BarvaPozadi(cbxFrezZavStoupani, platform::colors::clWindow);
}

void TListFrezovaniZavitu::FrezZavComboKeyPress(QObject *Sender, QChar &Key)
{
    if (auto *seznam = qobject_cast<QComboBox *>(Sender))
        Nastaveni.StiskKlavesyReal(seznam->lineEdit(), Key, false);
}

void TListFrezovaniZavitu::imgFrezovaniZavityDblClick()
{
    if (!FormObrazek)
        return;
    FormObrazek->Prevzit(*imgFrezovaniZavity);
    FormObrazek->show();
    FormObrazek->raise();
}

void TListFrezovaniZavitu::bbFrezZavVyoseniClick()
{
    VysledekClick(V::Vyoseni);
}
void TListFrezovaniZavitu::bbFrezZavPosuvMinClick()
{
    VysledekClick(V::PosuvMin);
}
void TListFrezovaniZavitu::bbFrezZavVyoseniMouseMove()
{
    VysledekMouseMove(V::Vyoseni);
}
void TListFrezovaniZavitu::bbFrezZavPosuvMinMouseMove()
{
    VysledekMouseMove(V::PosuvMin);
}
