#pragma once

namespace platform {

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
double sinDegrees(double degrees);
double cosDegrees(double degrees);
double tanDegrees(double degrees);

// The same for a caller that converts an angle to radians in its own way: `radians` is that
// conversion of `degrees`, used for every angle that is no whole multiple of 15°.
double sinDegrees(double degrees, double radians);
double cosDegrees(double degrees, double radians);
double tanDegrees(double degrees, double radians);

} // namespace platform
