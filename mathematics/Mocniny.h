#pragma once

// Powers and roots of the solid models, computed in a fixed way so that their last digits are
// the same on every machine: the cube root goes through the decimal logarithm and a power of 10,
// not through std::cbrt, and a cube is a product. Plain IEEE doubles: zero, a negative argument
// or an overflow give ±inf or NaN, nothing raises.
namespace mocniny {

// A whole power by repeated squaring (a negative exponent divides 1 by the positive power).
double CelaMocnina(double Zaklad, int Exponent);
// The decimal logarithm as the natural logarithm × 0.4342944819032518.
double Log10(double X);
// 10 to the power Y: a whole power for a whole Y, else exp(Y × ln 10).
double Mocnina10(double Y);
// The cube root of X: 10 to the power (log10 X × 0.3333333333333333).
double TretiOdmocnina(double X);
// X³ as X × (X × X).
inline double Kub(double X)
{
    return X * (X * X);
}

} // namespace mocniny
