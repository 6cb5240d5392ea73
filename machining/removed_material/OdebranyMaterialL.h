#pragma once

#include "frame/KostraListu.h"

class QLabel;
class QToolButton;
class TSeznamNaStrance;

namespace platform {
class ListItem;
class ListView;
class PageControl;
} // namespace platform

// The quantities of the removed-material sub-pages, named by their control codes.
enum class TVelicinaOM : quint8 { Rezna, Sirka, Hloubka, Prumer, PosuvOt, PosuvMin, Objem };
inline constexpr int PocetVelicinOM = 7;

// The removed-material sheet (A02, "tsOdebranyMaterial"): the sub-pages turning, milling and
// drilling, each with a row per quantity (result button, field, unit); turning and drilling
// also have an optimisation button beside the cutting speed and the user's list of cutting
// data. The hint of the inputs a result needs is at the bottom. It carries the handlers of the
// calculation; the page object Obrabeni::StrankaOdebranyMaterial marks the fields and fills the
// report.
class TListOdebranyMaterial : public TListVelicin<TVelicinaOM>
{
    Q_OBJECT

public:
    static constexpr int Soustruzeni = 0, Frezovani = 1, Vrtani = 2;

    TListOdebranyMaterial();

    platform::PageControl *pcOdebranyMaterial;
    platform::TabSheet *tsOdebMatSoustruzeni, *tsOdebMatFrezovani, *tsOdebMatVrtani;
    platform::ListView *lvOdebMatSo, *lvOdebMatVr;
    QToolButton *sbOdebMatSoOptim, *sbOdebMatVrOptim;
    QLabel *lblOdebMatVyplnit, *lblOdebMatCoVyplnit;
    QLabel *imgOdebranyMaterial; // the page icon

    // The quantities of sub-page Podlist, top to bottom.
    static QList<TVelicinaOM> Veliciny(int Podlist);
    // The list of the user's cutting data on sub-page Podlist; nullptr on milling.
    TSeznamNaStrance *Seznam(int Podlist) const { return FSeznamy[Podlist]; }

    // The calculation's action: opens the sheet, whose active sub-page loads its list. A
    // missing list file stays in the pending message for a page that shows it.
    void aOdebranyMaterialExecute(QObject *Sender);
    // Any field of the sheet changed: no valid result, marks removed, computable buttons
    // underlined again.
    void OdebranyMaterialChange();
    void HodnotyDoModeluOdebMat();

    void bbOdebMatSoReznaClick();
    void bbOdebMatSoHloubkaClick();
    void bbOdebMatSoPosuvOtClick();
    void bbOdebMatSoObjemClick();
    void bbOdebMatFrSirkaClick();
    void bbOdebMatFrHloubkaClick();
    void bbOdebMatFrPosuvMinClick();
    void bbOdebMatFrObjemClick();
    void bbOdebMatVrReznaClick();
    void bbOdebMatVrPrumerClick();
    void bbOdebMatVrPosuvOtClick();
    void bbOdebMatVrPosuvMinClick();
    void bbOdebMatVrObjemClick();

    void bbOdebMatSoReznaMouseMove();
    void bbOdebMatSoHloubkaMouseMove();
    void bbOdebMatSoPosuvOtMouseMove();
    void bbOdebMatSoObjemMouseMove();
    void bbOdebMatFrSirkaMouseMove();
    void bbOdebMatFrHloubkaMouseMove();
    void bbOdebMatFrPosuvMinMouseMove();
    void bbOdebMatFrObjemMouseMove();
    void bbOdebMatVrReznaMouseMove();
    void bbOdebMatVrPrumerMouseMove();
    void bbOdebMatVrPosuvOtMouseMove();
    void bbOdebMatVrPosuvMinMouseMove();
    void bbOdebMatVrObjemMouseMove();
    void ZobrazitCoVyplnitOdebMat(const QString &Text);
    void SkrytCoVyplnitOdebMat();

    // The user's lists: loaded when their sub-page is shown, saved when it is left.
    void tsOdebMatSoustruzeniShow();
    void tsOdebMatVrtaniShow();
    void tsOdebMatSoustruzeniExit();
    void tsOdebMatVrtaniExit();
    void aOdebMatSoPridatExecute();
    void aOdebMatSoUpravitExecute();
    void aOdebMatSoSmazatExecute();
    void aOdebMatVrPridatExecute();
    void aOdebMatVrUpravitExecute();
    void aOdebMatVrSmazatExecute();
    void lvOdebMatSoSelectItem(platform::ListItem *Item, bool Selected);
    void lvOdebMatVrSelectItem(platform::ListItem *Item, bool Selected);

    void sbOdebMatSoOptimClick();
    void sbOdebMatVrOptimClick();

private:
    void VytvoritPodlist(int Podlist);
    void Propojit();
    void VysledekClick(int Podlist, TVelicinaOM V);
    void VysledekMouseMove(int Podlist, TVelicinaOM V);

    platform::TabSheet *FPodlisty[3] = {};
    TSeznamNaStrance *FSeznamy[3] = {};
    QToolButton *FOptim[3] = {};
};
