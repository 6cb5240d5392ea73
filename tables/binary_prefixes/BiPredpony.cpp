#include "tables/binary_prefixes/BiPredpony.h"

#include "libs/binprefix/binprefix.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"

namespace BiPredpony {

TBinarniPredpony BinarniPredpony;

void TBinarniPredpony::NaplnSeznam(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, PredponyBinarni, [](const tabulky::TPoleZaznamu &Pole) {
        const QStringList pole = Pole.Prvni(6);
        return tabulky::TRadekSeznamu { pole[0], pole.mid(1) };
    });
}

} // namespace BiPredpony
