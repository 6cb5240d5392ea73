#include "libs/binprefix/binprefix.h"

namespace {

struct BinaryPrefix
{
    const char *factor;
    const char *name;
    const char *symbol;
    const char *value; // exact, beyond the range of a double from 2^60 on
    const char *origin;
    const char *derivation;
};

constexpr BinaryPrefix Prefixes[] = {
    { "2^10", "kibi", "Ki", "1 024", "kilobinary", "10^3 (kilo)" },
    { "2^20", "mebi", "Mi", "1 048 576", "megabinary", "10^6 (mega)" },
    { "2^30", "gibi", "Gi", "1 073 741 824", "gigabinary", "10^9 (giga)" },
    { "2^40", "tebi", "Ti", "1 099 511 627 776", "terabinary", "10^12 (tera)" },
    { "2^50", "pebi", "Pi", "1 125 899 906 842 624", "petabinary", "10^15 (peta)" },
    { "2^60", "exbi", "Ei", "1 152 921 504 606 846 976", "exabinary", "10^18 (exa)" },
    { "2^70", "zebi", "Zi", "1 180 591 620 717 411 303 424", "zettabinary", "10^21 (zetta)" },
    { "2^80", "yobi", "Yi", "1 208 925 819 614 629 174 706 176", "yottabinary", "10^24 (yotta)" },
};

} // namespace

void PredponyBinarni(QStringList &Seznam)
{
    const QLatin1Char separator(';');
    Seznam.clear();
    for (const BinaryPrefix &prefix : Prefixes)
        Seznam.append(QLatin1String(prefix.factor) + separator + QLatin1String(prefix.name) + separator
            + QLatin1String(prefix.symbol) + separator + QLatin1String(prefix.value) + separator
            + QLatin1String(prefix.origin) + separator + QLatin1String(prefix.derivation));
}
