#include "libs/outside/siunits/siunits.h"

#include <QLocale>

namespace {

// SI prefixes as the 27th CGPM (2022) completed them.
struct Predpona
{
    int Exponent;
    const char *Nazev;
    const char *Znacka; // UTF-8
};

constexpr Predpona Predpony[] = {
    { 30, "quetta", "Q" },
    { 27, "ronna", "R" },
    { 24, "yotta", "Y" },
    { 21, "zetta", "Z" },
    { 18, "exa", "E" },
    { 15, "peta", "P" },
    { 12, "tera", "T" },
    { 9, "giga", "G" },
    { 6, "mega", "M" },
    { 3, "kilo", "k" },
    { 2, "hekto", "h" },
    { 1, "deka", "da" },
    { -1, "deci", "d" },
    { -2, "centi", "c" },
    { -3, "mili", "m" },
    { -6, "mikro", "μ" },
    { -9, "nano", "n" },
    { -12, "piko", "p" },
    { -15, "femto", "f" },
    { -18, "atto", "a" },
    { -21, "zepto", "z" },
    { -24, "yokto", "y" },
    { -27, "ronto", "r" },
    { -30, "quekto", "q" },
};

// Digits in groups of three, counted from the decimal separator in both directions.
QString Skupiny(const QString &Cislice, bool ZLeva)
{
    QString out;
    qsizetype i = 0;
    for (const QChar cislice : Cislice) {
        const qsizetype poradi = ZLeva ? i : Cislice.size() - i;
        if (i++ > 0 && poradi % 3 == 0)
            out += QLatin1Char(' ');
        out += cislice;
    }
    return out;
}

// 10^Exponent written out: "1 000", "0,001".
QString Hodnota(int Exponent)
{
    if (Exponent >= 0)
        return Skupiny(QLatin1Char('1') + QString(Exponent, QLatin1Char('0')), false);
    return QLatin1Char('0') + QLocale().decimalPoint()
        + Skupiny(QString(-Exponent - 1, QLatin1Char('0')) + QLatin1Char('1'), true);
}

struct Pismeno
{
    const char *Klic;
    char16_t Velke;
    const char *Html;
    bool MaleJakoSymbol;
    bool VelkeJakoSymbol;
};

// The capitals A B E Z H I K M N O P T Y X and the small omicron look like Latin letters and
// are not used as symbols.
constexpr Pismeno Abeceda[] = {
    { "ReckeAlfa", 0x0391, "&Alpha", true, false },
    { "ReckeBeta", 0x0392, "&Beta", true, false },
    { "ReckeGama", 0x0393, "&Gamma", true, true },
    { "ReckeDelta", 0x0394, "&Delta", true, true },
    { "ReckeEpsilon", 0x0395, "&Epsilon", true, false },
    { "ReckeZeta", 0x0396, "&Zeta", true, false },
    { "ReckeEta", 0x0397, "&Eta", true, false },
    { "ReckeTheta", 0x0398, "&Theta", true, true },
    { "ReckeIota", 0x0399, "&Iota", true, false },
    { "ReckeKappa", 0x039A, "&Kappa", true, false },
    { "ReckeLambda", 0x039B, "&Lambda", true, true },
    { "ReckeMy", 0x039C, "&Mu", true, false },
    { "ReckeNy", 0x039D, "&Nu", true, false },
    { "ReckeKsi", 0x039E, "&Xi", true, true },
    { "ReckeOmikron", 0x039F, "&Omicron", false, false },
    { "ReckePi", 0x03A0, "&Pi", true, true },
    { "ReckeRo", 0x03A1, "&Rho", true, false },
    { "ReckeSigma", 0x03A3, "&Sigma", true, true },
    { "ReckeTau", 0x03A4, "&Tau", true, false },
    { "ReckeYpsilon", 0x03A5, "&Upsilon", true, false },
    { "ReckeFi", 0x03A6, "&Phi", true, true },
    { "ReckeChi", 0x03A7, "&Chi", true, false },
    { "ReckePsi", 0x03A8, "&Psi", true, true },
    { "ReckeOmega", 0x03A9, "&Omega", true, true },
};

QString Kod(char16_t Znak)
{
    return QStringLiteral("U+")
        + QString::number(uint(Znak), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

struct Jednotka
{
    const char *Velicina;
    const char *Nazev;
    const char *Znacka; // UTF-8
    const char *Vztah; // UTF-8; "," stands for the locale's decimal separator
    int Skupina;
};

// After the SI Brochure: base units (group 1), derived units with special names (group 2;
// activity, absorbed dose and dose equivalent form group 3), units accepted for use with the SI
// (group 4) and, in group 5, the electronvolt, the dalton and the astronomical unit with their
// values of the 9th edition (2019, updated 2022): the electronvolt exact since the elementary
// charge is fixed, the dalton the CODATA 2018 value, the astronomical unit exact as the IAU
// defined it in 2012.
constexpr Jednotka Jednotky[] = {
    { "SIDelka", "SIMetr", "m", "", 1 },
    { "SIHmotnost", "SIKilogram", "kg", "", 1 },
    { "SICas", "SISekunda", "s", "", 1 },
    { "SIProud", "SIAmper", "A", "", 1 },
    { "SITeplota", "SIKelvin", "K", "", 1 },
    { "SILatkoveMnozstvi", "SIMol", "mol", "", 1 },
    { "SISvitivost", "SIKandela", "cd", "", 1 },

    { "SIRovinnyUhel", "SIRadian", "rad", "m/m = 1", 2 },
    { "SIProstorovyUhel", "SISteradian", "sr", "m²/m² = 1", 2 },
    { "SIKmitocet", "SIHertz", "Hz", "s⁻¹", 2 },
    { "SISila", "SINewton", "N", "kg·m·s⁻²", 2 },
    { "SITlak", "SIPascal", "Pa", "N/m² = kg·m⁻¹·s⁻²", 2 },
    { "SIEnergie", "SIJoule", "J", "N·m = kg·m²·s⁻²", 2 },
    { "SIVykon", "SIWatt", "W", "J/s = kg·m²·s⁻³", 2 },
    { "SINaboj", "SICoulomb", "C", "A·s", 2 },
    { "SINapeti", "SIVolt", "V", "W/A = kg·m²·s⁻³·A⁻¹", 2 },
    { "SIKapacita", "SIFarad", "F", "C/V = kg⁻¹·m⁻²·s⁴·A²", 2 },
    { "SIOdpor", "SIOhm", "Ω", "V/A = kg·m²·s⁻³·A⁻²", 2 },
    { "SIVodivost", "SISiemens", "S", "A/V = kg⁻¹·m⁻²·s³·A²", 2 },
    { "SIMagnetickyTok", "SIWeber", "Wb", "V·s = kg·m²·s⁻²·A⁻¹", 2 },
    { "SIMagnetickaIndukce", "SITesla", "T", "Wb/m² = kg·s⁻²·A⁻¹", 2 },
    { "SIIndukcnost", "SIHenry", "H", "Wb/A = kg·m²·s⁻²·A⁻²", 2 },
    { "SICelsiovaTeplota", "SIStupenCelsia", "°C", "K", 2 },
    { "SISvetelnyTok", "SILumen", "lm", "cd·sr", 2 },
    { "SIOsvetleni", "SILux", "lx", "lm/m² = cd·sr·m⁻²", 2 },
    { "SIKatalytickaAktivita", "SIKatal", "kat", "mol·s⁻¹", 2 },

    { "SIAktivita", "SIBecquerel", "Bq", "s⁻¹", 3 },
    { "SIDavka", "SIGray", "Gy", "J/kg = m²·s⁻²", 3 },
    { "SIDavkovyEkvivalent", "SISievert", "Sv", "J/kg = m²·s⁻²", 3 },

    { "SICas", "SIMinuta", "min", "1 min = 60 s", 4 },
    { "SICas", "SIHodina", "h", "1 h = 3 600 s", 4 },
    { "SICas", "SIDen", "d", "1 d = 24 h = 86 400 s", 4 },
    { "SIRovinnyUhel", "SIStupen", "°", "1° = (π/180) rad", 4 },
    { "SIRovinnyUhel", "SIUhlovaMinuta", "′", "1′ = (1/60)° = (π/10 800) rad", 4 },
    { "SIRovinnyUhel", "SIUhlovaVterina", "″", "1″ = (1/60)′ = (π/648 000) rad", 4 },
    { "SIPlocha", "SIHektar", "ha", "1 ha = 1 hm² = 10⁴ m²", 4 },
    { "SIObjem", "SILitr", "l, L", "1 l = 1 dm³ = 10⁻³ m³", 4 },
    { "SIHmotnost", "SITuna", "t", "1 t = 10³ kg", 4 },

    { "SIEnergie", "SIElektronvolt", "eV", "1 eV = 1,602 176 634·10⁻¹⁹ J", 5 },
    { "SIHmotnost", "SIDalton", "Da", "1 Da = 1,660 539 066 60(50)·10⁻²⁷ kg", 5 },
    { "SIHmotnost", "SIAtomovaHmotnostniJednotka", "u", "1 u = 1 Da", 5 },
    { "SIDelka", "SIAstronomickaJednotka", "au", "1 au = 149 597 870 700 m", 5 },
};

} // namespace

void PredponyJednotekSI(QStringList &Seznam)
{
    const QLatin1Char oddelovac(';');
    Seznam.clear();
    for (const Predpona &p : Predpony)
        Seznam.append(QStringLiteral("10^") + QString::number(p.Exponent) + oddelovac + QLatin1String(p.Nazev)
            + oddelovac + QString::fromUtf8(p.Znacka) + oddelovac + Hodnota(p.Exponent));
}

void NazvyReckeAbecedy(QStringList &Seznam)
{
    const QLatin1Char oddelovac(';');
    Seznam.clear();
    for (const Pismeno &p : Abeceda) {
        // The small letters lie 0x20 above the capitals; the final sigma is no letter of its own.
        const auto male = char16_t(p.Velke + 0x20);
        Seznam.append(QLatin1String(p.Klic) + oddelovac + Kod(p.Velke) + oddelovac + Kod(male) + oddelovac
            + QLatin1String(p.Html) + oddelovac + QLatin1Char(p.MaleJakoSymbol ? '1' : '0') + oddelovac
            + QLatin1Char(p.VelkeJakoSymbol ? '1' : '0'));
    }
}

void JednotkySI(QStringList &Seznam)
{
    const QLatin1Char oddelovac(';');
    Seznam.clear();
    for (const Jednotka &j : Jednotky)
        Seznam.append(QLatin1String(j.Velicina) + oddelovac + QLatin1String(j.Nazev) + oddelovac
            + QString::fromUtf8(j.Znacka) + oddelovac
            + QString::fromUtf8(j.Vztah).replace(QLatin1Char(','), QLocale().decimalPoint()) + oddelovac
            + QString::number(j.Skupina));
}
