#pragma once

#include "libs/TableLibrary.h"

// Tables of cutting-tool materials. Every export clears the list and appends one record per row,
// fields separated by ";"; decimal numbers carry the locale's decimal separator. Keys name texts
// of section "Polozky" of the language file.

// The ISO 513 kinds of hard cutting materials: "key of the kind;ISO designation;family", family
// 0 cemented carbides (HW, HF, HT, HC), 1 ceramics (CA, CM, CN, CR, CC), 2 diamond (DP, DM),
// 3 boron nitride (BL, BH, BC).
PELVANT_TABLE_EXPORT void TvrdeMaterialy(QStringList &Seznam);

// Uncoated cemented carbides by ISO application group, typical handbook values:
// "kind;bending strength N/mm²;hardness HV30;density g/cm³;ISO group" ("HW;1700;1550;14,7;K20").
PELVANT_TABLE_EXPORT void OznaceniSlinuteKarbidy(QStringList &Seznam);

// Cutting ceramics: "kind;designation;composition;key of the ceramic group".
PELVANT_TABLE_EXPORT void OznaceniKeramika(QStringList &Seznam);

// Cutting diamond: "kind;designation;micro-hardness HV;density g/cm³;thermal conductivity
// W/(m·K);key of the group".
PELVANT_TABLE_EXPORT void OznaceniDiamant(QStringList &Seznam);

// Polycrystalline cubic boron nitride, fields as the diamond's.
PELVANT_TABLE_EXPORT void OznaceniNitridBoru(QStringList &Seznam);

// The ISO 513 application groups: "picture;letter;key of the machined material;sub-groups",
// pictures 0 to 5 for P, M, K, N, S, H.
PELVANT_TABLE_EXPORT void PouzitiReznychMaterialu(QStringList &Seznam);

// Tool steels of ČSN 41 9xxx: "kind;designation;HB;normalising;soft annealing;stress-relief
// annealing;hardening in water;hardening in oil;tempering;forming", kind 0 unalloyed,
// 1 alloyed, hardness the annealed state's maximum, temperatures in °C as ranges, "–" where the
// treatment does not apply.
PELVANT_TABLE_EXPORT void NastrojoveOceli(QStringList &Seznam);
