#pragma once

// The calling convention of every table library the program links (nccodes, redukce,
// drawsymbols, binprefix and the stand-ins of the outside libraries):
//
// - An export is an undecorated (extern "C") function that takes a list the caller owns,
//   clears it once and appends one record per table row. A few exports take a one-byte
//   selector as well, before the list.
// - A record is one line of UTF-16 text, its fields separated by ";", without quoting or
//   escaping. A field may itself hold ";" (the nccodes address ";" and the "DRIVE" command
//   record that ends in ";"): a caller that needs the fields of such a record must not rely
//   on splitting at every ";".
// - The libraries keep no state and touch no files, registry or settings.

#include <QStringList>

#if defined(PELVANT_TABLE_LIBRARY_BUILD)
#define PELVANT_TABLE_EXPORT extern "C" __attribute__((visibility("default")))
#else
#define PELVANT_TABLE_EXPORT extern "C"
#endif
