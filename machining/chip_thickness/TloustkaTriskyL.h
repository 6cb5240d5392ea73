#pragma once

#include "frame/KostraListu.h"

class QLabel;

namespace platform {
class ComboBox;
class PageControl;
class RadioGroup;
} // namespace platform

// The quantities of the chip-thickness sub-pages: κ, D, fz, f, d, ap, ae, h, hm and σ.
enum class TVelicinaTT : quint8 {
    Nastaveni,
    Freza,
    PosuvZ,
    PosuvOt,
    Prumer,
    Hloubka,
    Sirka,
    Maximalni,
    Stredni,
    Spicka
};
inline constexpr int PocetVelicinTT = 10;

// The chip-thickness sheet (A05, "tsTloustkaTrisky"): the sub-pages turning, milling and
// drilling. Turning and milling choose the insert (straight edge with a setting angle, or
// round), milling also the cutter (cylindrical or face); the choice enables the rows its
// formulas use. Quantities that are never computed on a sub-page have a label in place of the
// result button. It carries the handlers of the calculation; the page object
// Obrabeni::StrankaTloustkaTrisky marks the fields and fills the report.
class TListTloustkaTrisky : public TListVelicin<TVelicinaTT>
{
    Q_OBJECT

public:
    static constexpr int Soustruzeni = 0, Frezovani = 1, Vrtani = 2;
    // The situations the variant tables tell apart: the sub-page with its insert type
    // (straight-edged "Prima" or round "Kulata") and, on milling, the cutter type.
    enum TSituace : quint8 {
        SoPrima,
        SoKulata,
        FrValcovaPrima,
        FrValcovaKulata,
        FrCelniPrima,
        FrCelniKulata,
        Vr
    };

    TListTloustkaTrisky();

    platform::PageControl *pcTloustkaTrisky;
    platform::TabSheet *tsTloTriskySoustruzeni, *tsTloTriskyFrezovani, *tsTloTriskyVrtani;
    platform::ComboBox *cbxTloTriskySoTypDesticky, *cbxTloTriskyFrTypDesticky; // 0 straight, 1 "R"
    QLabel *lblTloTriskySoTypDesticky, *lblTloTriskyFrTypDesticky;
    platform::RadioGroup *rgpTloTriskyFrFreza; // 0 cylindrical, 1 face cutter
    QLabel *lblTloTriskyVyplnit, *lblTloTriskyCoVyplnit;
    QLabel *imgTloustkaTrisky;

    // The active situation; -1 while a selector has no valid choice.
    int Situace() const;

    // The calculation's action: applies both selectors and opens the sheet.
    void aTloustkaTriskyExecute(QObject *Sender);
    // Any field of the sheet changed: no valid result, marks removed, computable buttons
    // underlined again.
    void TloustkaTriskyChange();
    void HodnotyDoModeluTloTrisky();
    // The insert and cutter types enable the rows their formulas use; a disabled field keeps
    // its value.
    void cbxTloTriskySoTypDestickyChange();
    void cbxTloTriskyFrTypDestickyChange();
    void rgpTloTriskyFrFrezaClick();

    void bbTloTriskySoNastaveniClick();
    void bbTloTriskySoPosuvOtClick();
    void bbTloTriskySoMaximalniClick();
    void bbTloTriskyFrNastaveniClick();
    void bbTloTriskyFrFrezaClick();
    void bbTloTriskyFrPosuvZClick();
    void bbTloTriskyFrHloubkaClick();
    void bbTloTriskyFrSirkaClick();
    void bbTloTriskyFrMaximalniClick();
    void bbTloTriskyFrStredniClick();
    void bbTloTriskyVrSpickaClick();
    void bbTloTriskyVrPosuvOtClick();
    void bbTloTriskyVrMaximalniClick();

    void bbTloTriskySoNastaveniMouseMove();
    void bbTloTriskySoPosuvOtMouseMove();
    void bbTloTriskySoMaximalniMouseMove();
    void bbTloTriskyFrNastaveniMouseMove();
    void bbTloTriskyFrFrezaMouseMove();
    void bbTloTriskyFrPosuvZMouseMove();
    void bbTloTriskyFrHloubkaMouseMove();
    void bbTloTriskyFrSirkaMouseMove();
    void bbTloTriskyFrMaximalniMouseMove();
    void bbTloTriskyFrStredniMouseMove();
    void bbTloTriskyVrSpickaMouseMove();
    void bbTloTriskyVrPosuvOtMouseMove();
    void bbTloTriskyVrMaximalniMouseMove();
    void ZobrazitCoVyplnitTloTrisky(const QString &Text);
    // Hides the hint and what a button said of a quantity its types do not compute.
    void SkrytCoVyplnitTloTrisky();

private:
    void VytvoritPodlist(int Podlist);
    void Propojit();
    void VysledekClick(int Podlist, TVelicinaTT V);
    void VysledekMouseMove(int Podlist, TVelicinaTT V);
    // What the hint row says of quantity V on sub-page Podlist where the types chosen there have
    // no formula for it ("rsVOLBANEPOCITA" with its caption and the choices'); empty where they
    // have one or its button is switched off. The button's mouse and press say it; the press
    // changes nothing.
    QString Nepocita(int Podlist, TVelicinaTT V) const;

    platform::TabSheet *FPodlisty[3] = {};
};
