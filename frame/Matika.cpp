#include "frame/Matika.h"

#include "platform/Degrees.h"

#include <cmath>
#include <limits>

TMatika Matika;

namespace {
constexpr double NaStupne = 57.29577951308232;
constexpr double Nula = 1E-12;
constexpr double Nekonecno = std::numeric_limits<double>::infinity();
constexpr double PolovinaPi = 1.5707963267948966;
} // namespace

double TMatika::SinDeg(double Uhel) const
{
    return platform::sinDegrees(Uhel);
}
double TMatika::CosDeg(double Uhel) const
{
    return platform::cosDegrees(Uhel);
}
double TMatika::TanDeg(double Uhel) const
{
    return platform::tanDegrees(Uhel);
}
double TMatika::CotanDeg(double Uhel) const
{
    return 1 / platform::tanDegrees(Uhel);
}
double TMatika::SecantDeg(double Uhel) const
{
    return 1 / platform::cosDegrees(Uhel);
}
double TMatika::CosecantDeg(double Uhel) const
{
    return 1 / platform::sinDegrees(Uhel);
}
double TMatika::ArcSinDeg(double Hodnota) const
{
    return std::asin(Hodnota) * NaStupne;
}
double TMatika::ArcCosDeg(double Hodnota) const
{
    return std::acos(Hodnota) * NaStupne;
}
double TMatika::ArcTanDeg(double Hodnota) const
{
    return std::atan(Hodnota) * NaStupne;
}

double TMatika::ArcCotanDeg(double Hodnota) const
{
    return (std::fabs(Hodnota) <= Nula ? PolovinaPi : std::atan(1 / Hodnota)) * NaStupne;
}

double TMatika::ArcSecantDeg(double Hodnota) const
{
    return (std::fabs(Hodnota) <= Nula ? Nekonecno : std::acos(1 / Hodnota)) * NaStupne;
}

double TMatika::ArcCosecantDeg(double Hodnota) const
{
    return (std::fabs(Hodnota) <= Nula ? Nekonecno : std::asin(1 / Hodnota)) * NaStupne;
}
