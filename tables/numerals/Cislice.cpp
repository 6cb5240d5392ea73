#include "tables/numerals/Cislice.h"

#include "platform/CheckedFloat.h"
#include "tables/KnihovnaCisla.h"

namespace Cislice {

TCislice Cislice;

void TCislice::VysledneArabskeCislo()
{
    VarovaniMax = false;
    ArabskeCislo = KnihovnaCisla::RomanToArabic(RimskeCislo);
    if (ArabskeCislo > MaxCislo) {
        ArabskeCislo = MaxCislo;
        VarovaniMax = true;
    }
}

void TCislice::VysledneRimskeCislo()
{
    VarovaniMax = false;
    if (ArabskeCislo > MaxCislo) {
        RimskeCislo = MaxRimskeCislo;
        VarovaniMax = true;
        return;
    }
    RimskeCislo = KnihovnaCisla::ArabicToRoman(ArabskeCislo);
}

void TCislice::RimskaCisla(QList<TRadekCislic> &Tabulka, std::uint16_t CisloOd, std::uint16_t CisloDo) const
{
    Tabulka.clear();
    if (CisloDo < CisloOd)
        return;
    Tabulka.reserve(CisloDo - CisloOd + 1);
    for (std::uint32_t cislo = CisloOd; cislo <= CisloDo; ++cislo)
        Tabulka.append({ QString::number(cislo), KnihovnaCisla::ArabicToRoman(cislo) });
}

void TCislice::VysledneZlomky(std::uint8_t Citatel, std::uint8_t Jmenovatel)
{
    const double palce = platform::checkedFloat([&] { return double(Citatel) / double(Jmenovatel); });
    Palce = palce;
    Milimetry = Palce * 25.4;
}

} // namespace Cislice
