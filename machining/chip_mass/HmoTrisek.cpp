#include "machining/chip_mass/HmoTrisek.h"

#include "frame/ChranenyVypocet.h"
#include "machining/Delitel.h"

#include <cmath>

namespace HmoTrisek {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Tisic = 1000; // kg/m³ -> g/cm³ in the formulas
constexpr double Milion = 1000000; // with the 1000 above: mm³ × kg/m³ -> kg
constexpr double CtyriMiliony = 4000000; // the 4 of π × D² / 4 times the million

} // namespace

THmotnostTrisek HmotnostTrisek;

// The mean diameter of the shell that longitudinal turning takes off, D − ap: at least ap, as
// the cut goes no deeper than the bar's radius.
double THmotnostTrisek::StredniPrumer() const
{
    return modely::NejmeneRovno(PrumerVnejsi - HloubkaRezu, HloubkaRezu, "rsHLOUBKANADPOLOMEREM");
}

// D² − d² of the ring that facing takes off, as a divisor: a mass comes only from a ring of some
// area, the inner diameter below the outer.
double THmotnostTrisek::Mezikruzi() const
{
    return Delitel::Kladny(PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni, "rsVNITRNIKVNEJSIMU");
}

// The formulas are evaluated as written, left to right: the last digits of the results depend
// on it.

bool THmotnostTrisek::VypocetPrumerVnejsi(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(PrumerVnejsi, [this] {
            // At least twice the depth: the bar then turned to its centre gives the least mass.
            return modely::NejmeneRovno(
                (HmotnostTrisek * Milion) / (HloubkaRezu * Pi * (Hustota / Tisic) * Delka) + HloubkaRezu,
                2 * HloubkaRezu, "rsHMOTNOSTPODTYCI");
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(PrumerVnejsi, [this] {
            return std::sqrt((HmotnostTrisek * CtyriMiliony) / (HloubkaRezu * Pi * (Hustota / Tisic))
                + PrumerVnitrni * PrumerVnitrni);
        });
    return false;
}

bool THmotnostTrisek::VypocetPrumerVnitrni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    // No more than the mass of the whole face, turned to the centre.
    return modely::Vypocitat(PrumerVnitrni, [this] {
        return modely::Odmocnina(PrumerVnejsi * PrumerVnejsi
                - (HmotnostTrisek * CtyriMiliony) / (HloubkaRezu * Pi * (Hustota / Tisic)),
            "rsHMOTNOSTNADCELEM");
    });
}

bool THmotnostTrisek::VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(Delka, [this] {
        return (HmotnostTrisek * Milion) / (StredniPrumer() * Pi * (Hustota / Tisic) * HloubkaRezu);
    });
}

bool THmotnostTrisek::VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1) {
        HloubkaRezu = -1;
        return true;
    }
    if (CisloVypoctu == 2)
        return modely::Vypocitat(HloubkaRezu,
            [this] { return (HmotnostTrisek * CtyriMiliony) / (Mezikruzi() * Pi * (Hustota / Tisic)); });
    return false;
}

bool THmotnostTrisek::VypocetHustota(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(Hustota, [this] {
            return (HmotnostTrisek * Milion) / (StredniPrumer() * Pi * Delka * HloubkaRezu) * Tisic;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(Hustota,
            [this] { return (HmotnostTrisek * CtyriMiliony) / (Mezikruzi() * Pi * HloubkaRezu) * Tisic; });
    return false;
}

bool THmotnostTrisek::VypocetHmotnostTrisek(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(HmotnostTrisek,
            [this] { return StredniPrumer() * Pi * Delka * HloubkaRezu * (Hustota / Tisic) / Milion; });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(HmotnostTrisek, [this] {
            return modely::NejmeneRovno(
                       PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni, 0, "rsVNITRNINADVNEJSIM")
                * Pi * HloubkaRezu * (Hustota / Tisic) / CtyriMiliony;
        });
    return false;
}

} // namespace HmoTrisek
