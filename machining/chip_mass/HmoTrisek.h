#pragma once

#include "machining/Disciplina.h"

#include <QString>
#include <QStringList>

// The mass of the chips that turning removes from a cylindrical part: longitudinal turning
// (variant 1) takes a shell of depth ap along the length L of a part of outer diameter D,
// m = π × (D − ap) × ap × L × ρ / 10⁹; facing (variant 2) a ring between D and the inner
// diameter d, m = π × (D² − d²) × ap × ρ / (4 × 10⁹). Lengths in mm, ρ in kg/m³, m in kg.
//
// The class also owns the materials lookup that the chip-mass page and the bar-mass page of the
// reference tables share: the material names of "lng/materialy.xml" and their densities in
// "datamaterialu.xml", both read from the current folder.
//
//   lng/materialy.xml:  <root><P0><Nazev/><Znacka/><Druh/></P0><P1>...</P1>...</root>
//   datamaterialu.xml:  <root><P0><Znacka/><HustotaC/><HustotaD/></P0>...</root>
//
// (list files of platform::ListFile: every record "P<number>", in the order of the numbers).
// Nazev is the name the list shows, Znacka the designation that joins the two files, Druh the
// kind of material (a material with a kind must have a density). The density in kg/m³ is stored
// as its whole part and its decimal digits, so the file reads the same in any locale.
namespace HmoTrisek {

class THmotnostTrisek
{
public:
    double PrumerVnejsi = 0; // mm, outer diameter D
    double PrumerVnitrni = 0; // mm, inner diameter d (facing)
    double Delka = 0; // mm, machined length L (longitudinal turning)
    double HloubkaRezu = 0; // mm, depth of cut ap
    double Hustota = 0; // kg/m³
    double HmotnostTrisek = 0; // kg

    // Turning only; variant 1 is longitudinal turning, 2 facing (the inner diameter has its one
    // facing formula as variant 1). Each writes only its own quantity and returns true when it
    // did. A pair the method does not serve, or a formula that fails (the error box is then
    // shown), leaves the field as it was and returns false.
    bool VypocetPrumerVnejsi(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrumerVnitrni(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu);
    // Longitudinal turning has no formula for the depth: variant 1 stores −1.
    bool VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetHustota(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetHmotnostTrisek(TDisciplina Disciplina, quint16 CisloVypoctu);

    // The files of the lookup, relative to the current folder.
    static QString SouborMaterialu() { return QStringLiteral("lng/materialy.xml"); }
    static QString SouborHustot() { return QStringLiteral("datamaterialu.xml"); }

    // The items of a material list: an empty first entry (no material), then the names of the
    // records in the order of their numbers. Returns false, leaves Seznam alone and sets Hlaseni
    // when the file is missing or cannot be read.
    static bool NactiMaterialy(QStringList &Seznam, QString &Hlaseni);

    // The density of the material named Material (exact name; the last record of that name
    // wins, and of its designation's density records the last that converts), 0 when there is
    // none. A problem sets Hlaseni (a later one replaces an earlier): a missing or broken file,
    // a density that is no number ("rsCHVSTUP"), and, last of all, a material of some kind that
    // ends with no density ("rsVYJIMKA"). Hlaseni is left alone otherwise.
    static double HustotaMaterialu(const QString &Material, QString &Hlaseni);
};

// The model object of the chip-mass page.
extern THmotnostTrisek HmotnostTrisek;

} // namespace HmoTrisek
