/*
 * Evaluates one formula per call for a rhombus or a parallelogram, chosen by shape and variant
 * number and run through Vypocitat, which writes the target field. Angles are in degrees, and
 * UhelA and UhelB add up to 180, so many formulas come in two forms, one for each angle. Vyska is
 * the height on side a, which decides the formulas a parallelogram may use. The two sides and the
 * two diagonals each share one table, called with the roles exchanged. Inputs are read from the
 * object's fields and must be set beforehand.
 */
#include "mathematics/rhombus/Kosouhelnik.h"

#include "mathematics/Stupne.h"
#include "mathematics/VzorecObrazce.h"

#include <cmath>

namespace Kosouhelnik {

// Shared state: results and inputs live in the same fields, so a calculated value can be the input
// of the next formula.
TKosouhelnik Model;

namespace {

using obrazec::Vypocitat;
using stupne::Arccos;
using stupne::Arcsin;
using stupne::Cos;
using stupne::CosPul;
using stupne::DvojArccos;
using stupne::DvojArcsin;
using stupne::Sin;
using stupne::SinPul;

// x², as the formulas square a field.
double Ctverec(double x)
{
    return x * x;
}

} // namespace

// Holds the formulas that are the same for either side. Those that depend on the height are mostly
// kept in the two callers, because the height belongs to side a. In a rhombus the sides are equal
// but stored in two fields, and variant 16 copies one to the other.
bool TKosouhelnik::Strana(double &Pole, const double &Jina, TKosoTyp Typ, quint16 Cislo)
{
    if (Typ == kotKosoctverec) {
        switch (Cislo) {
        case 2:
            // Works with β as well as α, since sin(180 - x) = sin x: a height of 5 and β = 150
            // give 5 / 0.5 = 10.
            return Vypocitat(Pole, [this] { return Vyska / Sin(UhelB); });
        case 3:
            return Vypocitat(Pole, [this] { return UhloprickaP / std::sqrt(2 * (1 + Cos(UhelA))); });
        // Follows from p² = 2a²(1 + cos α). With α = 60 the root is √3, so p = 17.32 gives a side
        // of 10.
        case 4:
            return Vypocitat(Pole, [this] { return UhloprickaQ / std::sqrt(2 * (1 + Cos(UhelB))); });
        case 5:
            return Vypocitat(Pole, [this] { return UhloprickaQ / std::sqrt(2 * (1 - Cos(UhelA))); });
        case 6:
            // The minus sign belongs to the other angle: cos β = -cos α, so β = 120 gives the same
            // root √3 as α = 60 does above.
            return Vypocitat(Pole, [this] { return UhloprickaP / std::sqrt(2 * (1 - Cos(UhelB))); });
        case 7:
            return Vypocitat(Pole, [this] { return PolomerV / Sin(UhelA) * 2; });
        case 8:
            return Vypocitat(Pole, [this] { return PolomerV / Sin(UhelB) * 2; });
        case 9:
            return Vypocitat(Pole, [this] { return std::sqrt(Obsah / Sin(UhelA)); });
        // The area is a² * sin α, so an area of 50 with α = 30 gives √(50 / 0.5) = 10.
        case 10:
            return Vypocitat(Pole, [this] { return std::sqrt(Obsah / Sin(UhelB)); });
        case 11:
            return Vypocitat(Pole, [this] { return Obvod / 4; });
        case 16:
            return Vypocitat(Pole, [&] { return Jina; });
        }
    } else if (Typ == kotKosodelnik) {
        switch (Cislo) {
        case 12:
            return Vypocitat(Pole, [&] { return (Obvod - Jina * 2) / 2; });
        case 13:
            // An area of 30, the other side 6 and α = 30 give 30 / (6 * 0.5) = 10.
            return Vypocitat(Pole, [&] { return Obsah / (Jina * Sin(UhelA)); });
        case 14:
            return Vypocitat(Pole, [&] { return Obsah / (Jina * Sin(UhelB)); });
        }
    }
    return false;
}

bool TKosouhelnik::VypocetStranaA(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    // The height equals b * sin α, so this gives side a only where a = b; a parallelogram must not
    // get it.
    if (TypKosouhelniku == kotKosoctverec && CisloVypoctu == 1)
        return Vypocitat(StranaA, [this] { return Vyska / Sin(UhelA); });
    // Valid for both shapes because the height stands on a. VypocetStranaB has no such variant.
    if (CisloVypoctu == 15)
        return Vypocitat(StranaA, [this] { return Obsah / Vyska; });
    return Strana(StranaA, StranaB, TypKosouhelniku, CisloVypoctu);
}

bool TKosouhelnik::VypocetStranaB(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    // No shape test is needed: height / sin α is side b in a parallelogram too. A height of 3 with
    // α = 30 gives 6.
    if (CisloVypoctu == 1)
        return Vypocitat(StranaB, [this] { return Vyska / Sin(UhelA); });
    return Strana(StranaB, StranaA, TypKosouhelniku, CisloVypoctu);
}

// The rhombus may use either side, being equal. The parallelogram must take b with the sine and a
// with the area, since the height stands on a.
bool TKosouhelnik::VypocetVyska(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    if (TypKosouhelniku == kotKosoctverec) {
        switch (CisloVypoctu) {
        case 1:
            return Vypocitat(Vyska, [this] { return PolomerV * 2; });
        case 21:
            return Vypocitat(Vyska, [this] { return StranaA * Sin(UhelA); });
        case 22:
            return Vypocitat(Vyska, [this] { return StranaB * Sin(UhelA); });
        case 41:
            return Vypocitat(Vyska, [this] { return Obsah / StranaA; });
        case 42:
            return Vypocitat(Vyska, [this] { return Obsah / StranaB; });
        }
    } else if (TypKosouhelniku == kotKosodelnik) {
        switch (CisloVypoctu) {
        case 3:
            return Vypocitat(Vyska, [this] { return StranaB * Sin(UhelA); });
        case 5:
            return Vypocitat(Vyska, [this] { return Obsah / StranaA; });
        }
    }
    return false;
}

// Uhel is the angle at the corners this diagonal joins, Druhy the other angle and Protejsi the
// other diagonal. These come by value and Pole by reference, so the one field changed is the
// diagonal being calculated.
bool TKosouhelnik::Uhlopricka(
    double &Pole, double Uhel, double Druhy, double Protejsi, TKosoTyp Typ, quint16 Cislo)
{
    if (Typ == kotKosoctverec) {
        switch (Cislo) {
        case 2:
            // Half the diagonal is the hypotenuse over r, with half the angle at the corner: r = 5
            // and an angle of 60 give 5 / 0.5 * 2 = 20.
            return Vypocitat(Pole, [&] { return PolomerV / SinPul(Uhel) * 2; });
        case 3:
            // Half of one angle and half of the other make 90, so the cosine of 120 / 2 replaces
            // the sine of 60 / 2 and gives the same 20.
            return Vypocitat(Pole, [&] { return PolomerV / CosPul(Druhy) * 2; });
        case 4:
            // The area is half the product of the diagonals: 24 and a diagonal of 6 give 24 / 3 =
            // 8.
            return Vypocitat(Pole, [&] { return Obsah / (Protejsi / 2); });
        case 11:
            return Vypocitat(Pole, [&] { return StranaA * std::sqrt(2 * (1 + Cos(Uhel))); });
        case 12:
            return Vypocitat(Pole, [&] { return StranaB * std::sqrt(2 * (1 + Cos(Uhel))); });
        case 61:
            return Vypocitat(Pole, [&] { return StranaA * std::sqrt(2 * (1 - Cos(Druhy))); });
        case 62:
            return Vypocitat(Pole, [&] { return StranaB * std::sqrt(2 * (1 - Cos(Druhy))); });
        }
    } else if (Typ == kotKosodelnik) {
        switch (Cislo) {
        case 5:
            // The cosine rule with a plus sign, because the triangle's angle facing this diagonal
            // is 180 - Uhel. Sides 5 and 3 with 60 degrees give √(25 + 9 + 15) = 7.
            return Vypocitat(Pole, [&] {
                return std::sqrt(Ctverec(StranaA) + Ctverec(StranaB) + StranaA * 2 * StranaB * Cos(Uhel));
            });
        case 7:
            // Here the facing angle itself is used, so the sign is minus: cos 120 = -0.5 gives 34
            // + 15 = 49 and again 7.
            return Vypocitat(Pole, [&] {
                return std::sqrt(Ctverec(StranaA) + Ctverec(StranaB) - StranaA * 2 * StranaB * Cos(Druhy));
            });
        }
    }
    return false;
}

// The diagonal p joins the corners of α and q those of β. Swapping the angles in one call without
// the diagonals would return the length of the wrong one.
bool TKosouhelnik::VypocetUhloprickaP(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    return Uhlopricka(UhloprickaP, UhelA, UhelB, UhloprickaQ, TypKosouhelniku, CisloVypoctu);
}

bool TKosouhelnik::VypocetUhloprickaQ(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    return Uhlopricka(UhloprickaQ, UhelB, UhelA, UhloprickaP, TypKosouhelniku, CisloVypoctu);
}

bool TKosouhelnik::VypocetPolomerV(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    // A circle touching all four sides needs equal sides, so a parallelogram is refused here.
    if (TypKosouhelniku != kotKosoctverec)
        return false;
    switch (CisloVypoctu) {
    case 1:
        return Vypocitat(PolomerV, [this] { return Vyska / 2; });
    case 2:
        // Half the diagonal times the sine of half its angle: p = 20 and α = 60 give 10 * 0.5 = 5.
        return Vypocitat(PolomerV, [this] { return UhloprickaP * 0.5 * SinPul(UhelA); });
    case 3:
        return Vypocitat(PolomerV, [this] { return UhloprickaQ * 0.5 * SinPul(UhelB); });
    case 4:
        return Vypocitat(PolomerV, [this] { return UhloprickaP * 0.5 * CosPul(UhelB); });
    case 5:
        return Vypocitat(PolomerV, [this] { return UhloprickaQ * 0.5 * CosPul(UhelA); });
    case 61:
        // r is half the height a * sin α: a side of 10 and α = 30 give 2.5.
        return Vypocitat(PolomerV, [this] { return StranaA * 0.5 * Sin(UhelA); });
    case 62:
        return Vypocitat(PolomerV, [this] { return StranaB * 0.5 * Sin(UhelA); });
    case 71:
        return Vypocitat(PolomerV, [this] { return StranaA * 0.5 * Sin(UhelB); });
    case 72:
        return Vypocitat(PolomerV, [this] { return StranaB * 0.5 * Sin(UhelB); });
    }
    return false;
}

// An angle from a ratio of sine type is α between 0 and 90 degrees and β between 90 and 180:
// α is taken as the acute angle. The angles from the diagonals may be any between 0 and 180.
bool TKosouhelnik::VypocetUhelA(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    if (TypKosouhelniku == kotKosoctverec) {
        switch (CisloVypoctu) {
        case 4:
            // The ratio gives half the angle, hence the doubling: r = 5 and p = 20 give 0.5, which
            // is 30 degrees, so α = 60.
            return Vypocitat(UhelA, [this] { return DvojArcsin(PolomerV / (UhloprickaP / 2)); });
        case 5:
            return Vypocitat(UhelA, [this] { return DvojArccos(PolomerV / (UhloprickaQ / 2)); });
        case 21:
            return Vypocitat(UhelA, [this] { return Arcsin(Obsah / Ctverec(StranaA)); });
        case 22:
            return Vypocitat(UhelA, [this] { return Arcsin(Obsah / Ctverec(StranaB)); });
        case 31:
            return Vypocitat(UhelA, [this] { return Arcsin(Vyska / StranaA); });
        case 61:
            return Vypocitat(UhelA, [this] { return Arcsin(PolomerV / (StranaA / 2)); });
        case 62:
            return Vypocitat(UhelA, [this] { return Arcsin(PolomerV / (StranaB / 2)); });
        case 71:
            // Solves p² = 2a²(1 + cos α) for the angle: p = 17.32 and a = 10 give 3 / 2 - 1 = 0.5,
            // so 60 degrees. The cosine keeps its sign, so an obtuse α is found too.
            return Vypocitat(UhelA, [this] { return Arccos(Ctverec(UhloprickaP / StranaA) / 2 - 1); });
        case 72:
            return Vypocitat(UhelA, [this] { return Arccos(Ctverec(UhloprickaP / StranaB) / 2 - 1); });
        case 81:
            return Vypocitat(UhelA, [this] { return Arccos(1 - Ctverec(UhloprickaQ / StranaA) / 2); });
        case 82:
            return Vypocitat(UhelA, [this] { return Arccos(1 - Ctverec(UhloprickaQ / StranaB) / 2); });
        }
    } else if (TypKosouhelniku == kotKosodelnik) {
        switch (CisloVypoctu) {
        case 9:
            return Vypocitat(UhelA, [this] { return Arcsin(Obsah / (StranaA * StranaB)); });
        case 10:
            // The cosine rule turned round: p = 7 with sides 5 and 3 gives (49 - 34) / 30 = 0.5,
            // so α = 60.
            return Vypocitat(UhelA, [this] {
                return Arccos(
                    (Ctverec(UhloprickaP) - (Ctverec(StranaA) + Ctverec(StranaB))) / (StranaA * 2 * StranaB));
            });
        case 11:
            return Vypocitat(UhelA, [this] {
                return Arccos(
                    (Ctverec(StranaA) + Ctverec(StranaB) - Ctverec(UhloprickaQ)) / (StranaA * 2 * StranaB));
            });
        }
    }
    // These two hold for both shapes and are reached when the switches above find no match; a case
    // with the same number up there would hide them.
    switch (CisloVypoctu) {
    case 1:
        return Vypocitat(UhelA, [this] { return 180 - UhelB; });
    case 32:
        // The height is b * sin α in both shapes. Using side a instead, as variant 31 does, is
        // right for the rhombus alone.
        return Vypocitat(UhelA, [this] { return Arcsin(Vyska / StranaB); });
    }
    return false;
}

bool TKosouhelnik::VypocetUhelB(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    if (TypKosouhelniku == kotKosoctverec) {
        switch (CisloVypoctu) {
        case 4:
            // The diagonals change places against VypocetUhelA: β lies at the corners joined by q,
            // so q goes with the sine and p with the cosine.
            return Vypocitat(UhelB, [this] { return DvojArcsin(PolomerV / (UhloprickaQ / 2)); });
        case 5:
            return Vypocitat(UhelB, [this] { return DvojArccos(PolomerV / (UhloprickaP / 2)); });
        case 21:
            // arccos x + 90 equals 180 - arcsin x, the obtuse partner of the acute α. An area of
            // 50 and a side of 10 give 60 + 90 = 150, where VypocetUhelA gives 30 from the same
            // values.
            return Vypocitat(UhelB, [this] { return Arccos(Obsah / Ctverec(StranaA)) + 90; });
        case 22:
            return Vypocitat(UhelB, [this] { return Arccos(Obsah / Ctverec(StranaB)) + 90; });
        case 31:
            return Vypocitat(UhelB, [this] { return Arccos(Vyska / StranaA) + 90; });
        case 61:
            return Vypocitat(UhelB, [this] { return Arccos(PolomerV / (StranaA / 2)) + 90; });
        case 62:
            return Vypocitat(UhelB, [this] { return Arccos(PolomerV / (StranaB / 2)) + 90; });
        case 71:
            return Vypocitat(UhelB, [this] { return Arccos(Ctverec(UhloprickaQ / StranaA) / 2 - 1); });
        case 72:
            return Vypocitat(UhelB, [this] { return Arccos(Ctverec(UhloprickaQ / StranaB) / 2 - 1); });
        case 81:
            return Vypocitat(UhelB, [this] { return Arccos(1 - Ctverec(UhloprickaP / StranaA) / 2); });
        case 82:
            return Vypocitat(UhelB, [this] { return Arccos(1 - Ctverec(UhloprickaP / StranaB) / 2); });
        }
    } else if (TypKosouhelniku == kotKosodelnik) {
        switch (CisloVypoctu) {
        case 9:
            return Vypocitat(UhelB, [this] { return Arccos(Obsah / (StranaA * StranaB)) + 90; });
        case 10:
            // With q² = 19 and sides 5 and 3 the cosine is (19 - 34) / 30 = -0.5, so β = 120, the
            // supplement of the 60 found from p = 7.
            return Vypocitat(UhelB, [this] {
                return Arccos(
                    (Ctverec(UhloprickaQ) - (Ctverec(StranaA) + Ctverec(StranaB))) / (StranaA * 2 * StranaB));
            });
        case 11:
            return Vypocitat(UhelB, [this] {
                return Arccos(
                    (Ctverec(StranaA) + Ctverec(StranaB) - Ctverec(UhloprickaP)) / (StranaA * 2 * StranaB));
            });
        }
    }
    // Common to both shapes, like the end of VypocetUhelA. Variant 1 of each method reads the
    // other's result, so one of the angles has to be known already.
    switch (CisloVypoctu) {
    case 1:
        return Vypocitat(UhelB, [this] { return 180 - UhelA; });
    case 32:
        return Vypocitat(UhelB, [this] { return Arccos(Vyska / StranaB) + 90; });
    }
    return false;
}

bool TKosouhelnik::VypocetObvod(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    if (TypKosouhelniku == kotKosoctverec) {
        switch (CisloVypoctu) {
        case 11:
            return Vypocitat(Obvod, [this] { return StranaA * 4; });
        case 12:
            return Vypocitat(Obvod, [this] { return StranaB * 4; });
        }
    } else if (TypKosouhelniku == kotKosodelnik && CisloVypoctu == 2) {
        return Vypocitat(Obvod, [this] { return (StranaA + StranaB) * 2; });
    }
    return false;
}

// Variants 11 and 12 use α, 21 and 22 use β; the last digit tells whether side a or b is read.
bool TKosouhelnik::VypocetObsah(TKosoTyp TypKosouhelniku, quint16 CisloVypoctu)
{
    if (TypKosouhelniku == kotKosoctverec) {
        switch (CisloVypoctu) {
        case 4:
            return Vypocitat(Obsah, [this] { return UhloprickaP * UhloprickaQ / 2; });
        case 11:
            return Vypocitat(Obsah, [this] { return Ctverec(StranaA) * Sin(UhelA); });
        case 12:
            return Vypocitat(Obsah, [this] { return Ctverec(StranaB) * Sin(UhelA); });
        case 21:
            return Vypocitat(Obsah, [this] { return Ctverec(StranaA) * Sin(UhelB); });
        case 22:
            return Vypocitat(Obsah, [this] { return Ctverec(StranaB) * Sin(UhelB); });
        case 32:
            // Side b times the height on a is the area only if the sides are equal, so this case
            // stays in the rhombus branch.
            return Vypocitat(Obsah, [this] { return StranaB * Vyska; });
        }
    } else if (TypKosouhelniku == kotKosodelnik) {
        switch (CisloVypoctu) {
        case 5:
            // b * sin α is the height on a: sides 10 and 6 with α = 30 give 10 * 6 * 0.5 = 30.
            return Vypocitat(Obsah, [this] { return StranaA * StranaB * Sin(UhelA); });
        case 6:
            return Vypocitat(Obsah, [this] { return StranaA * StranaB * Sin(UhelB); });
        }
    }
    // Side a and its own height fit both shapes: 10 and 3 give 30.
    if (CisloVypoctu == 31)
        return Vypocitat(Obsah, [this] { return StranaA * Vyska; });
    return false;
}

} // namespace Kosouhelnik
