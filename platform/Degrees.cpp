#include "platform/Degrees.h"

#include <array>
#include <cmath>

namespace platform {

namespace {

// The sine of 0°, 15°, ..., 90°: the doubles nearest to 0, (√6 − √2)/4, 1/2, √2/2, √3/2,
// (√6 + √2)/4 and 1.
constexpr std::array<double, 7> QuadrantSines
    = { 0.0, 0.25881904510252076234889883762404833, 0.5, 0.70710678118654752440084436210484904,
          0.86602540378443864676372317075293618, 0.96592582628906828674974319972889737, 1.0 };

// The tangent of 0°, 15°, ..., 75°: 0, 2 − √3, √3/3, 1, √3, 2 + √3.
constexpr std::array<double, 6> QuadrantTangents
    = { 0.0, 0.26794919243112270647255365849412763, 0.57735026918962576450914878050195746, 1.0,
          1.7320508075688772935274463415058724, 3.7320508075688772935274463415058724 };

constexpr double Negated(double value)
{
    return value == 0 ? 0.0 : -value; // a zero stays +0
}

// The sine of k·15° for k = 0 to 23.
constexpr std::array<double, 24> TurnSines = [] {
    std::array<double, 24> sines {};
    for (int k = 0; k < 24; ++k) {
        const int j = k % 6;
        switch (k / 6) {
        case 0:
            sines[k] = QuadrantSines[j];
            break;
        case 1:
            sines[k] = QuadrantSines[6 - j];
            break;
        case 2:
            sines[k] = Negated(QuadrantSines[j]);
            break;
        default:
            sines[k] = Negated(QuadrantSines[6 - j]);
        }
    }
    return sines;
}();

// The angle as a whole number of 15° steps within one turn (0 to 23), or -1 when it is no whole
// multiple of 15° (infinities and NaN included). fmod is exact, so no angle is rounded here.
int StepsOf15(double degrees)
{
    const double turn = std::fmod(degrees, 360.0);
    if (!(std::fmod(turn, 15.0) == 0))
        return -1;
    const int inTurn = static_cast<int>(turn / 15);
    return inTurn < 0 ? inTurn + 24 : inTurn;
}

double TangentOfSteps(int steps)
{
    const int half = steps % 12;
    if (half < 6)
        return QuadrantTangents[half];
    if (half > 6)
        return Negated(QuadrantTangents[12 - half]);
    // 90° or 270°: ±1 divided by the cosine 0 at run time, so that the division-by-zero flag is
    // raised.
    volatile double cosine = TurnSines[(steps + 6) % 24];
    return TurnSines[steps] / cosine;
}

} // namespace

namespace degrees_whole {

double sine(double degrees, double radians)
{
    const int steps = StepsOf15(degrees);
    if (steps < 0)
        return std::sin(radians);
    if (degrees == 0)
        return degrees; // ±0, its sign kept
    return TurnSines[steps];
}

double cosine(double degrees, double radians)
{
    const int steps = StepsOf15(degrees);
    if (steps < 0)
        return std::cos(radians);
    return TurnSines[(steps + 6) % 24];
}

double tangent(double degrees, double radians)
{
    const int steps = StepsOf15(degrees);
    if (steps < 0)
        return std::tan(radians);
    if (degrees == 0)
        return degrees; // ±0, its sign kept
    return TangentOfSteps(steps);
}

SineCosine sineCosine(double degrees, double radians)
{
    const int steps = StepsOf15(degrees);
    if (steps < 0)
        return { std::sin(radians), std::cos(radians) };
    return { degrees == 0 ? degrees : TurnSines[steps], TurnSines[(steps + 6) % 24] };
}

} // namespace degrees_whole

} // namespace platform
