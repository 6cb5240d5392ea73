#pragma once

#include <QString>

#include <cstdint>

// The program's side of the numbers library cisla: each call hands the library a NUL-terminated
// UTF-16 text and copies the text it returns at once, before anything can call the same export
// again.
namespace KnihovnaCisla {

// `Cislo` read in base `Zaklad`, written in base `CilovyZaklad`, as the library writes it.
QString RadixBaseStr(const QString &Cislo, std::int32_t Zaklad, std::int32_t CilovyZaklad);
// The value of a Roman numeral; an empty text is passed as a null pointer.
std::uint16_t RomanToArabic(const QString &Rimske);
QString ArabicToRoman(std::uint32_t Cislo);

} // namespace KnihovnaCisla
