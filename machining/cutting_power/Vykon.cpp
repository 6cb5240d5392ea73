/*
 * Solves the power balance of turning, milling and drilling for whichever quantity is wanted. A
 * Vypocet method picks a static formula by discipline and variant number, feeds it from the
 * object's fields and hands it, together with the target field, to modely::Vypocitat. The fields
 * are both input and output: a result stays in its field and is an input of the next calculation
 * unless it is overwritten. The formulas take everything as parameters and touch no field, so
 * their argument order is all that ties a quantity to its place.
 */
#include "machining/cutting_power/Vykon.h"

#include "frame/ChranenyVypocet.h"
#include "machining/SeznamOdporu.h"
#include "machining/SeznamRychlosti.h"

#include <cmath>
#include <iterator>

namespace Vykon {

namespace {
// m/min × mm² × N/mm² is N·m per minute: / 60 gives watts, / 1000 more gives kilowatts, hence 60 ×
// 1000.
constexpr double Soustruzeni = 60000; // m/min × mm² × N/mm² -> kW
// The milling feed is in mm/min, not m/min, so the turning constant grows by another factor of
// 1000.
constexpr double Frezovani = 60000000; // mm/min × mm² × N/mm² -> kW
constexpr double Vrtani = 240000; // the drilling balance's constant (mm/min, mm, N/mm² -> kW)

// An efficiency is at most 1: a power below what the cut itself takes has none. One that is no
// finite number (a power of 0) is left to the formula's own error.
double NejvyseJedna(double Ucinnost)
{
    // A power of 3 kW against a cut that takes 4 kW gives 1.33, which is limited to 1. Without the
    // test for a finite number, an infinite efficiency would count as merely too large and the
    // failed division would be hidden behind the limit.
    return std::isfinite(Ucinnost) ? modely::NejviceRovno(Ucinnost, 1, "rsVYKONPODREZEM") : Ucinnost;
}
} // namespace

// The fields start at 0, so a calculation made before the inputs are written has nothing to work
// with: the depth of cut, for one, would be 0 / (0 / 0), which is not a number.
TVykon ModelVykonu;

double TVykon::K(quint8 UhelNastIdx)
{
    // c of the setting angles 90°, 75°, 60° and 45°; none (item "-") and unknown indexes: 0.
    static constexpr double c[] = { 0, 1, 1.5, 4, 10 };
    // c is a percentage added to the power: 45° has index 4, so 10 / 100 + 1 = 1.1, and 75° gives
    // 1.015. The index is unsigned, so the one comparison with the table's size covers every value
    // outside it.
    return (UhelNastIdx < std::size(c) ? c[UhelNastIdx] : 0) / 100 + 1;
}

double TVykon::HloubkaRezuSoustruzeni(
    double Vykon, double ReznaRychlost, double PosuvNaOtacku, double MernyOdpor, double Ucinnost)
{
    // The divisor is the power needed per millimetre of depth. For 5 kW, 200 m/min, 0.2 mm, 2000
    // N/mm² and an efficiency of 0.8 it is 80000 / 48000 = 1.667, which gives a depth of 3 mm.
    return Vykon / ((ReznaRychlost * PosuvNaOtacku * MernyOdpor) / (Ucinnost * Soustruzeni));
}

double TVykon::HloubkaRezuFrezovani(double Vykon, double SirkaRezu, double PosuvZaMinutu, double MernyOdpor,
    double Ucinnost, quint8 UhelNastIdx)
{
    // K multiplies the power in VykonFrezovani, so each form solved for another factor divides by
    // it. With 2.75 kW, a width of 50 mm, 400 mm/min, 2000 N/mm², an efficiency of 0.8 and 45°:
    // 2.75 / 0.8333 / 1.1 = 3 mm.
    return Vykon / ((SirkaRezu * PosuvZaMinutu * MernyOdpor) / (Ucinnost * Frezovani)) / K(UhelNastIdx);
}

double TVykon::PrumerVrtakuVrtani(double Vykon, double ReznaRychlost, double PosuvNaOtacku, double MernyOdpor,
    double Ucinnost, double PocetZubu)
{
    // D² / D in the balance comes down to a single D, so the diameter follows by plain division,
    // without a root: 2.5 / (24000 / 192000 × 2) = 10 mm for 60 m/min, 0.2 mm, 2000 N/mm², 0.8 and
    // 2 teeth.
    return Vykon / ((ReznaRychlost * PosuvNaOtacku * MernyOdpor) / (Ucinnost * Vrtani) * PocetZubu);
}

double TVykon::ReznaRychlostSoustruzeni(
    double Vykon, double HloubkaRezu, double PosuvNaOtacku, double MernyOdpor, double Ucinnost)
{
    return Vykon / ((HloubkaRezu * PosuvNaOtacku * MernyOdpor) / (Ucinnost * Soustruzeni));
}

double TVykon::ReznaRychlostVrtani(double Vykon, double PosuvNaOtacku, double MernyOdpor, double PrumerVrtaku,
    double Ucinnost, double PocetZubu)
{
    const double D2 = PrumerVrtaku * PrumerVrtaku;
    // D² / D is left uncancelled here and in the other drilling forms that take the diameter. A
    // diameter of 0 therefore makes the divisor 0 / 0, which is not a number, instead of a plain
    // 0.
    return Vykon / ((PosuvNaOtacku * MernyOdpor * D2) / (PrumerVrtaku * Vrtani * Ucinnost) * PocetZubu);
}

double TVykon::SirkaRezuFrezovani(double Vykon, double HloubkaRezu, double PosuvZaMinutu, double MernyOdpor,
    double Ucinnost, quint8 UhelNastIdx)
{
    return Vykon / ((HloubkaRezu * PosuvZaMinutu * MernyOdpor) / (Ucinnost * Frezovani)) / K(UhelNastIdx);
}

double TVykon::PocetZubuVrtani(double Vykon, double ReznaRychlost, double PosuvNaOtacku, double MernyOdpor,
    double PrumerVrtaku, double Ucinnost)
{
    const double D2 = PrumerVrtaku * PrumerVrtaku;
    // The divisor is the power taken by one tooth. The quotient is not rounded: 3 kW at 1.25 kW
    // per tooth gives 2.4 teeth.
    return Vykon / ((ReznaRychlost * PosuvNaOtacku * MernyOdpor * D2) / (PrumerVrtaku * Vrtani * Ucinnost));
}

double TVykon::MernyOdporSoustruzeni(
    double Vykon, double HloubkaRezu, double PosuvNaOtacku, double ReznaRychlost, double Ucinnost)
{
    return Vykon / ((HloubkaRezu * PosuvNaOtacku * ReznaRychlost) / (Ucinnost * Soustruzeni));
}

double TVykon::MernyOdporFrezovani(double Vykon, double HloubkaRezu, double PosuvZaMinutu, double SirkaRezu,
    double Ucinnost, quint8 UhelNastIdx)
{
    return Vykon / ((HloubkaRezu * PosuvZaMinutu * SirkaRezu) / (Ucinnost * Frezovani)) / K(UhelNastIdx);
}

double TVykon::MernyOdporVrtani(double Vykon, double PosuvNaOtacku, double ReznaRychlost, double PrumerVrtaku,
    double Ucinnost, double PocetZubu)
{
    const double D2 = PrumerVrtaku * PrumerVrtaku;
    return Vykon / ((PosuvNaOtacku * ReznaRychlost * D2) / (PrumerVrtaku * Vrtani * Ucinnost) * PocetZubu);
}

double TVykon::PosuvNaOtackuSoustruzeni(
    double Vykon, double HloubkaRezu, double MernyOdpor, double ReznaRychlost, double Ucinnost)
{
    return Vykon / ((HloubkaRezu * MernyOdpor * ReznaRychlost) / (Ucinnost * Soustruzeni));
}

double TVykon::PosuvNaOtackuVrtani(double Vykon, double MernyOdpor, double ReznaRychlost, double PrumerVrtaku,
    double Ucinnost, double PocetZubu)
{
    const double D2 = PrumerVrtaku * PrumerVrtaku;
    return Vykon / ((MernyOdpor * ReznaRychlost * D2) / (PrumerVrtaku * Vrtani * Ucinnost) * PocetZubu);
}

double TVykon::PosuvZaMinutuFrezovani(double Vykon, double HloubkaRezu, double MernyOdpor, double SirkaRezu,
    double Ucinnost, quint8 UhelNastIdx)
{
    return Vykon / ((HloubkaRezu * MernyOdpor * SirkaRezu) / (Ucinnost * Frezovani)) / K(UhelNastIdx);
}

// The efficiency is the cutting power over the power, taken as 100 over their ratio, then / 100.

double TVykon::UcinnostSoustruzeni(
    double Vykon, double ReznaRychlost, double HloubkaRezu, double PosuvNaOtacku, double MernyOdpor)
{
    // The cut alone takes 200 × 3 × 0.2 × 2000 / 60000 = 4 kW; of 5 kW that is 100 / (5 / 4) / 100
    // = 0.8. A power of 0 makes the inner quotient 0 and the result infinite, which NejvyseJedna
    // passes on untouched.
    return 100 / (Vykon / ((ReznaRychlost * HloubkaRezu * PosuvNaOtacku * MernyOdpor) / Soustruzeni)) / 100;
}

double TVykon::UcinnostFrezovani(double Vykon, double HloubkaRezu, double SirkaRezu, double PosuvZaMinutu,
    double MernyOdpor, quint8 UhelNastIdx)
{
    // K belongs to the cutting power here, so it multiplies inside the inner bracket; a larger
    // setting factor raises the efficiency found for the same power.
    return 100
        / (Vykon / ((HloubkaRezu * SirkaRezu * PosuvZaMinutu * MernyOdpor) / Frezovani * K(UhelNastIdx)))
        / 100;
}

double TVykon::UcinnostVrtani(double Vykon, double ReznaRychlost, double PosuvNaOtacku, double MernyOdpor,
    double PrumerVrtaku, double PocetZubu)
{
    const double D2 = PrumerVrtaku * PrumerVrtaku;
    return 100
        / (Vykon / ((ReznaRychlost * PosuvNaOtacku * MernyOdpor * D2) / (PrumerVrtaku * Vrtani) * PocetZubu))
        / 100;
}

double TVykon::VykonSoustruzeni(
    double ReznaRychlost, double HloubkaRezu, double PosuvNaOtacku, double MernyOdpor, double Ucinnost)
{
    // The efficiency stands in the divisor because the motor has to supply more than the cut
    // takes: 240000 / (0.8 × 60000) = 5 kW where the cut itself needs 4 kW.
    return (ReznaRychlost * HloubkaRezu * PosuvNaOtacku * MernyOdpor) / (Ucinnost * Soustruzeni);
}

double TVykon::VykonFrezovani(double HloubkaRezu, double SirkaRezu, double PosuvZaMinutu, double MernyOdpor,
    double Ucinnost, quint8 UhelNastIdx)
{
    return (HloubkaRezu * SirkaRezu * PosuvZaMinutu * MernyOdpor) / (Ucinnost * Frezovani) * K(UhelNastIdx);
}

double TVykon::VykonVrtani(double ReznaRychlost, double PosuvNaOtacku, double MernyOdpor, double PrumerVrtaku,
    double Ucinnost, double PocetZubu)
{
    const double D2 = PrumerVrtaku * PrumerVrtaku;
    return (ReznaRychlost * PosuvNaOtacku * MernyOdpor * D2) / (PrumerVrtaku * Vrtani * Ucinnost) * PocetZubu;
}

bool TVykon::VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    // The variant numbers count separately for each quantity and equal those in the table
    // TListVykon::Varianty. A pair changed on one side only ends in the final return false, with
    // the field untouched.
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(HloubkaRezu, [this] {
            return HloubkaRezuSoustruzeni(Vykon, ReznaRychlost, PosuvNaOtacku, MernyOdpor, Ucinnost);
        });
    if (Disciplina == odFrezovani && CisloVypoctu == 2)
        return modely::Vypocitat(HloubkaRezu, [this] {
            return HloubkaRezuFrezovani(Vykon, SirkaRezu, PosuvZaMinutu, MernyOdpor, Ucinnost, UhelNastIdx);
        });
    return false;
}

