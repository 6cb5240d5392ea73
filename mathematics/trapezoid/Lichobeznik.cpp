/*
 * Computes one quantity of a trapezoid from others and stores it in its own field. The public
 * methods choose a formula by variant number; where two quantities share their formulas, they pass
 * the target field and its partners to a private helper. Each formula is a lambda given to
 * obrazec::Vypocitat with the field to write, so nothing is evaluated outside that guard. No
 * method refreshes the other fields, so the ones a variant reads must be current before the call.
 */
#include "mathematics/trapezoid/Lichobeznik.h"

#include "mathematics/Stupne.h"
#include "mathematics/VzorecObrazce.h"

#include <cmath>

namespace Lichobeznik {

TLichobeznik Model;

// Both variants solve m = (a + c) / 2 for one base; variant 2 first gets m as area over height.
// With area 20, height 4 and the other base 4, (5 - 2) * 2 gives 6.
bool TLichobeznik::Zakladny(double &Pole, double Jina, quint16 Cislo)
{
    switch (Cislo) {
    case 2:
        return obrazec::Vypocitat(Pole, [&] { return (Obsah / Vyska - Jina / 2) * 2; });
    case 3:
        return obrazec::Vypocitat(Pole, [&] { return (Pricka - Jina / 2) * 2; });
    }
    return false;
}

// The leg is the hypotenuse over the height: height 4 at 30 degrees gives 8. Variant 3 puts area /
// midline in place of the height.
bool TLichobeznik::Ramena(double &Pole, double Uhel, quint16 Cislo)
{
    switch (Cislo) {
    case 2:
        return obrazec::Vypocitat(Pole, [&] { return Vyska / stupne::Sin(Uhel); });
    case 3:
        return obrazec::Vypocitat(Pole, [&] { return Obsah / (Pricka * stupne::Sin(Uhel)); });
    }
    return false;
}

// Law of cosines on the base, the leg and their angle: 8, 5 and 60 degrees give the root of 64 +
// 25 - 40, which is 7.
bool TLichobeznik::Uhlopricky(double &Pole, double Rameno, double Uhel, quint16 Cislo)
{
    if (Cislo != 1)
        return false;
    return obrazec::Vypocitat(Pole, [&] {
        return std::sqrt(StranaA * StranaA + Rameno * Rameno - StranaA * 2 * Rameno * stupne::Cos(Uhel));
    });
}

// Variants 1 and 2 invert Ramena; a height above the leg makes the ratio exceed 1, which has no
// arcsine. Variant 3 inverts Uhlopricky: (64 + 25 - 49) / 80 = 0.5 gives 60 degrees.
bool TLichobeznik::Uhly(double &Pole, double Rameno, double Uhlopricka, quint16 Cislo)
{
    switch (Cislo) {
    case 1:
        return obrazec::Vypocitat(Pole, [&] { return stupne::Arcsin(Vyska / Rameno); });
    case 2:
        return obrazec::Vypocitat(Pole, [&] { return stupne::Arcsin(Obsah / (Rameno * Pricka)); });
    case 3:
        return obrazec::Vypocitat(Pole, [&] {
            return stupne::Arccos(
                (StranaA * StranaA + Rameno * Rameno - Uhlopricka * Uhlopricka) / (StranaA * 2 * Rameno));
        });
    }
    return false;
}

// Variant 1 stays here because it reads the perimeter and three sides, which the helper doesn't
// get. StranaA goes in by reference and is the field written.
bool TLichobeznik::VypocetStranaA(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return obrazec::Vypocitat(StranaA, [this] { return Obvod - StranaB - StranaC - StranaD; });
    return Zakladny(StranaA, StranaC, CisloVypoctu);
}

bool TLichobeznik::VypocetStranaB(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return obrazec::Vypocitat(StranaB, [this] { return Obvod - StranaA - StranaC - StranaD; });
    return Ramena(StranaB, UhelB, CisloVypoctu);
}

bool TLichobeznik::VypocetStranaC(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return obrazec::Vypocitat(StranaC, [this] { return Obvod - StranaA - StranaB - StranaD; });
    return Zakladny(StranaC, StranaA, CisloVypoctu);
}

bool TLichobeznik::VypocetStranaD(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return obrazec::Vypocitat(StranaD, [this] { return Obvod - StranaA - StranaB - StranaC; });
    return Ramena(StranaD, UhelA, CisloVypoctu);
}

bool TLichobeznik::VypocetPricka(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(Pricka, [this] { return (StranaA + StranaC) / 2; });
    case 2:
        return obrazec::Vypocitat(Pricka, [this] { return Obsah / Vyska; });
    case 3:
        return obrazec::Vypocitat(Pricka, [this] { return Obsah / (StranaB * stupne::Sin(UhelB)); });
    case 4:
        return obrazec::Vypocitat(Pricka, [this] { return Obsah / (StranaD * stupne::Sin(UhelA)); });
    }
    return false;
}

// Variants 3 and 4 are one formula; 4 builds the midline from the bases and so doesn't read
// Pricka.
bool TLichobeznik::VypocetVyska(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(Vyska, [this] { return StranaD * stupne::Sin(UhelA); });
    case 2:
        return obrazec::Vypocitat(Vyska, [this] { return StranaB * stupne::Sin(UhelB); });
    case 3:
        return obrazec::Vypocitat(Vyska, [this] { return Obsah / Pricka; });
    case 4:
        return obrazec::Vypocitat(Vyska, [this] { return Obsah / ((StranaA + StranaC) / 2); });
    }
    return false;
}

// The pairing matters: p goes with b and β, q with d and α. Swapped partners would still compile.
bool TLichobeznik::VypocetUhloprickaP(quint16 CisloVypoctu)
{
    return Uhlopricky(UhloprickaP, StranaB, UhelB, CisloVypoctu);
}

bool TLichobeznik::VypocetUhloprickaQ(quint16 CisloVypoctu)
{
    return Uhlopricky(UhloprickaQ, StranaD, UhelA, CisloVypoctu);
}

bool TLichobeznik::VypocetUhelA(quint16 CisloVypoctu)
{
    return Uhly(UhelA, StranaD, UhloprickaQ, CisloVypoctu);
}

bool TLichobeznik::VypocetUhelB(quint16 CisloVypoctu)
{
    return Uhly(UhelB, StranaB, UhloprickaP, CisloVypoctu);
}

bool TLichobeznik::VypocetObvod(quint16 CisloVypoctu)
{
    if (CisloVypoctu != 1)
        return false;
    return obrazec::Vypocitat(Obvod, [this] { return StranaA + StranaB + StranaC + StranaD; });
}

// Variants 3 and 4 replace the height by leg times sine: 5 * 8 * sin 30 gives 20.
bool TLichobeznik::VypocetObsah(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(Obsah, [this] { return Pricka * Vyska; });
    case 2:
        return obrazec::Vypocitat(Obsah, [this] { return (StranaA + StranaC) / 2 * Vyska; });
    case 3:
        return obrazec::Vypocitat(Obsah, [this] { return Pricka * StranaD * stupne::Sin(UhelA); });
    case 4:
        return obrazec::Vypocitat(Obsah, [this] { return Pricka * StranaB * stupne::Sin(UhelB); });
    }
    return false;
}

} // namespace Lichobeznik
