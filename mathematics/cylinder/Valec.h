#pragma once

#include <QtGlobal>

// The model of the cylinder sheet: the nine quantities of a solid or hollow (tubular) cylinder
// and, for each, its formulas numbered by variant. Lengths in any one unit (the sheet's mm), areas
// in its square, the volume in its cube. The fields hold no invariant between them (D = 2R or
// t = (D − d)/2 are not enforced): a formula reads only the fields its variant names.
//
// A negative result (an inner diameter above the outer one) is stored as it is. Every formula runs
// in the figure models' guard (mathematics/VzorecObrazce.h): values that form no figure give NaN or
// an infinity, written like any result for the sheet to refuse; an overflow shows the model's error
// box and leaves the field as it was.
namespace Valec {

// The shape, by the item order of the sheet's shape selector.
enum TValecTyp : quint8 { vatPlny, vatDuty };

class TValec
{
public:
    double Prumer = 0; // D, outer diameter
    double PrumerVnitrni = 0; // d, inner diameter (hollow only)
    double Polomer = 0; // R, outer radius
    double PolomerVnitrni = 0; // r, inner radius (hollow only)
    double Vyska = 0; // h, height
    double Tloustka = 0; // t, wall thickness (hollow only)
    // Sp, the lateral area; of the hollow cylinder the outer and the inner one together.
    double ObsahPlaste = 0;
    // V, the volume; of the hollow cylinder the volume of its wall.
    double Objem = 0;
    // S, the total surface; of the hollow cylinder both lateral areas and the two annular ends.
    double ObsahPovrchu = 0;

    // Each computes its own field by variant CisloVypoctu of the shape TypValce. Variant 1 of
    // the outer diameter and radius (from the other of the two) serves every shape, any other
    // ordinal too. True when it wrote the field; a pair it does not serve, and a formula that
    // raised (after its box), write nothing and return false.
    bool VypocetPrumer(TValecTyp TypValce, quint16 CisloVypoctu);
    bool VypocetPrumerVnitrni(TValecTyp TypValce, quint16 CisloVypoctu);
    bool VypocetPolomer(TValecTyp TypValce, quint16 CisloVypoctu);
    bool VypocetPolomerVnitrni(TValecTyp TypValce, quint16 CisloVypoctu);
    bool VypocetVyska(TValecTyp TypValce, quint16 CisloVypoctu);
    bool VypocetTloustka(TValecTyp TypValce, quint16 CisloVypoctu);
    bool VypocetObsahPlaste(TValecTyp TypValce, quint16 CisloVypoctu);
    bool VypocetObjem(TValecTyp TypValce, quint16 CisloVypoctu);
    bool VypocetObsahPovrchu(TValecTyp TypValce, quint16 CisloVypoctu);
};

// The model object of the cylinder sheet.
extern TValec Model;

} // namespace Valec
