/*
 * Evaluates one formula per call for a square or a rectangle. The caller names the shape and a
 * variant number; the method of the wanted quantity picks the matching lambda and hands it with
 * the target field to obrazec::Vypocitat, which runs it and stores the result. Inputs are read
 * from the other fields of the same object, so they must be filled before the call. A variant
 * number has a meaning only inside its own method: 2 gives a side from the diagonal in one and a
 * perimeter from two sides in another.
 */
#include "mathematics/rectangle/Pravouhelnik.h"

#include "mathematics/VzorecObrazce.h"

#include <cmath>

namespace Pravouhelnik {

// One shared instance: a formula reads whatever the last transfer or calculation left in its
// fields.
TPravouhelnik Model;

namespace {

// The square root of 2, computed at each use as the formulas are written.
double Odmocnina2()
{
    return std::sqrt(2.0);
}

} // namespace

// Pole is the side to write and Jina the other side. Both are references to fields, so the caller
// must not pass the same side twice: the rectangle formulas would then read the value they
// replace.
bool TPravouhelnik::Strana(double &Pole, const double &Jina, TPravoTyp Typ, quint16 Cislo)
{
    if (Typ == prtCtverec) {
        switch (Cislo) {
        case 1:
            return obrazec::Vypocitat(Pole, [&] { return Jina; });
        case 2:
            return obrazec::Vypocitat(Pole, [this] { return Uhlopricka / Odmocnina2(); });
        case 3:
            // The diagonal is twice R, so R = 5 gives 5 / 0.7071 = 7.07, the same side as a
            // diagonal of 10.
            return obrazec::Vypocitat(Pole, [this] { return PolomerO / (Odmocnina2() / 2); });
        case 4:
            return obrazec::Vypocitat(Pole, [this] { return PolomerV * 2; });
        case 5:
            return obrazec::Vypocitat(Pole, [this] { return Obvod / 4; });
        case 6:
            return obrazec::Vypocitat(Pole, [this] { return std::sqrt(Obsah); });
        }
    } else if (Typ == prtObdelnik) {
        switch (Cislo) {
        case 7:
            // Pythagoras: a diagonal of 5 and a side of 3 give √(25 - 9) = 4. A side longer than
            // the diagonal makes the root negative and the result NaN.
            return obrazec::Vypocitat(Pole, [&] { return std::sqrt(Uhlopricka * Uhlopricka - Jina * Jina); });
        case 8:
            return obrazec::Vypocitat(
                Pole, [&] { return std::sqrt((PolomerO * 2) * (PolomerO * 2) - Jina * Jina); });
        case 9:
            // A perimeter of 14 and a side of 3 give (14 - 6) / 2 = 4. With a side of 8 the result
            // is -1, a plain number and not NaN.
            return obrazec::Vypocitat(Pole, [&] { return (Obvod - Jina * 2) / 2; });
        case 10:
            return obrazec::Vypocitat(Pole, [&] { return Obsah / Jina; });
        }
    }
    return false;
}

bool TPravouhelnik::VypocetStranaA(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu)
{
    return Strana(StranaA, StranaB, TypPravouhelniku, CisloVypoctu);
}

bool TPravouhelnik::VypocetStranaB(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu)
{
    return Strana(StranaB, StranaA, TypPravouhelniku, CisloVypoctu);
}

bool TPravouhelnik::VypocetUhlopricka(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu)
{
    if (TypPravouhelniku == prtCtverec) {
        switch (CisloVypoctu) {
        case 2:
            return obrazec::Vypocitat(Uhlopricka, [this] { return PolomerV * 2 * Odmocnina2(); });
        case 3:
            // √(S / 2) is half the diagonal: an area of 50 gives √25 * 2 = 10.
            return obrazec::Vypocitat(Uhlopricka, [this] { return std::sqrt(Obsah / 2) * 2; });
        case 11:
            return obrazec::Vypocitat(Uhlopricka, [this] { return StranaA * Odmocnina2(); });
        case 12:
            return obrazec::Vypocitat(Uhlopricka, [this] { return StranaB * Odmocnina2(); });
        }
    } else if (TypPravouhelniku == prtObdelnik && CisloVypoctu == 5) {
        return obrazec::Vypocitat(
            Uhlopricka, [this] { return std::sqrt(StranaA * StranaA + StranaB * StranaB); });
    }
    // Reached by both shapes, because neither branch above handles 4. A case 4 added there would
    // take precedence over this one.
    if (CisloVypoctu == 4)
        return obrazec::Vypocitat(Uhlopricka, [this] { return PolomerO * 2; });
    return false;
}

bool TPravouhelnik::VypocetPolomerO(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu)
{
    if (TypPravouhelniku == prtCtverec) {
        switch (CisloVypoctu) {
        case 11:
            return obrazec::Vypocitat(PolomerO, [this] { return StranaA / 2 * Odmocnina2(); });
        case 12:
            return obrazec::Vypocitat(PolomerO, [this] { return StranaB / 2 * Odmocnina2(); });
        }
    } else if (TypPravouhelniku == prtObdelnik && CisloVypoctu == 3) {
        return obrazec::Vypocitat(
            PolomerO, [this] { return std::sqrt(StranaA * StranaA + StranaB * StranaB) * 0.5; });
    }
    if (CisloVypoctu == 2)
        return obrazec::Vypocitat(PolomerO, [this] { return Uhlopricka / 2; });
    return false;
}

bool TPravouhelnik::VypocetPolomerV(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu)
{
    // A rectangle with unequal sides has no circle touching all four, so every variant is refused
    // before the switch.
    if (TypPravouhelniku != prtCtverec)
        return false;
    switch (CisloVypoctu) {
    case 2:
        // Half the side u / √2, written without a division by the root: u = 10 gives 2.5 * 1.4142
        // = 3.54.
        return obrazec::Vypocitat(PolomerV, [this] { return Uhlopricka / 4 * Odmocnina2(); });
    case 11:
        return obrazec::Vypocitat(PolomerV, [this] { return StranaA / 2; });
    case 12:
        return obrazec::Vypocitat(PolomerV, [this] { return StranaB / 2; });
    }
    return false;
}

bool TPravouhelnik::VypocetObvod(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu)
{
    if (TypPravouhelniku == prtCtverec) {
        switch (CisloVypoctu) {
        case 11:
            return obrazec::Vypocitat(Obvod, [this] { return StranaA * 4; });
        case 12:
            return obrazec::Vypocitat(Obvod, [this] { return StranaB * 4; });
        }
    } else if (TypPravouhelniku == prtObdelnik && CisloVypoctu == 2) {
        return obrazec::Vypocitat(Obvod, [this] { return (StranaA + StranaB) * 2; });
    }
    return false;
}

bool TPravouhelnik::VypocetObsah(TPravoTyp TypPravouhelniku, quint16 CisloVypoctu)
{
    if (TypPravouhelniku == prtCtverec) {
        switch (CisloVypoctu) {
        case 2:
            // Half the square of the diagonal: u = 10 gives 50, which is also 7.07 squared.
            return obrazec::Vypocitat(Obsah, [this] { return Uhlopricka * Uhlopricka * 0.5; });
        case 11:
            return obrazec::Vypocitat(Obsah, [this] { return StranaA * StranaA; });
        case 12:
            return obrazec::Vypocitat(Obsah, [this] { return StranaB * StranaB; });
        }
    } else if (TypPravouhelniku == prtObdelnik && CisloVypoctu == 3) {
        return obrazec::Vypocitat(Obsah, [this] { return StranaA * StranaB; });
    }
    return false;
}

} // namespace Pravouhelnik
