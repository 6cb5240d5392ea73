/*
 * Solves the machining-time relations for one unknown at a time. A Vypocet method picks a formula
 * by discipline and variant and hands it as a lambda to modely::Vypocitat, together with the field
 * that receives the result. The formulas read the fields of the object, so the inputs have to be
 * in place before the call. Peripheral milling runs through two helpers, Nabeh for the approach
 * from the geometry and PulPrejezdu for the same length from the time. Longitudinal turning at
 * constant cutting speed has no single formula: SmyckaZaberu adds up the passes that Zaberu
 * counts.
 */
#include "machining/machining_time/CasObr.h"

#include "frame/ChranenyVypocet.h"
#include "frame/JazykXML.h"
#include "machining/SeznamRychlosti.h"

#include <cmath>

namespace CasObr {

namespace {
constexpr double Pi = 3.141592653589793;

// Shows the text found under the key. The exception object is handed over, not thrown, so the
// caller has to return false itself, as SmyckaZaberu does.
void ChybaVstupu(const char *Klic)
{
    modely::ZobrazitChybu(platform::Exception(JazykXML.Obecne(Klic)));
}
} // namespace

// Within the methods the plain name CasObrabeni means the time field, which hides this object.
TCasObrabeni CasObrabeni;

double TCasObrabeni::Nabeh() const
{
    // a is the hypotenuse and b one leg of a right triangle, and the approach is the other leg: Df
    // = 50, s = 4, ap = 5 give a = 29, b = 20 and √(841 − 400) = 21. The radicand equals (s + ap)
    // × (Df + s − ap), so for positive s + ap it turns negative once ap exceeds Df + s.
    const double a = PrumerFrezy / 2 + BezpecnaVzdalenost;
    const double b = PrumerFrezy / 2 - HloubkaRezu;
    return modely::Odmocnina(a * a - b * b, "rsHLOUBKANADFREZOU");
}

// Inverts the peripheral milling time: 1 min at 142 mm/min in one pass over L = 100 leaves (142 −
// 100) / 2 = 21 mm for each end.
double TCasObrabeni::PulPrejezdu() const
{
    // The table travels the length and twice the approach: never less than the length.
    return modely::NejmeneRovno((CasObrabeni * PosuvZaMinutu / Zabery - Delka) / 2, 0, "rsCASKRATSIDRAHY");
}

bool TCasObrabeni::VypocetPrumerVelky(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(
            PrumerVelky, [this] { return CasObrabeni * 2 * Otacky * PosuvNaOtacku / Zabery + PrumerMaly; });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(PrumerVelky, [this] {
            // The sum cannot fall below zero for non-negative inputs, so a plain root does; the
            // inverse in VypocetPrumerMaly subtracts and goes through Odmocnina with an error key.
            // The 4000 joins 1000 mm per metre with the 4 from squaring diameters instead of
            // radii.
            return std::sqrt(
                CasObrabeni * 4000 * ReznaRychlost * PosuvNaOtacku / Zabery / Pi + PrumerMaly * PrumerMaly);
        });
    return false;
}

bool TCasObrabeni::VypocetPrumerMaly(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(
            PrumerMaly, [this] { return PrumerVelky - CasObrabeni * 2 * Otacky * PosuvNaOtacku / Zabery; });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(PrumerMaly, [this] {
            return modely::Odmocnina(
                PrumerVelky * PrumerVelky - CasObrabeni * 4000 * ReznaRychlost * PosuvNaOtacku / Zabery / Pi,
                "rsCASDELSICELO");
        });
    return false;
}

bool TCasObrabeni::VypocetPrumerFrezy(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(PrumerFrezy, [this] {
            const double c = PulPrejezdu();
            // Comes from c² = (s + ap) × (Df + s − ap), solved for Df: c = 21, s = 4, ap = 5 give
            // 441 / 9 + 5 − 4 = 50. The divisor needs s + ap other than 0.
            return c * c / (BezpecnaVzdalenost + HloubkaRezu) + HloubkaRezu - BezpecnaVzdalenost;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(PrumerFrezy,
            [this] { return CasObrabeni * PosuvZaMinutu / Zabery - Delka - BezpecnaVzdalenost * 2; });
    return false;
}

bool TCasObrabeni::VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if ((Disciplina == odSoustruzeni || Disciplina == odVrtani) && CisloVypoctu == 1)
        return modely::Vypocitat(Delka, [this] { return CasObrabeni * Otacky * PosuvNaOtacku / Zabery; });
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 2)
        return modely::Vypocitat(
            Delka, [this] { return CasObrabeni * PosuvZaMinutu / Zabery - Nabeh() * 2; });
    if (CisloVypoctu == 3)
        return modely::Vypocitat(Delka, [this] {
            return CasObrabeni * PosuvZaMinutu / Zabery - PrumerFrezy / 2 * 2 - BezpecnaVzdalenost * 2;
        });
    return false;
}

bool TCasObrabeni::VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani || CisloVypoctu != 1)
        return false;
    // Turns Nabeh round: a = 29 and c = 21 give a leg of 20, and 25 − 20 = 5. The root is taken as
    // positive, so the result does not exceed the cutter radius; a depth of 45 has the same
    // approach and cannot be told from 5.
    return modely::Vypocitat(HloubkaRezu, [this] {
        const double a = PrumerFrezy / 2 + BezpecnaVzdalenost;
        const double c = PulPrejezdu();
        // The longest approach is the cutter's whole radius with the safety distance.
        return PrumerFrezy / 2 - modely::Odmocnina(a * a - c * c, "rsCASDELSIDRAHY");
    });
}

