/*
 * Computes chip thickness for turning, milling and drilling, and solves the same relations back
 * for feed, angle, cutter diameter, width or depth of cut. The caller first fills the public
 * fields, then calls the method of the wanted quantity with a discipline and a variant number,
 * which pick one formula. The private terms hold the geometry the formulas share, so a forward
 * formula and its inverses rest on the same sine, round-insert factor or engagement angle. A
 * variant number has meaning only within its own method: 3 is one formula for the feed per tooth
 * and another for the setting angle.
 */
#include "machining/chip_thickness/TloTrisky.h"

#include "frame/ChranenyVypocet.h"
#include "machining/Delitel.h"
#include "platform/Degrees.h"

#include <cmath>

namespace TloTrisky {

namespace {
constexpr double Pi = 3.141592653589793;
constexpr double G = 57.29577951308232; // radians -> degrees

// Returns true because the field was written: the caller sees a stored result of -1, not a refused
// variant, for which the methods return false and leave the field alone.
bool Nelze(double &Pole)
{
    Pole = -1;
    return true;
}
} // namespace

// One object holds the inputs and results of all three disciplines, so a value stays in its field
// until the sheet or a formula overwrites it.
TTloustkaTrisky TloustkaTrisky;

// Every term and formula keeps its written order of operations: the last digits of the
// results depend on it. The terms are evaluated inside the error guard of their formula.

double TTloustkaTrisky::S() const
{
    return platform::sinDegrees(UhelNastaveni);
}

double TTloustkaTrisky::S2() const
{
    return platform::sinDegrees(UhelSpicky / 2);
}

// Equals 1 - (1 - 2 ap / d)^2. With ap = 2 and d = 10, t is 0.4 and the result 0.8 - 0.16 = 0.64,
// so R is 0.8.
double TTloustkaTrisky::R2() const
{
    // R = 1 at ap = d / 2 and 0 at ap = d; ap above d makes the square negative.
    const double t = HloubkaRezu * 2 / PrumerDesticky;
    return HloubkaRezu * 4 / PrumerDesticky - t * t;
}

double TTloustkaTrisky::R() const
{
    return modely::Odmocnina(R2(), "rsHLOUBKANADDESTICKOU");
}

// Kept apart from R() because at ap = d the factor is 0: that is a valid multiplier, giving a
// thickness of 0, but not a valid divisor.
double TTloustkaTrisky::RDelitel() const
{
    return std::sqrt(Delitel::Kladny(R2(), "rsHLOUBKAKDESTICCE"));
}

double TTloustkaTrisky::W() const
{
    // The cutter engages at most its whole diameter.
    return std::sqrt(modely::NejviceRovno(SirkaRezu / PrumerFrezy, 1, "rsSIRKANADPRUMEREM"));
}

// A cut half as wide as the cutter, ae / D = 0.5, gives 30°. The formulas that use it carry 180
// and Pi to turn the degrees back into radians.
double TTloustkaTrisky::Fi() const
{
    return modely::ArcSin(SirkaRezu / PrumerFrezy, "rsSIRKANADPRUMEREM") * G;
}

bool TTloustkaTrisky::VypocetTloustkaMaximalni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    double &h = TloustkaMaximalni;
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(h, [this] { return PosuvNaOtacku * S(); });
    if (Disciplina == odSoustruzeni && CisloVypoctu == 2)
        return modely::Vypocitat(h, [this] { return PosuvNaOtacku * R(); });
    if (Disciplina == odFrezovani && CisloVypoctu == 3)
        return modely::Vypocitat(h, [this] { return PosuvNaZub * S(); });
    if (Disciplina == odFrezovani && CisloVypoctu == 4)
        return modely::Vypocitat(h, [this] { return PosuvNaZub * R(); });
    if (Disciplina == odVrtani && CisloVypoctu == 5)
        return modely::Vypocitat(h, [this] { return PosuvNaOtacku * S2(); });
    return false;
}

// Variant 1 with fz = 0.2, ae = 4, D = 16 and κ = 90° gives 0.2 * 0.5 * 1 = 0.1. Variant 2 takes
// the engagement angle Fi() in place of W().
bool TTloustkaTrisky::VypocetTloustkaStredni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(TloustkaStredni, [this] { return PosuvNaZub * W() * S(); });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(TloustkaStredni,
            [this] { return S() * 180 * SirkaRezu * PosuvNaZub / (PrumerFrezy * Pi * Fi()); });
    return false;
}

