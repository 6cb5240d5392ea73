/*
 * Calculates any of the nine quantities of a solid or hollow cylinder from the others. Each
 * quantity has a table of formulas keyed by shape and variant number, and each public method hands
 * its own field and table to Vypocet(). That function finds the formula, copies the model's fields
 * into TSymboly and writes the result back into the one field. Inputs and results share the same
 * object, so the inputs must be stored before a method is called. The variant numbers have to
 * agree with the marking table in Matematika_Valec.cpp.
 */
#include "mathematics/cylinder/Valec.h"

#include "mathematics/VzorecObrazce.h"

#include <cmath>
#include <span>

namespace Valec {

// One object shared by whoever uses the model. A calculation replaces a single field and leaves
// the others as they were, so old values stay until they are overwritten.
TValec Model;

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Pi4 = 0.7853981633974483; // π ÷ 4
constexpr double Pi2 = 6.283185307179586; // π · 2

// The nine fields under the symbols of the formulas.
struct TSymboly
{
    // The order matters: Vypocet() fills these by position. As all nine are double, two swapped
    // names would still compile and give wrong results.
    double D, d, R, r, h, t, Sp, V, S;
};

// A formula of a quantity: the shape it serves (Kazdy: every shape, any other ordinal too), its
// variant number and the formula, written in the order it is evaluated: parentheses first, then
// · and ÷ before + and −, left to right.
constexpr int Kazdy = -1;
struct TVzorec
{
    // An int rather than TValecTyp, so that it can hold Kazdy (-1) beside the shapes.
    int Typ;
    quint16 Cislo;
    // A plain function pointer is enough because the formulas capture nothing; this also lets the
    // tables be constexpr.
    double (*Vzorec)(const TSymboly &);
};

// The hollow variants with V solve V = π ÷ 4 · h · (D² − d²) for D. With d = 6, h = 10 and V =
// 160π, variant 5 gets 640 + 360 = 1000, divides by 10 and takes the root: D = 10. Variant 10
// needs no root: with t = 2 it gets 8 + 2 = 10.
constexpr TVzorec VzorcePrumer[] = {
    { vatPlny, 2, [](const TSymboly &x) { return std::sqrt(((x.V / x.h) * 4) / Pi); } },
    { vatPlny, 3, [](const TSymboly &x) { return x.Sp / (x.h * Pi); } },
    { vatDuty, 4, [](const TSymboly &x) { return x.d + x.t * 2; } },
    { vatDuty, 5, [](const TSymboly &x) { return std::sqrt((x.V / Pi4 + x.h * (x.d * x.d)) / x.h); } },
    { vatDuty, 6, [](const TSymboly &x) { return x.Sp / (x.h * Pi) - x.d; } },
    { vatDuty, 7, [](const TSymboly &x) { return (x.r + x.t) * 2; } },
    { vatDuty, 8,
        [](const TSymboly &x) { return std::sqrt((x.V / Pi4 + x.h * ((x.r * 2) * (x.r * 2))) / x.h); } },
    { vatDuty, 9, [](const TSymboly &x) { return x.Sp / (x.h * Pi) - x.r * 2; } },
    { vatDuty, 10, [](const TSymboly &x) { return x.V / ((x.t * Pi) * x.h) + x.t; } },
    { Kazdy, 1, [](const TSymboly &x) { return x.R * 2; } },
};

// Here the volume is subtracted under the root, so a V too large for the outer size makes it
// negative and the result NaN. For D = 10, h = 10 and V = 160π it is (1000 − 640) ÷ 10 = 36, so d
// = 6.
constexpr TVzorec VzorcePrumerVnitrni[] = {
    { vatDuty, 1, [](const TSymboly &x) { return x.r * 2; } },
    { vatDuty, 2, [](const TSymboly &x) { return x.D - x.t * 2; } },
    { vatDuty, 3, [](const TSymboly &x) { return std::sqrt((x.h * (x.D * x.D) - x.V / Pi4) / x.h); } },
    { vatDuty, 4, [](const TSymboly &x) { return x.Sp / (x.h * Pi) - x.D; } },
    { vatDuty, 5, [](const TSymboly &x) { return (x.R - x.t) * 2; } },
    { vatDuty, 6,
        [](const TSymboly &x) { return std::sqrt((x.h * ((x.R * 2) * (x.R * 2)) - x.V / Pi4) / x.h); } },
    { vatDuty, 7, [](const TSymboly &x) { return x.Sp / (x.h * Pi) - x.R * 2; } },
    { vatDuty, 8, [](const TSymboly &x) { return x.V / ((x.t * Pi) * x.h) - x.t; } },
};

// Works in radii directly, so V is divided by π and not by π ÷ 4. With r = 3, h = 10 and V = 160π,
// variant 8 gives √((160 + 90) ÷ 10) = 5.
constexpr TVzorec VzorcePolomer[] = {
    { vatPlny, 2, [](const TSymboly &x) { return std::sqrt((x.V / x.h) / Pi); } },
    { vatPlny, 3, [](const TSymboly &x) { return (x.Sp / (x.h * Pi)) / 2; } },
    { vatDuty, 4, [](const TSymboly &x) { return x.d / 2 + x.t; } },
    { vatDuty, 5,
        [](const TSymboly &x) { return std::sqrt((x.V / Pi + x.h * ((x.d / 2) * (x.d / 2))) / x.h); } },
    { vatDuty, 6, [](const TSymboly &x) { return x.Sp / (x.h * Pi2) - x.d / 2; } },
    { vatDuty, 7, [](const TSymboly &x) { return x.r + x.t; } },
    { vatDuty, 8, [](const TSymboly &x) { return std::sqrt((x.V / Pi + x.h * (x.r * x.r)) / x.h); } },
    { vatDuty, 9, [](const TSymboly &x) { return x.Sp / (x.h * Pi2) - x.r; } },
    { vatDuty, 10, [](const TSymboly &x) { return (x.V / ((x.t * Pi) * x.h) + x.t) / 2; } },
    { Kazdy, 1, [](const TSymboly &x) { return x.D / 2; } },
};

// Variants 4 and 7 subtract the outer radius from the sum of both radii; a lateral area too small
// for it gives a negative number, not NaN.
constexpr TVzorec VzorcePolomerVnitrni[] = {
    { vatDuty, 1, [](const TSymboly &x) { return x.d / 2; } },
    { vatDuty, 2, [](const TSymboly &x) { return x.D / 2 - x.t; } },
    { vatDuty, 3,
        [](const TSymboly &x) { return std::sqrt((x.h * ((x.D / 2) * (x.D / 2)) - x.V / Pi) / x.h); } },
    { vatDuty, 4, [](const TSymboly &x) { return x.Sp / (x.h * Pi2) - x.D / 2; } },
    { vatDuty, 5, [](const TSymboly &x) { return x.R - x.t; } },
    { vatDuty, 6, [](const TSymboly &x) { return std::sqrt((x.h * (x.R * x.R) - x.V / Pi) / x.h); } },
    { vatDuty, 7, [](const TSymboly &x) { return x.Sp / (x.h * Pi2) - x.R; } },
    { vatDuty, 8, [](const TSymboly &x) { return (x.V / ((x.t * Pi) * x.h) - x.t) / 2; } },
};

// Variants 9 and 14 divide the surface by the lateral area per unit of height and then take off
// the share of the two end rings: with D = 10, d = 6 and S = 192π that is 12 − 2 = 10. Equal outer
// and inner sizes make the divisor of variants 7 and 12 zero.
constexpr TVzorec VzorceVyska[] = {
    { vatPlny, 1, [](const TSymboly &x) { return x.V / (((x.D * x.D) * Pi) / 4); } },
    { vatPlny, 2, [](const TSymboly &x) { return x.Sp / (x.D * Pi); } },
    { vatPlny, 3, [](const TSymboly &x) { return (x.S / Pi - x.D * (x.D / 2)) / x.D; } },
    { vatPlny, 4, [](const TSymboly &x) { return x.V / ((x.R * x.R) * Pi); } },
    { vatPlny, 5, [](const TSymboly &x) { return x.Sp / (x.R * Pi2); } },
    { vatPlny, 6, [](const TSymboly &x) { return (x.S / Pi2 - x.R * x.R) / x.R; } },
    { vatDuty, 7, [](const TSymboly &x) { return x.V / ((x.D * x.D - x.d * x.d) * Pi4); } },
    { vatDuty, 8, [](const TSymboly &x) { return x.Sp / ((x.D + x.d) * Pi); } },
    { vatDuty, 9, [](const TSymboly &x) { return x.S / ((x.D + x.d) * Pi) - (x.D / 2 - x.d / 2); } },
    { vatDuty, 10, [](const TSymboly &x) { return x.V / ((x.t * Pi) * (x.D - x.t)); } },
    { vatDuty, 11, [](const TSymboly &x) { return x.V / ((x.t * Pi) * (x.d + x.t)); } },
    { vatDuty, 12, [](const TSymboly &x) { return x.V / ((x.R * x.R - x.r * x.r) * Pi); } },
    { vatDuty, 13, [](const TSymboly &x) { return x.Sp / ((x.R + x.r) * Pi2); } },
    { vatDuty, 14, [](const TSymboly &x) { return x.S / ((x.R + x.r) * Pi2) - (x.R - x.r); } },
    { vatDuty, 15, [](const TSymboly &x) { return x.V / ((x.t * Pi) * (x.R * 2 - x.t)); } },
    { vatDuty, 16, [](const TSymboly &x) { return x.V / ((x.t * Pi) * (x.r * 2 + x.t)); } },
};

// No entry serves the solid cylinder, so any request for its wall thickness returns false.
constexpr TVzorec VzorceTloustka[] = {
    { vatDuty, 1, [](const TSymboly &x) { return (x.D - x.d) / 2; } },
    { vatDuty, 2, [](const TSymboly &x) { return x.R - x.r; } },
};

// For the hollow cylinder the lateral area counts both walls, outer and inner, hence D + d.
constexpr TVzorec VzorceObsahPlaste[] = {
    { vatPlny, 1, [](const TSymboly &x) { return (x.D * Pi) * x.h; } },
    { vatPlny, 2, [](const TSymboly &x) { return (x.R * Pi2) * x.h; } },
    { vatDuty, 3, [](const TSymboly &x) { return (x.h * Pi) * (x.D + x.d); } },
    { vatDuty, 4, [](const TSymboly &x) { return (x.h * Pi2) * (x.R + x.r); } },
};

// Variants 4, 5, 7 and 8 multiply by the mean diameter of the wall: for D = 10, d = 6, t = 2 both
// D − t and d + t are 8, so with h = 10 the volume is 160π.
constexpr TVzorec VzorceObjem[] = {
    { vatPlny, 1, [](const TSymboly &x) { return (((x.D * x.D) * Pi) / 4) * x.h; } },
    { vatPlny, 2, [](const TSymboly &x) { return ((x.R * x.R) * Pi) * x.h; } },
    { vatDuty, 3, [](const TSymboly &x) { return (x.h * Pi4) * (x.D * x.D - x.d * x.d); } },
    { vatDuty, 4, [](const TSymboly &x) { return ((x.t * Pi) * x.h) * (x.D - x.t); } },
    { vatDuty, 5, [](const TSymboly &x) { return ((x.t * Pi) * x.h) * (x.d + x.t); } },
    { vatDuty, 6, [](const TSymboly &x) { return (x.h * Pi) * (x.R * x.R - x.r * x.r); } },
    { vatDuty, 7, [](const TSymboly &x) { return ((x.t * Pi) * x.h) * (x.R * 2 - x.t); } },
    { vatDuty, 8, [](const TSymboly &x) { return ((x.t * Pi) * x.h) * (x.r * 2 + x.t); } },
};

// The end areas are folded into the height: D = 10, d = 6, h = 10 give 16π · 12 = 192π.
constexpr TVzorec VzorceObsahPovrchu[] = {
    { vatPlny, 1, [](const TSymboly &x) { return (x.D * Pi) * (x.D / 2 + x.h); } },
    { vatPlny, 2, [](const TSymboly &x) { return (x.R * Pi2) * (x.R + x.h); } },
    { vatDuty, 3, [](const TSymboly &x) { return ((x.D + x.d) * Pi) * ((x.h + x.D / 2) - x.d / 2); } },
    { vatDuty, 4, [](const TSymboly &x) { return ((x.R + x.r) * Pi2) * ((x.h + x.R) - x.r); } },
};

// Computes Pole by the formula of Vzorce for the shape and variant, in the figure models' guard;
// false, and nothing written, for a pair Vzorce does not serve.
bool Vypocet(const TValec &m, double &Pole, std::span<const TVzorec> Vzorce, TValecTyp Typ, quint16 Cislo)
{
    // The first match wins, so a number must not occur twice in a table for the same shape.
    for (const TVzorec &v : Vzorce) {
        if ((v.Typ == Kazdy || v.Typ == Typ) && v.Cislo == Cislo) {
            // The formula works on a copy taken before anything is written. The copy also holds
            // the old value of the result, but no formula reads its own quantity.
            const TSymboly x { m.Prumer, m.PrumerVnitrni, m.Polomer, m.PolomerVnitrni, m.Vyska, m.Tloustka,
                m.ObsahPlaste, m.Objem, m.ObsahPovrchu };
            // The guard's answer is passed on, so false can also mean a formula that failed, not
            // just an unknown variant.
            return obrazec::Vypocitat(Pole, [&] { return v.Vzorec(x); });
        }
    }
    return false;
}

} // namespace

