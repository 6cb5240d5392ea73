// Filling the series and format lists from the paper-formats library.
#include "libs/outside/papiry/papiry.h"
#include "platform/Exception.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"
#include "tables/paper_formats/FormatPap.h"

namespace FormatPap {

void TFormatyPapiru::NactiDruhyFormatu(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, DruhyFormatu, [](const tabulky::TPoleZaznamu &Pole) {
        bool cislo = false;
        const int obrazek = Pole[1].toInt(&cislo);
        if (!cislo)
            throw platform::Exception(QStringLiteral("'%1' is not a valid integer value").arg(Pole[1]));
        return tabulky::TRadekSeznamu { Pole.Polozka(0), {}, obrazek };
    });
}

void TFormatyPapiru::NaplnSeznam(platform::ListView *Seznam, TDruhFormatu DruhFormatu) const
{
    tabulky::NaplnitSeznam(
        Seznam, [DruhFormatu](QStringList &Zaznamy) { FormatyListuPapiru(Zaznamy, quint8(DruhFormatu)); },
        [](const tabulky::TPoleZaznamu &Pole) {
            const QStringList pole = Pole.Prvni(5);
            return tabulky::TRadekSeznamu { pole[0], { pole[1], pole[2], QString(), pole[3], pole[4] } };
        });
}

} // namespace FormatPap
