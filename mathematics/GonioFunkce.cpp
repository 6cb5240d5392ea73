#include "mathematics/GonioFunkce.h"

#include "platform/Degrees.h"

#include <cmath>
#include <limits>

namespace GonioFunkce {

TGonioFunkce GonioFunkce;

namespace {

constexpr double RadianyNaStupne = 57.29577951308232;
constexpr double PulPi = 1.5707963267948966;
// A value this close to 0 has no finite cotangent, secant or cosecant inverse.
constexpr double Nula = 1e-12;

// In radians; NaN for |h| > 1.
double Arcsin(double h)
{
    return std::atan2(h, std::sqrt((h + 1) * (1 - h)));
}

double Arccos(double h)
{
    return std::atan2(std::sqrt((h + 1) * (1 - h)), h);
}

bool JeNula(double h)
{
    return std::fabs(h) <= Nula;
}

} // namespace

void TGonioFunkce::GoniometrickeFunkceHodnota(TGonioFunkceTyp GonioFunkceTyp)
{
    switch (GonioFunkceTyp) {
    case gtSinus:
        Hodnota = platform::sinDegrees(Uhel);
        return;
    case gtCosinus:
        Hodnota = platform::cosDegrees(Uhel);
        return;
    case gtTangens:
        Hodnota = platform::tanDegrees(Uhel);
        return;
    case gtCotangens:
        Hodnota = 1 / platform::tanDegrees(Uhel);
        return;
    case gtSecant:
        Hodnota = 1 / platform::cosDegrees(Uhel);
        return;
    case gtCosecant:
        Hodnota = 1 / platform::sinDegrees(Uhel);
        return;
    }
    Hodnota = 0;
}

void TGonioFunkce::GoniometrickeFunkceUhel(TGonioFunkceTyp GonioFunkceTyp)
{
    const double h = Hodnota;
    constexpr double nekonecno = std::numeric_limits<double>::infinity();
    switch (GonioFunkceTyp) {
    case gtSinus:
        Uhel = Arcsin(h) * RadianyNaStupne;
        return;
    case gtCosinus:
        Uhel = Arccos(h) * RadianyNaStupne;
        return;
    case gtTangens:
        Uhel = std::atan(h) * RadianyNaStupne;
        return;
    case gtCotangens:
        Uhel = (JeNula(h) ? PulPi : std::atan(1 / h)) * RadianyNaStupne;
        return;
    case gtSecant:
        Uhel = JeNula(h) ? nekonecno : Arccos(1 / h) * RadianyNaStupne;
        return;
    case gtCosecant:
        Uhel = JeNula(h) ? nekonecno : Arcsin(1 / h) * RadianyNaStupne;
        return;
    }
    Uhel = 0;
}

} // namespace GonioFunkce