// The field and the table must belong to the same quantity in each of these methods; the compiler
// cannot check it, as all fields and all tables have the same kinds of type.
bool TValec::VypocetPrumer(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return Vypocet(*this, Prumer, VzorcePrumer, TypValce, CisloVypoctu);
}
bool TValec::VypocetPrumerVnitrni(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return Vypocet(*this, PrumerVnitrni, VzorcePrumerVnitrni, TypValce, CisloVypoctu);
}
bool TValec::VypocetPolomer(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return Vypocet(*this, Polomer, VzorcePolomer, TypValce, CisloVypoctu);
}
bool TValec::VypocetPolomerVnitrni(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return Vypocet(*this, PolomerVnitrni, VzorcePolomerVnitrni, TypValce, CisloVypoctu);
}
bool TValec::VypocetVyska(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return Vypocet(*this, Vyska, VzorceVyska, TypValce, CisloVypoctu);
}
bool TValec::VypocetTloustka(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return Vypocet(*this, Tloustka, VzorceTloustka, TypValce, CisloVypoctu);
}
bool TValec::VypocetObsahPlaste(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return Vypocet(*this, ObsahPlaste, VzorceObsahPlaste, TypValce, CisloVypoctu);
}
bool TValec::VypocetObjem(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return Vypocet(*this, Objem, VzorceObjem, TypValce, CisloVypoctu);
}
bool TValec::VypocetObsahPovrchu(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return Vypocet(*this, ObsahPovrchu, VzorceObsahPovrchu, TypValce, CisloVypoctu);
}

} // namespace Valec
