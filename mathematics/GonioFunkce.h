#pragma once

#include <QtGlobal>

// The six goniometric functions of an angle in degrees and their inverses, for the goniometric
// page and the triangle's formulas. The functions are exact at the whole multiples of 15°
// (platform/Degrees.h): cos 90° and sin 180° are 0, so the tangent and secant of 90° and 270° and
// the cotangent and cosecant of 0°, 180° and 360° are infinities. Plain IEEE arithmetic: an
// undefined inverse gives NaN; nothing raises.
namespace GonioFunkce {

// The function, by the item order of the goniometric page's selector (one byte; a value outside
// 0 to 5 is a function that gives 0).
enum TGonioFunkceTyp : quint8 { gtSinus, gtCosinus, gtTangens, gtCotangens, gtSecant, gtCosecant };

class TGonioFunkce
{
public:
    double Hodnota = 0; // the function value
    double Uhel = 0; // degrees

    // Hodnota := the function of Uhel.
    void GoniometrickeFunkceHodnota(TGonioFunkceTyp GonioFunkceTyp);
    // Uhel := the inverse function of Hodnota, in degrees; a value within 1e-12 of 0 counts as 0
    // for the cotangent (90), secant and cosecant (+infinity).
    void GoniometrickeFunkceUhel(TGonioFunkceTyp GonioFunkceTyp);
};

// The one object both pages use in turn; it keeps the last angle and value it was given.
extern TGonioFunkce GonioFunkce;

} // namespace GonioFunkce
