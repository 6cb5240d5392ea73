#pragma once

#include <QtGlobal>

// The model of the cube and cuboid sheet: the six quantities of one cube or cuboid and, for each,
// its formulas numbered by variant. Lengths in any one unit (the sheet's mm), the surface area in
// its square and the volume in its cube. Every formula runs in the figure models' guard
// (mathematics/VzorecObrazce.h): values that form no figure give NaN or an infinity, written like
// any result for the sheet to refuse; an overflow shows the model's error box and leaves the
// field as it was.
namespace Hranol {

// The shape, by the item order of the sheet's shape selector (one byte).
enum THranolTyp : quint8 { hrtKrychle, hrtKvadr };

class THranol
{
public:
    double StranaA = 0, StranaB = 0, StranaC = 0;
    double Uhlopricka = 0; // u, the space diagonal
    double Objem = 0; // V
    double ObsahPovrchu = 0; // S, the surface area

    // Each computes its own field by the shape TypHranolu and the variant CisloVypoctu. True when
    // it wrote the field; a pair it does not serve, and a formula that raised (after its box),
    // write nothing and return false.
    bool VypocetStranaA(THranolTyp TypHranolu, quint16 CisloVypoctu);
    bool VypocetStranaB(THranolTyp TypHranolu, quint16 CisloVypoctu);
    bool VypocetStranaC(THranolTyp TypHranolu, quint16 CisloVypoctu);
    bool VypocetUhlopricka(THranolTyp TypHranolu, quint16 CisloVypoctu);
    bool VypocetObjem(THranolTyp TypHranolu, quint16 CisloVypoctu);
    bool VypocetObsahPovrchu(THranolTyp TypHranolu, quint16 CisloVypoctu);

private:
    // A side from its two other sides X and Y (in alphabetical order: b, c for a; a, c for b;
    // a, b for c) or from u, V or S: the formulas of the three sides are one table.
    bool Strana(double &Pole, const double &X, const double &Y, THranolTyp Typ, quint16 Cislo);
    // u, V or S: of a cube by ZeStrany from side a, b or c (variants 11, 12, 13), of a cuboid by
    // ZeVsech from all three (variant 2).
    template<typename Krychle, typename Kvadr>
    bool ZeStran(double &Pole, THranolTyp Typ, quint16 Cislo, Krychle ZeStrany, Kvadr ZeVsech);
};

// The model object of the cube and cuboid sheet.
extern THranol Model;

} // namespace Hranol
