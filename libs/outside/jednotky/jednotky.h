#pragma once

#include "libs/TableLibrary.h"

// The units of fifteen kinds of quantity. Each list export clears the list and appends one
// record per unit, "index;English name;symbol;size", in a fixed order: index is the row number
// from 0, size how many of the kind's base unit one of the unit makes, written as the shortest
// decimal that reads back as the double nearest to the unit's exact definition, in fixed
// notation with the decimal separator of QLocale() and no grouping ("0,0254" in Czech).
//
// Base units: rad, m, m², m³, s, m/s, kg, kg/m², kg/m³, N, Pa, J, W and B (byte).

PELVANT_TABLE_EXPORT void RovinnyUhel(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Delka(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Plocha(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Objem(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Cas(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Rychlost(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Hmotnost(QStringList &Seznam);
PELVANT_TABLE_EXPORT void PlosnaHustota(QStringList &Seznam);
PELVANT_TABLE_EXPORT void ObjemovaHustota(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Sila(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Tlak(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Energie(QStringList &Seznam);
PELVANT_TABLE_EXPORT void Vykon(QStringList &Seznam);
PELVANT_TABLE_EXPORT void PametovaKapacita(QStringList &Seznam);

// The nine temperature scales: kelvin, Celsius, Fahrenheit, Rankine, Réaumur, Delisle, Newton,
// Rømer and gas mark, in this order (gas mark's symbol is one blank). Field 3 is not a size but
// Kelvin, a temperature in kelvins, expressed on the row's scale by the scale's definition, in
// fixed notation with the user's decimal separator, to the fifteenth significant digit of the
// larger of the conversion's two terms (the degrees per kelvin times Kelvin, the reading at
// absolute zero): the fixed points come out exact, 0 K as 0 °Ra, 273.15 K as 32 °F.
PELVANT_TABLE_EXPORT void Teplota(QStringList &Seznam, double Kelvin);
