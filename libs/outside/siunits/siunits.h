#pragma once

#include "libs/TableLibrary.h"

// The 24 SI prefixes from quetta (10^30) to quecto (10^-30), one record each:
// "factor;name;symbol;value", the value written out with its digits in groups of three
// separated by spaces and the locale's decimal separator below 1 ("10^3;kilo;k;1 000",
// "10^-3;mili;m;0,001").
PELVANT_TABLE_EXPORT void PredponyJednotekSI(QStringList &Seznam);

// The 24 letters of the Greek alphabet in their order, one record each: "key of the name in
// section Polozky;U+code of the capital;U+code of the small letter;HTML entity without its
// ';';small letter used as a symbol;capital used as a symbol", the flags "0" for a letter
// shaped like a Latin one, else "1".
PELVANT_TABLE_EXPORT void NazvyReckeAbecedy(QStringList &Seznam);

// The SI units and the units used with them, one record each: "key of the quantity;key of the
// unit's name;symbol;relation to other units;group", groups 1 base units, 2 derived units with
// special names (radian and steradian included), 3 derived units admitted for human health,
// 4 units accepted for use with the SI, 5 units whose SI values are obtained experimentally.
PELVANT_TABLE_EXPORT void JednotkySI(QStringList &Seznam);
