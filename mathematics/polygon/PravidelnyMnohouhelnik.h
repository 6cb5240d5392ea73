#pragma once

#include <QtGlobal>

// The model of the regular polygon sheet: the eight quantities of one regular polygon and, for
// each, its formulas numbered by variant. Lengths in any one unit (the sheet's mm), the area in
// its square, angles in degrees. Every formula runs in the figure models' guard
// (mathematics/VzorecObrazce.h): values that form no figure give NaN or an infinity, written like
// any result for the sheet to refuse; an overflow shows the model's error box and leaves the
// field as it was.
namespace PravidelnyMnohouhelnik {

class TPravidelnyMnohouhelnik
{
public:
    double StranaA = 0; // a
    // n: a count, but held as a double, so a computed side count keeps its fraction (the sheet
    // shows it rounded).
    double PocetStran = 0;
    double PolomerO = 0; // R of the circumscribed circle
    double PolomerV = 0; // r of the inscribed circle
    double UhelA = 0; // α, the central angle over one side, degrees
    double UhelW = 0; // ω, the interior angle between two sides, degrees
    double Obvod = 0; // perimeter
    double Obsah = 0; // area

    // Each computes its own field by variant CisloVypoctu from the inputs of that variant. True
    // when it wrote the field; a variant it does not serve, and a formula that raised (after its
    // box), write nothing and return false.
    bool VypocetStranaA(quint16 CisloVypoctu);
    bool VypocetPocetStran(quint16 CisloVypoctu);
    bool VypocetPolomerO(quint16 CisloVypoctu);
    bool VypocetPolomerV(quint16 CisloVypoctu);
    bool VypocetUhelA(quint16 CisloVypoctu);
    bool VypocetUhelW(quint16 CisloVypoctu);
    bool VypocetObvod(quint16 CisloVypoctu);
    bool VypocetObsah(quint16 CisloVypoctu);
};

// The model object of the regular polygon sheet.
extern TPravidelnyMnohouhelnik Model;

} // namespace PravidelnyMnohouhelnik
