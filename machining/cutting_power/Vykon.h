#pragma once

#include "machining/Disciplina.h"

// The power balance of turning, milling and drilling: the power a cut needs at the spindle
// motor, or any one of its factors from the power and the others.
//   turning:  P = vc × ap × f × kc / (η × 60000)
//   milling:  P = ap × ae × vf × kc / (η × 6·10⁷) × K, K from the setting angle
//   drilling: P = vc × f × kc × D² / (D × 240000 × η) × z
// The handlers write the inputs, call one Vypocet method with the discipline and the formula
// variant, and read the field it names.
namespace Vykon {

class TVykon
{
public:
    double HloubkaRezu = 0; // mm, depth of cut ap
    double PrumerVrtaku = 0; // mm
    double ReznaRychlost = 0; // m/min
    double SirkaRezu = 0; // mm, width of cut ae (milling)
    double PocetZubu = 0; // cutting edges of the drill; real here, whole on the page
    double MernyOdpor = 0; // N/mm², specific cutting resistance kc
    quint8 UhelNastIdx = 0; // setting angle of the milling insert: 0 none, 1 90°, 2 75°, 3 60°, 4 45°
    double PosuvNaOtacku = 0; // mm per revolution (turning, drilling)
    double PosuvZaMinutu = 0; // mm/min (milling)
    double Ucinnost = 0; // efficiency of the machine as a fraction, 1 = 100 %
    double Vykon = 0; // kW

    // Each writes only its own quantity and returns true when it did. A (discipline, variant)
    // pair the method does not serve, or a formula that fails (the error box is then shown),
    // leaves the field as it was and returns false.
    //   HloubkaRezu: turning 1, milling 2      PrumerVrtaku: drilling 1
    //   ReznaRychlost: turning 1, drilling 2   SirkaRezu: milling 1      PocetZubu: drilling 1
    //   MernyOdpor, Ucinnost, Vykon: turning 1, milling 2, drilling 3
    //   PosuvNaOtacku: turning 1, drilling 2   PosuvZaMinutu: milling 1
    bool VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrumerVrtaku(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetReznaRychlost(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetSirkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPocetZubu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetMernyOdpor(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvZaMinutu(TDisciplina Disciplina, quint16 CisloVypoctu);
    // The efficiency states that it is at most 1 (the power is no less than the cutting power,
    // modely::NejviceRovno) and goes on from 1.
    bool VypocetUcinnost(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetVykon(TDisciplina Disciplina, quint16 CisloVypoctu);

    // True while neither cutting-speed list the page shows (turning, drilling) has unsaved
    // changes.
    bool UlozenoR() const;
    // True while the resistance list (odpory.xml) has no unsaved changes.
    bool UlozenoO() const;

private:
    // The setting-angle factor of milling, c / 100 + 1; an index without an angle gives 1.
    static double K(quint8 UhelNastIdx);

    // The solved forms, one per (quantity, discipline), each evaluated in the grouping written,
    // every product from left to right.
    static double HloubkaRezuSoustruzeni(
        double Vykon, double ReznaRychlost, double PosuvNaOtacku, double MernyOdpor, double Ucinnost);
    static double HloubkaRezuFrezovani(double Vykon, double SirkaRezu, double PosuvZaMinutu,
        double MernyOdpor, double Ucinnost, quint8 UhelNastIdx);
    static double PrumerVrtakuVrtani(double Vykon, double ReznaRychlost, double PosuvNaOtacku,
        double MernyOdpor, double Ucinnost, double PocetZubu);
    static double ReznaRychlostSoustruzeni(
        double Vykon, double HloubkaRezu, double PosuvNaOtacku, double MernyOdpor, double Ucinnost);
    static double ReznaRychlostVrtani(double Vykon, double PosuvNaOtacku, double MernyOdpor,
        double PrumerVrtaku, double Ucinnost, double PocetZubu);
    static double SirkaRezuFrezovani(double Vykon, double HloubkaRezu, double PosuvZaMinutu,
        double MernyOdpor, double Ucinnost, quint8 UhelNastIdx);
    static double PocetZubuVrtani(double Vykon, double ReznaRychlost, double PosuvNaOtacku, double MernyOdpor,
        double PrumerVrtaku, double Ucinnost);
    static double MernyOdporSoustruzeni(
        double Vykon, double HloubkaRezu, double PosuvNaOtacku, double ReznaRychlost, double Ucinnost);
    static double MernyOdporFrezovani(double Vykon, double HloubkaRezu, double PosuvZaMinutu,
        double SirkaRezu, double Ucinnost, quint8 UhelNastIdx);
    static double MernyOdporVrtani(double Vykon, double PosuvNaOtacku, double ReznaRychlost,
        double PrumerVrtaku, double Ucinnost, double PocetZubu);
    static double PosuvNaOtackuSoustruzeni(
        double Vykon, double HloubkaRezu, double MernyOdpor, double ReznaRychlost, double Ucinnost);
    static double PosuvNaOtackuVrtani(double Vykon, double MernyOdpor, double ReznaRychlost,
        double PrumerVrtaku, double Ucinnost, double PocetZubu);
    static double PosuvZaMinutuFrezovani(double Vykon, double HloubkaRezu, double MernyOdpor,
        double SirkaRezu, double Ucinnost, quint8 UhelNastIdx);
    static double UcinnostSoustruzeni(
        double Vykon, double ReznaRychlost, double HloubkaRezu, double PosuvNaOtacku, double MernyOdpor);
    static double UcinnostFrezovani(double Vykon, double HloubkaRezu, double SirkaRezu, double PosuvZaMinutu,
        double MernyOdpor, quint8 UhelNastIdx);
    static double UcinnostVrtani(double Vykon, double ReznaRychlost, double PosuvNaOtacku, double MernyOdpor,
        double PrumerVrtaku, double PocetZubu);
    static double VykonSoustruzeni(
        double ReznaRychlost, double HloubkaRezu, double PosuvNaOtacku, double MernyOdpor, double Ucinnost);
    static double VykonFrezovani(double HloubkaRezu, double SirkaRezu, double PosuvZaMinutu,
        double MernyOdpor, double Ucinnost, quint8 UhelNastIdx);
    static double VykonVrtani(double ReznaRychlost, double PosuvNaOtacku, double MernyOdpor,
        double PrumerVrtaku, double Ucinnost, double PocetZubu);
};

// The model object of the cutting-power page.
extern TVykon ModelVykonu;

} // namespace Vykon
