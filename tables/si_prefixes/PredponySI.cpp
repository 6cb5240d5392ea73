#include "tables/si_prefixes/PredponySI.h"

#include "libs/outside/siunits/siunits.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"

namespace PredponySI {

TPredponyJednotek PredponyJednotek;

void TPredponyJednotek::NaplnSeznam(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, PredponyJednotekSI, [](const tabulky::TPoleZaznamu &Pole) {
        const QStringList pole = Pole.Prvni(4);
        return tabulky::TRadekSeznamu { pole[0], pole.mid(1) };
    });
}

} // namespace PredponySI
