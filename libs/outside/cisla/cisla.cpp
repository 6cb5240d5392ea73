#include "libs/outside/cisla/cisla.h"

#include <array>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr int NejmensiZaklad = 2;
constexpr int NejvetsiZaklad = 36;
constexpr std::uint16_t NejvetsiRimske = 65535;

bool PlatnyZaklad(int zaklad)
{
    return zaklad >= NejmensiZaklad && zaklad <= NejvetsiZaklad;
}

// Value of one digit character in any base up to 36, or -1.
int HodnotaCislice(char16_t znak)
{
    if (znak >= u'0' && znak <= u'9')
        return znak - u'0';
    if (znak >= u'A' && znak <= u'Z')
        return znak - u'A' + 10;
    if (znak >= u'a' && znak <= u'z')
        return znak - u'a' + 10;
    return -1;
}

// The magnitude of `text` in `zaklad`, or nothing for a bad digit or a value beyond 64 bits.
std::optional<std::uint64_t> Velikost(const char16_t *text, int zaklad)
{
    if (*text == u'\0')
        return std::nullopt;
    std::uint64_t hodnota = 0;
    constexpr std::uint64_t Max = std::numeric_limits<std::uint64_t>::max();
    for (; *text != u'\0'; ++text) {
        const int cislice = HodnotaCislice(*text);
        if (cislice < 0 || cislice >= zaklad)
            return std::nullopt;
        if (hodnota > (Max - std::uint64_t(cislice)) / std::uint64_t(zaklad))
            return std::nullopt;
        hodnota = hodnota * std::uint64_t(zaklad) + std::uint64_t(cislice);
    }
    return hodnota;
}

std::u16string Zapis(std::uint64_t hodnota, int zaklad)
{
    std::u16string cislice;
    do {
        const int cislo = int(hodnota % std::uint64_t(zaklad));
        cislice.insert(cislice.begin(), char16_t(cislo < 10 ? u'0' + cislo : u'A' + cislo - 10));
        hodnota /= std::uint64_t(zaklad);
    } while (hodnota != 0);
    return cislice;
}

std::u16string Prevod(const char16_t *cislo, int zaklad, int cilovyZaklad)
{
    if (!PlatnyZaklad(zaklad) || !PlatnyZaklad(cilovyZaklad))
        return u"?";
    if (cislo == nullptr || *cislo == u'\0')
        return {};
    const bool zaporne = *cislo == u'-';
    const std::optional<std::uint64_t> velikost = Velikost(zaporne ? cislo + 1 : cislo, zaklad);
    if (!velikost)
        return u"?";
    std::u16string vysledek = Zapis(*velikost, cilovyZaklad);
    if (zaporne && *velikost != 0)
        vysledek.insert(vysledek.begin(), u'-');
    return vysledek;
}

int HodnotaRimske(char16_t znak)
{
    switch (znak) {
    case u'I':
    case u'i':
        return 1;
    case u'V':
    case u'v':
        return 5;
    case u'X':
    case u'x':
        return 10;
    case u'L':
    case u'l':
        return 50;
    case u'C':
    case u'c':
        return 100;
    case u'D':
    case u'd':
        return 500;
    case u'M':
    case u'm':
        return 1000;
    default:
        return 0;
    }
}

} // namespace

const char16_t *RadixBaseStr(const char16_t *Cislo, std::int32_t Zaklad, std::int32_t CilovyZaklad)
{
    thread_local std::u16string vysledek;
    vysledek = Prevod(Cislo, Zaklad, CilovyZaklad);
    return vysledek.c_str();
}

std::uint16_t RomanToArabic(const char16_t *Rimske)
{
    if (Rimske == nullptr)
        return 0;
    // Every letter of a run of rising values is at most half the next, so the running sum never
    // goes below zero; 64 bits hold any text that fits in memory.
    std::int64_t soucet = 0;
    for (const char16_t *znak = Rimske; *znak != u'\0'; ++znak) {
        const int hodnota = HodnotaRimske(*znak);
        if (hodnota == 0)
            return 0;
        const bool odecist = HodnotaRimske(znak[1]) > hodnota;
        soucet += odecist ? -hodnota : hodnota;
    }
    return soucet > NejvetsiRimske ? NejvetsiRimske : std::uint16_t(soucet);
}

const char16_t *ArabicToRoman(std::uint32_t Cislo)
{
    struct Znak
    {
        std::uint32_t hodnota;
        const char16_t *text;
    };
    static constexpr std::array<Znak, 13> Znaky { { { 1000, u"M" }, { 900, u"CM" }, { 500, u"D" },
        { 400, u"CD" }, { 100, u"C" }, { 90, u"XC" }, { 50, u"L" }, { 40, u"XL" }, { 10, u"X" }, { 9, u"IX" },
        { 5, u"V" }, { 4, u"IV" }, { 1, u"I" } } };
    thread_local std::u16string vysledek;
    vysledek.clear();
    if (Cislo >= 1 && Cislo <= 3999) {
        for (const Znak &znak : Znaky) {
            for (; Cislo >= znak.hodnota; Cislo -= znak.hodnota)
                vysledek += znak.text;
        }
    }
    return vysledek.c_str();
}
