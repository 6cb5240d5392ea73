// The removed-material sheet: its layout, built from the row tables below, and its bindings.
#include "machining/removed_material/OdebranyMaterialL.h"

#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/SeznamNaStrance.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

PELVANT_LIST(TListOdebranyMaterial, TOblast::Obrabeni, 1, "tsOdebranyMaterial");

namespace {

// Turning and drilling carry the page's help topic; the milling sub-page has none.
constexpr int Kontext = 1204;

using V = TVelicinaOM;
using J = TJednotkaPole;
using L = TListOdebranyMaterial;

using TRadek = TListOdebranyMaterial::TRadek;
using TPopisPodlistu = TListOdebranyMaterial::TPopisPodlistu;

// The sub-pages and their rows, top to bottom; also the rows of the report.
const QList<TPopisPodlistu> &Podlisty()
{
    static const QList<TPopisPodlistu> tabulka = {
        { "tsOdebMatSoustruzeni", "Soustružení",
            {
                { V::Rezna,
                    { "bbOdebMatSoRezna", "Řezná rychlost", "jvceOdebMatSoRezna", "sbOdebMatSoRezna", "m/min",
                        J::MetrZaMinutu } },
                { V::Hloubka,
                    { "bbOdebMatSoHloubka", "Hloubka řezu", "jvceOdebMatSoHloubka", "sbOdebMatSoHloubka",
                        "mm", J::Milimetr } },
                { V::PosuvOt,
                    { "bbOdebMatSoPosuvOt", "Posuv na otáčku", "jvceOdebMatSoPosuvOt", "sbOdebMatSoPosuvOt",
                        "mm/U", J::Milimetr } },
                { V::Objem,
                    { "bbOdebMatSoObjem", "Objem", "jvceOdebMatSoObjem", "lblOdebMatSoObjem", "cm³/min" } },
            } },
        { "tsOdebMatFrezovani", "Frézování",
            {
                { V::Sirka,
                    { "bbOdebMatFrSirka", "Šířka řezu", "jvceOdebMatFrSirka", "sbOdebMatFrSirka", "mm",
                        J::Milimetr } },
                { V::Hloubka,
                    { "bbOdebMatFrHloubka", "Hloubka řezu", "jvceOdebMatFrHloubka", "sbOdebMatFrHloubka",
                        "mm", J::Milimetr } },
                { V::PosuvMin,
                    { "bbOdebMatFrPosuvMin", "Posuv za minutu", "jvceOdebMatFrPosuvMin",
                        "sbOdebMatFrPosuvMin", "mm/min", J::MilimetrZaMinutu } },
                { V::Objem,
                    { "bbOdebMatFrObjem", "Objem", "jvceOdebMatFrObjem", "lblOdebMatFrObjem", "cm³/min" } },
            } },
        { "tsOdebMatVrtani", "Vrtání",
            {
                { V::Rezna,
                    { "bbOdebMatVrRezna", "Řezná rychlost", "jvceOdebMatVrRezna", "sbOdebMatVrRezna", "m/min",
                        J::MetrZaMinutu } },
                { V::Prumer,
                    { "bbOdebMatVrPrumer", "Průměr vrtáku", "jvceOdebMatVrPrumer", "sbOdebMatVrPrumer", "mm",
                        J::Milimetr } },
                { V::PosuvOt,
                    { "bbOdebMatVrPosuvOt", "Posuv na otáčku", "jvceOdebMatVrPosuvOt", "sbOdebMatVrPosuvOt",
                        "mm/U", J::Milimetr } },
                { V::PosuvMin,
                    { "bbOdebMatVrPosuvMin", "Posuv za minutu", "jvceOdebMatVrPosuvMin",
                        "sbOdebMatVrPosuvMin", "mm/min", J::MilimetrZaMinutu } },
                { V::Objem,
                    { "bbOdebMatVrObjem", "Objem", "jvceOdebMatVrObjem", "lblOdebMatVrObjem", "cm³/min" } },
            } },
    };
    return tabulka;
}

// In the names of the lists and optimisation buttons: "OdebMat" + the sub-page's code.
const char *const Kody[3] = { "So", "Fr", "Vr" };

} // namespace

TListOdebranyMaterial::TListOdebranyMaterial()
    : TListVelicin("tsOdebranyMaterial", "Odebraný materiál", "pcOdebranyMaterial")
{
    pcOdebranyMaterial = Stranky();
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    tsOdebMatSoustruzeni = FPodlisty[Soustruzeni];
    tsOdebMatFrezovani = FPodlisty[Frezovani];
    tsOdebMatVrtani = FPodlisty[Vrtani];
    lvOdebMatSo = FSeznamy[Soustruzeni]->Seznam();
    lvOdebMatVr = FSeznamy[Vrtani]->Seznam();
    sbOdebMatSoOptim = FOptim[Soustruzeni];
    sbOdebMatVrOptim = FOptim[Vrtani];
    VytvoritNapovedu(QStringLiteral("OdebMat"), lblOdebMatVyplnit, lblOdebMatCoVyplnit);
    imgOdebranyMaterial = PridatIkonu(QStringLiteral("imgOdebranyMaterial"),
        QStringLiteral(":/machining/removed_material/art/odebrany_material.svg"));
    Propojit();
}