bool TCasObrabeni::VypocetBezpecnaVzdalenost(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(BezpecnaVzdalenost, [this] {
            const double b = PrumerFrezy / 2 - HloubkaRezu;
            const double c = PulPrejezdu();
            // Here the hypotenuse is the unknown: √(441 + 400) − 25 = 4. A sum of squares needs no
            // check for a negative radicand.
            return std::sqrt(c * c + b * b) - PrumerFrezy / 2;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(BezpecnaVzdalenost,
            [this] { return (CasObrabeni * PosuvZaMinutu / Zabery - Delka - PrumerFrezy) / 2; });
    return false;
}

bool TCasObrabeni::VypocetReznaRychlost(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(ReznaRychlost, [this] {
        return (PrumerVelky * PrumerVelky - PrumerMaly * PrumerMaly) * Pi * Zabery / CasObrabeni
            / (PosuvNaOtacku * 4000);
    });
}

bool TCasObrabeni::VypocetOtacky(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if ((Disciplina == odSoustruzeni || Disciplina == odVrtani) && CisloVypoctu == 1)
        return modely::Vypocitat(Otacky, [this] { return Delka * Zabery / (CasObrabeni * PosuvNaOtacku); });
    if (Disciplina == odSoustruzeni && CisloVypoctu == 2)
        return modely::Vypocitat(Otacky,
            [this] { return (PrumerVelky - PrumerMaly) * Zabery / CasObrabeni / (PosuvNaOtacku * 2); });
    return false;
}

bool TCasObrabeni::VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if ((Disciplina == odSoustruzeni || Disciplina == odVrtani) && CisloVypoctu == 1)
        return modely::Vypocitat(PosuvNaOtacku, [this] { return Delka * Zabery / (CasObrabeni * Otacky); });
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 2)
        return modely::Vypocitat(PosuvNaOtacku,
            [this] { return (PrumerVelky - PrumerMaly) * Zabery / CasObrabeni / (Otacky * 2); });
    if (CisloVypoctu == 3)
        return modely::Vypocitat(PosuvNaOtacku, [this] {
            return (PrumerVelky * PrumerVelky - PrumerMaly * PrumerMaly) * Pi * Zabery / CasObrabeni
                / (ReznaRychlost * 4000);
        });
    return false;
}

