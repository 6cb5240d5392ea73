#pragma once

#include "frame/KostraListu.h"
#include "platform/XmlDocument.h"
#include "threads/Zavity.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class ComboBox;
class ListView;
class PageControl;
class RadioGroup;
} // namespace platform

// The thread-deviation sheet (B08, "tsUchylkyZavitu"): for a nut or a bolt of seven thread
// families (metric, Whitworth, parallel pipe G, sealing pipe Rp/Rc/R, armoured conduit,
// trapezoidal, unified inch) the size with its pitch, tolerance grades and positions, class and
// length of engagement give the diameters, their tolerances, deviations and limits, and the
// profile, listed in one list under the headers of the diameters. Lengths in millimetres
// (inches beside them on the unified inch sheet), deviations in micrometres.
class TListUchylkyZavitu : public TKostraListu
{
    Q_OBJECT

public:
    // The family sheets of pcUchylkyZavitu, in its page order.
    enum TRodina { M, W, G, Rx, P, Tr, UNx };
    static constexpr int PocetRodin = 7;

    TListUchylkyZavitu();

    platform::PageControl *pcUchylkyZavitu;
    platform::TabSheet *tsUchylZavM, *tsUchylZavW, *tsUchylZavG, *tsUchylZavRx, *tsUchylZavP, *tsUchylZavTr,
        *tsUchylZavUnx;
    // Per family, in page order: thread type, symbol, size label and combo, result button.
    std::array<platform::RadioGroup *, PocetRodin> rgpUchylZavTyp;
    std::array<QLabel *, PocetRodin> lblUchylZavZnak;
    std::array<QLabel *, PocetRodin> lblUchylZavZavit;
    std::array<platform::ComboBox *, PocetRodin> cbxUchylZavZavit;
    std::array<QPushButton *, PocetRodin> bbUchylZavVypocet;

    QLabel *lblUchylZavMStoupani;
    platform::ComboBox *cbxUchylZavMStoupani;
    QGroupBox *gbxUchylZavMTolerance;
    QLabel *lblUchylZavMToleranceS, *lblUchylZavMToleranceM, *lblUchylZavMToleranceV;
    platform::ComboBox *cbxUchylZavMStupenS, *cbxUchylZavMPoleS, *cbxUchylZavMStupenMV, *cbxUchylZavMPoleMV;
    QLabel *lblUchylZavMDelka;
    platform::ComboBox *cbxUchylZavMDelka;

    QLabel *lblUchylZavGTrida;
    platform::ComboBox *cbxUchylZavGTrida;

    QLabel *lblUchylZavRxDruh;
    platform::ComboBox *cbxUchylZavRxDruh;

    QLabel *lblUchylZavTrStoupani;
    platform::ComboBox *cbxUchylZavTrStoupani;
    QGroupBox *gbxUchylZavTrTolerance;
    QLabel *lblUchylZavTrToleranceS, *lblUchylZavTrToleranceM, *lblUchylZavTrToleranceV;
    platform::ComboBox *cbxUchylZavTrStupenS, *cbxUchylZavTrPoleS, *cbxUchylZavTrStupenMV,
        *cbxUchylZavTrPoleMV;
    QLabel *lblUchylZavTrDelka;
    platform::ComboBox *cbxUchylZavTrDelka;

    QLabel *lblUchylZavUNxRada;
    platform::ComboBox *cbxUchylZavUNxRada;
    QLabel *lblUchylZavUNxStoupani; // threads per inch of the size
    QLabel *lblUchylZavUNxTrida;
    platform::ComboBox *cbxUchylZavUNxTrida;
    QLabel *lblUchylZavUNxDelka;
    platform::ComboBox *cbxUchylZavUNxDelka;

    platform::ListView *lvUchylkyZavitu;
    QLabel *lblUchylZavVyplnit; // "Doplňkové informace", shown with the pitch hint
    QLabel *lblHlaseniUchylZav; // the pitch hint, red
    QLabel *imgUchylkyZavitu;

