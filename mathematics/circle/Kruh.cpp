/*
 * Computes one quantity of a circle shape from the others by looking its formula up in a table.
 * Each public method hands its own field and its own table to Spocitat, which looks for the row
 * with the requested variant and shape and runs that row's function in the guard
 * obrazec::Vypocitat. The thirteen fields of one TKruh are the only state: formulas read them
 * through a const reference, and a call writes just the field it is named for. Related fields
 * therefore do not follow each other; after the diameter is computed the radius keeps its old
 * value until its own method runs.
 */
#include "mathematics/circle/Kruh.h"

#include "mathematics/Stupne.h"
#include "mathematics/VzorecObrazce.h"

#include <cmath>
#include <cstddef>

namespace Kruh {

// Holds 0 in all thirteen quantities from the start: the default member values are constants, so
// this object is ready before any dynamic initialisation runs.
TKruh Model;

namespace {

// A formula of a table: variant Cislo on the shapes Tvary (a mask of Tvar bits) computes a field
// from the model's other fields.
struct TVzorec
{
    // A set of shapes, not a single shape: a row for both the sector and the segment holds 2 | 4 =
    // 6.
    quint8 Tvary;
    // Numbers start afresh in each table and may have gaps. The sheet's priority lists name
    // formulas by them, so renumbering a row here means changing the matching line there.
    quint16 Cislo;
    // A plain function pointer, so the tables can use only lambdas without captures; whatever a
    // formula needs has to come from the model it is given.
    double (*Vypocet)(const TKruh &);
};

// π and 2π as the formulas use them; the angles convert by mathematics/Stupne.h. The arc
// functions are the standard ones (an argument beyond ±1 gives NaN).
constexpr double Pi = 3.141592653589793;
// Doubling is exact in binary, so this is the same double as 2 * Pi, and formulas using either
// agree.
constexpr double DvePi = 6.283185307179586;

// The shapes of a formula: the bit of each, and every shape value (also one outside the four).
constexpr quint8 Tvar(TKruhTyp Typ)
{
    // Works for shape values 0 to 7 only, as higher bits are lost in the cast; the four shapes
    // give 1, 2, 4 and 8.
    return quint8(1u << Typ);
}
// Being constants, unions such as Vysec | Usec fit back into the quint8 field of a row without a
// cast, although the operator itself yields an int.
constexpr quint8 Cely = Tvar(krtCelyKruh), Vysec = Tvar(krtVysec), Usec = Tvar(krtUsec);
constexpr quint8 Mezikruzi = Tvar(krtMezikruzi);
// Plati compares this value as a whole. It is not just a union of the shapes: the four together
// make 0x0F, which would still refuse a shape value of 4 or more.
constexpr quint8 Kazdy = 0xFF;

// Whether a row with the shape set Tvary serves the shape Typ.
bool Plati(quint8 Tvary, TKruhTyp Typ)
{
    // The test for Kazdy comes first so that shape values of 8 and more pass too. For other rows
    // Typ < 8 has to precede the shift: the mask has eight bits, and shifting by the width of the
    // integer or more is undefined.
    return Tvary == Kazdy || (Typ < 8 && (Tvary & (1u << Typ)) != 0);
}

// The diameter D; variant 1 from R last, for every shape.
const TVzorec PrumerVzorce[] = {
    { Cely, 2, [](const TKruh &m) { return m.Obvod / Pi; } },
    { Cely, 3, [](const TKruh &m) { return std::sqrt(m.Obsah * 4 / Pi); } },
    { Vysec | Usec, 4, [](const TKruh &m) { return m.Delka * 360 / (m.Uhel * Pi); } },
    { Vysec, 5, [](const TKruh &m) { return m.Obvod - m.Delka; } },
    { Vysec, 6, [](const TKruh &m) { return m.Obsah * 4 / m.Delka; } },
    { Usec, 7, [](const TKruh &m) { return m.Tetiva * m.Tetiva / (m.Vyska * 4) + m.Vyska; } },
    { Usec, 8, [](const TKruh &m) { return m.Tetiva / stupne::SinPul(m.Uhel); } },
    { Usec, 9, [](const TKruh &m) { return m.Vyska / (1 - stupne::CosPul(m.Uhel)) * 2; } },
    { Usec, 10,
        [](const TKruh &m) {
            // Solves A = R² / 2 · (α − sin α) for R and doubles it. The bare α must be in radians,
            // hence / 180 * Pi, while stupne::Sin takes the degrees as they are. A half circle of
            // area π / 2 gives √((π / 2) / (π / 2)) · 2 = 2.
            return std::sqrt(m.Obsah / ((m.Uhel / 180 * Pi - stupne::Sin(m.Uhel)) / 2)) * 2;
        } },
    { Mezikruzi, 13, [](const TKruh &m) { return m.Obvod / Pi - m.PrumerVnitrni; } },
    { Mezikruzi, 14, [](const TKruh &m) { return m.Obvod / Pi - m.PolomerVnitrni * 2; } },
    { Mezikruzi, 15, [](const TKruh &m) { return m.PrumerVnitrni + m.Sirka * 2; } },
    { Mezikruzi, 16,
        [](const TKruh &m) {
            // The outer circle's area is the inner one's plus the annulus: d = 6 and A = 16π give
            // √(25π / π) · 2 = 10.
            return std::sqrt(((m.PrumerVnitrni / 2) * (m.PrumerVnitrni / 2) * Pi + m.Obsah) / Pi) * 2;
        } },
    { Mezikruzi, 17,
        [](const TKruh &m) {
            // Dividing the sector's area by α · π / 360 leaves R² − r². For α = 90, d = 6 and Av =
            // 4π that is 16, and √(16 + 9) · 2 = 10. An angle of 0 divides by zero: infinity for a
            // positive area, NaN for a zero one.
            return std::sqrt(
                       m.ObsahVysece / (m.Uhel * Pi / 360) + (m.PrumerVnitrni / 2) * (m.PrumerVnitrni / 2))
                * 2;
        } },
    { Mezikruzi, 18, [](const TKruh &m) { return (m.PolomerVnitrni + m.Sirka) * 2; } },
    { Mezikruzi, 19,
        [](const TKruh &m) {
            // Here r is squared directly; the variant from d has to halve it first.
            return std::sqrt((m.PolomerVnitrni * m.PolomerVnitrni * Pi + m.Obsah) / Pi) * 2;
        } },
    { Mezikruzi, 20,
        [](const TKruh &m) {
            // The same step from r: with α = 90, r = 3 and Av = 4π, √(16 + 9) · 2 = 10.
            return std::sqrt(m.ObsahVysece / (m.Uhel * Pi / 360) + m.PolomerVnitrni * m.PolomerVnitrni) * 2;
        } },
    { Kazdy, 1, [](const TKruh &m) { return m.Polomer * 2; } },
};

// The radius R; variant 1 from D last, for every shape.
const TVzorec PolomerVzorce[] = {
    { Cely, 2, [](const TKruh &m) { return m.Obvod / DvePi; } },
    { Cely, 3, [](const TKruh &m) { return std::sqrt(m.Obsah / Pi); } },
    { Vysec | Usec, 4, [](const TKruh &m) { return m.Delka * 180 / (m.Uhel * Pi); } },
    { Vysec, 5, [](const TKruh &m) { return (m.Obvod - m.Delka) / 2; } },
    { Vysec, 6, [](const TKruh &m) { return m.Obsah * 2 / m.Delka; } },
    { Usec, 7, [](const TKruh &m) { return m.Tetiva * m.Tetiva / (m.Vyska * 8) + m.Vyska / 2; } },
    { Usec, 8, [](const TKruh &m) { return (m.Tetiva / 2) / stupne::SinPul(m.Uhel); } },
    { Usec, 9, [](const TKruh &m) { return m.Vyska / (1 - stupne::CosPul(m.Uhel)); } },
    { Usec, 10,
        [](const TKruh &m) {
            // Grouped differently from the diameter's variant 10 but equal to it halved: √(x / 2)
            // · 2 is √(2x) with x = A / (α − sin α). The half circle of area π / 2 gives x = 1/2
            // and R = 1.
            return std::sqrt((m.Obsah / (m.Uhel / 180 * Pi - stupne::Sin(m.Uhel))) / 2) * 2;
        } },
    { Mezikruzi, 13, [](const TKruh &m) { return (m.Obvod / Pi - m.PrumerVnitrni) / 2; } },
    { Mezikruzi, 14, [](const TKruh &m) { return (m.Obvod / Pi - m.PolomerVnitrni * 2) / 2; } },
    { Mezikruzi, 15, [](const TKruh &m) { return m.PrumerVnitrni / 2 + m.Sirka; } },
    { Mezikruzi, 16,
        [](const TKruh &m) {
            // Half of the diameter's variant 16, reached by leaving out the final doubling.
            return std::sqrt(((m.PrumerVnitrni / 2) * (m.PrumerVnitrni / 2) * Pi + m.Obsah) / Pi);
        } },
    { Mezikruzi, 17,
        [](const TKruh &m) {
            // R² = Av / (α · π / 360) + (d / 2)²; the root is the radius itself, so nothing is
            // doubled.
            return std::sqrt(
                m.ObsahVysece / (m.Uhel * Pi / 360) + (m.PrumerVnitrni / 2) * (m.PrumerVnitrni / 2));
        } },
    { Mezikruzi, 18, [](const TKruh &m) { return m.PolomerVnitrni + m.Sirka; } },
    { Mezikruzi, 19,
        [](const TKruh &m) { return std::sqrt((m.PolomerVnitrni * m.PolomerVnitrni * Pi + m.Obsah) / Pi); } },
    { Mezikruzi, 20,
        [](const TKruh &m) {
            // Depends on the angle like variant 17: α = 0 makes the quotient infinite or NaN
            // before r² is added.
            return std::sqrt(m.ObsahVysece / (m.Uhel * Pi / 360) + m.PolomerVnitrni * m.PolomerVnitrni);
        } },
    { Kazdy, 1, [](const TKruh &m) { return m.Prumer / 2; } },
};

// The inner diameter d of the annulus.
const TVzorec PrumerVnitrniVzorce[] = {
    { Mezikruzi, 1, [](const TKruh &m) { return m.PolomerVnitrni * 2; } },
    { Mezikruzi, 4, [](const TKruh &m) { return m.Obvod / Pi - m.Prumer; } },
    { Mezikruzi, 5, [](const TKruh &m) { return m.Obvod / Pi - m.Polomer * 2; } },
    { Mezikruzi, 6, [](const TKruh &m) { return m.Prumer - m.Sirka * 2; } },
    { Mezikruzi, 7,
        [](const TKruh &m) { return std::sqrt(((m.Prumer / 2) * (m.Prumer / 2) * Pi - m.Obsah) / Pi) * 2; } },
    { Mezikruzi, 8,
        [](const TKruh &m) {
            // Takes the ring's share away from the outer circle: D = 10, α = 90 and Av = 4π leave
            // 25 − 16 = 9, so d = 6. A sector area too large for the outer circle makes the
            // difference negative and the root NaN.
            return std::sqrt((m.Prumer / 2) * (m.Prumer / 2) - m.ObsahVysece / (m.Uhel * Pi / 360)) * 2;
        } },
    { Mezikruzi, 9, [](const TKruh &m) { return (m.Polomer - m.Sirka) * 2; } },
    { Mezikruzi, 10,
        [](const TKruh &m) { return std::sqrt((m.Polomer * m.Polomer * Pi - m.Obsah) / Pi) * 2; } },
    { Mezikruzi, 11,
        [](const TKruh &m) {
            // Equals variant 8 with R² in place of (D / 2)²; it reads R alone, so a differing D
            // has no influence.
            return std::sqrt(m.Polomer * m.Polomer - m.ObsahVysece / (m.Uhel * Pi / 360)) * 2;
        } },
};

// The inner radius r of the annulus.
const TVzorec PolomerVnitrniVzorce[] = {
    { Mezikruzi, 1, [](const TKruh &m) { return m.PrumerVnitrni / 2; } },
    { Mezikruzi, 4, [](const TKruh &m) { return (m.Obvod / Pi - m.Prumer) / 2; } },
    { Mezikruzi, 5, [](const TKruh &m) { return (m.Obvod / Pi - m.Polomer * 2) / 2; } },
    { Mezikruzi, 6, [](const TKruh &m) { return m.Prumer / 2 - m.Sirka; } },
    { Mezikruzi, 7,
        [](const TKruh &m) { return std::sqrt(((m.Prumer / 2) * (m.Prumer / 2) * Pi - m.Obsah) / Pi); } },
    { Mezikruzi, 8,
        [](const TKruh &m) {
            // As for the inner diameter but without doubling: 25 − 16 = 9 gives r = 3.
            return std::sqrt((m.Prumer / 2) * (m.Prumer / 2) - m.ObsahVysece / (m.Uhel * Pi / 360));
        } },
    { Mezikruzi, 9, [](const TKruh &m) { return m.Polomer - m.Sirka; } },
    { Mezikruzi, 10, [](const TKruh &m) { return std::sqrt((m.Polomer * m.Polomer * Pi - m.Obsah) / Pi); } },
    { Mezikruzi, 11,
        [](const TKruh &m) {
            // A sector area that equals the outer circle's whole sector leaves 0 under the root,
            // so r = 0, up to rounding.
            return std::sqrt(m.Polomer * m.Polomer - m.ObsahVysece / (m.Uhel * Pi / 360));
        } },
};

// The central angle α in degrees.
const TVzorec UhelVzorce[] = {
    { Vysec | Usec, 1, [](const TKruh &m) { return m.Delka * 360 / (m.Prumer * Pi); } },
    { Vysec, 2, [](const TKruh &m) { return (m.Obvod - m.Prumer) * 360 / (m.Prumer * Pi); } },
    { Vysec, 3, [](const TKruh &m) { return m.Obsah * 1440 / (m.Prumer * m.Prumer * Pi); } },
    { Vysec | Usec, 4, [](const TKruh &m) { return m.Delka * 180 / (m.Polomer * Pi); } },
    { Vysec, 5, [](const TKruh &m) { return (m.Obvod - m.Polomer * 2) * 180 / (m.Polomer * Pi); } },
    { Vysec, 6, [](const TKruh &m) { return m.Obsah * 360 / (m.Polomer * m.Polomer * Pi); } },
    { Usec, 7, [](const TKruh &m) { return std::asin(m.Tetiva / m.Prumer) * stupne::DvojnasobekNaStupne; } },
    { Usec, 8,
        [](const TKruh &m) {
            // 1 − h / R is the cosine of half the angle: D = 10 and h = 2 give acos(0.6) = 53.13°,
            // doubled 106.26°. The arc cosine also covers segments beyond a half circle, up to
            // 360° at h = D, whereas the arc sine variants from the chord stop at 180°. A height
            // above D gives NaN.
            return std::acos(1 - m.Vyska / (m.Prumer / 2)) * stupne::DvojnasobekNaStupne;
        } },
    { Usec, 9,
        [](const TKruh &m) { return std::asin(m.Tetiva / (m.Polomer * 2)) * stupne::DvojnasobekNaStupne; } },
    { Usec, 10,
        [](const TKruh &m) { return std::acos(1 - m.Vyska / m.Polomer) * stupne::DvojnasobekNaStupne; } },
    { Usec, 11,
        [](const TKruh &m) { return std::atan(m.Vyska / (m.Tetiva * 0.5)) * stupne::CtyrnasobekNaStupne; } },
    { Mezikruzi, 12,
        [](const TKruh &m) {
            // The share of the whole ring times 360: D = 10, d = 6 and Av = 4π give 4π · 360 /
            // (16π) = 90. Equal diameters make the divisor 0.
            return m.ObsahVysece * 360
                / (((m.Prumer / 2) * (m.Prumer / 2) - (m.PrumerVnitrni / 2) * (m.PrumerVnitrni / 2)) * Pi);
        } },
    { Mezikruzi, 14,
        [](const TKruh &m) {
            // From the radii, with the same zero divisor when R = r.
            return m.ObsahVysece * 360 / ((m.Polomer * m.Polomer - m.PolomerVnitrni * m.PolomerVnitrni) * Pi);
        } },
};

// The arc l of the sector or segment.
const TVzorec DelkaVzorce[] = {
    { Vysec | Usec, 1, [](const TKruh &m) { return m.Uhel / 360 * Pi * m.Prumer; } },
    { Vysec, 2, [](const TKruh &m) { return m.Obvod - m.Prumer; } },
    { Vysec, 3, [](const TKruh &m) { return m.Obsah * 4 / m.Prumer; } },
    { Vysec | Usec, 4, [](const TKruh &m) { return m.Uhel / 180 * Pi * m.Polomer; } },
    { Vysec, 5, [](const TKruh &m) { return m.Obvod - m.Polomer * 2; } },
    { Vysec, 6, [](const TKruh &m) { return m.Obsah * 2 / m.Polomer; } },
    { Usec, 7,
        [](const TKruh &m) { return (m.Tetiva * (m.Prumer - m.Vyska * 2) / 4 + m.Obsah) / (m.Prumer / 4); } },
    { Usec, 8,
        [](const TKruh &m) { return (m.Tetiva * (m.Polomer - m.Vyska) / 2 + m.Obsah) / (m.Polomer / 2); } },
    { Usec, 9, [](const TKruh &m) { return m.Obvod - m.Tetiva; } },
};

// The height h of the segment.
const TVzorec VyskaVzorce[] = {
    { Usec, 1,
        [](const TKruh &m) {
            // The root is twice the distance of the chord from the centre: D = 10 and t = 8 give 5
            // − √(100 − 64) / 2 = 2. A chord fits two heights, here 2 and 8, and this returns the
            // smaller, never above the radius. A chord longer than D gives NaN.
            return m.Prumer / 2 - std::sqrt((m.Prumer / 2) * (m.Prumer / 2) * 4 - m.Tetiva * m.Tetiva) * 0.5;
        } },
    { Usec, 2, [](const TKruh &m) { return m.Prumer / 2 * (1 - stupne::CosPul(m.Uhel)); } },
    { Usec, 3,
        [](const TKruh &m) {
            // The same smaller height, from R: the factor 4 under the root stands for the squared
            // diameter.
            return m.Polomer - std::sqrt(m.Polomer * m.Polomer * 4 - m.Tetiva * m.Tetiva) * 0.5;
        } },
    { Usec, 4, [](const TKruh &m) { return m.Polomer * (1 - stupne::CosPul(m.Uhel)); } },
    { Usec, 5, [](const TKruh &m) { return m.Tetiva * 0.5 * stupne::Tan(m.Uhel / 4); } },
};

// The chord t of the segment.
const TVzorec TetivaVzorce[] = {
    { Usec, 1,
        [](const TKruh &m) { return std::sqrt(m.Vyska * 2 * (m.Prumer / 2) - m.Vyska * m.Vyska) * 2; } },
    { Usec, 2, [](const TKruh &m) { return m.Prumer / 2 * 2 * stupne::SinPul(m.Uhel); } },
    { Usec, 3, [](const TKruh &m) { return std::sqrt(m.Vyska * 2 * m.Polomer - m.Vyska * m.Vyska) * 2; } },
    { Usec, 4, [](const TKruh &m) { return m.Polomer * 2 * stupne::SinPul(m.Uhel); } },
    { Usec, 5, [](const TKruh &m) { return m.Vyska / stupne::Tan(m.Uhel / 4) / 0.5; } },
    { Usec, 6, [](const TKruh &m) { return m.Obvod - m.Delka; } },
};

// The width w, the perimeter Ov and the area Av of the annulus sector.
const TVzorec SirkaVzorce[] = {
    { Mezikruzi, 1, [](const TKruh &m) { return (m.Prumer - m.PrumerVnitrni) / 2; } },
    { Mezikruzi, 4, [](const TKruh &m) { return m.Polomer - m.PolomerVnitrni; } },
};
// An annulus sector is bounded by an outer arc, an inner arc and two straight edges, each as long
// as the width.
const TVzorec ObvodVyseceVzorce[] = {
    { Mezikruzi, 1,
        [](const TKruh &m) {
            // D − d is already both straight edges together. For α = 90, D = 10 and d = 6: 2.5π +
            // 1.5π + 4 ≈ 16.57.
            return m.Uhel / 360 * Pi * m.Prumer + m.Uhel / 360 * Pi * m.PrumerVnitrni
                + (m.Prumer - m.PrumerVnitrni);
        } },
    { Mezikruzi, 2,
        [](const TKruh &m) {
            // With radii the arc factor is α / 180 and one edge is R − r, hence the doubling.
            return m.Uhel / 180 * Pi * m.Polomer + m.Uhel / 180 * Pi * m.PolomerVnitrni
                + (m.Polomer - m.PolomerVnitrni) * 2;
        } },
};
// Variant 2 is not used here, so asking for it returns false.
const TVzorec ObsahVyseceVzorce[] = {
    { Mezikruzi, 1,
        [](const TKruh &m) {
            // α = 90, D = 10 and d = 6 give π / 4 · (25 − 9) = 4π ≈ 12.57.
            return m.Uhel * Pi / 360
                * ((m.Prumer / 2) * (m.Prumer / 2) - (m.PrumerVnitrni / 2) * (m.PrumerVnitrni / 2));
        } },
    { Mezikruzi, 3,
        [](const TKruh &m) {
            // An inner radius above the outer one gives a negative area, not NaN, as there is no
            // root to fail.
            return m.Uhel * Pi / 360 * (m.Polomer * m.Polomer - m.PolomerVnitrni * m.PolomerVnitrni);
        } },
};

// The perimeter O of the shape.
const TVzorec ObvodVzorce[] = {
    { Cely, 1, [](const TKruh &m) { return m.Prumer * Pi; } },
    { Cely, 2, [](const TKruh &m) { return m.Polomer * DvePi; } },
    { Cely, 3, [](const TKruh &m) { return std::sqrt(m.Obsah / Pi) * DvePi; } },
    { Vysec, 4, [](const TKruh &m) { return m.Prumer + m.Delka; } },
    { Vysec, 5, [](const TKruh &m) { return m.Prumer + m.Prumer * Pi * m.Uhel / 360; } },
    { Vysec, 6, [](const TKruh &m) { return m.Polomer * 2 + m.Delka; } },
    { Vysec, 7, [](const TKruh &m) { return m.Polomer * 2 + m.Polomer * Pi * m.Uhel / 180; } },
    { Usec, 8,
        [](const TKruh &m) { return m.Prumer * Pi * m.Uhel / 360 + m.Prumer * stupne::SinPul(m.Uhel); } },
    { Usec, 9,
        [](const TKruh &m) {
            // Arc plus chord: R = 5 and α = 180 give 5π + 10 ≈ 25.71.
            return m.Polomer * Pi * m.Uhel / 180 + m.Polomer * 2 * stupne::SinPul(m.Uhel);
        } },
    { Usec, 10, [](const TKruh &m) { return m.Delka + m.Tetiva; } },
    { Mezikruzi, 11, [](const TKruh &m) { return (m.Prumer + m.PrumerVnitrni) * Pi; } },
    { Mezikruzi, 12, [](const TKruh &m) { return (m.Polomer + m.PolomerVnitrni) * DvePi; } },
};

// The area A of the shape.
const TVzorec ObsahVzorce[] = {
    { Cely, 1, [](const TKruh &m) { return m.Prumer * m.Prumer * Pi / 4; } },
    { Cely, 2, [](const TKruh &m) { return m.Polomer * m.Polomer * Pi; } },
    { Cely, 3, [](const TKruh &m) { return (m.Obvod / DvePi) * (m.Obvod / DvePi) * Pi; } },
    { Vysec, 4, [](const TKruh &m) { return m.Delka * (m.Prumer / 4); } },
    { Vysec, 5, [](const TKruh &m) { return m.Prumer * m.Prumer * Pi * m.Uhel / 1440; } },
    { Vysec, 6, [](const TKruh &m) { return m.Delka * (m.Polomer / 2); } },
    { Vysec, 7, [](const TKruh &m) { return m.Polomer * m.Polomer * Pi * m.Uhel / 360; } },
    { Usec, 8,
        [](const TKruh &m) {
            // The sector minus the triangle between the chord and the centre, both as R² / 2 times
            // a term of the angle. At 180° the sine vanishes and D = 10 gives 12.5π ≈ 39.27.
            return (m.Prumer / 2) * (m.Prumer / 2) * 0.5 * (m.Uhel / 180 * Pi - stupne::Sin(m.Uhel));
        } },
    { Usec, 9,
        [](const TKruh &m) { return m.Delka * (m.Prumer / 4) - m.Tetiva * (m.Prumer - m.Vyska * 2) / 4; } },
    { Usec, 10,
        [](const TKruh &m) {
            // The diameter's variant 8 with R read directly; past 180° the sine turns negative and
            // the triangle is added.
            return m.Polomer * m.Polomer * 0.5 * (m.Uhel / 180 * Pi - stupne::Sin(m.Uhel));
        } },
    { Usec, 11,
        [](const TKruh &m) { return m.Delka * (m.Polomer / 2) - m.Tetiva * (m.Polomer - m.Vyska) / 2; } },
    { Mezikruzi, 12,
        [](const TKruh &m) {
            // Outer circle minus inner circle: (25 − 9) · π ≈ 50.27 for D = 10 and d = 6.
            return ((m.Prumer / 2) * (m.Prumer / 2) - (m.PrumerVnitrni / 2) * (m.PrumerVnitrni / 2)) * Pi;
        } },
    { Mezikruzi, 14,
        [](const TKruh &m) { return (m.Polomer * m.Polomer - m.PolomerVnitrni * m.PolomerVnitrni) * Pi; } },
};

// The first formula of Vzorce for the shape and variant into Pole, in the guard; false when none
// serves them or the formula raised.
template<std::size_t N>
bool Spocitat(const TKruh &Model, double &Pole, const TVzorec (&Vzorce)[N], TKruhTyp Typ, quint16 Cislo)
{
    // The order of rows does not decide anything at present, since no table has two rows with the
    // same number for one shape. A duplicate would be shadowed by the earlier row.
    for (const TVzorec &v : Vzorce) {
        if (v.Cislo == Cislo && Plati(v.Tvary, Typ))
            return obrazec::Vypocitat(Pole, [&] { return v.Vypocet(Model); });
    }
    // Reached for an unknown number, a gap in the numbering or a shape the row does not serve; the
    // guard was not entered and Pole is untouched.
    return false;
}

} // namespace

// Outside the four shapes only the row from the radius can match.
bool TKruh::VypocetPrumer(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, Prumer, PrumerVzorce, TypKruhu, CisloVypoctu);
}
// Serves the annulus only. Variants that merely subtract can yield a negative number: O = 30 and D
// = 10 give 30 / π − 10 ≈ −0.45.
bool TKruh::VypocetPrumerVnitrni(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, PrumerVnitrni, PrumerVnitrniVzorce, TypKruhu, CisloVypoctu);
}
// Shares the diameter's variant numbers, each with the same inputs except variant 1, which reads
// D.
bool TKruh::VypocetPolomer(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, Polomer, PolomerVzorce, TypKruhu, CisloVypoctu);
}
bool TKruh::VypocetPolomerVnitrni(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, PolomerVnitrni, PolomerVnitrniVzorce, TypKruhu, CisloVypoctu);
}
// Does not limit the angle; the range of 0° to 180° is set on the sheet's field.
bool TKruh::VypocetUhel(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, Uhel, UhelVzorce, TypKruhu, CisloVypoctu);
}
// Variants 7 and 8 of the segment add the triangle under the chord back to the area before
// dividing: D = 10, h = 5, t = 10 and A = 12.5π give 12.5π / 2.5 = 5π.
bool TKruh::VypocetDelka(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, Delka, DelkaVzorce, TypKruhu, CisloVypoctu);
}
bool TKruh::VypocetVyska(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, Vyska, VyskaVzorce, TypKruhu, CisloVypoctu);
}
// Variant 5 needs no circle: t = 2h / tan(α / 4), which at 180° is 2h.
bool TKruh::VypocetTetiva(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, Tetiva, TetivaVzorce, TypKruhu, CisloVypoctu);
}
// The numbers are 1 and 4; 2 and 3 return false.
bool TKruh::VypocetSirka(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, Sirka, SirkaVzorce, TypKruhu, CisloVypoctu);
}
bool TKruh::VypocetObvodVysece(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, ObvodVysece, ObvodVyseceVzorce, TypKruhu, CisloVypoctu);
}
bool TKruh::VypocetObsahVysece(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, ObsahVysece, ObsahVyseceVzorce, TypKruhu, CisloVypoctu);
}
bool TKruh::VypocetObvod(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, Obvod, ObvodVzorce, TypKruhu, CisloVypoctu);
}
// In the segment's variants 9 and 11 the triangle's term changes sign once h exceeds the radius,
// so large segments come out right as well: D = 10, h = 2 and t = 8 subtract 8 · 6 / 4 = 12, h = 8
// adds 12.
bool TKruh::VypocetObsah(TKruhTyp TypKruhu, quint16 CisloVypoctu)
{
    return Spocitat(*this, Obsah, ObsahVzorce, TypKruhu, CisloVypoctu);
}

} // namespace Kruh
