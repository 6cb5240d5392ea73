#pragma once

#include "libs/TableLibrary.h"

// Hardness conversion tables of six material groups. Tvrdosti clears the list and appends
// one record per row of table Druh, in the table's order, each field a number:
//
//   0  unalloyed and low-alloy steels, cast steel (11 fields: MPa, HV 10, HB, HRB, HRF, HRC,
//      HRA, HRD, HR 15N, HR 30N, HR 45N)
//   1  steels for quenching and tempering, quenched and tempered (13 fields: HV, HBW, HRC, HRA,
//      HR 45N, HR 30N, HR 15N, HRB, HRF, HR 45T, HR 30T, HR 15T, MPa)
//   2  the same steels untreated or annealed (13 fields as table 1)
//   3  the same steels hardened (7 fields: HV, HBW, HRC, HRA, HR 45N, HR 30N, HR 15N)
//   4  cold-work steels (13 fields: HV, HV 5, HB, HRC, HRA, HR 45N, HR 30N, HR 15N, HRB, HRF,
//      HR 45T, HR 30T, HR 15T)
//   5  hardmetals (2 fields: HV 50, HRA)
//
// A field is 0 where the row has no value in that scale and the negative of the value where
// the value lies outside the defined range of the test method. Decimal numbers carry the
// decimal separator of QLocale() as it was when the library was loaded. Any other Druh leaves
// the list empty.
PELVANT_TABLE_EXPORT void Tvrdosti(QStringList &Seznam, unsigned char Druh);
