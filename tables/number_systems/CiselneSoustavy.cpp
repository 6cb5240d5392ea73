#include "tables/number_systems/CiselneSoustavy.h"

#include "tables/KnihovnaCisla.h"

namespace CiselneSoustavy {

const TCiselneSoustavy CiselneSoustavy;

void TCiselneSoustavy::PrevedCislo(
    QList<TRadekSoustavy> &SeznamSoustav, const QString &VstupniCislo, std::int32_t VstupniSoustava) const
{
    SeznamSoustav.clear();
    for (int soustava = 2; soustava <= NejvyssiSoustava; ++soustava)
        SeznamSoustav.append({ QString::number(soustava),
            KnihovnaCisla::RadixBaseStr(VstupniCislo, VstupniSoustava, soustava) });
}

} // namespace CiselneSoustavy
