#pragma once

#include "libs/TableLibrary.h"

#include <cstdint>

// Whole numbers between bases and between Arabic and Roman notation.
//
// Texts cross the boundary as NUL-terminated UTF-16. A returned text lives in a buffer of the
// calling thread that the export reuses: it stays valid until the same export is called again on
// that thread, so a caller copies it at once and never frees it.

// `Cislo` written in base `Zaklad` (2 to 36), returned in base `CilovyZaklad` (2 to 36). Digits
// are 0-9 and the letters A-Z in either case; an optional leading "-" makes the number
// negative; the magnitude may reach 2^64 - 1. The result uses upper-case letters and no sign for
// zero. An empty or null text gives an empty text; a character that is not a digit (a blank
// too), a digit outside the base, a bare "-", a base outside 2 to 36 or a larger magnitude give
// "?".
PELVANT_TABLE_EXPORT const char16_t *RadixBaseStr(
    const char16_t *Cislo, std::int32_t Zaklad, std::int32_t CilovyZaklad);

// The value of a Roman numeral of the letters I V X L C D M in either case: each letter adds its
// value, or subtracts it when a letter of a higher value follows (so "IV" is 4 and "IIII" is 4
// too). A sum above 65535 gives 65535; an empty or null text or any other character gives 0.
PELVANT_TABLE_EXPORT std::uint16_t RomanToArabic(const char16_t *Rimske);

// The canonical Roman numeral of 1 to 3999 ("MCMXCIV" for 1994); an empty text otherwise.
PELVANT_TABLE_EXPORT const char16_t *ArabicToRoman(std::uint32_t Cislo);
