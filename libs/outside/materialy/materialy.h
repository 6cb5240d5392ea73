#pragma once

#include "libs/TableLibrary.h"

// Material groups and semi-product kinds.
//
// SkupinyMaterialu: one record per machining group in the order P, M, K, N, S, each a single
// field: the key of the group's text in section "FormPorMatData" of the language file (the
// texts begin with the group's letter).
PELVANT_TABLE_EXPORT void SkupinyMaterialu(QStringList &Seznam);

// Polotovary: one record per semi-product kind, "key;image": the key of the kind's name in
// section "Polozky" of the language file and the index of its picture (0 to 4) in the
// semi-product image list; round, square, flat, hexagonal and triangular bar in this order.
PELVANT_TABLE_EXPORT void Polotovary(QStringList &Seznam);
