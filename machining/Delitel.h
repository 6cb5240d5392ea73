#pragma once

// The divisors of the machining formulas that a figure has only above 0: the area of a ring
// between two diameters, the width a drill adds to a pre-drilled hole, the term of a cut's depth
// in its cutter or insert. Near 0 the quotient grows past every number, so no rounding of the
// inputs brings a divisor of 0 or below to a figure.
namespace Delitel {

// Hodnota where it is above 0. Otherwise the condition of key Klic (its reason in section
// "Obecne") is stated broken beyond any rounding (modely::Mez with a margin of minus infinity:
// a press refuses the result, a formula called without one fails with the reason), and the
// formula goes on from 1.
double Kladny(double Hodnota, const char *Klic);

} // namespace Delitel