bool TVykon::VypocetPrumerVrtaku(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odVrtani || CisloVypoctu != 1)
        return false;
    // The lambda reads the fields when it is run, and PrumerVrtaku itself is not among them, so
    // the old diameter has no influence on the new one.
    return modely::Vypocitat(PrumerVrtaku, [this] {
        return PrumerVrtakuVrtani(Vykon, ReznaRychlost, PosuvNaOtacku, MernyOdpor, Ucinnost, PocetZubu);
    });
}

bool TVykon::VypocetReznaRychlost(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(ReznaRychlost, [this] {
            return ReznaRychlostSoustruzeni(Vykon, HloubkaRezu, PosuvNaOtacku, MernyOdpor, Ucinnost);
        });
    // Drilling is variant 2 here but 3 for MernyOdpor, Ucinnost and Vykon, which milling serves as
    // well; there is no milling form for the cutting speed.
    if (Disciplina == odVrtani && CisloVypoctu == 2)
        return modely::Vypocitat(ReznaRychlost, [this] {
            return ReznaRychlostVrtani(Vykon, PosuvNaOtacku, MernyOdpor, PrumerVrtaku, Ucinnost, PocetZubu);
        });
    return false;
}

bool TVykon::VypocetSirkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(SirkaRezu, [this] {
        return SirkaRezuFrezovani(Vykon, HloubkaRezu, PosuvZaMinutu, MernyOdpor, Ucinnost, UhelNastIdx);
    });
}

