#pragma once

#include <QtGlobal>

// The model of the trapezoid sheet: the twelve quantities of one trapezoid and, for each, its
// formulas numbered by variant. a and c are the parallel sides (a the base), d the leg that meets
// a at the angle α, b the leg that meets it at β; p closes the triangle of a, b and β, q that of
// a, d and α. Lengths in any one unit (the sheet's mm), the area in its square, the angles in
// degrees (an angle from its sine lies between 0 and 90 degrees; only one from the sides and a
// diagonal can be obtuse). Every formula runs in the figure models' guard
// (mathematics/VzorecObrazce.h): values that form no figure give NaN or an infinity, written like
// any result for the sheet to refuse; an overflow shows the model's error box and leaves the
// field as it was.
namespace Lichobeznik {

class TLichobeznik
{
public:
    double StranaA = 0; // a, the base
    double StranaB = 0; // b, the leg at β
    double StranaC = 0; // c, the side parallel to a
    double StranaD = 0; // d, the leg at α
    double Pricka = 0; // m, the midline
    double Vyska = 0; // h, the distance of a and c
    double UhloprickaP = 0; // p, from the end of a at β
    double UhloprickaQ = 0; // q, from the end of a at α
    double UhelA = 0; // α between a and d, degrees
    double UhelB = 0; // β between a and b, degrees
    double Obvod = 0; // perimeter
    double Obsah = 0; // area

    // Each computes its own field by variant CisloVypoctu from the fields that variant reads.
    // True when it wrote the field; a variant it does not have, and a formula that raised (after
    // its box), write nothing and return false.
    bool VypocetStranaA(quint16 CisloVypoctu);
    bool VypocetStranaB(quint16 CisloVypoctu);
    bool VypocetStranaC(quint16 CisloVypoctu);
    bool VypocetStranaD(quint16 CisloVypoctu);
    bool VypocetPricka(quint16 CisloVypoctu);
    bool VypocetVyska(quint16 CisloVypoctu);
    bool VypocetUhloprickaP(quint16 CisloVypoctu);
    bool VypocetUhloprickaQ(quint16 CisloVypoctu);
    bool VypocetUhelA(quint16 CisloVypoctu);
    bool VypocetUhelB(quint16 CisloVypoctu);
    bool VypocetObvod(quint16 CisloVypoctu);
    bool VypocetObsah(quint16 CisloVypoctu);

private:
    // The formulas pair up: a and c are computed alike with the other parallel side Jina, b and d
    // alike with their own angle, p and q and α and β alike with their leg and angle or diagonal.
    bool Zakladny(double &Pole, double Jina, quint16 Cislo);
    bool Ramena(double &Pole, double Uhel, quint16 Cislo);
    bool Uhlopricky(double &Pole, double Rameno, double Uhel, quint16 Cislo);
    bool Uhly(double &Pole, double Rameno, double Uhlopricka, quint16 Cislo);
};

// The model object of the trapezoid sheet.
extern TLichobeznik Model;

} // namespace Lichobeznik