bool TCasObrabeni::VypocetPosuvZaMinutu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(
            PosuvZaMinutu, [this] { return (Delka + Nabeh() * 2) * Zabery / CasObrabeni; });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(PosuvZaMinutu,
            [this] { return (Delka + PrumerFrezy / 2 * 2 + BezpecnaVzdalenost * 2) * Zabery / CasObrabeni; });
    return false;
}

bool TCasObrabeni::VypocetPocetZaberu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if ((Disciplina == odSoustruzeni || Disciplina == odVrtani) && CisloVypoctu == 1)
        return modely::Vypocitat(Zabery, [this] { return CasObrabeni * Otacky * PosuvNaOtacku / Delka; });
    if (Disciplina == odSoustruzeni && CisloVypoctu == 2)
        return modely::Vypocitat(
            Zabery, [this] { return CasObrabeni * 2 * Otacky * PosuvNaOtacku / (PrumerVelky - PrumerMaly); });
    if (Disciplina == odSoustruzeni && CisloVypoctu == 3)
        return modely::Vypocitat(Zabery, [this] {
            return CasObrabeni * 4000 * ReznaRychlost * PosuvNaOtacku
                / ((PrumerVelky * PrumerVelky - PrumerMaly * PrumerMaly) * Pi);
        });
    // The variant numbers run on from the turning ones, so milling starts at 4. They have to agree
    // with the rows of VariantyCasObrabeni.
    if (Disciplina == odFrezovani && CisloVypoctu == 4)
        return modely::Vypocitat(
            Zabery, [this] { return CasObrabeni * PosuvZaMinutu / (Delka + Nabeh() * 2); });
    if (Disciplina == odFrezovani && CisloVypoctu == 5)
        return modely::Vypocitat(Zabery, [this] {
            return CasObrabeni * PosuvZaMinutu / (Delka + PrumerFrezy / 2 * 2 + BezpecnaVzdalenost * 2);
        });
    return false;
}

bool TCasObrabeni::VypocetCasObrabeni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    switch (Disciplina) {
    case odSoustruzeni:
        switch (CisloVypoctu) {
        case 1:
            return SmyckaZaberu();
        case 2:
            return modely::Vypocitat(
                CasObrabeni, [this] { return Delka / (PosuvNaOtacku * Otacky) * Zabery; });
        case 3:
            return modely::Vypocitat(CasObrabeni,
                [this] { return (PrumerVelky - PrumerMaly) / (Otacky * 2 * PosuvNaOtacku) * Zabery; });
        case 4:
            return modely::Vypocitat(CasObrabeni, [this] {
                return (PrumerVelky * PrumerVelky - PrumerMaly * PrumerMaly) * Pi
                    / (ReznaRychlost * 4000 * PosuvNaOtacku) * Zabery;
            });
        default:
            return false;
        }
    case odFrezovani:
        if (CisloVypoctu == 5)
            return modely::Vypocitat(
                CasObrabeni, [this] { return (Nabeh() * 2 + Delka) / PosuvZaMinutu * Zabery; });
        if (CisloVypoctu == 6)
            return modely::Vypocitat(CasObrabeni, [this] {
                return (PrumerFrezy / 2 * 2 + BezpecnaVzdalenost * 2 + Delka) / PosuvZaMinutu * Zabery;
            });
        return false;
    case odVrtani:
        if (CisloVypoctu == 2)
            return modely::Vypocitat(
                CasObrabeni, [this] { return Delka / (PosuvNaOtacku * Otacky) * Zabery; });
        return false;
    }
    return false;
}

