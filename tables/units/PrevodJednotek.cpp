#include "tables/units/PrevodJednotek.h"

#include "platform/NumberText.h"

#include <cmath>

namespace PrevodJednotek {

TPrevodyJednotek PrevodyJednotek;
QStringList VelikostiJednotek;

namespace {

// A listed value; one beyond a double lists as nothing.
QString TextHodnoty(double Hodnota, const QLocale &Format)
{
    return std::isfinite(Hodnota) ? platform::formatGeneral(Hodnota, Format) : QString();
}

} // namespace

// Each scale: the value on the nine scales in TJednotkaStupen order.

double TPrevodyJednotek::Kelvin(double x, TJednotkaStupen Vystup) const
{
    const double c = x - 273.15;
    switch (Vystup) {
    case jsKelvin:
        return x;
    case jsCelsius:
        return c;
    case jsFahrenheit:
        return c * 1.8 + 32;
    case jsRankine:
        return c * 1.8 + 491.67;
    case jsReamur:
        return c * 0.8;
    case jsDelisle:
        return (373.15 - x) * 1.5;
    case jsNewton:
        return c * 0.33;
    case jsRomer:
        return c * 0.525 + 7.5;
    case jsGasMark:
        return x / 13.8888696 - 28.3868;
    }
    return 0;
}

double TPrevodyJednotek::Celsius(double x, TJednotkaStupen Vystup) const
{
    switch (Vystup) {
    case jsKelvin:
        return x + 273.15;
    case jsCelsius:
        return x;
    case jsFahrenheit:
        return x * 9 / 5 + 32;
    case jsRankine:
        return x * 9 / 5 + 491.67;
    case jsReamur:
        return x * 9 / 5 * 4 / 9;
    case jsDelisle:
        return (100 - x) * 1.5;
    case jsNewton:
        return x * 0.33;
    case jsRomer:
        return x * 0.525 + 7.5;
    case jsGasMark:
        return x / 13.8888696 - 8.72001;
    }
    return 0;
}

double TPrevodyJednotek::Fahrenheit(double x, TJednotkaStupen Vystup) const
{
    const double d = x - 32;
    switch (Vystup) {
    case jsKelvin:
        return d * 5 / 9 + 273.15;
    case jsCelsius:
        return d * 5 / 9;
    case jsFahrenheit:
        return x;
    case jsRankine:
        return x + 459.67;
    case jsReamur:
        return d * 4 / 9;
    case jsDelisle:
        return (212 - x) * (5.0 / 6);
    case jsNewton:
        return d * (11.0 / 60);
    case jsRomer:
        return d * (7.0 / 24) + 7.5;
    case jsGasMark:
        return x / 25 - 10;
    }
    return 0;
}

double TPrevodyJednotek::Rankine(double x, TJednotkaStupen Vystup) const
{
    const double d = x - 491.67;
    switch (Vystup) {
    case jsKelvin:
        return d * 5 / 9 + 273.15;
    case jsCelsius:
        return d * 5 / 9;
    case jsFahrenheit:
        return x - 459.67;
    case jsRankine:
        return x;
    case jsReamur:
        return d * 5 / 9 * 0.8;
    case jsDelisle:
        return (671.67 - x) * (5.0 / 6);
    case jsNewton:
        return d * (11.0 / 60);
    case jsRomer:
        return d * (7.0 / 24) + 7.5;
    case jsGasMark:
        return x / 25 - 28.3868;
    }
    return 0;
}

double TPrevodyJednotek::Reamur(double x, TJednotkaStupen Vystup) const
{
    switch (Vystup) {
    case jsKelvin:
        return x / 0.8 + 273.15;
    case jsCelsius:
        return x * 9 / 4 * 5 / 9;
    case jsFahrenheit:
        return x * 9 / 4 + 32;
    case jsRankine:
        return (x / 0.8 + 273.15) * 1.8;
    case jsReamur:
        return x;
    case jsDelisle:
        return (80 - x) * 1.875;
    case jsNewton:
        return x * 0.4125;
    case jsRomer:
        return x * 0.65625 + 7.5;
    case jsGasMark:
        return x / 11.1110988 - 8.72001;
    }
    return 0;
}

double TPrevodyJednotek::Delisle(double x, TJednotkaStupen Vystup) const
{
    switch (Vystup) {
    case jsKelvin:
        return 373.15 - x * (2.0 / 3);
    case jsCelsius:
        return 100 - x * (2.0 / 3);
    case jsFahrenheit:
        return 212 - x * 1.2;
    case jsRankine:
        return 671.67 - x * 1.2;
    case jsReamur:
        return 80 - x * (8.0 / 15);
    case jsDelisle:
        return x;
    case jsNewton:
        return 33 - x * 0.22;
    case jsRomer:
        return 60 - x * 0.35;
    case jsGasMark:
        return x / -20.8333333 - 1.52;
    }
    return 0;
}

double TPrevodyJednotek::Newton(double x, TJednotkaStupen Vystup) const
{
    switch (Vystup) {
    case jsKelvin:
        return x * (100.0 / 33) + 273.15;
    case jsCelsius:
        return x * (100.0 / 33);
    case jsFahrenheit:
        return x * (60.0 / 11) + 32;
    case jsRankine:
        return x * (60.0 / 11) + 491.67;
    case jsReamur:
        return x * (80.0 / 33);
    case jsDelisle:
        return (33 - x) * (50.0 / 11);
    case jsNewton:
        return x;
    case jsRomer:
        return x * (35.0 / 22) + 7.5;
    case jsGasMark:
        return x * 0.218182 - 8.72001;
    }
    return 0;
}

double TPrevodyJednotek::Romer(double x, TJednotkaStupen Vystup) const
{
    const double d = x - 7.5;
    switch (Vystup) {
    case jsKelvin:
        return d * (40.0 / 21) + 273.15;
    case jsCelsius:
        return d * (40.0 / 21);
    case jsFahrenheit:
        return d * (24.0 / 7) + 32;
    case jsRankine:
        return d * (24.0 / 7) + 491.67;
    case jsReamur:
        return d * (32.0 / 21);
    case jsDelisle:
        return (60 - x) * (20.0 / 7);
    case jsNewton:
        return d * (22.0 / 35);
    case jsRomer:
        return x;
    case jsGasMark:
        return x * 0.137143 - 9.74858;
    }
    return 0;
}

double TPrevodyJednotek::GasMark(double x, TJednotkaStupen Vystup) const
{
    switch (Vystup) {
    case jsKelvin:
        return x * 13.889 + 394.261;
    case jsCelsius:
        return x * 13.8889 + 121.111;
    case jsFahrenheit:
        return x * 25 + 250;
    case jsRankine:
        return x * 25 + 709.67;
    case jsReamur:
        return x * 11.1111 + 96.8889;
    case jsDelisle:
        return x / -0.0480000768 - 31.6667;
    case jsNewton:
        return x * 4.58333 + 39.9667;
    case jsRomer:
        return x * 7.29166 + 71.0833;
    case jsGasMark:
        return x;
    }
    return 0;
}

double TPrevodyJednotek::Teplota(TJednotkaStupen Zdroj, double x, TJednotkaStupen Vystup) const
{
    switch (Zdroj) {
    case jsKelvin:
        return Kelvin(x, Vystup);
    case jsCelsius:
        return Celsius(x, Vystup);
    case jsFahrenheit:
        return Fahrenheit(x, Vystup);
    case jsRankine:
        return Rankine(x, Vystup);
    case jsReamur:
        return Reamur(x, Vystup);
    case jsDelisle:
        return Delisle(x, Vystup);
    case jsNewton:
        return Newton(x, Vystup);
    case jsRomer:
        return Romer(x, Vystup);
    case jsGasMark:
        return GasMark(x, Vystup);
    }
    return 0;
}

QString TPrevodyJednotek::Hodnota(bool JeTeplota, double x, int Vybrany, int Radek,
    const QStringList &Velikosti, const QLocale &Format) const
{
    if (JeTeplota) {
        if (Vybrany < 0 || Vybrany > jsGasMark)
            return QStringLiteral("?");
        // A row beyond the nine scales is no scale: the formulas give 0 for it.
        const auto vystup
            = static_cast<TJednotkaStupen>(Radek >= 0 && Radek <= jsGasMark ? Radek : jsGasMark + 1);
        return TextHodnoty(Teplota(static_cast<TJednotkaStupen>(Vybrany), x, vystup), Format);
    }
    const double radek = platform::stringToFloat(Velikosti.value(Radek), Format);
    const double vybrany = platform::stringToFloat(Velikosti.value(Vybrany), Format);
    return TextHodnoty((x * (1 / radek)) / (1 / vybrany), Format);
}

} // namespace PrevodJednotek
