#pragma once

#include "libs/TableLibrary.h"

// The letters of an indexable insert's designation whose meanings are texts. Each export clears
// the list and appends one ";"-separated record per letter, in the fixed order of the letters;
// the keys are keys of section "Polozky" of the language file.

// The 16 shapes H, O, P, R, S, T, C, D, E, M, V, W, L, A, B, K:
// "letter;corner angle;key of the description;key of the shape group" (the round insert has
// the corner angle "–").
PELVANT_TABLE_EXPORT void TvarDesticky(QStringList &Seznam);

// The 10 clearance angles A, B, C, D, E, F, G, N, P, O: "letter;angle" ("3°"); the last record,
// "O" (any other angle), has a key in place of the angle.
PELVANT_TABLE_EXPORT void UhelHrbetu(QStringList &Seznam);

// The 15 insert types (fixing hole and chip breaker) N, A, R, M, F, G, W, Q, B, C, H, J, T, U,
// X: "letter;key of the description".
PELVANT_TABLE_EXPORT void Provedeni(QStringList &Seznam);

// The 6 cutting-edge designs F, E, T, S, K, P: "letter;key of the description".
PELVANT_TABLE_EXPORT void ReznaHrana(QStringList &Seznam);

// The 3 feed directions R, L, N: "letter;key of the description".
PELVANT_TABLE_EXPORT void SmerPosuvu(QStringList &Seznam);
