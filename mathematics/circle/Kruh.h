#pragma once

#include <QtGlobal>

// The model of the circle sheet: the thirteen quantities of a full circle, a circular sector, a
// circular segment or an annulus (with a sector cut from it) and, for each, its formulas numbered
// by variant. Lengths in any one unit (the sheet's mm), areas in its square, the angle in
// degrees. Every formula runs in the figure models' guard
// (mathematics/VzorecObrazce.h): values that form no figure give NaN or an infinity, written like
// any result for the sheet to refuse; an overflow shows the model's error box and leaves the
// field as it was.
namespace Kruh {

// The shape, by the item order of the sheet's shape selector.
enum TKruhTyp : quint8 { krtCelyKruh, krtVysec, krtUsec, krtMezikruzi };

class TKruh
{
public:
    double Prumer = 0; // D; the outer diameter of the annulus
    double PrumerVnitrni = 0; // d, the inner diameter of the annulus
    double Polomer = 0; // R; the outer radius of the annulus
    double PolomerVnitrni = 0; // r, the inner radius of the annulus
    double Uhel = 0; // α, the central angle in degrees
    double Delka = 0; // l, the arc of the sector or segment
    double Vyska = 0; // h, the height of the segment
    double Tetiva = 0; // t, the chord of the segment
    double Sirka = 0; // w, the width of the annulus (R − r)
    double ObvodVysece = 0; // Ov, the perimeter of the annulus sector
    double ObsahVysece = 0; // Av, the area of the annulus sector
    double Obvod = 0; // O: circumference; l + 2R (sector); l + t (segment); π(D + d) (annulus)
    double Obsah = 0; // A, the area of the shape

    // Each computes its own field by the shape TypKruhu and variant CisloVypoctu, from the
    // other fields. True when it wrote the field; a pair it does not serve writes nothing and
    // returns false, and so does a formula that raised, after the model's error box. Variant 1 of
    // the diameter and of the radius serves every shape value, also one outside the four shapes.
    bool VypocetPrumer(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetPrumerVnitrni(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetPolomer(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetPolomerVnitrni(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetUhel(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetDelka(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetVyska(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetTetiva(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetSirka(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetObvodVysece(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetObsahVysece(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetObvod(TKruhTyp TypKruhu, quint16 CisloVypoctu);
    bool VypocetObsah(TKruhTyp TypKruhu, quint16 CisloVypoctu);
};

// The model object of the circle sheet.
extern TKruh Model;

} // namespace Kruh
