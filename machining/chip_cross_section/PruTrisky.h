#pragma once

#include "machining/Disciplina.h"

// The chip cross-section of turning, milling and drilling (into solid material or opening a
// pre-drilled hole) and every quantity that can be solved back from it. The handlers write
// the inputs, call one Vypocet method with the discipline and the formula variant, and read the
// field it names.
namespace PruTrisky {

class TPrurezTrisky
{
public:
    double PrumerNastroje = 0; // mm: D of the milling cutter or the drill
    double PredvrtanyPrumer = 0; // mm: d of the pre-drilled hole
    double HloubkaRezu = 0; // mm: ap (turning, milling)
    double SirkaRezu = 0; // mm: b (milling)
    double PosuvNaOtacku = 0; // mm per revolution (turning, drilling)
    double PosuvNaZub = 0; // mm per tooth (milling)
    // The drill's cutting edges as the index of the page's list: 0 is "1", 1 is "2".
    quint8 PocetZubuIdx = 0;
    double PrurezTrisky = 0; // mm²: A

    // Each writes only its own quantity and returns true when it did. A (discipline, variant)
    // pair it does not serve, or a formula that fails (the error box is then shown), leaves the
    // field as it was and returns false. Each formula states the conditions of its figure
    // (modely::TMeze): a milling cut no deeper than the cutter's diameter, a pre-drilled hole no
    // wider than the drill. The milling cutter's diameter and depth have no formula and the
    // drilling formulas have none for an unknown edge index: they store -1.
    bool VypocetPrumerNastroje(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPredvrtanyPrumer(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetSirkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaZub(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrurezTrisky(TDisciplina Disciplina, quint16 CisloVypoctu);

private:
    // The drilling factor: 4 for one cutting edge, 2 for two; 0 for an unknown index.
    double Faktor() const;
    // Drilling: the formula with factor k, or -1 when the edge index is unknown.
    template<typename Vzorec> bool Vrtani(double &Pole, Vzorec &&vzorec);
    // The milling term s = sqrt(x - x*x) with x = ap / D, its square, and s as a divisor: a
    // cut shallower than the cutter's diameter.
    double Odmocnina() const;
    double Ctverec() const;
    double OdmocninaDelitel() const;
};

// The model object of the chip cross-section page.
extern TPrurezTrisky PrurezTrisky;

} // namespace PruTrisky
