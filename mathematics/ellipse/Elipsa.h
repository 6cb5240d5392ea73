#pragma once

#include <QtGlobal>

// The model of the ellipse sheet: the six quantities of one ellipse and, for each, its two
// formulas numbered by variant. Lengths in any one unit (the sheet's mm), the area in its square.
// Major and minor are only the fields' names: the model does not ask D ≥ d or a ≥ b, and checks
// no relation between its fields. Every formula runs in the figure models' guard
// (mathematics/VzorecObrazce.h): values that form no figure give NaN or an infinity, written like
// any result for the sheet to refuse; an overflow shows the model's error box and leaves the
// field as it was.
namespace Elipsa {

class TElipsa
{
public:
    double OsaHlavni = 0; // D, the major axis (its full length)
    double OsaVedlejsi = 0; // d, the minor axis
    double PoloosaHlavni = 0; // a = D / 2
    double PoloosaVedlejsi = 0; // b = d / 2
    double Obvod = 0; // perimeter
    double Obsah = 0; // area

    // Each computes its own field by variant CisloVypoctu: 1 from the axes (an axis or a
    // semi-axis from its own half or double), 2 from the semi-axes (an axis or a semi-axis from
    // the other one of its kind and the area). True when it wrote the field; another variant, and
    // a formula that raised (after its box), write nothing and return false.
    bool VypocetOsaHlavni(quint16 CisloVypoctu);
    bool VypocetOsaVedlejsi(quint16 CisloVypoctu);
    bool VypocetPoloosaHlavni(quint16 CisloVypoctu);
    bool VypocetPoloosaVedlejsi(quint16 CisloVypoctu);
    // Both perimeters are approximations: variant 1 the mean diameter's circle π (D + d) / 2,
    // rough for a slim ellipse; variant 2 the closer (3 (a + b) − √((a + 3b)(3a + b))) π.
    bool VypocetObvod(quint16 CisloVypoctu);
    bool VypocetObsah(quint16 CisloVypoctu);

private:
    // An axis from its own semi-axis (variant 1) or from the other axis Jina and the area
    // (variant 2): the major axis and the minor one share these formulas.
    bool Osa(double &Pole, double Poloosa, double Jina, quint16 Cislo);
    // A semi-axis from its own axis, or from the other semi-axis Jina and the area.
    bool Poloosa(double &Pole, double Osa, double Jina, quint16 Cislo);
};

// The model object of the ellipse sheet.
extern TElipsa Model;

} // namespace Elipsa