bool TVykon::VypocetPocetZubu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odVrtani || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(PocetZubu, [this] {
        return PocetZubuVrtani(Vykon, ReznaRychlost, PosuvNaOtacku, MernyOdpor, PrumerVrtaku, Ucinnost);
    });
}

bool TVykon::VypocetMernyOdpor(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(MernyOdpor, [this] {
            return MernyOdporSoustruzeni(Vykon, HloubkaRezu, PosuvNaOtacku, ReznaRychlost, Ucinnost);
        });
    if (Disciplina == odFrezovani && CisloVypoctu == 2)
        return modely::Vypocitat(MernyOdpor, [this] {
            return MernyOdporFrezovani(Vykon, HloubkaRezu, PosuvZaMinutu, SirkaRezu, Ucinnost, UhelNastIdx);
        });
    if (Disciplina == odVrtani && CisloVypoctu == 3)
        return modely::Vypocitat(MernyOdpor, [this] {
            return MernyOdporVrtani(Vykon, PosuvNaOtacku, ReznaRychlost, PrumerVrtaku, Ucinnost, PocetZubu);
        });
    return false;
}

bool TVykon::VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(PosuvNaOtacku, [this] {
            return PosuvNaOtackuSoustruzeni(Vykon, HloubkaRezu, MernyOdpor, ReznaRychlost, Ucinnost);
        });
    if (Disciplina == odVrtani && CisloVypoctu == 2)
        return modely::Vypocitat(PosuvNaOtacku, [this] {
            return PosuvNaOtackuVrtani(Vykon, MernyOdpor, ReznaRychlost, PrumerVrtaku, Ucinnost, PocetZubu);
        });
    return false;
}

