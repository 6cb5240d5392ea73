/*
 * Computes the chip cross-section, or one of the quantities it depends on, for turning, milling
 * and drilling. The inputs are fields of the shared object and must be set before a Vypocet method
 * is called; the result goes into the field of the computed quantity. Discipline and variant
 * number together choose the formula, and a pair without one returns false with the fields
 * untouched. Where a quantity is known but cannot be computed, its field becomes -1 and the method
 * returns true.
 */
#include "machining/chip_cross_section/PruTrisky.h"

#include "frame/ChranenyVypocet.h"
#include "machining/Delitel.h"

#include <cmath>

namespace PruTrisky {

TPrurezTrisky PrurezTrisky;

// Turning A = ap * f; milling A = b * 2 * fz * s; drilling into solid A = D * f / k and
// opening a pre-drilled hole A = (D - d) * f / k. Each formula keeps its written order of
// operations: the last digits of the results depend on it.

double TPrurezTrisky::Faktor() const
{
    // The divisor k of the drilling formulas. With D = 10 and f = 0.2, index 0 gives A = 10 * 0.2
    // / 4 = 0.5 and index 1 gives 1. Any other index yields 0, which Vrtani treats as no result.
    switch (PocetZubuIdx) {
    case 0:
        return 4;
    case 1:
        return 2;
    default:
        return 0;
    }
}

template<typename Vzorec> bool TPrurezTrisky::Vrtani(double &Pole, Vzorec &&vzorec)
{
    // Tested before the formula runs, since the cross-section divides by k. The exact comparison
    // works because Faktor returns only the literals 4, 2 and 0.
    if (Faktor() == 0) {
        Pole = -1;
        return true;
    }
    return modely::Vypocitat(Pole, std::forward<Vzorec>(vzorec));
}

double TPrurezTrisky::Ctverec() const
{
    // The square of s in the milling formula. D = 10 and ap = 2 give 0.2 - 0.04 = 0.16, so s =
    // 0.4. It is 0 at ap = D and negative for a deeper cut, which has no real root.
    return HloubkaRezu / PrumerNastroje - (HloubkaRezu / PrumerNastroje) * (HloubkaRezu / PrumerNastroje);
}

double TPrurezTrisky::Odmocnina() const
{
    return modely::Odmocnina(Ctverec(), "rsHLOUBKANADPRUMEREM");
}

double TPrurezTrisky::OdmocninaDelitel() const
{
    // Here the root becomes a divisor, so the value is checked before the root is taken: ap = D
    // would give 0.
    return std::sqrt(Delitel::Kladny(Ctverec(), "rsHLOUBKAKPRUMERU"));
}

bool TPrurezTrisky::VypocetPrumerNastroje(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odFrezovani && CisloVypoctu == 1) {
        PrumerNastroje = -1;
        return true;
    }
    if (Disciplina != odVrtani)
        return false;
    const double k = Faktor();
    if (CisloVypoctu == 2)
        return Vrtani(PrumerNastroje, [this, k] { return (PrurezTrisky * k) / PosuvNaOtacku; });
    // With d = 4, A = 0.3, k = 4 and f = 0.2 this is 4 + 1.2 / 0.2 = 10.
    if (CisloVypoctu == 3)
        return Vrtani(
            PrumerNastroje, [this, k] { return PredvrtanyPrumer + (PrurezTrisky * k) / PosuvNaOtacku; });
    return false;
}

bool TPrurezTrisky::VypocetPredvrtanyPrumer(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odVrtani || CisloVypoctu != 1)
        return false;
    const double k = Faktor();
    return Vrtani(
        PredvrtanyPrumer, [this, k] { return PrumerNastroje - (PrurezTrisky * k) / PosuvNaOtacku; });
}

bool TPrurezTrisky::VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(HloubkaRezu, [this] { return PrurezTrisky / PosuvNaOtacku; });
    if (Disciplina == odFrezovani && CisloVypoctu == 2) {
        HloubkaRezu = -1;
        return true;
    }
    return false;
}

bool TPrurezTrisky::VypocetSirkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani || CisloVypoctu != 1)
        return false;
    // With A = 0.4, fz = 0.1 and s = 0.4 the width is 0.4 / 0.04 / 2 = 5.
    return modely::Vypocitat(
        SirkaRezu, [this] { return PrurezTrisky / (PosuvNaZub * OdmocninaDelitel()) / 2; });
}

bool TPrurezTrisky::VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(PosuvNaOtacku, [this] { return PrurezTrisky / HloubkaRezu; });
    if (Disciplina != odVrtani)
        return false;
    const double k = Faktor();
    if (CisloVypoctu == 2)
        return Vrtani(PosuvNaOtacku, [this, k] { return (PrurezTrisky * k) / PrumerNastroje; });
    if (CisloVypoctu == 3)
        return Vrtani(PosuvNaOtacku, [this, k] {
            // D - d divides here, so equal diameters have no feed as an answer.
            return (PrurezTrisky * k)
                / Delitel::Kladny(PrumerNastroje - PredvrtanyPrumer, "rsPREDVRTANYKVRTAKU");
        });
    return false;
}

bool TPrurezTrisky::VypocetPosuvNaZub(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(
        PosuvNaZub, [this] { return PrurezTrisky / OdmocninaDelitel() / (SirkaRezu * 2); });
}

bool TPrurezTrisky::VypocetPrurezTrisky(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(PrurezTrisky, [this] { return HloubkaRezu * PosuvNaOtacku; });
    if (Disciplina == odFrezovani && CisloVypoctu == 2)
        return modely::Vypocitat(PrurezTrisky, [this] { return SirkaRezu * 2 * PosuvNaZub * Odmocnina(); });
    if (Disciplina != odVrtani)
        return false;
    const double k = Faktor();
    if (CisloVypoctu == 3)
        return Vrtani(PrurezTrisky, [this, k] { return (PrumerNastroje * PosuvNaOtacku) / k; });
    if (CisloVypoctu == 4)
        return Vrtani(PrurezTrisky, [this, k] {
            // Here D - d is a factor, so equal diameters mean a cross-section of 0 rather than a
            // division by zero.
            return (modely::NejmeneRovno(PrumerNastroje - PredvrtanyPrumer, 0, "rsPREDVRTANYNADVRTAKEM")
                       * PosuvNaOtacku)
                / k;
        });
    return false;
}

} // namespace PruTrisky
