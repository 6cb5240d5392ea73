#include "mathematics/trapezoid/Lichobeznik.h"

#include "frame/ChranenyVypocet.h"

#include <cmath>

namespace Lichobeznik {

TLichobeznik Model;

namespace {

// Degrees into radians and radians into degrees, by the constants the formulas are written with.
constexpr double NaRadiany = 0.017453292519943295;
constexpr double NaStupne = 57.29577951308232;

// The sine and cosine of an angle in degrees.
double Sin(double Stupne)
{
    return std::sin(Stupne * NaRadiany);
}
double Cos(double Stupne)
{
    return std::cos(Stupne * NaRadiany);
}
// The arcsine and arccosine in radians, through atan2: an argument beyond ±1 takes the square
// root of a negative number, which the guard reports as an invalid operation.
double ArcSin(double x)
{
    return std::atan2(x, std::sqrt((1 + x) * (1 - x)));
}
double ArcCos(double x)
{
    return std::atan2(std::sqrt((1 + x) * (1 - x)), x);
}

} // namespace

bool TLichobeznik::Zakladny(double &Pole, double Jina, quint16 Cislo)
{
    switch (Cislo) {
    case 2:
        return modely::Vypocitat(Pole, [&] { return (Obsah / Vyska - Jina / 2) * 2; });
    case 3:
        return modely::Vypocitat(Pole, [&] { return (Pricka - Jina / 2) * 2; });
    }
    return false;
}

bool TLichobeznik::Ramena(double &Pole, double Uhel, quint16 Cislo)
{
    switch (Cislo) {
    case 2:
        return modely::Vypocitat(Pole, [&] { return Vyska / Sin(Uhel); });
    case 3:
        return modely::Vypocitat(Pole, [&] { return Obsah / (Pricka * Sin(Uhel)); });
    }
    return false;
}

bool TLichobeznik::Uhlopricky(double &Pole, double Rameno, double Uhel, quint16 Cislo)
{
    if (Cislo != 1)
        return false;
    return modely::Vypocitat(Pole,
        [&] { return std::sqrt(StranaA * StranaA + Rameno * Rameno - StranaA * 2 * Rameno * Cos(Uhel)); });
}

bool TLichobeznik::Uhly(double &Pole, double Rameno, double Uhlopricka, quint16 Cislo)
{
    switch (Cislo) {
    case 1:
        return modely::Vypocitat(Pole, [&] { return ArcSin(Vyska / Rameno) * NaStupne; });
    case 2:
        return modely::Vypocitat(Pole, [&] { return ArcSin(Obsah / (Rameno * Pricka)) * NaStupne; });
    case 3:
        return modely::Vypocitat(Pole, [&] {
            return ArcCos((StranaA * StranaA + Rameno * Rameno - Uhlopricka * Uhlopricka)
                       / (StranaA * 2 * Rameno))
                * NaStupne;
        });
    }
    return false;
}

bool TLichobeznik::VypocetStranaA(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return modely::Vypocitat(StranaA, [this] { return Obvod - StranaB - StranaC - StranaD; });
    return Zakladny(StranaA, StranaC, CisloVypoctu);
}

bool TLichobeznik::VypocetStranaB(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return modely::Vypocitat(StranaB, [this] { return Obvod - StranaA - StranaC - StranaD; });
    return Ramena(StranaB, UhelB, CisloVypoctu);
}

bool TLichobeznik::VypocetStranaC(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return modely::Vypocitat(StranaC, [this] { return Obvod - StranaA - StranaB - StranaD; });
    return Zakladny(StranaC, StranaA, CisloVypoctu);
}

bool TLichobeznik::VypocetStranaD(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return modely::Vypocitat(StranaD, [this] { return Obvod - StranaA - StranaB - StranaC; });
    return Ramena(StranaD, UhelA, CisloVypoctu);
}

bool TLichobeznik::VypocetPricka(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(Pricka, [this] { return (StranaA + StranaC) / 2; });
    case 2:
        return modely::Vypocitat(Pricka, [this] { return Obsah / Vyska; });
    case 3:
        return modely::Vypocitat(Pricka, [this] { return Obsah / (StranaB * Sin(UhelB)); });
    case 4:
        return modely::Vypocitat(Pricka, [this] { return Obsah / (StranaD * Sin(UhelA)); });
    }
    return false;
}

bool TLichobeznik::VypocetVyska(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(Vyska, [this] { return StranaD * Sin(UhelA); });
    case 2:
        return modely::Vypocitat(Vyska, [this] { return StranaB * Sin(UhelB); });
    case 3:
        return modely::Vypocitat(Vyska, [this] { return Obsah / Pricka; });
    case 4:
        return modely::Vypocitat(Vyska, [this] { return Obsah / ((StranaA + StranaC) / 2); });
    }
    return false;
}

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
    return modely::Vypocitat(Obvod, [this] { return StranaA + StranaB + StranaC + StranaD; });
}

bool TLichobeznik::VypocetObsah(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(Obsah, [this] { return Pricka * Vyska; });
    case 2:
        return modely::Vypocitat(Obsah, [this] { return (StranaA + StranaC) / 2 * Vyska; });
    case 3:
        return modely::Vypocitat(Obsah, [this] { return Pricka * StranaD * Sin(UhelA); });
    case 4:
        return modely::Vypocitat(Obsah, [this] { return Pricka * StranaB * Sin(UhelB); });
    }
    return false;
}

} // namespace Lichobeznik
