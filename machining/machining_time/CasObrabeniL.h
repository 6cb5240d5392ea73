#pragma once

#include "frame/KostraListu.h"

#include <QList>

class QLabel;
class QToolButton;
class TSeznamNaStrance;

namespace platform {
class ListItem;
class ListView;
class NumericEdit;
class PageControl;
class RadioGroup;
} // namespace platform

// The quantities of the machining-time sub-pages, named by their control codes.
enum class TVelicinaCO : quint8 {
    VelPrum, // D
    MalPrum, // d
    Prumer, // Df
    Delka, // L, the hole depth when drilling
    Hloubka, // ap
    BezpVzd, // s
    Rezna, // vc
    Otacky, // n
    PosuvOt, // f
    PosuvMin, // vf
    Zaberu, // i
    Cas, // t
};
inline constexpr int PocetVelicinCO = 12;

// Where a calculation stands: the sub-page and the kind of operation chosen on it. The formula
// variants, the hints and the computable buttons depend on it.
enum TSituaceCO : quint8 {
    scoPodelne, // turning, longitudinal
    scoCelniOtacky, // turning, facing at constant spindle speed
    scoCelniRychlost, // turning, facing at constant cutting speed
    scoValcove, // milling, peripheral
    scoCelniFrezovani, // milling, face
    scoVrtani,
    scoZadna, // a kind selector without a choice
};

// The formula variants of the page (situation i = TSituaceCO i), tried and named in table
// order; rows of one quantity and situation are in priority order. The hints and the computable
// buttons read them too.
const QList<varianty::TVariantaVelicin<TVelicinaCO>> &VariantyCasObrabeni();

// The machining-time sheet (A06, "tsCasObrabeni"): the sub-pages turning, milling and drilling,
// each with its rows of quantities (result button, field, unit) and the time in hours and
// seconds; turning and milling choose the kind of operation above the rows; turning shows the
// user's list of cutting data and the optimisation button. The hint of the inputs a result
// needs is at the bottom. The page object Obrabeni::StrankaCasObrabeni marks the fields and
// fills the report.
class TListCasObrabeni : public TListVelicin<TVelicinaCO>
{
    Q_OBJECT

public:
    static constexpr int Soustruzeni = 0, Frezovani = 1, Vrtani = 2;

    TListCasObrabeni();

    platform::PageControl *pcCasObrabeni;
    platform::TabSheet *tsCasObrSoustruzeni, *tsCasObrFrezovani, *tsCasObrVrtani;
    platform::RadioGroup *rgpCasObrSoDruh, *rgpCasObrFrDruh;
    QLabel *lblCasObrSoHloubka; // the depth of cut is an input only: a caption, no button
    QLabel *lblCasObrSoZaberu, *lblCasObrFrZaberu, *lblCasObrVrZaberu; // "≈": the count was rounded
    platform::ListView *lvCasObrSoustruzeni;
    QToolButton *bbCasObrSoOptim;
    QLabel *lblCasObrVyplnit, *lblCasObrCoVyplnit;
    QLabel *imgCasObrabeni; // the page icon

    // The quantities of a sub-page, top to bottom.
    static QList<TVelicinaCO> Veliciny(int Podlist);
    // The read-only time in hours and in seconds of a sub-page (the time as its field holds it),
    // and their unit labels.
    platform::NumericEdit *Hodiny(int Podlist) const;
    platform::NumericEdit *Sekundy(int Podlist) const;
    QLabel *JednotkaHodin(int Podlist) const;
    QLabel *JednotkaSekund(int Podlist) const;
    // The kind selector of a sub-page; nullptr for drilling.
    platform::RadioGroup *Druh(int Podlist) const;
    QLabel *Zaokrouhleni(int Podlist) const;
    TSituaceCO Situace(int Podlist) const;

    // The calculation's action: reapplies the kinds and opens the sheet; a list message the
    // loader leaves stays pending.
    void aCasObrabeniExecute(QObject *Sender);
    void rgpCasObrSoDruhClick();
    void rgpCasObrFrDruhClick();
    // Any field of the sheet changed: no valid result, marks (of the hours and seconds too) and
    // the rounding sign removed, computable buttons underlined again.
    void CasObrabeniChange();
    void HodnotyDoModeluCasObr();

