#pragma once

#include "libs/TableLibrary.h"

// The ten paper series, one record each: "key of the series' name in section Polozky;index of
// its picture", in this order: ISO 216 A, ISO 216 B, ISO 269 C, SIS 014711 D, SIS 014711 E,
// ISO 217 RA, ISO 217 SRA, ISO 269 envelopes, ISO/IEC 7810 identification cards, US and
// ANSI/ASME Y14.1 (picture i for series i).
PELVANT_TABLE_EXPORT void DruhyFormatu(QStringList &Seznam);

// The formats of series Druh (0 to 9, in the order of DruhyFormatu; any other value gives no
// records), one record each: "name;width in mm;height in mm;width in inches;height in inches".
// Millimetres and inches are written with the decimal separator of the locale in force when the
// library was loaded, inches to two decimals (the US sizes are exact in inches).
PELVANT_TABLE_EXPORT void FormatyListuPapiru(QStringList &Seznam, quint8 Druh);
