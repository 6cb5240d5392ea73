#include "tables/si_units/SIJednotky.h"

#include "libs/outside/siunits/siunits.h"
#include "platform/Exception.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"

namespace SIJednotky {

TJednotkySI JednotkySI;

void TJednotkySI::NaplnSeznam(platform::ListView *Seznam) const
{
    const QStringList zaznamy = tabulky::Zaznamy(::JednotkySI);
    const auto obnoveni = tabulky::Pozastavit(Seznam);
    for (const QString &zaznam : zaznamy) {
        const tabulky::TPoleZaznamu pole(zaznam);
        bool cislo = false;
        const int skupina = pole[4].trimmed().toInt(&cislo);
        if (!cislo)
            throw platform::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(pole[4]));
        if (skupina == Skupina)
            Seznam->addItem(pole.Polozka(0), { pole.Polozka(1), pole[2], pole[3], pole[4] });
    }
}

} // namespace SIJednotky
