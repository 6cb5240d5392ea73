#pragma once

#include <cmath>

// Sine, cosine and tangent of an angle in degrees, the one place every page turns degrees into
// trigonometry. At a whole multiple of 15° (after taking whole turns off exactly, so 750° is
// 30°) the result is the exact value: 0, ±0.5 and ±1 exactly, and the double nearest to the
// irrational ones (√2/2, √3/2, (√6 ± √2)/4, √3/3, √3, 2 ± √3). So sin 180° and cos 90° are 0,
// not the residue of π/180 rounded to a double. Every other angle gives what it always gave: the
// function of the angle multiplied by π/180 (0.017453292519943295), to the last bit.
//
// The tangent at 90° + k·180° is a division of ±1 by 0: an infinity, and the division-by-zero
// flag raised, as a checked computation (platform::checkedFloat) reports it. An angle of ±0 keeps
// its sign in the sine and tangent.
//
// The forms with `radians` are for a caller that converts an angle to radians in its own way:
// `radians` is that conversion of `degrees`, used for every angle that is no whole multiple of
// 15°. sinCosDegrees gives the sine and the cosine of one angle together (a point on a circle).
namespace platform {

inline constexpr double DegreesToRadians = 0.017453292519943295; // π/180

struct SineCosine
{
    double sine;
    double cosine;
};

// The functions at a whole number of degrees, where the multiples of 15° are; any other angle
// (most angles) is computed where it is asked for, as cheaply as the plain function.
namespace degrees_whole {
double sine(double degrees, double radians);
double cosine(double degrees, double radians);
double tangent(double degrees, double radians);
SineCosine sineCosine(double degrees, double radians);
} // namespace degrees_whole

inline double sinDegrees(double degrees, double radians)
{
    return degrees == std::trunc(degrees) ? degrees_whole::sine(degrees, radians) : std::sin(radians);
}
inline double cosDegrees(double degrees, double radians)
{
    return degrees == std::trunc(degrees) ? degrees_whole::cosine(degrees, radians) : std::cos(radians);
}
inline double tanDegrees(double degrees, double radians)
{
    return degrees == std::trunc(degrees) ? degrees_whole::tangent(degrees, radians) : std::tan(radians);
}
inline SineCosine sinCosDegrees(double degrees, double radians)
{
    if (degrees == std::trunc(degrees))
        return degrees_whole::sineCosine(degrees, radians);
    return { std::sin(radians), std::cos(radians) };
}

inline double sinDegrees(double degrees)
{
    return sinDegrees(degrees, degrees * DegreesToRadians);
}
inline double cosDegrees(double degrees)
{
    return cosDegrees(degrees, degrees * DegreesToRadians);
}
inline double tanDegrees(double degrees)
{
    return tanDegrees(degrees, degrees * DegreesToRadians);
}
inline SineCosine sinCosDegrees(double degrees)
{
    return sinCosDegrees(degrees, degrees * DegreesToRadians);
}

} // namespace platform
