#pragma once

#include "machining/Disciplina.h"

// The cutting-speed calculation of turning, milling and drilling: seven quantities, each of
// which can be computed from others. The handlers write the inputs, call one Vypocet method with
// the discipline and the formula variant, and read the field it names.
namespace RezRychlosti {

class TRezneRychlosti
{
public:
    double Prumer = 0; // mm: workpiece (turning), cutter (milling) or drill (drilling) diameter
    double ReznaRychlost = 0; // m/min
    double Otacky = 0; // 1/min
    double PocetZubu = 0; // teeth of the milling cutter; real here, whole on the page
    double PosuvNaZub = 0; // mm per tooth
    double PosuvNaOtacku = 0; // mm per revolution
    double PosuvZaMinutu = 0; // mm/min

    // Each writes only its own quantity and returns true when it did. A variant the method does
    // not serve for the discipline, or a formula that fails (the error box is then shown), leaves
    // the field as it was and returns false.
    bool VypocetPrumer(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetReznaRychlost(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetOtacky(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPocetZubu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaZub(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvZaMinutu(TDisciplina Disciplina, quint16 CisloVypoctu);

    // True while none of the three cutting-speed lists has unsaved changes.
    bool Ulozeno() const;
};

// The model object of the cutting-speed pages.
extern TRezneRychlosti RezneRychlosti;

} // namespace RezRychlosti
