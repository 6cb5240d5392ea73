#include "machining/chip_mass/HmoTrisek.h"

#include "frame/ChranenyVypocet.h"

#include <cmath>

namespace HmoTrisek {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Tisic = 1000; // kg/m³ -> g/cm³ in the formulas
constexpr double Milion = 1000000; // with the 1000 above: mm³ × kg/m³ -> kg
constexpr double CtyriMiliony = 4000000; // the 4 of π × D² / 4 times the million

} // namespace

THmotnostTrisek HmotnostTrisek;

// The formulas are evaluated as written, left to right: the last digits of the results depend
// on it.

bool THmotnostTrisek::VypocetPrumerVnejsi(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(PrumerVnejsi, [this] {
            return (HmotnostTrisek * Milion) / (HloubkaRezu * Pi * (Hustota / Tisic) * Delka) + HloubkaRezu;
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
    // A mass larger than the whole ring takes the root of a negative number: an error.
    return modely::Vypocitat(PrumerVnitrni, [this] {
        return std::sqrt(PrumerVnejsi * PrumerVnejsi
            - (HmotnostTrisek * CtyriMiliony) / (HloubkaRezu * Pi * (Hustota / Tisic)));
    });
}

bool THmotnostTrisek::VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(Delka, [this] {
        return (HmotnostTrisek * Milion)
            / ((PrumerVnejsi - HloubkaRezu) * Pi * (Hustota / Tisic) * HloubkaRezu);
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
        return modely::Vypocitat(HloubkaRezu, [this] {
            return (HmotnostTrisek * CtyriMiliony)
                / ((PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni) * Pi * (Hustota / Tisic));
        });
    return false;
}

bool THmotnostTrisek::VypocetHustota(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(Hustota, [this] {
            return (HmotnostTrisek * Milion) / ((PrumerVnejsi - HloubkaRezu) * Pi * Delka * HloubkaRezu)
                * Tisic;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(Hustota, [this] {
            return (HmotnostTrisek * CtyriMiliony)
                / ((PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni) * Pi * HloubkaRezu) * Tisic;
        });
    return false;
}

bool THmotnostTrisek::VypocetHmotnostTrisek(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(HmotnostTrisek, [this] {
            return (PrumerVnejsi - HloubkaRezu) * Pi * Delka * HloubkaRezu * (Hustota / Tisic) / Milion;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(HmotnostTrisek, [this] {
            return (PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni) * Pi * HloubkaRezu
                * (Hustota / Tisic) / CtyriMiliony;
        });
    return false;
}

} // namespace HmoTrisek
