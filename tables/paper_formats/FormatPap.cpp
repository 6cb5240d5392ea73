#include "tables/paper_formats/FormatPap.h"

#include <cmath>

namespace FormatPap {

TFormatyPapiru FormatyPapiru;

double TFormatyPapiru::Plocha() const
{
    return (Sirka / 1000) * (Vyska / 1000);
}

void TFormatyPapiru::VyslednyPocetListu()
{
    PocetListuPre = Hmotnost / Plocha() / Gramaz;
    PocetListu = std::nearbyint(PocetListuPre);
}

void TFormatyPapiru::VyslednaGramaz()
{
    Gramaz = Hmotnost / Plocha() / PocetListu;
}

void TFormatyPapiru::VyslednaHmotnost()
{
    Hmotnost = Plocha() * Gramaz * PocetListu;
}

} // namespace FormatPap
