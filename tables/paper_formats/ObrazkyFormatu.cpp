#include "tables/paper_formats/ObrazkyFormatu.h"

#include "platform/widgets/ImageList.h"

namespace ObrazkyFormatu {

namespace {

const char *const Soubory[Pocet] = { "rada_a", "rada_b", "rada_c", "rada_d", "rada_e", "rada_ra", "rada_sra",
    "obalky", "id_karty", "us_ansi" };

} // namespace

QIcon Obrazek(int Index)
{
    if (Index < 0 || Index >= Pocet)
        return {};
    return QIcon(QStringLiteral(":/tables/paper_formats/art/%1.svg").arg(QLatin1String(Soubory[Index])));
}

void Naplnit(platform::ImageList *Seznam)
{
    if (!Seznam || Seznam->count() > 0)
        return;
    for (int i = 0; i < Pocet; ++i)
        Seznam->add(Obrazek(i));
}

} // namespace ObrazkyFormatu
