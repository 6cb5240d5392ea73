#pragma once

#include "machining/Disciplina.h"

// The volume of material a cut removes per minute, related to the cutting data of turning
// (Q = vc × ap × f), milling (Q = ap × ae × vf / 1000) and drilling (Q = π × D² × vf / 4000,
// with vf = f × n and n = 1000 × vc / (π × D)). The handlers write the inputs, call one Vypocet
// method with the discipline and the formula variant, and read the field it names.
namespace OdebMaterial {

class TOdebranyMaterial
{
public:
    double ReznaRychlost = 0; // m/min
    double SirkaRezu = 0; // mm, width of cut ae (milling)
    double HloubkaRezu = 0; // mm, depth of cut ap (turning, milling)
    double PrumerVrtaku = 0; // mm
    double PosuvNaOtacku = 0; // mm per revolution (turning, drilling)
    double PosuvZaMinutu = 0; // mm/min (milling, drilling)
    double Objem = 0; // cm³/min

    // Each writes only its own quantity and returns true when it did. A (discipline, variant)
    // pair the method does not serve, or a formula that fails (the error box is then shown),
    // leaves the field as it was and returns false.
    bool VypocetReznaRychlost(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetSirkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrumerVrtaku(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvZaMinutu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetObjem(TDisciplina Disciplina, quint16 CisloVypoctu);

    // True while neither cutting-speed list the page shows (turning, drilling) has unsaved
    // changes.
    bool Ulozeno() const;
};

// The model object of the removed-material page.
extern TOdebranyMaterial OdebranyMaterial;

} // namespace OdebMaterial
