#pragma once

#include "frame/KostraListu.h"

class QLabel;

namespace platform {
class ComboBox;
class PageControl;
class RadioGroup;
} // namespace platform

// The quantities of the chip cross-section sub-pages; Zubu is the drill's number of cutting
// edges, a list rather than a number.
enum class TVelicinaPT : quint8 { Prumer, Predvrtany, Hloubka, Sirka, PosuvOt, PosuvZ, Zubu, Prurez };
inline constexpr int PocetVelicinPT = 8;

// The chip cross-section sheet (A04, "tsPrurezTrisky"): the sub-pages turning, milling and
// drilling, each with a row per quantity (result button, field, unit); drilling also chooses
// the hole type (solid or pre-drilled) and the drill's number of cutting edges. The hint of
// the inputs a result needs is at the bottom. It carries the handlers of the calculation; the
// page object Obrabeni::StrankaPrurezTrisky marks the fields and fills the report.
class TListPrurezTrisky : public TListVelicin<TVelicinaPT>
{
    Q_OBJECT

public:
    static constexpr int Soustruzeni = 0, Frezovani = 1, Vrtani = 2;
    // The situations the variant tables tell apart: the sub-page, and on drilling the hole
    // type, so drilling into solid material is 2 and a pre-drilled hole 3.
    static constexpr int VrtaniPlny = 2, VrtaniPredvrtany = 3;

    TListPrurezTrisky();

    platform::PageControl *pcPrurezTrisky;
    platform::TabSheet *tsPruTriskySoustruzeni, *tsPruTriskyFrezovani, *tsPruTriskyVrtani;
    platform::RadioGroup *rgpPruTriskyVrOtvor; // 0 solid, 1 pre-drilled
    platform::ComboBox *cbxPruTriskyVrZubu; // "1" or "2" cutting edges; always one chosen
    QLabel *lblPruTriskyVrZubu;
    QLabel *lblPruTriskyVyplnit, *lblPruTriskyCoVyplnit;
    QLabel *imgPrurezTrisky;

    // The active situation (see VrtaniPlny); -1 on drilling without a hole type.
    int Situace() const;

    // The calculation's action: opens the sheet and applies the hole type.
    void aPrurezTriskyExecute(QObject *Sender);
    // Any field of the sheet changed: no valid result, marks removed, computable buttons
    // underlined again.
    void PrurezTriskyChange();
    // The hole type enables the pre-drilled diameter (its value is kept while disabled).
    void rgpPruTriskyVrOtvorClick();
    void HodnotyDoModeluPruTrisky();

    void bbPruTriskySoHloubkaClick();
    void bbPruTriskySoPosuvOtClick();
    void bbPruTriskySoPrurezClick();
    void bbPruTriskyFrPrumerClick();
    void bbPruTriskyFrHloubkaClick();
    void bbPruTriskyFrSirkaClick();
    void bbPruTriskyFrPosuvZClick();
    void bbPruTriskyFrPrurezClick();
    void bbPruTriskyVrPrumerClick();
    void bbPruTriskyVrPredvrtanyClick();
    void bbPruTriskyVrPosuvOtClick();
    void bbPruTriskyVrPrurezClick();

    void bbPruTriskySoHloubkaMouseMove();
    void bbPruTriskySoPosuvOtMouseMove();
    void bbPruTriskySoPrurezMouseMove();
    void bbPruTriskyFrPrumerMouseMove();
    void bbPruTriskyFrHloubkaMouseMove();
    void bbPruTriskyFrSirkaMouseMove();
    void bbPruTriskyFrPosuvZMouseMove();
    void bbPruTriskyFrPrurezMouseMove();
    void bbPruTriskyVrPrumerMouseMove();
    void bbPruTriskyVrPredvrtanyMouseMove();
    void bbPruTriskyVrPosuvOtMouseMove();
    void bbPruTriskyVrPrurezMouseMove();
    void ZobrazitCoVyplnitPruTrisky(const QString &Text);
    void SkrytCoVyplnitPruTrisky();

private:
    void VytvoritPodlist(int Podlist);
    void Propojit();
    void VysledekClick(int Podlist, TVelicinaPT V);
    void VysledekMouseMove(int Podlist, TVelicinaPT V);

    platform::TabSheet *FPodlisty[3] = {};
};
