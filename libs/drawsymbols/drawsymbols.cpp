#include "libs/drawsymbols/drawsymbols.h"

namespace {

// Appends prefix + 1 to prefix + count; the number matches the picture index + 1 of the group's
// image list, so the count must equal the number of pictures.
void appendNumberedKeys(QStringList &list, const char *prefix, int count)
{
    list.clear();
    for (int number = 1; number <= count; ++number)
        list.append(QLatin1String(prefix) + QString::number(number));
}

} // namespace

void SkupinySymbolu(QStringList &Seznam)
{
    static constexpr const char *Groups[] = { "TsProfily", "TsSvary", "TsTolTvarPol", "TsValLoziska",
        "TsPotrubi", "TsKinemSchem", "TsHydPneuSchem" };
    Seznam.clear();
    int index = 0;
    for (const char *group : Groups)
        Seznam.append(QLatin1String(group) + QLatin1Char(';') + QString::number(index++));
}

void SeznamProfilu(QStringList &Seznam)
{
    appendNumberedKeys(Seznam, "TsPm", 13);
}

void SeznamSvaru(QStringList &Seznam)
{
    appendNumberedKeys(Seznam, "TsSv", 27);
}

void SeznamToleranceTaP(QStringList &Seznam)
{
    appendNumberedKeys(Seznam, "TsTt", 15);
}

void SeznamValivaLoziska(QStringList &Seznam)
{
    appendNumberedKeys(Seznam, "TsVl", 24);
}

void SeznamPotrubi(QStringList &Seznam)
{
    appendNumberedKeys(Seznam, "TsPo", 66);
}

void SeznamKinemSchem(QStringList &Seznam)
{
    appendNumberedKeys(Seznam, "TsKS", 20);
}

void SeznamHydPneuSchem(QStringList &Seznam)
{
    appendNumberedKeys(Seznam, "TsHPS", 31);
}
