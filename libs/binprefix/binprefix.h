#pragma once

#include "libs/TableLibrary.h"

// The binary prefixes for the powers of 1024, k = 1 to 8, one record each:
// "2^10k;name;symbol;value with digits grouped by plain spaces;origin;10^3k (SI prefix)".
// All texts are fixed ASCII, the same in every locale.
PELVANT_TABLE_EXPORT void PredponyBinarni(QStringList &Seznam);
