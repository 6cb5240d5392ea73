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

// The quantities of the cutting-speed sub-pages, named by their control codes.
enum class TVelicinaRR : quint8 { Prumer, Rezna, Otacky, Zubu, PosuvZ, PosuvOt, PosuvMin };
inline constexpr int PocetVelicinRR = 7;

// The cutting-speed sheet (A01, "tsRezneRychlosti"): the sub-pages turning, milling and
// drilling, each with a row per quantity (result button, field, unit), an optimisation button
// beside the cutting speed and the user's list of cutting data; the hint of the inputs a
// result needs at the bottom. It carries the handlers of the calculation; the page object
// Obrabeni::StrankaRezneRychlosti marks the fields and fills the report.
class TListRezneRychlosti : public TListVelicin<TVelicinaRR>
{
    Q_OBJECT

public:
    static constexpr int Soustruzeni = 0, Frezovani = 1, Vrtani = 2;

    TListRezneRychlosti();

    platform::PageControl *pcRezneRychlosti;
    platform::TabSheet *tsRezRychSoustruzeni, *tsRezRychFrezovani, *tsRezRychVrtani;
    platform::ListView *lvRezRychSo, *lvRezRychFr, *lvRezRychVr;
    QToolButton *sbRezRychSoOptim, *sbRezRychFrOptim, *sbRezRychVrOptim;
    QLabel *lblRezRychFrZubu; // "≈" beside the teeth when the computed number was rounded
    QLabel *lblRezRychVyplnit, *lblRezRychCoVyplnit;

    // The list of the user's cutting data on sub-page Podlist.
    TSeznamNaStrance *Seznam(int Podlist) const { return FSeznamy[Podlist]; }

    // The calculation's action: opens the sheet, loads the active sub-page's list and shows a
    // pending list message.
    void aRezneRychlostiExecute(QObject *Sender);
    // Any field of the sheet changed: no valid result, marks removed, computable buttons
    // underlined again.
    void RezneRychlostiChange();
    void HodnotyDoModeluRezRych();

    void bbRezRychSoPrumerClick();
    void bbRezRychSoReznaClick();
    void bbRezRychSoOtackyClick();
    void bbRezRychSoPosuvOtClick();
    void bbRezRychSoPosuvMinClick();
    void bbRezRychFrPrumerClick();
    void bbRezRychFrReznaClick();
    void bbRezRychFrOtackyClick();
    void bbRezRychFrZubuClick();
    void bbRezRychFrPosuvZClick();
    void bbRezRychFrPosuvOtClick();
    void bbRezRychFrPosuvMinClick();
    void bbRezRychVrPrumerClick();
    void bbRezRychVrReznaClick();
    void bbRezRychVrOtackyClick();
    void bbRezRychVrPosuvOtClick();
    void bbRezRychVrPosuvMinClick();

    void bbRezRychSoPrumerMouseMove();
    void bbRezRychSoReznaMouseMove();
    void bbRezRychSoOtackyMouseMove();
    void bbRezRychSoPosuvOtMouseMove();
    void bbRezRychSoPosuvMinMouseMove();
    void bbRezRychFrPrumerMouseMove();
    void bbRezRychFrReznaMouseMove();
    void bbRezRychFrOtackyMouseMove();
    void bbRezRychFrZubuMouseMove();
    void bbRezRychFrPosuvZMouseMove();
    void bbRezRychFrPosuvOtMouseMove();
    void bbRezRychFrPosuvMinMouseMove();
    void bbRezRychVrPrumerMouseMove();
    void bbRezRychVrReznaMouseMove();
    void bbRezRychVrOtackyMouseMove();
    void bbRezRychVrPosuvOtMouseMove();
    void bbRezRychVrPosuvMinMouseMove();
    void ZobrazitCoVyplnitRezRych(const QString &Text);
    void SkrytCoVyplnitRezRych();

    // The balloon with the unrounded number of teeth.
    void lblRezRychFrZubuMouseMove();

    void sbRezRychSoOptimClick();
    void sbRezRychFrOptimClick();
    void sbRezRychVrOptimClick();

    // The user's lists: loaded when a sub-page is shown, saved when it is left.
    void tsRezRychSoustruzeniShow();
    void tsRezRychFrezovaniShow();
    void tsRezRychVrtaniShow();
    void tsRezRychSoustruzeniExit();
    void tsRezRychFrezovaniExit();
    void tsRezRychVrtaniExit();
    void aRezRychSoPridatExecute();
    void aRezRychSoUpravitExecute();
    void aRezRychSoSmazatExecute();
    void aRezRychFrPridatExecute();
    void aRezRychFrUpravitExecute();
    void aRezRychFrSmazatExecute();
    void aRezRychVrPridatExecute();
    void aRezRychVrUpravitExecute();
    void aRezRychVrSmazatExecute();
    void lvRezRychSoSelectItem(platform::ListItem *Item, bool Selected);
    void lvRezRychFrSelectItem(platform::ListItem *Item, bool Selected);
    void lvRezRychVrSelectItem(platform::ListItem *Item, bool Selected);

private:
    void VytvoritPodlist(int Podlist);
    void Propojit();
    void VysledekClick(int Podlist, TVelicinaRR V);
    void VysledekMouseMove(int Podlist, TVelicinaRR V);
    void PodlistShow(int Podlist);

    platform::TabSheet *FPodlisty[3] = {};
    TSeznamNaStrance *FSeznamy[3] = {};
    QToolButton *FOptim[3] = {};
};