    // Opens the sheet on the metric nut with its size's basic pitch.
    void aUchylkyZavituExecute(QObject *Sender);
    // Another family: the third column's caption, then the family's type click.
    void pcUchylkyZavituChange();
    // The thread types: the family's choices for a nut or a bolt, and its rows; the metric and
    // trapezoidal sheets keep the size and pitch chosen (the size's basic pitch when none is).
    void rgpUchylZavTypMClick();
    void rgpUchylZavTypWClick();
    void rgpUchylZavTypGClick();
    void rgpUchylZavTypRxClick();
    void rgpUchylZavTypPClick();
    void rgpUchylZavTypTrClick();
    void rgpUchylZavTypUNxClick();
    // A size: its basic pitch, no hint.
    void cbxUchylZavMZavitChange();
    void cbxUchylZavTrZavitChange();
    // A pitch chosen by the user: the checks against the size, then the hint of a pitch that
    // is allowed but not standard.
    void cbxUchylZavMStoupaniChange();
    void cbxUchylZavTrStoupaniChange();
    // The bolt's positions that the trapezoidal pitch-diameter grade allows.
    void cbxUchylZavTrStupenSChange();
    // Rp, Rc or R: the sizes behind the form's prefix, the position kept.
    void cbxUchylZavRxDruhChange();
    // A unified inch series: its sizes (the chosen one kept where it has it) and lengths.
    void cbxUchylZavUNxRadaChange();
    // Threads per inch of the size.
    void cbxUchylZavUNxZavitChange();
    // Any change of the inputs: no valid result, the value columns empty.
    void UchylkyZavituChange();
    // Shows the selected row's value in an input box, from which it can be copied.
    void lvUchylkyZavituDblClick();
    // "Rozměry": the family's model computes, its rows are written.
    void bbUchylZavMVypocetClick();
    void bbUchylZavWVypocetClick();
    void bbUchylZavGVypocetClick();
    void bbUchylZavRxVypocetClick();
    void bbUchylZavPVypocetClick();
    void bbUchylZavTrVypocetClick();
    void bbUchylZavUNxVypocetClick();

private:
    void Vytvorit();
    // The controls of a family sheet after its size combo, into its row Radek.
    void VytvoritM(QHBoxLayout *Radek);
    void VytvoritG(QHBoxLayout *Radek);
    void VytvoritRx(QHBoxLayout *Radek);
    void VytvoritTr(QHBoxLayout *Radek);
    void VytvoritUNx(QHBoxLayout *Radek);
    void VytvoritSeznam();
    void Propojit();

    Zavity::TTypZavitu Typ(TRodina Rodina) const;
    // The family's pitches in Vyber again. A nut and a bolt of one size share them, so the
    // pitch at index Stoupani stays, with the hint (key Klic) of its pair with the size; without
    // one, ZavitChange chooses the size's basic pitch.
    template<typename Model>
    void NaplnitStoupani(const Model &Zavit, TRodina Rodina, platform::ComboBox *Vyber, int Stoupani,
        void (TListUchylkyZavitu::*ZavitChange)(), const char *Klic);
    // The pitch hint: hidden for a standard size and pitch, else the text of key Klic of
    // section "Uchylky" with "Doplňkové informace".
    void UkazatNapovedu(bool Standardni, const char *Klic);
    // Empties the list (no valid result) and loads the rows of the family for the type.
    template<typename Model> void NactiRadky(const Model &Zavit, TRodina Rodina);
    // The copy-in of the diameter and pitch of the metric and trapezoidal sheets.
    void NactiVstupyUchylkyZavitu();
    // Computes with Vypocet and writes the rows of table Radky with n decimal places; only into
    // a list of exactly that many rows, else the list's fault is reported.
    template<typename Model, typename Tabulka, typename FVypocet>
    void Vypocitat(const Model &Zavit, const Tabulka &Radky, int n, FVypocet Vypocet);
    // Whether the list holds the Radku rows the results are written to; when it does not, the
    // error box says why: the template's message of the last load, or that it does not fit.
    bool SablonaSedi(qsizetype Radku) const;

    // The document of the row template, read again at each load.
    platform::XmlDocument FSablona;
    // The message of the last load of the template: missing or unreadable; empty when read.
    QString FHlaseniSablony;
};
