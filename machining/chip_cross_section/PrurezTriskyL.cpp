// The chip cross-section sheet: its layout, built from the row tables below, and its bindings.
#include "machining/chip_cross_section/PrurezTriskyL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

PELVANT_LIST(TListPrurezTrisky, TOblast::Obrabeni, 3, "tsPrurezTrisky");

namespace {

constexpr int Kontext = 1210;

using V = TVelicinaPT;
using J = TJednotkaPole;
using L = TListPrurezTrisky;

using TPopisPodlistu = TListPrurezTrisky::TPopisPodlistu;

// The sub-pages and their numeric rows, top to bottom. Drilling has the hole type above them and
// the number of cutting edges (a list, built apart) before the cross-section.
const QList<TPopisPodlistu> &Podlisty()
{
    static const QList<TPopisPodlistu> tabulka = {
        { "tsPruTriskySoustruzeni", "Soustružení",
            {
                { V::Hloubka,
                    { "bbPruTriskySoHloubka", "Hloubka řezu", "jvcePruTriskySoHloubka",
                        "sbPruTriskySoHloubka", "mm", J::Milimetr } },
                { V::PosuvOt,
                    { "bbPruTriskySoPosuvOt", "Posuv na otáčku", "jvcePruTriskySoPosuvOt",
                        "sbPruTriskySoPosuvOt", "mm/U", J::Milimetr } },
                { V::Prurez,
                    { "bbPruTriskySoPrurez", "Průřez třísky", "jvcePruTriskySoPrurez", "sbPruTriskySoPrurez",
                        "mm²", J::MilimetrCtverecny } },
            } },
        { "tsPruTriskyFrezovani", "Frézování",
            {
                { V::Prumer,
                    { "bbPruTriskyFrPrumer", "Průměr frézy", "jvcePruTriskyFrPrumer", "sbPruTriskyFrPrumer",
                        "mm", J::Milimetr } },
                { V::Hloubka,
                    { "bbPruTriskyFrHloubka", "Hloubka řezu", "jvcePruTriskyFrHloubka",
                        "sbPruTriskyFrHloubka", "mm", J::Milimetr } },
                { V::Sirka,
                    { "bbPruTriskyFrSirka", "Šířka řezu", "jvcePruTriskyFrSirka", "sbPruTriskyFrSirka", "mm",
                        J::Milimetr } },
                { V::PosuvZ,
                    { "bbPruTriskyFrPosuvZ", "Posuv na zub", "jvcePruTriskyFrPosuvZ", "sbPruTriskyFrPosuvZ",
                        "mm/z", J::Milimetr } },
                { V::Prurez,
                    { "bbPruTriskyFrPrurez", "Průřez třísky", "jvcePruTriskyFrPrurez", "sbPruTriskyFrPrurez",
                        "mm²", J::MilimetrCtverecny } },
            } },
        { "tsPruTriskyVrtani", "Vrtání",
            {
                { V::Prumer,
                    { "bbPruTriskyVrPrumer", "Průměr vrtáku", "jvcePruTriskyVrPrumer", "sbPruTriskyVrPrumer",
                        "mm", J::Milimetr } },
                { V::Predvrtany,
                    { "bbPruTriskyVrPredvrtany", "Předvrt. průměr", "jvcePruTriskyVrPredvrtany",
                        "sbPruTriskyVrPredvrtany", "mm", J::Milimetr } },
                { V::PosuvOt,
                    { "bbPruTriskyVrPosuvOt", "Posuv na otáčku", "jvcePruTriskyVrPosuvOt",
                        "sbPruTriskyVrPosuvOt", "mm/U", J::Milimetr } },
                { V::Prurez,
                    { "bbPruTriskyVrPrurez", "Průřez třísky", "jvcePruTriskyVrPrurez", "sbPruTriskyVrPrurez",
                        "mm²", J::MilimetrCtverecny } },
            } },
    };
    return tabulka;
}

} // namespace

TListPrurezTrisky::TListPrurezTrisky()
    : TListVelicin("tsPrurezTrisky", "Průřez třísky", "pcPrurezTrisky")
{
    pcPrurezTrisky = Stranky();
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    tsPruTriskySoustruzeni = FPodlisty[Soustruzeni];
    tsPruTriskyFrezovani = FPodlisty[Frezovani];
    tsPruTriskyVrtani = FPodlisty[Vrtani];
    VytvoritNapovedu(QStringLiteral("PruTrisky"), lblPruTriskyVyplnit, lblPruTriskyCoVyplnit);
    imgPrurezTrisky = PridatIkonu(QStringLiteral("imgPrurezTrisky"),
        QStringLiteral(":/machining/chip_cross_section/art/prurez_trisky.svg"));
    Propojit();
}

