#pragma once

// NC-code reference tables of three CNC control families. Every export empties the caller's list and
// appends one record per row; a table record is "key;code;mark;mark;mark" (see libs/TableLibrary.h).
// The key names the code's description in section "Polozky" of the language file, the marks tell for
// each of the family's three control models whether it has the code ("x") or not ("-").

#include "libs/TableLibrary.h"

// The three control families, one name per line, in the order of TRidiciSystem.
PELVANT_TABLE_EXPORT void RidiciSystemy(QStringList &Seznam);

PELVANT_TABLE_EXPORT void SinCAdresy(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SinCPrikazoveFunkce(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SinCSpecialniFunkce(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SinCStrojniFunkce(QStringList &Seznam);

PELVANT_TABLE_EXPORT void SinDAdresy(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SinDPrikazoveFunkce(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SinDSpecialniFunkce(QStringList &Seznam);
PELVANT_TABLE_EXPORT void SinDStrojniFunkce(QStringList &Seznam);

PELVANT_TABLE_EXPORT void HeidenIsoAdresy(QStringList &Seznam);
PELVANT_TABLE_EXPORT void HeidenIsoPrikazoveFunkce(QStringList &Seznam);
PELVANT_TABLE_EXPORT void HeidenIsoSpecialniFunkce(QStringList &Seznam);
PELVANT_TABLE_EXPORT void HeidenIsoStrojniFunkce(QStringList &Seznam);
