#pragma once

#include <QtGlobal>

// The model of the square and rectangle sheet: the seven quantities of one square or rectangle
// and, for each, its formulas numbered by variant. Lengths in any one unit (the sheet's mm), the
// area in its square. Every formula runs in the figure models' guard
// (mathematics/VzorecObrazce.h): values that form no figure give NaN or an infinity, written like
// any result for the sheet to refuse; an overflow shows the model's error box and leaves the
// field as it was.
namespace Pravouhelnik {

// The shape, by the item order of the sheet's shape selector (one byte).
enum TPravoTyp : quint8 { prtCtverec, prtObdelnik };

class TPravouhelnik
{
public:
    double StranaA = 0, StranaB = 0;
    double Uhlopricka = 0; // u
    double PolomerO = 0; // R of the circumscribed circle
    double PolomerV = 0; // r of the inscribed circle (square only)
    double Obvod = 0; // perimeter
    double Obsah = 0; // area

    // Each computes its own field by variant CisloVypoctu: first a variant of the shape
    // TypPravouhelniku, then, whatever the shape, a variant both shapes have. True when it wrote
    // the field; a pair it does not serve, and a formula that raised (after its box), write
    // nothing and return false.
    bool VypocetStranaA(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu);
    bool VypocetStranaB(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu);
    bool VypocetUhlopricka(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu);
    bool VypocetPolomerO(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu);
    bool VypocetPolomerV(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu);
    bool VypocetObvod(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu);
    bool VypocetObsah(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu);

private:
    // Side a from b (Jina = StranaB), or side b from a: the formulas of both are one table with
    // the two sides exchanged.
    bool Strana(double &Pole, const double &Jina, TPravoTyp Typ, quint16 Cislo);
};

// The model object of the square and rectangle sheet.
extern TPravouhelnik Model;

} // namespace Pravouhelnik
