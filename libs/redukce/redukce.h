#pragma once

#include "libs/TableLibrary.h"

// Fixed tables of the transmission-wheels page: welded and roller chains, the dimension items of
// four kinds of wheel and the series of gear modules. Real fields are written in the general
// format with the decimal separator of the user's locale (QLocale()).

// Welded chains, DruhRetezu 0 short-link or 1 long-link: "thickness;pitch;outer width;load;mass",
// lengths in mm, load in kg, mass in kg/m. Any other chain kind leaves the list untouched.
PELVANT_TABLE_EXPORT void DataSvarovanychRetezu(unsigned char DruhRetezu, QStringList &Seznam);

// Roller chains, DruhRetezu 2 only: "designation;pitch;inner width;roller diameter;plate height;mass",
// lengths in mm, mass in kg/m. Any other chain kind leaves the list untouched.
PELVANT_TABLE_EXPORT void DataValeckovychRetezu(unsigned char DruhRetezu, QStringList &Seznam);

// Dimension items of a wheel, DruhKola 0 welded-chain wheel, 1 roller-chain wheel, 2 spur gear,
// 3 helical gear: "language key;symbol;unit". The list is always cleared; it stays empty for
// any other wheel kind.
PELVANT_TABLE_EXPORT void PolozkyKol(unsigned char DruhKola, QStringList &Seznam);

// Gear modules of both series in increasing order: "series;module in mm".
PELVANT_TABLE_EXPORT void Moduly(QStringList &Seznam);