bool TVykon::VypocetPosuvZaMinutu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(PosuvZaMinutu, [this] {
        return PosuvZaMinutuFrezovani(Vykon, HloubkaRezu, MernyOdpor, SirkaRezu, Ucinnost, UhelNastIdx);
    });
}

bool TVykon::VypocetUcinnost(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    // The limit of 1 is applied inside the lambda, so the value handed on to be stored in Ucinnost
    // is already the limited one.
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(Ucinnost, [this] {
            return NejvyseJedna(
                UcinnostSoustruzeni(Vykon, ReznaRychlost, HloubkaRezu, PosuvNaOtacku, MernyOdpor));
        });
    if (Disciplina == odFrezovani && CisloVypoctu == 2)
        return modely::Vypocitat(Ucinnost, [this] {
            return NejvyseJedna(
                UcinnostFrezovani(Vykon, HloubkaRezu, SirkaRezu, PosuvZaMinutu, MernyOdpor, UhelNastIdx));
        });
    if (Disciplina == odVrtani && CisloVypoctu == 3)
        return modely::Vypocitat(Ucinnost, [this] {
            return NejvyseJedna(
                UcinnostVrtani(Vykon, ReznaRychlost, PosuvNaOtacku, MernyOdpor, PrumerVrtaku, PocetZubu));
        });
    return false;
}

bool TVykon::VypocetVykon(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(Vykon, [this] {
            return VykonSoustruzeni(ReznaRychlost, HloubkaRezu, PosuvNaOtacku, MernyOdpor, Ucinnost);
        });
    if (Disciplina == odFrezovani && CisloVypoctu == 2)
        return modely::Vypocitat(Vykon, [this] {
            return VykonFrezovani(HloubkaRezu, SirkaRezu, PosuvZaMinutu, MernyOdpor, Ucinnost, UhelNastIdx);
        });
    if (Disciplina == odVrtani && CisloVypoctu == 3)
        return modely::Vypocitat(Vykon, [this] {
            return VykonVrtani(ReznaRychlost, PosuvNaOtacku, MernyOdpor, PrumerVrtaku, Ucinnost, PocetZubu);
        });
    return false;
}

bool TVykon::UlozenoR() const
{
    // Milling is not asked because its balance uses the feed per minute and has no cutting speed.
    return SeznamRychlosti(odSoustruzeni).Ulozeno() && SeznamRychlosti(odVrtani).Ulozeno();
}

bool TVykon::UlozenoO() const
{
    // The resistance list takes no discipline, so this one answer holds for turning, milling and
    // drilling alike.
    return SeznamOdporu().Ulozeno();
}

} // namespace Vykon