bool TCasObrabeni::SmyckaZaberu()
{
    // The passes go from D down to d in steps of at most ap: anything else has no passes. A
    // bar is not turned along its length down to nothing: the speed the last pass needs at d
    // grows without bound as d goes to 0.
    if (!(PrumerVelky > PrumerMaly) || !(PrumerMaly > 0) || !(HloubkaRezu > 0)) {
        // The negated comparisons above are also true for NaN, so a diameter or depth that is not
        // a number ends here as well.
        ChybaVstupu("rsVELKYMALYPRUMER");
        return false;
    }
    double podil = 0;
    // podil is the unrounded count: D = 50, d = 40, ap = 2 give 5 / 2 = 2.5, which Zaberu turns
    // into 3 passes.
    if (!modely::Vypocitat(podil, [this] { return (PrumerVelky - PrumerMaly) / 2 / HloubkaRezu; }))
        return false;
    // Every pass is a step of the loop: the count is checked before it runs.
    if (!std::isfinite(podil) || podil > MaxZaberu) {
        // The limit also keeps the count within int for the cast below, since Zaberu returns no
        // more than the quotient rounded up.
        ChybaVstupu("rsMNOHOZABERU");
        return false;
    }
    const int p = static_cast<int>(Zaberu((PrumerVelky - PrumerMaly) / 2, podil));
    double h = 0, suma = 0;
    const bool hotovo = modely::Vypocitat(suma, [this, p, &h] {
        // The stock is spread evenly so that the last pass ends at d: 5 mm in 3 passes gives 1.667
        // each and diameters of 46.67, 43.33 and 40.
        h = (PrumerVelky - PrumerMaly) / 2 / p;
        double x = PrumerVelky;
        double soucet = 0;
        for (int k = 1; k <= p; ++k) {
            // Reduced before n is worked out, because the pass is timed at the diameter it leaves.
            // At constant cutting speed the smaller diameters turn faster, so the later passes
            // take less time.
            x = x - h * 2;
            const double n = ReznaRychlost * 1000 / (x * Pi);
            soucet = soucet + Delka / (PosuvNaOtacku * n);
        }
        return soucet;
    });
    if (!hotovo)
        return false;
    // Written once the sum has succeeded: until then h and suma are locals, so a failure leaves
    // the old depth, passes and time. Zaberu needs the entered ap, so the equal depth may replace
    // it only after the count.
    HloubkaRezu = h;
    Zabery = p;
    CasObrabeni = suma;
    return true;
}

double TCasObrabeni::Zaberu(double Pridavek, double Podil) const
{
    // The smallest whole number of passes not below the quotient, as computed in doubles.
    const double p = std::ceil(Podil);
    if (MistaHloubky < 0 || p <= 1)
        return p;
    // Fewer where the depth they take rounds to ap: from below the count that a depth of ap plus
    // half its last digit gives, up to the first whose rounded depth is not above ap.
    const double rad = std::pow(10.0, MistaHloubky);
    const auto zaokrouhlena = [rad](double Hloubka) { return std::nearbyint(Hloubka * rad) / rad; };
    // Stock of 4 mm, two places and ap = 1.33, as shown for three passes of 1.3333: the quotient
    // 3.0075 rounds up to 4, but q starts at floor(4 / 1.335) − 1 = 1 and stops at 3, where 1.3333
    // shows as 1.33. The extra step down leaves room for rounding in the quotient, and the lower
    // bound of 1 keeps the divisor positive.
    double q = std::max(1.0, std::floor(Pridavek / (HloubkaRezu + 0.5 / rad)) - 1);
    // Ends at p at the latest, so the shown rounding can lower the count but not raise it.
    while (q < p && zaokrouhlena(Pridavek / q) > HloubkaRezu)
        ++q;
    return q;
}

bool TCasObrabeni::Ulozeno() const
{
    return SeznamRychlosti(odSoustruzeni).Ulozeno();
}

// Static and dependent on its argument alone, so the page can pass it as a function pointer to
// derive a field from the time.
double TCasObrabeni::VHodinach(double Minuty)
{
    return Minuty / 60;
}

double TCasObrabeni::VSekundach(double Minuty)
{
    return Minuty * 60;
}

} // namespace CasObr
