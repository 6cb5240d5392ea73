#include "mathematics/Mocniny.h"

#include <cmath>

namespace mocniny {

namespace {

constexpr double Log10E = 0.4342944819032518; // 1 / ln 10
constexpr double Tretina = 0.3333333333333333;
// Beyond this a whole exponent of 10 over- or underflows anyway; the general power says the same.
constexpr double NejvetsiCelyExponent = 1000;

} // namespace

double CelaMocnina(double Zaklad, int Exponent)
{
    unsigned y = Exponent < 0 ? 0U - static_cast<unsigned>(Exponent) : static_cast<unsigned>(Exponent);
    double vysledek = 1.0;
    while (y > 0) {
        while (y % 2 == 0) {
            y /= 2;
            Zaklad = Zaklad * Zaklad;
        }
        --y;
        vysledek = vysledek * Zaklad;
    }
    return Exponent < 0 ? 1.0 / vysledek : vysledek;
}

double Log10(double X)
{
    return std::log(X) * Log10E;
}

double Mocnina10(double Y)
{
    if (std::abs(Y) <= NejvetsiCelyExponent && Y == std::trunc(Y))
        return CelaMocnina(10.0, static_cast<int>(Y));
    return std::exp(Y * std::log(10.0));
}

double TretiOdmocnina(double X)
{
    return Mocnina10(Log10(X) * Tretina);
}

} // namespace mocniny
