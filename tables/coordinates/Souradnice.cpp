#include "tables/coordinates/Souradnice.h"

#include "platform/Degrees.h"

#include <cmath>

namespace Souradnice {

TSouradnice Souradnice;

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double DvePi = 6.283185307179586;
constexpr double StupnuNaRadian = 57.29577951308232;
// The smallest positive normal double: below it x counts as 0.
constexpr double NejmensiNormalni = 2.2250738585072014e-308;

int Znamenko(double v)
{
    return v < 0 ? -1 : (v == 0 ? 0 : 1);
}

} // namespace

void TSouradnice::VyslednePolarniSouradnice()
{
    const double x = VzdalenostX;
    const double y = VzdalenostY;
    Pruvodic = std::sqrt(x * x + y * y);
    double theta;
    if (std::fabs(x) > NejmensiNormalni) {
        theta = std::atan(std::fabs(y) / std::fabs(x));
        if (Znamenko(x) == 1) {
            if (Znamenko(y) == -1)
                theta = DvePi - theta;
        } else if (Znamenko(y) == 1) {
            theta = Pi - theta;
        } else {
            theta = theta + Pi;
        }
    } else if (y > 0) {
        theta = Pi / 2;
    } else if (y < 0) {
        theta = 3 * Pi / 2;
    } else {
        theta = 0;
    }
    Amplituda = theta * StupnuNaRadian;
    // A fourth-quadrant angle too small to tell from 2π comes out as a full turn: that is 0.
    if (Amplituda >= 360)
        Amplituda = 0;
}

void TSouradnice::VysledneKartezskeSouradnice()
{
    const auto [s, c] = platform::sinCosDegrees(Amplituda, Amplituda * Pi / 180);
    VzdalenostX = Pruvodic * c;
    VzdalenostY = Pruvodic * s;
}

} // namespace Souradnice