void TListOdebranyMaterial::VytvoritPodlist(int Podlist)
{
    const TPopisPodlistu &popis = Podlisty()[Podlist];
    const TPodlist p = PridatPodlist(popis);
    FPodlisty[Podlist] = p.List;
    PridatRadky(Podlist, p, 0, popis.Radky, Podlist == Frezovani ? 0 : Kontext);
    if (Podlist == Frezovani) {
        // Milling has no list: the rows keep the width they have on the other sub-pages.
        p.Vedle->addStretch(1);
        return;
    }
    const QString kod = QStringLiteral("OdebMat") + QLatin1String(Kody[Podlist]);
    FOptim[Podlist] = TlacitkoOptimalizace(p.List, QStringLiteral("sb%1Optim").arg(kod), Kontext);
    p.Mrizka->addWidget(FOptim[Podlist], RadekMrizky(Podlist, V::Rezna), 3);
    FSeznamy[Podlist] = new TSeznamNaStrance(DisciplinaPodlistu(Podlist), kod, false,
        Radek(Podlist, V::Rezna).Cislo(), Radek(Podlist, V::PosuvOt).Cislo(), Kontext, p.List);
    p.Vedle->addWidget(FSeznamy[Podlist]->Panel(), 1);
}

QList<TVelicinaOM> TListOdebranyMaterial::Veliciny(int Podlist)
{
    QList<TVelicinaOM> veliciny;
    for (const TRadek &r : Podlisty().value(Podlist).Radky)
        veliciny.append(r.Velicina);
    return veliciny;
}

namespace {

// The named handlers of the result buttons, by sub-page and quantity.
const QList<L::TObsluhy<L>> Obsluhy = {
    { L::Soustruzeni, V::Rezna, &L::bbOdebMatSoReznaClick, &L::bbOdebMatSoReznaMouseMove },
    { L::Soustruzeni, V::Hloubka, &L::bbOdebMatSoHloubkaClick, &L::bbOdebMatSoHloubkaMouseMove },
    { L::Soustruzeni, V::PosuvOt, &L::bbOdebMatSoPosuvOtClick, &L::bbOdebMatSoPosuvOtMouseMove },
    { L::Soustruzeni, V::Objem, &L::bbOdebMatSoObjemClick, &L::bbOdebMatSoObjemMouseMove },
    { L::Frezovani, V::Sirka, &L::bbOdebMatFrSirkaClick, &L::bbOdebMatFrSirkaMouseMove },
    { L::Frezovani, V::Hloubka, &L::bbOdebMatFrHloubkaClick, &L::bbOdebMatFrHloubkaMouseMove },
    { L::Frezovani, V::PosuvMin, &L::bbOdebMatFrPosuvMinClick, &L::bbOdebMatFrPosuvMinMouseMove },
    { L::Frezovani, V::Objem, &L::bbOdebMatFrObjemClick, &L::bbOdebMatFrObjemMouseMove },
    { L::Vrtani, V::Rezna, &L::bbOdebMatVrReznaClick, &L::bbOdebMatVrReznaMouseMove },
    { L::Vrtani, V::Prumer, &L::bbOdebMatVrPrumerClick, &L::bbOdebMatVrPrumerMouseMove },
    { L::Vrtani, V::PosuvOt, &L::bbOdebMatVrPosuvOtClick, &L::bbOdebMatVrPosuvOtMouseMove },
    { L::Vrtani, V::PosuvMin, &L::bbOdebMatVrPosuvMinClick, &L::bbOdebMatVrPosuvMinMouseMove },
    { L::Vrtani, V::Objem, &L::bbOdebMatVrObjemClick, &L::bbOdebMatVrObjemMouseMove },
};

// The handlers of the two sub-pages with a list and an optimisation button.
struct TObsluhyPodlistu
{
    int Podlist;
    void (L::*Pridat)();
    void (L::*Upravit)();
    void (L::*Smazat)();
    void (L::*SelectItem)(platform::ListItem *, bool);
    void (L::*Optim)();
    void (L::*Show)();
    void (L::*Exit)();
};

const TObsluhyPodlistu ObsluhyPodlistu[] = {
    { L::Soustruzeni, &L::aOdebMatSoPridatExecute, &L::aOdebMatSoUpravitExecute, &L::aOdebMatSoSmazatExecute,
        &L::lvOdebMatSoSelectItem, &L::sbOdebMatSoOptimClick, &L::tsOdebMatSoustruzeniShow,
        &L::tsOdebMatSoustruzeniExit },
    { L::Vrtani, &L::aOdebMatVrPridatExecute, &L::aOdebMatVrUpravitExecute, &L::aOdebMatVrSmazatExecute,
        &L::lvOdebMatVrSelectItem, &L::sbOdebMatVrOptimClick, &L::tsOdebMatVrtaniShow,
        &L::tsOdebMatVrtaniExit },
};

} // namespace

void TListOdebranyMaterial::Propojit()
{
    PropojitTlacitka(Obsluhy);
    PropojitPole(&L::OdebranyMaterialChange);
    for (const TObsluhyPodlistu &o : ObsluhyPodlistu) {
        FSeznamy[o.Podlist]->Propojit(this, o.Pridat, o.Upravit, o.Smazat, o.SelectItem);
        connect(FOptim[o.Podlist], &QToolButton::clicked, this, o.Optim);
        // The sub-page's show event: the sheet opened on it, or the user chose its tab.
        connect(FPodlisty[o.Podlist], &platform::TabSheet::shown, this, o.Show);
        hlavni::RegistrovatOpusteni(FPodlisty[o.Podlist], [this, exit = o.Exit] { (this->*exit)(); });
    }
    hlavni::SledovatOpusteni(pcOdebranyMaterial);
    VysledekPodlistu(Obrabeni::StrankaOdebranyMaterial.SpravnyVysledek);
    RegistrovatPrikaz("aOdebranyMaterial", "A02", &L::aOdebranyMaterialExecute, &L::SkrytCoVyplnitOdebMat);
}
