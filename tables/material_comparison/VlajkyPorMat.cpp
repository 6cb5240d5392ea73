#include "tables/material_comparison/VlajkyPorMat.h"

#include "platform/widgets/ImageList.h"

namespace VlajkyPorMat {

namespace {

const char *const Soubory[Pocet]
    = { "cz", "eu", "de", "fr", "it", "se", "pl", "at", "gb", "ru", "us", "cn", "jp" };

} // namespace

QIcon Vlajka(int Index)
{
    if (Index < 0 || Index >= Pocet)
        return {};
    return QIcon(
        QStringLiteral(":/tables/material_comparison/art/%1.svg").arg(QLatin1String(Soubory[Index])));
}

void Naplnit(platform::ImageList *Seznam)
{
    if (!Seznam || Seznam->count() > 0)
        return;
    for (int i = 0; i < Pocet; ++i)
        Seznam->add(Vlajka(i));
}

} // namespace VlajkyPorMat
