// The fillers of the transmission-wheels page over the chain and gear tables library.
#include "tables/transmission_wheels/PrevodKola.h"

#include "frame/DataModul.h"
#include "libs/redukce/redukce.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace PrevodKola {

using tabulky::TPoleZaznamu;
using tabulky::TRadekSeznamu;

namespace {

unsigned char Bajt(TDruhRetezu Druh)
{
    return static_cast<unsigned char>(Druh);
}

// Caption field 0, sub-items the next Pocet fields.
TRadekSeznamu Retez(const TPoleZaznamu &Pole, qsizetype Pocet)
{
    const QStringList pole = Pole.Prvni(Pocet + 1);
    return { pole[0], pole.mid(1) };
}

} // namespace

void TPrevodovaKola::NaplnSvareneRetezy(TDruhRetezu DruhRetezu, platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(
        Seznam, [DruhRetezu](QStringList &z) { DataSvarovanychRetezu(Bajt(DruhRetezu), z); },
        [](const TPoleZaznamu &p) { return Retez(p, 4); });
}

void TPrevodovaKola::NaplnValeckoveRetezy(TDruhRetezu DruhRetezu, platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(
        Seznam, [DruhRetezu](QStringList &z) { DataValeckovychRetezu(Bajt(DruhRetezu), z); },
        [](const TPoleZaznamu &p) { return Retez(p, 5); });
}

void TPrevodovaKola::NactiPolozky(TDruhPrevodovychKol DruhKola, platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(
        Seznam, [DruhKola](QStringList &z) { PolozkyKol(static_cast<unsigned char>(DruhKola), z); },
        [](const TPoleZaznamu &p) {
            return TRadekSeznamu { p.Polozka(0), { p[1], QString(), p[2] } };
        });
}

void TPrevodovaKola::NaplnModuly(QComboBox *Seznam) const
{
    const QSignalBlocker ticho(Seznam);
    Seznam->clear();
    const QStringList zaznamy = tabulky::Zaznamy([](QStringList &z) { Moduly(z); });
    for (const QString &zaznam : zaznamy) {
        const TPoleZaznamu pole(zaznam);
        bool cislo = false;
        const int rada = pole[0].toInt(&cislo);
        if (!cislo)
            throw platform::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(pole[0]));
        Seznam->addItem(dm && dm->ilModuly ? dm->ilModuly->icon(rada) : QIcon(), pole[1]);
    }
}

} // namespace PrevodKola
