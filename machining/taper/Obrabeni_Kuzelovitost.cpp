// Page logic of the taper (A08): its marking, computability and report.
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/taper/KuzelovitostL.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaKZ;
using L = TListKuzelovitost;

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A08"),
    { [] { return &StrankaKuzelovitost.SpravnyVysledek; }, [] { StrankaKuzelovitost.Nahled(); }, {} });

// The sheet while its calculation sub-page is shown; nullptr otherwise.
const L *Vypocet()
{
    const L *list = NajitList<L>("tsKuzelovitost");
    return list && list->pcKuzelovitost->activePageIndex() == L::Soustruzeni ? list : nullptr;
}

void Oznacit(TKuzelovitost &Stranka, V Velicina, quint16 CisloVypoctu)
{
    Stranka.SpravnyVysledek = true;
    const L *list = Vypocet();
    if (!list)
        return;
    for (const varianty::TVariantaVelicin<V> &v : VariantyKuzelovitosti()) {
        if (v.Vysledek != Velicina || v.Cislo != CisloVypoctu)
            continue;
        QList<QWidget *> vstupy, nepouzite;
        for (V p : L::Veliciny()) {
            if (v.Vstupy.contains(p))
                vstupy.append(list->Pole(p));
            else if (p != Velicina)
                nepouzite.append(list->Pole(p));
        }
        znaceni::OznacitVstupy(vstupy, nepouzite);
        break;
    }
    znaceni::OznacitSpocitane(list->Pole(Velicina));
}

void Podtrhnout(V Velicina)
{
    if (const L *list = Vypocet())
        list->Podtrhnout(L::Soustruzeni, Velicina, varianty::Kombinace(VariantyKuzelovitosti(), Velicina, 0));
}

} // namespace

void TKuzelovitost::ObarveniVelkyPrumer(quint16 CisloVypoctu)
{
    Oznacit(*this, V::Velky, CisloVypoctu);
}
void TKuzelovitost::ObarveniMalyPrumer(quint16 CisloVypoctu)
{
    Oznacit(*this, V::Maly, CisloVypoctu);
}
void TKuzelovitost::ObarveniDelka(quint16 CisloVypoctu)
{
    Oznacit(*this, V::Delka, CisloVypoctu);
}
void TKuzelovitost::ObarveniDelkaSklonu(quint16 CisloVypoctu)
{
    Oznacit(*this, V::Sklon, CisloVypoctu);
}
void TKuzelovitost::ObarveniKuzelovitost(quint16 CisloVypoctu)
{
    Oznacit(*this, V::Kuzelovitost, CisloVypoctu);
}
void TKuzelovitost::ObarveniUhelKuzelu(quint16 CisloVypoctu)
{
    Oznacit(*this, V::UhelKuzelu, CisloVypoctu);
}
void TKuzelovitost::ObarveniUhelSklonu(quint16 CisloVypoctu)
{
    Oznacit(*this, V::UhelSklonu, CisloVypoctu);
}

void TKuzelovitost::VypoctyVelkyPrumer() const
{
    Podtrhnout(V::Velky);
}
void TKuzelovitost::VypoctyMalyPrumer() const
{
    Podtrhnout(V::Maly);
}
void TKuzelovitost::VypoctyDelka() const
{
    Podtrhnout(V::Delka);
}
void TKuzelovitost::VypoctyDelkaSklonu() const
{
    Podtrhnout(V::Sklon);
}
void TKuzelovitost::VypoctyKuzelovitost() const
{
    Podtrhnout(V::Kuzelovitost);
}
void TKuzelovitost::VypoctyUhelKuzelu() const
{
    Podtrhnout(V::UhelKuzelu);
}
void TKuzelovitost::VypoctyUhelSklonu() const
{
    Podtrhnout(V::UhelSklonu);
}

void TKuzelovitost::Nahled() const
{
    const L *list = NajitList<L>("tsKuzelovitost");
    if (!list || !ReportForm)
        return;
    list->ZacitSestavu();
    if (list->pcKuzelovitost->activePageIndex() == L::Soustruzeni) {
        int n = 0;
        for (V v : L::Veliciny()) {
            if (v != V::Kuzelovitost) {
                sestava::Radek(++n, list->Tlacitko(v), list->Pole(v), list->Jednotka(v));
                continue;
            }
            // The designation with the ratio it stands for, when that is shown.
            QString text = list->cbxKuzelKuzelovitost->text();
            if (const QString pomer = list->lblKuzelKuzelovitost->wholeText(); !pomer.isEmpty())
                text += QStringLiteral(" = ") + pomer;
            sestava::Radek(++n, list->Tlacitko(v)->text(), list->cbxKuzelKuzelovitost, text, QString());
        }
        const PictureBox *obrazek = list->imgKuzelovitosti;
        if (obrazek->hasPicture())
            ReportForm->rlimgZaklad->setSvg(obrazek->svg());
        else
            ReportForm->rlimgZaklad->setImage(obrazek->render(ReportForm->rlimgZaklad->geometry().size()));
    }
    sestava::Dokoncit();
}

} // namespace Obrabeni
