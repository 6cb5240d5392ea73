#include "tables/KnihovnaCisla.h"

#include "libs/outside/cisla/cisla.h"

namespace KnihovnaCisla {

namespace {

const char16_t *Text(const QString &text)
{
    return reinterpret_cast<const char16_t *>(text.utf16());
}

} // namespace

QString RadixBaseStr(const QString &Cislo, std::int32_t Zaklad, std::int32_t CilovyZaklad)
{
    return QString::fromUtf16(::RadixBaseStr(Text(Cislo), Zaklad, CilovyZaklad));
}

std::uint16_t RomanToArabic(const QString &Rimske)
{
    return ::RomanToArabic(Rimske.isEmpty() ? nullptr : Text(Rimske));
}

QString ArabicToRoman(std::uint32_t Cislo)
{
    return QString::fromUtf16(::ArabicToRoman(Cislo));
}

} // namespace KnihovnaCisla