    void bbCasObrSoVelPrumClick();
    void bbCasObrSoMalPrumClick();
    void bbCasObrSoDelkaClick();
    void bbCasObrSoReznaClick();
    void bbCasObrSoOtackyClick();
    void bbCasObrSoPosuvOtClick();
    void bbCasObrSoZaberuClick();
    void bbCasObrSoCasClick();
    void bbCasObrFrPrumerClick();
    void bbCasObrFrDelkaClick();
    void bbCasObrFrHloubkaClick();
    void bbCasObrFrBezpVzdClick();
    void bbCasObrFrPosuvMinClick();
    void bbCasObrFrZaberuClick();
    void bbCasObrFrCasClick();
    void bbCasObrVrHloubkaClick();
    void bbCasObrVrOtackyClick();
    void bbCasObrVrPosuvOtClick();
    void bbCasObrVrZaberuClick();
    void bbCasObrVrCasClick();

    void bbCasObrSoVelPrumMouseMove();
    void bbCasObrSoMalPrumMouseMove();
    void bbCasObrSoDelkaMouseMove();
    void bbCasObrSoReznaMouseMove();
    void bbCasObrSoOtackyMouseMove();
    void bbCasObrSoPosuvOtMouseMove();
    void bbCasObrSoZaberuMouseMove();
    void bbCasObrSoCasMouseMove();
    void bbCasObrFrPrumerMouseMove();
    void bbCasObrFrDelkaMouseMove();
    void bbCasObrFrHloubkaMouseMove();
    void bbCasObrFrBezpVzdMouseMove();
    void bbCasObrFrPosuvMinMouseMove();
    void bbCasObrFrZaberuMouseMove();
    void bbCasObrFrCasMouseMove();
    void bbCasObrVrHloubkaMouseMove();
    void bbCasObrVrOtackyMouseMove();
    void bbCasObrVrPosuvOtMouseMove();
    void bbCasObrVrZaberuMouseMove();
    void bbCasObrVrCasMouseMove();
    void ZobrazitCoVyplnitCasObr(const QString &Text);
    // Hides the hint and what a button said of a quantity its kind does not compute.
    void SkrytCoVyplnitCasObr();

    // The balloon with the unrounded number of passes.
    void lblCasObrSoZaberuMouseMove();
    void lblCasObrFrZaberuMouseMove();
    void lblCasObrVrZaberuMouseMove();

    // The turning list: loaded when the sub-page is shown, saved when it is left.
    void tsCasObrSoustruzeniShow();
    void tsCasObrSoustruzeniExit();
    void aCasObrSoPridatExecute();
    void aCasObrSoUpravitExecute();
    void aCasObrSoSmazatExecute();
    void lvCasObrSoustruzeniSelectItem(platform::ListItem *Item, bool Selected);
    void bbCasObrSoOptimClick();

private:
    void VytvoritPodlist(int Podlist);
    void Propojit();
    void VysledekClick(int Podlist, TVelicinaCO V);
    void VysledekMouseMove(int Podlist, TVelicinaCO V);
    // What the hint row says of quantity V on sub-page Podlist where the kind chosen there has no
    // formula for it ("rsVOLBANEPOCITA" with its caption and the kind's); empty where it has one or
    // its button is switched off. The button's mouse and press say it; the press changes nothing.
    QString Nepocita(int Podlist, TVelicinaCO V) const;
    void ZaberuMouseMove(int Podlist);
    // Writes the model's number of passes into the spin field, rounded; shows "≈" when the
    // number shown is not the computed one. True when the count fits the field; one that does
    // not is not written (see TKostraListu::ZapsatPocet).
    bool ZapsatZabery(int Podlist);

    platform::TabSheet *FPodlisty[3] = {};
    platform::NumericEdit *FHodiny[3] = {};
    platform::NumericEdit *FSekundy[3] = {};
    QLabel *FJednotkaHodin[3] = {};
    QLabel *FJednotkaSekund[3] = {};
    QLabel *FZaokrouhleni[3] = {};
    TSeznamNaStrance *FSeznam = nullptr;
};
