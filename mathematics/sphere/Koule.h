#pragma once

#include <QtGlobal>

// The model of the sphere sheet: the eight quantities of a whole sphere, a spherical sector, cap
// or zone and, for each, its formulas numbered by variant. Lengths in any one unit (the sheet's
// mm), areas in its square, the volume in its cube. The formulas check nothing: a negative result
// is stored as it is. Every formula runs in the figure models' guard
// (mathematics/VzorecObrazce.h): values that form no figure give NaN or an infinity, written like
// any result for the sheet to refuse; an overflow shows the model's error box and leaves the
// field as it was.
namespace Koule {

// The shape, by the item order of the sheet's shape selector (one byte).
enum TKouleTyp : quint8 {
    kutCela, // the whole sphere
    kutVysec, // spherical sector: a cap with the cone from the centre to its base circle
    kutUsec, // spherical cap: the part cut off by one plane
    kutVrstva, // spherical zone: the part between two parallel planes
};

class TKoule
{
public:
    double Prumer = 0; // D, the sphere's diameter
    double Polomer = 0; // R, the sphere's radius
    double PolomerA = 0; // a, the base radius of the cap or sector; the zone's lower base radius
    double PolomerB = 0; // b, the zone's upper base radius
    double Vyska = 0; // h, the height of the cap (the sector's cap part) or of the zone
    double ObsahPlaste = 0; // M, the curved (spherical) surface of the cap or zone
    double Objem = 0; // V, the volume
    // S, the whole surface: the sphere's; the sector's cap with the cone's lateral surface; the
    // cap's or zone's curved surface with its base circles
    double ObsahPovrchu = 0;

    // Each computes its own field from the others by variant CisloVypoctu of the shape TypKoule.
    // True when it wrote the field; a pair of shape and variant it does not serve, and a formula
    // that raised (after its box), write nothing and return false.
    bool VypocetPrumer(TKouleTyp TypKoule, quint16 CisloVypoctu);
    bool VypocetPolomer(TKouleTyp TypKoule, quint16 CisloVypoctu);
    bool VypocetPolomerA(TKouleTyp TypKoule, quint16 CisloVypoctu);
    bool VypocetPolomerB(TKouleTyp TypKoule, quint16 CisloVypoctu);
    bool VypocetVyska(TKouleTyp TypKoule, quint16 CisloVypoctu);
    bool VypocetObsahPlaste(TKouleTyp TypKoule, quint16 CisloVypoctu);
    bool VypocetObjem(TKouleTyp TypKoule, quint16 CisloVypoctu);
    bool VypocetObsahPovrchu(TKouleTyp TypKoule, quint16 CisloVypoctu);
};

// The model object of the sphere sheet.
extern TKoule Model;

} // namespace Koule
