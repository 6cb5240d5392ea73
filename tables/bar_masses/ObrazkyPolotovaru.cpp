#include "tables/bar_masses/ObrazkyPolotovaru.h"

#include "platform/widgets/ImageList.h"

namespace ObrazkyPolotovaru {

namespace {

const char *const Soubory[Pocet] = { "kruhova", "ctvercova", "plocha", "sestihranna", "trojuhelnikova" };

} // namespace

void Naplnit(platform::ImageList *Seznam)
{
    if (!Seznam || Seznam->count() > 0)
        return;
    for (const char *soubor : Soubory)
        Seznam->add(QIcon(QStringLiteral(":/tables/bar_masses/art/%1.svg").arg(QLatin1String(soubor))));
}

QIcon Obrazek(const platform::ImageList *Seznam, int Index)
{
    return Seznam ? Seznam->icon(Index) : QIcon();
}

} // namespace ObrazkyPolotovaru
