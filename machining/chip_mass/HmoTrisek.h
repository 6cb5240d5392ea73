#pragma once

#include "frame/Materialy.h"
#include "machining/Disciplina.h"

#include <QString>
#include <QStringList>

// The mass of the chips that turning removes from a cylindrical part: longitudinal turning
// (variant 1) takes a shell of depth ap along the length L of a part of outer diameter D,
// m = π × (D − ap) × ap × L × ρ / 10⁹; facing (variant 2) a ring between D and the inner
// diameter d, m = π × (D² − d²) × ap × ρ / (4 × 10⁹). Lengths in mm, ρ in kg/m³, m in kg.
//
// The class also answers for the materials lookup of the frame (frame/Materialy.h) that its page
// shows.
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
    // shown), leaves the field as it was and returns false. Each formula states the conditions of
    // its figure (modely::TMeze): a cut no deeper than the bar's radius, an inner diameter below
    // the outer one, a mass no larger than the whole face's.
    bool VypocetPrumerVnejsi(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetPrumerVnitrni(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu);
    // Longitudinal turning has no formula for the depth: variant 1 stores −1.
    bool VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetHustota(TDisciplina Disciplina, quint16 CisloVypoctu);
    bool VypocetHmotnostTrisek(TDisciplina Disciplina, quint16 CisloVypoctu);

    // The materials lookup (frame/Materialy.h).
    static QString SouborMaterialu() { return materialy::SouborMaterialu(); }
    static QString SouborHustot() { return materialy::SouborHustot(); }
    static bool NactiMaterialy(QStringList &Seznam, QString &Hlaseni)
    {
        return materialy::NactiMaterialy(Seznam, Hlaseni);
    }
    static double HustotaMaterialu(const QString &Material, QString &Hlaseni)
    {
        return materialy::HustotaMaterialu(Material, Hlaseni);
    }

private:
    // Longitudinal turning: the shell's mean diameter D − ap, at least ap. Facing: D² − d², a
    // divisor above 0.
    double StredniPrumer() const;
    double Mezikruzi() const;
};

// The model object of the chip-mass page.
extern THmotnostTrisek HmotnostTrisek;

} // namespace HmoTrisek
