#include "libs/nccodes/nccodes.h"

PELVANT_TABLE_EXPORT void RidiciSystemy(QStringList &Seznam)
{
    Seznam.clear();
    Seznam.append(QStringLiteral("Sinumerik 820 / 880 / 840C"));
    Seznam.append(QStringLiteral("Sinumerik FMNC / 810D / 840D"));
    Seznam.append(QStringLiteral("Heidenhain (ISO) 415 / 425 / 430"));
}
