#pragma once

#include "machining/Disciplina.h"

// The maximum chip thickness of turning, milling and drilling, the mean chip thickness of
// milling, and the quantities solved back from them. The model knows neither the cutter type
// nor the insert type: the handlers choose the variant (straight edge with a setting angle,
// round insert, cylindrical or face cutter). Angles are decimal degrees, lengths mm.
namespace TloTrisky {

class TTloustkaTrisky
{
public:
    double PrumerFrezy = 0; // D: milling cutter, mm
    double UhelSpicky = 0; // σ: drill point angle, degrees
    double UhelNastaveni = 0; // κ: setting angle of the cutting edge, degrees
    double PosuvNaOtacku = 0; // f: mm per revolution
    double PosuvNaZub = 0; // fz: mm per tooth
    double PrumerDesticky = 0; // d: round insert, mm
    double HloubkaRezu = 0; // ap: mm
    double SirkaRezu = 0; // ae: mm
    double TloustkaMaximalni = 0; // h: mm
    double TloustkaStredni = 0; // hm: mm

    // Each writes only its own quantity and returns true when it did. A (discipline, variant)
    // pair it does not serve, or a formula that fails (the error box is then shown), leaves the
    // field as it was and returns false. Each formula states the conditions of its figure
    // (modely::TMeze): a chip no thicker than the feed, a cut no wider than the cutter and no
    // deeper than the round insert. Quantities without a closed solution for a variant store -1.
    bool VypocetPrumerFrezy(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetUhelSpicky(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetUhelNastaveni(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaZub(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrumerDesticky(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetSirkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetTloustkaMaximalni(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetTloustkaStredni(TDisciplina Disciplina, quint16 CisloVypoctu);

private:
    double S() const; // sin κ
    double S2() const; // sin σ/2
    double R2() const; // the square of R
    double R() const; // round-insert factor: the sine of the effective setting angle
    double RDelitel() const; // R as a divisor: a cut shallower than the insert's diameter
    double W() const; // sqrt(ae / D), cylindrical cutter
    double Fi() const; // engagement angle of a face cutter, degrees
};

// The model object of the chip-thickness page.
extern TTloustkaTrisky TloustkaTrisky;

} // namespace TloTrisky
