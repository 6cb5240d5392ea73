#include "tables/tool_materials/NastrojoveMat.h"

#include "libs/outside/toolgrades/toolgrades.h"
#include "platform/Exception.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"

namespace NastrojoveMat {

TNasMat NasMat;

namespace {

// A number field that must be a whole number (a family or a picture).
int CeleCislo(const QString &Pole)
{
    bool cislo = false;
    const int hodnota = Pole.trimmed().toInt(&cislo);
    if (!cislo)
        throw platform::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(Pole));
    return hodnota;
}

// Diamond and boron nitride share their fields: kind; designation, group, HV, density,
// conductivity.
tabulky::TRadekSeznamu RadekSupertvrdych(const tabulky::TPoleZaznamu &Pole)
{
    const QStringList pole = Pole.Prvni(6);
    return { pole[0], { pole[1], Pole.Polozka(5), pole[2], pole[3], pole[4] } };
}

} // namespace

void TNasMat::NaplnSeznam(platform::ListView *Seznam, std::uint8_t Skupina) const
{
    Seznam->clearItems();
    const QStringList zaznamy = tabulky::Zaznamy(TvrdeMaterialy);
    const auto obnoveni = tabulky::Pozastavit(Seznam);
    for (const QString &zaznam : zaznamy) {
        const tabulky::TPoleZaznamu pole(zaznam);
        if (CeleCislo(pole[2]) == Skupina)
            Seznam->addItem(pole[1], { pole.Polozka(0) });
    }
}

void TNasMat::ZnaceniSlinuteKarbidy(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, OznaceniSlinuteKarbidy, [](const tabulky::TPoleZaznamu &Pole) {
        const QStringList pole = Pole.Prvni(5);
        return tabulky::TRadekSeznamu { pole[0], { pole[4], pole[1], pole[2], pole[3] } };
    });
}

void TNasMat::ZnaceniKeramika(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, OznaceniKeramika, [](const tabulky::TPoleZaznamu &Pole) {
        const QStringList pole = Pole.Prvni(4);
        return tabulky::TRadekSeznamu { pole[0], { pole[1], pole[2], Pole.Polozka(3) } };
    });
}

void TNasMat::ZnaceniDiamant(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, OznaceniDiamant, RadekSupertvrdych);
}

void TNasMat::ZnaceniNitridBoru(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, OznaceniNitridBoru, RadekSupertvrdych);
}

void TNasMat::PouzivaniReznychMaterialu(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, PouzitiReznychMaterialu, [](const tabulky::TPoleZaznamu &Pole) {
        const QStringList pole = Pole.Prvni(4);
        return tabulky::TRadekSeznamu { pole[1], { Pole.Polozka(2), pole[3] }, CeleCislo(pole[0]) };
    });
}

void TNasMat::PrehledNastrojovychOceli(platform::ListView *Seznam) const
{
    tabulky::NaplnitSeznam(Seznam, NastrojoveOceli, [](const tabulky::TPoleZaznamu &Pole) {
        const QStringList pole = Pole.Prvni(10);
        return tabulky::TRadekSeznamu { pole[1], pole.mid(2), CeleCislo(pole[0]) + 6 };
    });
}

} // namespace NastrojoveMat