// Inverts the thickness formulas: h = 0.1 at a feed of 0.2 gives 30°. The arc sine ends at 90°, so
// a thickness computed with 150° also comes back as 30°.
bool TTloustkaTrisky::VypocetUhelNastaveni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    double &k = UhelNastaveni;
    // The chip is at its thickest at a setting angle of 90°: as thick as the feed, and its mean
    // thickness as the feed and the width of cut give it.
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(k,
            [this] { return modely::ArcSin(TloustkaMaximalni / PosuvNaOtacku, "rsTLOUSTKANADPOSUVEM") * G; });
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 2)
        return modely::Vypocitat(
            k, [this] { return modely::ArcSin(TloustkaMaximalni / PosuvNaZub, "rsTLOUSTKANADPOSUVEM") * G; });
    if (CisloVypoctu == 3)
        return modely::Vypocitat(k, [this] {
            return modely::ArcSin(TloustkaStredni / (PosuvNaZub * W()), "rsSTREDNINADPOSUVEM") * G;
        });
    if (CisloVypoctu == 4)
        return modely::Vypocitat(k, [this] {
            return modely::ArcSin(PrumerFrezy * Pi * Fi() * TloustkaStredni / (SirkaRezu * 180 * PosuvNaZub),
                       "rsSTREDNINADPOSUVEM")
                * G;
        });
    return false;
}

bool TTloustkaTrisky::VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    double &f = PosuvNaOtacku;
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(f, [this] { return TloustkaMaximalni / S(); });
    // Inverse of the round-insert thickness: h = 0.16 with ap = 2 and d = 10 gives 0.16 / 0.8 =
    // 0.2.
    if (Disciplina == odSoustruzeni && CisloVypoctu == 2)
        return modely::Vypocitat(f, [this] { return TloustkaMaximalni / RDelitel(); });
    if (Disciplina == odVrtani && CisloVypoctu == 3)
        return modely::Vypocitat(f, [this] { return TloustkaMaximalni / S2(); });
    return false;
}

// Variants 1 and 2 start from the maximum thickness, 3 and 4 from the mean one; 1, 3 and 4 need
// the setting angle, 2 the round insert's diameter and depth.
bool TTloustkaTrisky::VypocetPosuvNaZub(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    double &fz = PosuvNaZub;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(fz, [this] { return TloustkaMaximalni / S(); });
    case 2:
        return modely::Vypocitat(fz, [this] { return TloustkaMaximalni / RDelitel(); });
    case 3:
        return modely::Vypocitat(fz, [this] { return TloustkaStredni / S() / W(); });
    case 4:
        return modely::Vypocitat(
            fz, [this] { return TloustkaStredni * PrumerFrezy * Pi * Fi() / (S() * 180 * SirkaRezu); });
    default:
        return false;
    }
}

bool TTloustkaTrisky::VypocetPrumerFrezy(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    // The mean thickness is at its largest where the cut is as wide as the cutter.
    if (CisloVypoctu == 1)
        return modely::Vypocitat(PrumerFrezy, [this] {
            // From hm = fz * sqrt(ae / D) * sin κ, x is sqrt(D). With ae = 4, hm = 0.1, fz = 0.2
            // and κ = 90° it is 2 / 0.5 = 4, so D = 16.
            const double x = std::sqrt(SirkaRezu) / (TloustkaStredni / S() / PosuvNaZub);
            return modely::NejmeneRovno(x * x, SirkaRezu, "rsSTREDNINADPOSUVEM");
        });
    // In the face-cutter formula D stands both as a factor and inside the arc sine of Fi(), so it
    // cannot be isolated.
    if (CisloVypoctu == 2)
        return Nelze(PrumerFrezy);
    return false;
}

bool TTloustkaTrisky::VypocetSirkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(SirkaRezu, [this] {
            // Here x is sqrt(ae): 0.1 / 1 / 0.2 * sqrt(16) = 2 gives a width of 4, the counterpart
            // of the diameter formula above.
            const double x = TloustkaStredni / S() / PosuvNaZub * std::sqrt(PrumerFrezy);
            return modely::NejviceRovno(x * x, PrumerFrezy, "rsSTREDNINADPOSUVEM");
        });
    if (CisloVypoctu == 2)
        return Nelze(SirkaRezu);
    return false;
}

bool TTloustkaTrisky::VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return Nelze(HloubkaRezu);
    if (Disciplina == odFrezovani && CisloVypoctu == 2) {
        // The shallower of the two depths whose round-insert factor R is h / fz (never deeper
        // than d / 2): ap = d (1 - sqrt(1 - (h / fz)^2)) / 2. An h above fz has no depth.
        return modely::Vypocitat(HloubkaRezu, [this] {
            // With h = 0.16, fz = 0.2 and d = 10, r is 0.8, the root 0.6 and the depth 10 * 0.4 /
            // 2 = 2, the depth for which R() gives 0.8.
            const double r = TloustkaMaximalni / PosuvNaZub;
            return PrumerDesticky * (1 - modely::Odmocnina(1 - r * r, "rsTLOUSTKANADPOSUVEM")) / 2;
        });
    }
    return false;
}

bool TTloustkaTrisky::VypocetPrumerDesticky(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if ((Disciplina == odSoustruzeni && CisloVypoctu == 1)
        || (Disciplina == odFrezovani && CisloVypoctu == 2))
        return Nelze(PrumerDesticky);
    return false;
}

bool TTloustkaTrisky::VypocetUhelSpicky(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odVrtani || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(UhelSpicky,
        [this] { return modely::ArcSin(TloustkaMaximalni / PosuvNaOtacku, "rsTLOUSTKANADPOSUVEM") * 2 * G; });
}

} // namespace TloTrisky
