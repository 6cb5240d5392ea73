#pragma once

#include "libs/TableLibrary.h"

// Keys of the technical-drawing-symbols page: the seven symbol groups and the numbered symbol keys
// of each group. Names and pictures belong to the program; the library delivers keys only.

// The groups as "group key;group index", index 0 to 6 in the order of the page's group enumeration.
PELVANT_TABLE_EXPORT void SkupinySymbolu(QStringList &Seznam);

// The symbol keys of one group each, a key prefix followed by 1, 2, … without gaps.
PELVANT_TABLE_EXPORT void SeznamProfilu(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SeznamSvaru(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SeznamToleranceTaP(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SeznamValivaLoziska(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SeznamPotrubi(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SeznamKinemSchem(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SeznamHydPneuSchem(QStringList &Seznam);
