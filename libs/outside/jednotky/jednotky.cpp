#include "libs/outside/jednotky/jednotky.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <span>

// Sizes come from the exact definitions (SI Brochure, 9th edition; NIST SP 811, appendix B;
// IEC 80000-13): each literal is the shortest decimal of the double nearest to the exact value
// named beside it. Shared exact values: in = 0.0254 m, ft = 0.3048 m, yd = 0.9144 m,
// mi = 1609.344 m, lb = 0.45359237 kg, oz = lb/16, gal (US) = 231 in³, g_n = 9.80665 m/s²,
// lbf = lb·g_n, cal (IT) = 4.1868 J, BTU (IT) = 1055.05585262 J.

namespace {

struct Unit
{
    const char *name; // English, UTF-8
    const char *symbol; // UTF-8
    double size; // in the kind's base unit
};

constexpr Unit PlaneAngles[] = {
    { "radian", "rad", 1 }, { "milliradian", "mrad", 0.001 },
    { "gon", "gon", 0.015707963267948967 }, // pi/200
    { "degree", "°", 0.017453292519943295 }, // pi/180
    { "minute of arc", "′", 0.0002908882086657216 }, // pi/10800
    { "second of arc", "″", 0.00000484813681109536 }, // pi/648000
    { "turn", "ot", 6.283185307179586 }, // 2 pi
    { "mil (NATO)", "mil", 0.0009817477042468104 }, // 2 pi/6400
};

constexpr Unit Lengths[] = {
    { "angstrom", "Å", 0.0000000001 },
    { "nanometre", "nm", 0.000000001 },
    { "micrometre", "μm", 0.000001 },
    { "millimetre", "mm", 0.001 },
    { "centimetre", "cm", 0.01 },
    { "decimetre", "dm", 0.1 },
    { "metre", "m", 1 },
    { "kilometre", "km", 1000 },
    { "thou", "thou", 0.0000254 },
    { "inch", "in", 0.0254 },
    { "foot", "ft", 0.3048 },
    { "yard", "yd", 0.9144 },
    { "mile", "mi", 1609.344 },
    { "nautical mile", "NM", 1852 },
};

constexpr Unit Areas[] = {
    { "square micrometre", "μm²", 0.000000000001 },
    { "square millimetre", "mm²", 0.000001 },
    { "square centimetre", "cm²", 0.0001 },
    { "square decimetre", "dm²", 0.01 },
    { "square metre", "m²", 1 },
    { "are", "a", 100 },
    { "hectare", "ha", 10000 },
    { "square kilometre", "km²", 1000000 },
    { "square inch", "in²", 0.00064516 },
    { "square foot", "ft²", 0.09290304 },
    { "square yard", "yd²", 0.83612736 },
    { "acre", "acre", 4046.8564224 }, // 4840 yd²
    { "square mile", "mi²", 2589988.110336 },
};

constexpr Unit Volumes[] = {
    { "cubic metre", "m³", 1 }, { "cubic millimetre", "mm³", 0.000000001 },
    { "cubic centimetre", "cm³", 0.000001 }, { "cubic decimetre", "dm³", 0.001 },
    { "millilitre", "ml", 0.000001 }, { "litre", "l", 0.001 }, { "hectolitre", "hl", 0.1 },
    { "cubic inch", "in³", 0.000016387064 }, { "cubic foot", "ft³", 0.028316846592 },
    { "cubic yard", "yd³", 0.764554857984 },
    { "fluid ounce (US)", "fl oz (US)", 0.0000295735295625 }, // gal (US)/128
    { "gallon (US)", "gal (US)", 0.003785411784 }, { "gallon (UK)", "gal (UK)", 0.00454609 },
    { "barrel (petroleum)", "bbl", 0.158987294928 }, // 42 gal (US)
};

constexpr Unit Times[] = {
    { "picosecond", "ps", 0.000000000001 }, { "nanosecond", "ns", 0.000000001 },
    { "microsecond", "μs", 0.000001 }, { "millisecond", "ms", 0.001 }, { "second", "s", 1 },
    { "minute", "min", 60 }, { "hour", "h", 3600 }, { "day", "d", 86400 }, { "week", "týden", 604800 },
    { "year (Julian)", "a", 31557600 }, // 365.25 d
};

constexpr Unit Speeds[] = {
    { "metre per second", "m/s", 1 }, { "millimetre per second", "mm/s", 0.001 },
    { "millimetre per minute", "mm/min", 0.000016666666666666667 }, // 1/60000
    { "centimetre per second", "cm/s", 0.01 },
    { "centimetre per minute", "cm/min", 0.00016666666666666666 }, // 1/6000
    { "metre per hour", "m/h", 0.0002777777777777778 }, // 1/3600
    { "kilometre per hour", "km/h", 0.2777777777777778 }, // 1000/3600
    { "metre per minute", "m/min", 0.016666666666666666 }, // 1/60
    { "inch per second", "in/s", 0.0254 },
    { "inch per minute", "in/min", 0.00042333333333333334 }, // 0.0254/60
    { "foot per second", "ft/s", 0.3048 }, { "foot per minute", "ft/min", 0.00508 },
    { "mile per hour", "mph", 0.44704 }, { "knot", "kn", 0.5144444444444445 }, // 1852/3600
};

constexpr Unit Masses[] = {
    { "kilogram", "kg", 1 }, { "decagram", "dkg", 0.01 }, { "gram", "g", 0.001 },
    { "milligram", "mg", 0.000001 }, { "microgram", "μg", 0.000000001 }, { "quintal", "q", 100 },
    { "tonne", "t", 1000 }, { "metric carat", "ct", 0.0002 }, { "grain", "gr", 0.00006479891 }, // lb/7000
    { "ounce", "oz", 0.028349523125 }, { "pound", "lb", 0.45359237 }, { "stone", "st", 6.35029318 }, // 14 lb
    { "short ton", "sh tn", 907.18474 }, // 2000 lb
    { "long ton", "long tn", 1016.0469088 }, // 2240 lb
};

constexpr Unit MassesPerArea[] = {
    { "kilogram per square metre", "kg/m²", 1 }, { "gram per square centimetre", "g/cm²", 10 },
    { "gram per square decimetre", "g/dm²", 0.1 }, { "kilogram per hectare", "kg/ha", 0.0001 },
    { "tonne per hectare", "t/ha", 0.1 }, { "gram per square metre", "g/m²", 0.001 },
    { "milligram per square centimetre", "mg/cm²", 0.01 },
    { "ounce per square yard", "oz/yd²", 0.03390574747488229 }, // oz/yd²
    { "ounce per square foot", "oz/ft²", 0.30515172727394063 }, // oz/ft²
    { "pound per square foot", "lb/ft²", 4.88242763638305 }, // lb/ft²
    { "pound per square inch", "lb/in²", 703.0695796391593 }, // lb/in²
};

constexpr Unit Densities[] = {
    { "kilogram per cubic metre", "kg/m³", 1 }, { "gram per cubic centimetre", "g/cm³", 1000 },
    { "kilogram per cubic decimetre", "kg/dm³", 1000 }, { "tonne per cubic metre", "t/m³", 1000 },
    { "gram per litre", "g/l", 1 }, { "gram per cubic metre", "g/m³", 0.001 },
    { "pound per cubic inch", "lb/in³", 27679.90471020312 }, // lb/in³
    { "pound per cubic foot", "lb/ft³", 16.018463373960138 }, // lb/ft³
    { "pound per gallon (US)", "lb/gal (US)", 119.82642731689663 }, // lb/gal (US)
    { "ounce per cubic inch", "oz/in³", 1729.994044387695 }, // oz/in³
};

constexpr Unit Forces[] = {
    { "newton", "N", 1 }, { "millinewton", "mN", 0.001 }, { "kilonewton", "kN", 1000 },
    { "meganewton", "MN", 1000000 }, { "dyne", "dyn", 0.00001 }, { "pond", "p", 0.00980665 }, // g_n/1000
    { "kilopond", "kp", 9.80665 }, { "megapond", "Mp", 9806.65 },
    { "ounce-force", "ozf", 0.2780138509537812 }, // oz·g_n = 0.27801385095378125
    { "pound-force", "lbf", 4.4482216152605 }, { "kip", "kip", 4448.2216152605 }, // 1000 lbf
    { "poundal", "pdl", 0.138254954376 }, // lb·ft/s²
};

constexpr Unit Pressures[] = {
    { "pascal", "Pa", 1 }, { "kilopascal", "kPa", 1000 }, { "megapascal", "MPa", 1000000 },
    { "newton per square millimetre", "N/mm²", 1000000 }, { "gigapascal", "GPa", 1000000000 },
    { "millibar", "mbar", 100 }, { "bar", "bar", 100000 },
    { "technical atmosphere", "at", 98066.5 }, // kp/cm²
    { "standard atmosphere", "atm", 101325 }, { "torr", "Torr", 133.32236842105263 }, // 101325/760
    { "millimetre of mercury (conventional)", "mm Hg", 133.322387415 }, // 13.5951 · g_n
    { "millimetre of water (conventional)", "mm H₂O", 9.80665 },
    { "kilopond per square millimetre", "kp/mm²", 9806650 },
    { "pound-force per square inch", "psi", 6894.757293168362 }, // lbf/in²
    { "kilopound-force per square inch", "ksi", 6894757.293168361 }, // 1000 lbf/in²
};

constexpr Unit Energies[] = {
    { "joule", "J", 1 }, { "kilojoule", "kJ", 1000 }, { "megajoule", "MJ", 1000000 },
    { "watt hour", "Wh", 3600 }, { "kilowatt hour", "kWh", 3600000 }, { "calorie (IT)", "cal", 4.1868 },
    { "kilocalorie (IT)", "kcal", 4186.8 }, { "kilopond metre", "kpm", 9.80665 }, { "erg", "erg", 0.0000001 },
    { "electronvolt", "eV", 0.0000000000000000001602176634 },
    { "British thermal unit (IT)", "BTU (IT)", 1055.05585262 },
    { "foot pound-force", "ft·lbf", 1.3558179483314003 }, // ft·lbf = 1.3558179483314004
};

constexpr Unit Powers[] = {
    { "watt", "W", 1 }, { "kilowatt", "kW", 1000 }, { "megawatt", "MW", 1000000 },
    { "milliwatt", "mW", 0.001 }, { "joule per hour", "J/h", 0.0002777777777777778 }, // 1/3600
    { "joule per minute", "J/min", 0.016666666666666666 }, // 1/60
    { "kilojoule per minute", "kJ/min", 16.666666666666668 }, // 1000/60
    { "kilojoule per hour", "kJ/h", 0.2777777777777778 }, // 1000/3600
    { "kilocalorie (IT) per hour", "kcal/h", 1.163 },
    { "metric horsepower", "k (PS)", 735.49875 }, // 75 kp·m/s
    { "horsepower", "hp", 745.6998715822702 }, // 550 ft·lbf/s = 745.69987158227022
    { "kilopond metre per second", "kpm/s", 9.80665 },
    { "British thermal unit (IT) per hour", "BTU/h", 0.2930710701722222 }, // BTU (IT)/3600
    { "foot pound-force per second", "ft·lbf/s", 1.3558179483314003 }, // 1.3558179483314004
};

constexpr Unit MemoryCapacities[] = {
    { "bit", "bit", 0.125 },
    { "byte", "B", 1 },
    { "kilobyte", "kB", 1000 },
    { "kibibyte", "KiB", 1024 },
    { "megabyte", "MB", 1000000 },
    { "mebibyte", "MiB", 1048576 },
    { "gigabyte", "GB", 1000000000 },
    { "gibibyte", "GiB", 1073741824 },
    { "terabyte", "TB", 1000000000000 },
    { "tebibyte", "TiB", 1099511627776 },
    { "petabyte", "PB", 1000000000000000 },
    { "pebibyte", "PiB", 1125899906842624 },
};

// A temperature scale as its definition puts it: per kelvin, how many of its degrees, and its
// reading at absolute zero, both exact decimals (gas mark is (°F − 250) / 25).
struct Scale
{
    const char *name;
    const char *symbol;
    double perKelvin;
    double atAbsoluteZero;
};

constexpr Scale Temperatures[] = {
    { "kelvin", "K", 1, 0 },
    { "degree Celsius", "°C", 1, -273.15 },
    { "degree Fahrenheit", "°F", 1.8, -459.67 },
    { "degree Rankine", "°Ra", 1.8, 0 },
    { "degree Réaumur", "°Ré", 0.8, -218.52 },
    { "degree Delisle", "°De", -1.5, 559.725 },
    { "degree Newton", "°N", 0.33, -90.1395 },
    { "degree Rømer", "°Rø", 0.525, -135.90375 },
    { "gas mark", " ", 0.072, -28.3868 },
};

// The shortest fixed-notation decimal that reads back as the value, with the user's decimal
// separator ("-" for a negative value).
QString Number(double value)
{
    char text[1100]; // the longest fixed form of a double (the smallest subnormal) and a sign
    const std::to_chars_result result
        = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed);
    QString number = QString::fromLatin1(text, result.ptr - text);
    return number.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

QString Record(std::size_t index, const char *name, const char *symbol, const QString &value)
{
    const QLatin1Char separator(';');
    return QString::number(index) + separator + QString::fromUtf8(name) + separator
        + QString::fromUtf8(symbol) + separator + value;
}

// Kelvin on the scale, kelvin × perKelvin + atAbsoluteZero, in fixed notation with the decimals
// that the fifteen significant digits of the larger of the two terms leave: the digits below are
// the rounding of constants such as 273.15, which no double holds, not a temperature. Trailing
// zeros are dropped, the decimal separator is that of QLocale().
QString Temperature(double kelvin, const Scale &scale)
{
    const double value = std::fma(kelvin, scale.perKelvin, scale.atAbsoluteZero);
    const double larger = std::max(std::fabs(kelvin * scale.perKelvin), std::fabs(scale.atAbsoluteZero));
    if (!std::isfinite(value) || !(larger > 0))
        return Number(value);
    const int decimals = std::clamp(14 - int(std::floor(std::log10(larger))), 0, 1074);
    char text[1100];
    const std::to_chars_result result
        = std::to_chars(std::begin(text), std::end(text), value, std::chars_format::fixed, decimals);
    QString number = QString::fromLatin1(text, result.ptr - text);
    if (decimals > 0) {
        while (number.endsWith(QLatin1Char('0')))
            number.chop(1);
        if (number.endsWith(QLatin1Char('.')))
            number.chop(1);
    }
    if (number == QLatin1String("-0"))
        number = QStringLiteral("0");
    return number.replace(QLatin1Char('.'), QLocale().decimalPoint());
}

void Fill(QStringList &list, std::span<const Unit> units)
{
    list.clear();
    for (std::size_t i = 0; i < units.size(); ++i)
        list.append(Record(i, units[i].name, units[i].symbol, Number(units[i].size)));
}

} // namespace

