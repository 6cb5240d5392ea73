#pragma once

class QChart;
class QValueAxis;

// What the charts of the module share for their value axes.
namespace grafy {

// A value axis of Graf whose numbers are written with the program's decimal separator, in
// the shortest form of up to six significant digits.
QValueAxis *OsaHodnot(QChart *Graf);

// Grid lines and labels of an axis made by OsaHodnot at the multiples of Krok (> 0) within its
// range, now and after every change of the range (zooming, scrolling). Each value is computed as
// k · Krok, so the zero line reads "0" and not the rounding residue of adding Krok up.
void Znacky(QValueAxis *Osa, double Krok);

// A grid step of about a fifth of Rozpeti (> 0): 1, 2 or 5 times a power of ten.
double KulatyKrok(double Rozpeti);

} // namespace grafy
