#pragma once

#include "machining/Disciplina.h"

// Machining time and number of passes of turning, milling and drilling, related to the
// geometry and the cutting data:
//   turning longitudinal (constant n) and drilling: t = L × i / (n × f)
//   facing at constant n: t = (D − d) × i / (2 × n × f)
//   facing at constant vc: t = π × (D² − d²) × i / (4000 × vc × f)
//   milling peripheral: t = (L + 2 × A) × i / vf, A the approach of the cutter
//   milling face: t = (L + Df + 2 × s) × i / vf
// and, for longitudinal turning at constant cutting speed, a pass-by-pass sum. The handlers
// write the inputs, call one Vypocet method with the discipline and the formula variant, and
// read the field it names.
namespace CasObr {

class TCasObrabeni
{
public:
    double PrumerVelky = 0; // mm, D: starting diameter (turning)
    double PrumerMaly = 0; // mm, d: final diameter (turning)
    double PrumerFrezy = 0; // mm, Df (milling)
    double Delka = 0; // mm, L: machined length; hole depth when drilling
    double HloubkaRezu = 0; // mm, ap; the largest depth per pass in, the depth per pass out of the pass loop
    double BezpecnaVzdalenost = 0; // mm, s: safety distance of the cutter's approach and overrun
    double ReznaRychlost = 0; // m/min
    double Otacky = 0; // 1/min
    double PosuvNaOtacku = 0; // mm per revolution
    double PosuvZaMinutu = 0; // mm/min
    double Zabery = 0; // number of passes; real here, whole on the page
    double CasObrabeni = 0; // min
    // The decimal places the page shows the depth per pass with; -1: the depth as computed.
    int MistaHloubky = -1;

    // Each writes only its own quantity (the pass loop, CasObrabeni variant 1 for turning, also
    // HloubkaRezu and Zabery) and returns true when it did. A (discipline, variant) pair the
    // method does not serve, or a formula that fails (the error box is then shown), leaves the
    // fields as they were and returns false.
    bool VypocetPrumerVelky(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrumerMaly(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrumerFrezy(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetBezpecnaVzdalenost(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetReznaRychlost(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetOtacky(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPosuvZaMinutu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPocetZaberu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetCasObrabeni(TDisciplina Disciplina, quint16 CisloVypoctu);

    // True while the turning cutting-speed list the page shows has no unsaved changes.
    bool Ulozeno() const;

    // A time in minutes in hours and in seconds.
    static double VHodinach(double Minuty);
    static double VSekundach(double Minuty);

    // The most passes the pass loop computes; more is an input error.
    static constexpr double MaxZaberu = 100000;

private:
    // A: the approach of a peripheral milling cutter from its centre to where a circle of
    // radius Df / 2 + s meets the uncut surface Df / 2 − ap from the centre.
    double Nabeh() const;
    // c: half of the cutter path per pass that is not the length L.
    double PulPrejezdu() const;
    // Longitudinal turning at constant cutting speed from D down to d in equal passes no
    // deeper than ap, each timed at the spindle speed of the diameter it leaves.
    bool SmyckaZaberu();
    // The passes that take the stock Pridavek (the radial (D - d) / 2) at no more than ap each:
    // the fewest whose depth, as the page shows it (MistaHloubky), is not above ap. So the depth
    // the loop shows gives back its passes as the next press's ap, and a quotient a hair above a
    // whole number (0.3 / 0.1 computed as 3.000000000000007) is that number.
    double Zaberu(double Pridavek, double Podil) const;
};

// The model object of the machining-time page.
extern TCasObrabeni CasObrabeni;

} // namespace CasObr
