#pragma once

#include <QtGlobal>

// The model of the rhombus and rhomboid sheet: the ten quantities of one rhombus or rhomboid and,
// for each, its formulas numbered by variant. Lengths in any one unit (the sheet's mm), the area in
// its square, angles in degrees. The model checks no relation between its fields: a formula may
// give a negative or meaningless value (a rhomboid side from a perimeter shorter than twice the
// other side), which it writes as it is. Every formula runs in the figure models' guard
// (mathematics/VzorecObrazce.h): values that form no figure give NaN or an infinity, written like
// any result for the sheet to refuse; an overflow shows the model's error box and leaves the field
// as it was.
namespace Kosouhelnik {

// The shape, by the item order of the sheet's shape selector (one byte).
enum TKosoTyp : quint8 {
    kotKosoctverec, // rhombus: four equal sides
    kotKosodelnik, // rhomboid: a parallelogram of sides a and b
};

class TKosouhelnik
{
public:
    double StranaA = 0, StranaB = 0; // b equals a in the rhombus
    double Vyska = 0; // h: the distance between the two sides a
    double UhloprickaP = 0; // p: joins the two vertices of angle α
    double UhloprickaQ = 0; // q: joins the two vertices of angle β
    double PolomerV = 0; // r of the inscribed circle (rhombus only)
    double UhelA = 0, UhelB = 0; // interior angles α and β at neighbouring vertices, α + β = 180
    double Obvod = 0; // perimeter
    double Obsah = 0; // area

    // Each computes its own field by variant CisloVypoctu: first a variant of the shape
    // TypKosouhelniku, then, whatever the shape, a variant both shapes have. True when it wrote
    // the field; a pair it does not serve, and a formula that raised (after its box), write
    // nothing and return false.
    bool VypocetStranaA(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);
    bool VypocetStranaB(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);
    bool VypocetVyska(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);
    bool VypocetUhloprickaP(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);
    bool VypocetUhloprickaQ(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);
    bool VypocetPolomerV(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);
    bool VypocetUhelA(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);
    bool VypocetUhelB(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);
    bool VypocetObvod(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);
    bool VypocetObsah(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu);

private:
    // Side a (Jina = StranaB), or side b from a: the variants the two sides share, with the
    // sides exchanged.
    bool Strana(double &Pole, const double &Jina, TKosoTyp Typ, quint16 Cislo);
    // Diagonal p (Uhel = UhelA, Druhy = UhelB, Protejsi = UhloprickaQ), or diagonal q with the
    // angles and diagonals exchanged: one table serves both.
    bool Uhlopricka(double &Pole, double Uhel, double Druhy, double Protejsi, TKosoTyp Typ, quint16 Cislo);
};

// The model object of the rhombus and rhomboid sheet.
extern TKosouhelnik Model;

} // namespace Kosouhelnik