void RovinnyUhel(QStringList &Seznam)
{
    Fill(Seznam, PlaneAngles);
}

void Delka(QStringList &Seznam)
{
    Fill(Seznam, Lengths);
}

void Plocha(QStringList &Seznam)
{
    Fill(Seznam, Areas);
}

void Objem(QStringList &Seznam)
{
    Fill(Seznam, Volumes);
}

void Cas(QStringList &Seznam)
{
    Fill(Seznam, Times);
}

void Rychlost(QStringList &Seznam)
{
    Fill(Seznam, Speeds);
}

void Hmotnost(QStringList &Seznam)
{
    Fill(Seznam, Masses);
}

void PlosnaHustota(QStringList &Seznam)
{
    Fill(Seznam, MassesPerArea);
}

void ObjemovaHustota(QStringList &Seznam)
{
    Fill(Seznam, Densities);
}

void Sila(QStringList &Seznam)
{
    Fill(Seznam, Forces);
}

void Tlak(QStringList &Seznam)
{
    Fill(Seznam, Pressures);
}

void Energie(QStringList &Seznam)
{
    Fill(Seznam, Energies);
}

void Vykon(QStringList &Seznam)
{
    Fill(Seznam, Powers);
}

void PametovaKapacita(QStringList &Seznam)
{
    Fill(Seznam, MemoryCapacities);
}

void Teplota(QStringList &Seznam, double Kelvin)
{
    Seznam.clear();
    for (std::size_t i = 0; i < std::size(Temperatures); ++i) {
        const Scale &scale = Temperatures[i];
        Seznam.append(Record(i, scale.name, scale.symbol, Temperature(Kelvin, scale)));
    }
}
