#pragma once

#include <QString>
#include <QStringList>

// The materials lookup that the chip-mass page and the bar-mass page of the reference tables
// share: the material names of "lng/materialy.xml" and their densities in "datamaterialu.xml",
// both read from the current folder.
//
//   lng/materialy.xml:  <root><P0><Nazev/><Znacka/><Druh/></P0><P1>...</P1>...</root>
//   datamaterialu.xml:  <root><P0><Znacka/><HustotaC/><HustotaD/></P0>...</root>
//
// (list files of platform::ListFile: every record "P<number>", in the order of the numbers).
// Nazev is the name the list shows, Znacka the designation that joins the two files, Druh the
// kind of material (a material with a kind must have a density). The density in kg/m³ is stored
// as its whole part and its decimal digits, so the file reads the same in any locale.
namespace materialy {

// The files of the lookup, relative to the current folder.
inline QString SouborMaterialu()
{
    return QStringLiteral("lng/materialy.xml");
}
inline QString SouborHustot()
{
    return QStringLiteral("datamaterialu.xml");
}

// The items of a material list: an empty first entry (no material), then the names of the
// records in the order of their numbers. Returns false, leaves Seznam alone and sets Hlaseni
// when the file is missing or cannot be read.
bool NactiMaterialy(QStringList &Seznam, QString &Hlaseni);

// The density of the material named Material (exact name; the last record of that name wins,
// and of its designation's density records the last that converts), 0 when there is none. A
// problem sets Hlaseni (a later one replaces an earlier): a missing or broken file, a density
// that is no number ("rsCHVSTUP"), and, last of all, a material of some kind that ends with no
// density ("rsVYJIMKA"). Hlaseni is left alone otherwise.
double HustotaMaterialu(const QString &Material, QString &Hlaseni);

} // namespace materialy
