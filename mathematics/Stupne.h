#pragma once

#include "platform/Degrees.h"

#include <cmath>

// Angles of the figure models, which take and give degrees: the conversions and functions
// computed in one fixed way, so that their last digits are the same wherever a model uses them.
// Sine, cosine and tangent are those of platform/Degrees.h: exact at the whole multiples of 15°,
// any other angle multiplied by π/180; of a half angle, the angle is halved first, then converted. The
// inverse functions go through the two-argument arctangent; beyond ±1 their square root is of a negative
// number, which the checked-arithmetic guard reports as an invalid operation.
namespace stupne {

constexpr double NaRadiany = 0.017453292519943295; // π/180
constexpr double NaStupne = 57.29577951308232; // 180/π
// Radians of a half angle to degrees of the whole angle: 360/π.
constexpr double DvojnasobekNaStupne = 114.59155902616465;
// Radians of a quarter angle to degrees of the whole angle: 720/π.
constexpr double CtyrnasobekNaStupne = 229.1831180523293;

inline double Sin(double Uhel)
{
    return platform::sinDegrees(Uhel);
}
inline double Cos(double Uhel)
{
    return platform::cosDegrees(Uhel);
}
inline double Tan(double Uhel)
{
    return platform::tanDegrees(Uhel);
}
inline double SinPul(double Uhel)
{
    return platform::sinDegrees(Uhel / 2);
}
inline double CosPul(double Uhel)
{
    return platform::cosDegrees(Uhel / 2);
}

// In radians.
inline double ArcsinRad(double x)
{
    return std::atan2(x, std::sqrt((1 + x) * (1 - x)));
}
inline double ArccosRad(double x)
{
    return std::atan2(std::sqrt((1 + x) * (1 - x)), x);
}

// In degrees.
inline double Arcsin(double x)
{
    return ArcsinRad(x) * NaStupne;
}
inline double Arccos(double x)
{
    return ArccosRad(x) * NaStupne;
}
// The whole angle whose half has the sine or cosine x, in degrees.
inline double DvojArcsin(double x)
{
    return ArcsinRad(x) * DvojnasobekNaStupne;
}
inline double DvojArccos(double x)
{
    return ArccosRad(x) * DvojnasobekNaStupne;
}

} // namespace stupne