void TListPrurezTrisky::VytvoritPodlist(int Podlist)
{
    const TPopisPodlistu &popis = Podlisty()[Podlist];
    const TPodlist p = PridatPodlist(popis);
    FPodlisty[Podlist] = p.List;
    p.Vedle->addStretch(1);
    if (Podlist != Vrtani) {
        PridatRadky(Podlist, p, 0, popis.Radky, Kontext);
        // Nothing computes the milling cutter's diameter or the depth.
        if (Podlist == Frezovani) {
            Tlacitko(Frezovani, V::Prumer)->setEnabled(false);
            Tlacitko(Frezovani, V::Hloubka)->setEnabled(false);
        }
        return;
    }

    // Drilling: the hole type, diameters and feed, the cutting edges, the cross-section.
    rgpPruTriskyVrOtvor = NovaVolba(p.List, "rgpPruTriskyVrOtvor", "Typ vrtaného otvoru",
        { QStringLiteral("Plný"), QStringLiteral("Předvrtaný") }, Kontext);
    p.Mrizka->addWidget(rgpPruTriskyVrOtvor, 0, 0, 1, 3);
    const int radekZubu = PridatRadky(Vrtani, p, 1, popis.Radky.mid(0, 3), Kontext);

    TRadekVeliciny zubu;
    lblPruTriskyVrZubu = zubu.Popisek
        = NovyPopisek(p.List, QStringLiteral("lblPruTriskyVrZubu"), QStringLiteral("Počet zubů"), -1);
    lblPruTriskyVrZubu->setContentsMargins(6, 0, 0, 0);
    cbxPruTriskyVrZubu = new platform::ComboBox(p.List);
    cbxPruTriskyVrZubu->setObjectName(QStringLiteral("cbxPruTriskyVrZubu"));
    platform::setTag(cbxPruTriskyVrZubu, -1);
    cbxPruTriskyVrZubu->setItems({ QStringLiteral("1"), QStringLiteral("2") });
    cbxPruTriskyVrZubu->setItemIndex(1);
    zubu.Pole = cbxPruTriskyVrZubu;
    for (QWidget *w :
        { static_cast<QWidget *>(lblPruTriskyVrZubu), static_cast<QWidget *>(cbxPruTriskyVrZubu) })
        napoveda::NastavitKontext(w, Kontext);
    p.Mrizka->addWidget(lblPruTriskyVrZubu, radekZubu, 0);
    p.Mrizka->addWidget(cbxPruTriskyVrZubu, radekZubu, 1);
    PridatRadek(Vrtani, V::Zubu, zubu, radekZubu);

    PridatRadky(Vrtani, p, radekZubu + 1, popis.Radky.mid(3), Kontext);
}

int TListPrurezTrisky::Situace() const
{
    const int p = AktivniPodlist();
    if (p != Vrtani)
        return p;
    switch (rgpPruTriskyVrOtvor->itemIndex()) {
    case 0:
        return VrtaniPlny;
    case 1:
        return VrtaniPredvrtany;
    default:
        return -1;
    }
}

namespace {

// The named handlers of the result buttons, by sub-page and quantity.
const QList<L::TObsluhy<L>> Obsluhy = {
    { L::Soustruzeni, V::Hloubka, &L::bbPruTriskySoHloubkaClick, &L::bbPruTriskySoHloubkaMouseMove },
    { L::Soustruzeni, V::PosuvOt, &L::bbPruTriskySoPosuvOtClick, &L::bbPruTriskySoPosuvOtMouseMove },
    { L::Soustruzeni, V::Prurez, &L::bbPruTriskySoPrurezClick, &L::bbPruTriskySoPrurezMouseMove },
    { L::Frezovani, V::Prumer, &L::bbPruTriskyFrPrumerClick, &L::bbPruTriskyFrPrumerMouseMove },
    { L::Frezovani, V::Hloubka, &L::bbPruTriskyFrHloubkaClick, &L::bbPruTriskyFrHloubkaMouseMove },
    { L::Frezovani, V::Sirka, &L::bbPruTriskyFrSirkaClick, &L::bbPruTriskyFrSirkaMouseMove },
    { L::Frezovani, V::PosuvZ, &L::bbPruTriskyFrPosuvZClick, &L::bbPruTriskyFrPosuvZMouseMove },
    { L::Frezovani, V::Prurez, &L::bbPruTriskyFrPrurezClick, &L::bbPruTriskyFrPrurezMouseMove },
    { L::Vrtani, V::Prumer, &L::bbPruTriskyVrPrumerClick, &L::bbPruTriskyVrPrumerMouseMove },
    { L::Vrtani, V::Predvrtany, &L::bbPruTriskyVrPredvrtanyClick, &L::bbPruTriskyVrPredvrtanyMouseMove },
    { L::Vrtani, V::PosuvOt, &L::bbPruTriskyVrPosuvOtClick, &L::bbPruTriskyVrPosuvOtMouseMove },
    { L::Vrtani, V::Prurez, &L::bbPruTriskyVrPrurezClick, &L::bbPruTriskyVrPrurezMouseMove },
};

} // namespace

void TListPrurezTrisky::Propojit()
{
    PropojitTlacitka(Obsluhy);
    PropojitPole(&L::PrurezTriskyChange);
    // The list's change event is the user's choice. Code never leaves it without a choice: a
    // missing one would reach the model as an index of -1.
    PropojitVolbu(cbxPruTriskyVrZubu, &platform::ComboBox::changed, &L::PrurezTriskyChange);
    connect(cbxPruTriskyVrZubu, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Index < 0 && cbxPruTriskyVrZubu->count() > 1)
            cbxPruTriskyVrZubu->setItemIndex(1);
    });
    PropojitVolbu(rgpPruTriskyVrOtvor, &platform::RadioGroup::itemIndexChanged, &L::rgpPruTriskyVrOtvorClick);
    VysledekPodlistu(Obrabeni::StrankaPrurezTrisky.SpravnyVysledek);
    RegistrovatPrikaz("aPrurezTrisky", "A04", &L::aPrurezTriskyExecute, &L::SkrytCoVyplnitPruTrisky);
}
