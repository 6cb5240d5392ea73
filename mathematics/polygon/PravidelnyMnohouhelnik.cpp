#include "mathematics/polygon/PravidelnyMnohouhelnik.h"

#include "frame/ChranenyVypocet.h"
#include "frame/Matika.h"

#include <cmath>

namespace PravidelnyMnohouhelnik {

TPravidelnyMnohouhelnik Model;

namespace {

constexpr double RadNaSt = 57.29577951308232; // radians to degrees

// In radians, the two-argument arctangent forms: beyond 1 the square root of a negative number
// raises.
double Arcsin(double x)
{
    return std::atan2(x, std::sqrt((1 + x) * (1 - x)));
}
double Arccos(double x)
{
    return std::atan2(std::sqrt((1 + x) * (1 - x)), x);
}

double Sin(double Uhel)
{
    return Matika.SinDeg(Uhel);
}
double Cos(double Uhel)
{
    return Matika.CosDeg(Uhel);
}
double Tan(double Uhel)
{
    return Matika.TanDeg(Uhel);
}
double Cot(double Uhel)
{
    return Matika.CotanDeg(Uhel);
}

} // namespace

bool TPravidelnyMnohouhelnik::VypocetStranaA(quint16 CisloVypoctu)
{
    const double n = PocetStran;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(StranaA, [&] { return PolomerO * 2 * Sin(180 / n); });
    case 2:
        return modely::Vypocitat(StranaA, [&] { return PolomerV * 2 * Tan(180 / n); });
    case 3:
        return modely::Vypocitat(StranaA, [&] { return Obvod / n; });
    case 4:
        return modely::Vypocitat(StranaA, [&] { return std::sqrt(Obsah / (n * 0.25 * Cot(180 / n))); });
    case 5:
        return modely::Vypocitat(StranaA,
            [this] { return std::sqrt(PolomerO * PolomerO * 4 - (PolomerV / 0.5) * (PolomerV / 0.5)); });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetPocetStran(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(PocetStran, [this] { return 360 / UhelA; });
    case 2:
        return modely::Vypocitat(PocetStran, [this] { return 360 / (180 - UhelW); });
    case 3:
        return modely::Vypocitat(
            PocetStran, [this] { return 180 / (Arccos(PolomerV / PolomerO) * RadNaSt); });
    case 4:
        return modely::Vypocitat(
            PocetStran, [this] { return 180 / (Arcsin(StranaA / 2 / PolomerO) * RadNaSt); });
    case 5:
        return modely::Vypocitat(
            PocetStran, [this] { return 180 / Matika.ArcCotanDeg(PolomerV / (StranaA / 2)); });
    case 6:
        return modely::Vypocitat(PocetStran, [this] { return Obvod / StranaA; });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetPolomerO(quint16 CisloVypoctu)
{
    const double n = PocetStran;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(PolomerO, [&] { return StranaA / 2 / Sin(180 / n); });
    case 2:
        return modely::Vypocitat(PolomerO,
            [this] { return std::sqrt(((PolomerV / 0.5) * (PolomerV / 0.5) + StranaA * StranaA) / 4); });
    case 3:
        return modely::Vypocitat(PolomerO, [&] { return PolomerV / Cos(180 / n); });
    case 4:
        return modely::Vypocitat(PolomerO, [&] { return std::sqrt(Obsah / (n / 2 * Sin(360 / n))); });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetPolomerV(quint16 CisloVypoctu)
{
    const double n = PocetStran;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(PolomerV, [&] { return StranaA / 2 * Cot(180 / n); });
    case 2:
        return modely::Vypocitat(
            PolomerV, [this] { return std::sqrt(PolomerO * PolomerO * 4 - StranaA * StranaA) * 0.5; });
    case 3:
        return modely::Vypocitat(PolomerV, [&] { return PolomerO * Cos(180 / n); });
    case 4:
        return modely::Vypocitat(PolomerV, [&] { return std::sqrt(Obsah / (n * Tan(180 / n))); });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetUhelA(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(UhelA, [this] { return 360 / PocetStran; });
    case 2:
        return modely::Vypocitat(UhelA, [this] { return 180 - UhelW; });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetUhelW(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(UhelW, [this] { return (PocetStran * 2 - 4) / PocetStran * 90; });
    case 2:
        return modely::Vypocitat(UhelW, [this] { return 180 - UhelA; });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetObvod(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return modely::Vypocitat(Obvod, [this] { return StranaA * PocetStran; });
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetObsah(quint16 CisloVypoctu)
{
    const double n = PocetStran;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(Obsah, [&] { return n * 0.25 * StranaA * StranaA * Cot(180 / n); });
    case 2:
        return modely::Vypocitat(Obsah, [&] { return n / 2 * PolomerO * PolomerO * Sin(360 / n); });
    case 3:
        return modely::Vypocitat(Obsah, [&] { return n * PolomerV * PolomerV * Tan(180 / n); });
    }
    return false;
}

} // namespace PravidelnyMnohouhelnik
