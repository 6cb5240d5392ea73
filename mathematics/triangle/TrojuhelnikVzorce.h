#pragma once

#include "frame/ChranenyVypocet.h"
#include "mathematics/GonioFunkce.h"
#include "mathematics/triangle/Trojuhelnik.h"
#include "platform/Degrees.h"

#include <cmath>
#include <optional>

// What the formula files of the triangle model share: the constants, the guarded block of a
// calculation method and the functions of the platform's mathematics library as the formulas
// use them.
namespace Trojuhelnik::vzorce {

constexpr double RadNaSt = 57.29577951308232; // radians to degrees
constexpr double DvojnasobnyPolouhel = 114.59155902616465; // radians of a half angle to degrees of the angle
// pi/3 held in single precision: its sine is 0.8660254183549017, not sqrt(3)/2.
constexpr double Pi3Jednoduse = 1.0471975803375244;

// The guarded block of a calculation method: Vzorec gives the variant's value, or nothing for a
// pair of type and variant the method does not serve. Only a raised error shows the model's box;
// NaN and infinities are values like any other.
template<typename F> bool Vypocitat(double &Pole, F Vzorec)
{
    try {
        const std::optional<double> hodnota = Vzorec();
        if (!hodnota)
            return false;
        Pole = *hodnota;
        return true;
    } catch (const platform::Exception &e) {
        modely::ZobrazitChybu(e);
        return false;
    }
}

inline double Sin(double Uhel)
{
    return platform::sinDegrees(Uhel);
}
inline double Cos(double Uhel)
{
    return platform::cosDegrees(Uhel);
}
// Of a half angle: the angle is halved, then converted.
inline double TanPul(double Uhel)
{
    return platform::tanDegrees(Uhel / 2);
}
inline double SinPul(double Uhel)
{
    return platform::sinDegrees(Uhel / 2);
}
// In radians: the two-argument arctangent forms, NaN beyond 1.
inline double Arcsin(double x)
{
    return std::atan2(x, std::sqrt((1 + x) * (1 - x)));
}
inline double Odmocnina3()
{
    return std::sqrt(3.0);
}

// The function Typ of Uhel through the goniometric model, which keeps both values.
inline double Gonio(GonioFunkce::TGonioFunkceTyp Typ, double Uhel)
{
    GonioFunkce::GonioFunkce.Uhel = Uhel;
    GonioFunkce::GonioFunkce.GoniometrickeFunkceHodnota(Typ);
    return GonioFunkce::GonioFunkce.Hodnota;
}
// The inverse Typ of Hodnota in degrees through the goniometric model.
inline double GonioUhel(GonioFunkce::TGonioFunkceTyp Typ, double Hodnota)
{
    GonioFunkce::GonioFunkce.Hodnota = Hodnota;
    GonioFunkce::GonioFunkce.GoniometrickeFunkceUhel(Typ);
    return GonioFunkce::GonioFunkce.Uhel;
}

} // namespace Trojuhelnik::vzorce
