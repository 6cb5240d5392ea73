#include "mathematics/polygon/PravidelnyMnohouhelnik.h"

#include "frame/Matika.h"
#include "mathematics/Stupne.h"
#include "mathematics/VzorecObrazce.h"

#include <cmath>

namespace PravidelnyMnohouhelnik {

TPravidelnyMnohouhelnik Model;

bool TPravidelnyMnohouhelnik::VypocetStranaA(quint16 CisloVypoctu)
{
    const double n = PocetStran;
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(StranaA, [&] { return PolomerO * 2 * stupne::Sin(180 / n); });
    case 2:
        return obrazec::Vypocitat(StranaA, [&] { return PolomerV * 2 * Matika.TanDeg(180 / n); });
    case 3:
        return obrazec::Vypocitat(StranaA, [&] { return Obvod / n; });
    case 4:
        return obrazec::Vypocitat(
            StranaA, [&] { return std::sqrt(Obsah / (n * 0.25 * Matika.CotanDeg(180 / n))); });
    case 5:
        return obrazec::Vypocitat(StranaA,
            [this] { return std::sqrt(PolomerO * PolomerO * 4 - (PolomerV / 0.5) * (PolomerV / 0.5)); });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetPocetStran(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(PocetStran, [this] { return 360 / UhelA; });
    case 2:
        return obrazec::Vypocitat(PocetStran, [this] { return 360 / (180 - UhelW); });
    case 3:
        return obrazec::Vypocitat(PocetStran, [this] { return 180 / stupne::Arccos(PolomerV / PolomerO); });
    case 4:
        return obrazec::Vypocitat(
            PocetStran, [this] { return 180 / stupne::Arcsin(StranaA / 2 / PolomerO); });
    case 5:
        return obrazec::Vypocitat(
            PocetStran, [this] { return 180 / Matika.ArcCotanDeg(PolomerV / (StranaA / 2)); });
    case 6:
        return obrazec::Vypocitat(PocetStran, [this] { return Obvod / StranaA; });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetPolomerO(quint16 CisloVypoctu)
{
    const double n = PocetStran;
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(PolomerO, [&] { return StranaA / 2 / stupne::Sin(180 / n); });
    case 2:
        return obrazec::Vypocitat(PolomerO,
            [this] { return std::sqrt(((PolomerV / 0.5) * (PolomerV / 0.5) + StranaA * StranaA) / 4); });
    case 3:
        return obrazec::Vypocitat(PolomerO, [&] { return PolomerV / stupne::Cos(180 / n); });
    case 4:
        return obrazec::Vypocitat(
            PolomerO, [&] { return std::sqrt(Obsah / (n / 2 * stupne::Sin(360 / n))); });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetPolomerV(quint16 CisloVypoctu)
{
    const double n = PocetStran;
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(PolomerV, [&] { return StranaA / 2 * Matika.CotanDeg(180 / n); });
    case 2:
        return obrazec::Vypocitat(
            PolomerV, [this] { return std::sqrt(PolomerO * PolomerO * 4 - StranaA * StranaA) * 0.5; });
    case 3:
        return obrazec::Vypocitat(PolomerV, [&] { return PolomerO * stupne::Cos(180 / n); });
    case 4:
        return obrazec::Vypocitat(PolomerV, [&] { return std::sqrt(Obsah / (n * Matika.TanDeg(180 / n))); });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetUhelA(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(UhelA, [this] { return 360 / PocetStran; });
    case 2:
        return obrazec::Vypocitat(UhelA, [this] { return 180 - UhelW; });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetUhelW(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(UhelW, [this] { return (PocetStran * 2 - 4) / PocetStran * 90; });
    case 2:
        return obrazec::Vypocitat(UhelW, [this] { return 180 - UhelA; });
    }
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetObvod(quint16 CisloVypoctu)
{
    if (CisloVypoctu == 1)
        return obrazec::Vypocitat(Obvod, [this] { return StranaA * PocetStran; });
    return false;
}

bool TPravidelnyMnohouhelnik::VypocetObsah(quint16 CisloVypoctu)
{
    const double n = PocetStran;
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(
            Obsah, [&] { return n * 0.25 * StranaA * StranaA * Matika.CotanDeg(180 / n); });
    case 2:
        return obrazec::Vypocitat(Obsah, [&] { return n / 2 * PolomerO * PolomerO * stupne::Sin(360 / n); });
    case 3:
        return obrazec::Vypocitat(Obsah, [&] { return n * PolomerV * PolomerV * Matika.TanDeg(180 / n); });
    }
    return false;
}

} // namespace PravidelnyMnohouhelnik
