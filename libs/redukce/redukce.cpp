#include "libs/redukce/redukce.h"

#include <QLocale>

#include <array>

namespace {

// Selector values shared with the transmission-wheel models.
constexpr unsigned char SvarovanyKratky = 0;
constexpr unsigned char SvarovanyDlouhy = 1;
constexpr unsigned char Valeckovy = 2;

const QLatin1Char Separator(';');

// "%g": up to 15 significant digits, trailing zeros dropped, the user's decimal separator.
// Every value of these tables lies between 0.05 and 126, so the text is always in fixed notation.
QString real(double value, const QString &decimalPoint)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

// One welded-chain size; thickness, width and pitch in mm, load in kg, mass in kg/m.
struct WeldedChain
{
    int thickness;
    double outerWidth;
    int load;
    double shortPitch;
    double shortMass;
    double longPitch;
    double longMass;
};

constexpr std::array<WeldedChain, 14> WeldedChains { {
    { 5, 17, 250, 18.5, 0.5, 20, 0.5 },
    { 6, 20, 350, 18.5, 0.75, 22, 0.74 },
    { 8, 26, 630, 24, 1.35, 28, 1.3 },
    { 10, 34, 1000, 28, 2.25, 35, 2.05 },
    { 13, 44, 1600, 36, 3.8, 45, 3.45 },
    { 16, 54, 2500, 45, 5.8, 56, 5.2 },
    { 18, 60, 3150, 50, 7.3, 63, 6.5 },
    { 20, 67, 4000, 56, 9, 70, 8.2 },
    { 23, 77, 5000, 64, 12, 80, 10.8 },
    { 26, 87, 6300, 73, 15, 91, 14 },
    { 28, 94, 7500, 78, 17.5, 98, 16.5 },
    { 30, 101, 8500, 84, 20, 105, 19 },
    { 33, 112, 10000, 92, 24.5, 115, 22.3 },
    { 36, 122, 12500, 101, 29, 126, 26.5 },
} };

// One roller chain; lengths in mm, mass in kg/m. The first two digits of a designation give the
// pitch in sixteenths of an inch (ISO 606); only "05 B" has a metric pitch of 8 mm.
struct RollerChain
{
    const char *designation;
    double pitch;
    double innerWidth;
    double rollerDiameter;
    double plateHeight;
    double mass;
};

constexpr std::array<RollerChain, 24> RollerChains { {
    { "05 B", 8, 3, 5, 7.2, 0.18 },
    { "06 B", 9.525, 5.72, 6.35, 8.4, 0.41 },
    { "082", 12.7, 2.38, 7.75, 10, 0.26 },
    { "081", 12.7, 3.3, 7.75, 10, 0.4 },
    { "086", 12.7, 5.21, 8.51, 12, 0.56 },
    { "08 B", 12.7, 7.75, 8.51, 12, 0.75 },
    { "101", 15.875, 6.48, 10.16, 14.8, 0.8 },
    { "10 B", 15.875, 9.65, 10.16, 14.8, 0.95 },
    { "12 A", 19.05, 12.7, 11.91, 18.1, 1.47 },
    { "12B", 19.05, 11.68, 12.07, 16.4, 1.25 },
    { "16 A", 25.4, 15.88, 15.88, 24.13, 2.57 },
    { "16 B", 25.4, 17.02, 15.88, 21.08, 2.75 },
    { "20 A", 31.75, 19.05, 19.05, 30.2, 3.6 },
    { "20 B", 31.75, 19.56, 19.05, 27, 3.64 },
    { "24 A", 38.1, 25.4, 22.23, 36.2, 6.02 },
    { "24 B", 38.1, 25.4, 25.4, 36, 7.12 },
    { "28 A", 44.45, 25.4, 25.4, 42.4, 6.83 },
    { "28 B", 44.45, 30.99, 27.94, 41, 9.05 },
    { "32 A", 50.8, 31.75, 28.58, 48.3, 9.45 },
    { "32 B", 50.8, 30.99, 29.21, 44, 9.83 },
    { "40 A", 63.5, 38.1, 39.68, 60.3, 16.8 },
    { "40 B", 63.5, 38.1, 39.37, 60, 16.9 },
    { "48 A", 76.2, 47.63, 47.63, 72.4, 23.3 },
    { "48 B", 76.2, 45.72, 48.26, 70, 26 },
} };

// One dimension item of a wheel: language key, symbol and unit ("mm", degree sign or one space).
struct WheelItem
{
    const char16_t *key;
    const char16_t *symbol;
    const char16_t *unit;
};

constexpr std::array<WheelItem, 11> WeldedChainWheel { {
    { u"SrD", u"D", u"mm" },
    { u"SrD1", u"D1", u"mm" },
    { u"SrD2", u"D2", u"mm" },
    { u"Srk", u"k", u"mm" },
    { u"Srh", u"h", u"mm" },
    { u"Srv", u"v", u"mm" },
    { u"Src", u"c", u"mm" },
    { u"Srs", u"s", u"mm" },
    { u"SrR1", u"R1", u"mm" },
    { u"SrR2", u"R2", u"mm" },
    { u"SrR3", u"R3", u"mm" },
} };

constexpr std::array<WheelItem, 10> RollerChainWheel { {
    { u"VrDt", u"Dt", u"mm" },
    { u"VrDf", u"Df", u"mm" },
    { u"VrDa", u"Da", u"mm" },
    { u"Vru", u"u", u"mm" },
    { u"Vrh", u"h", u"mm" },
    { u"VrR1", u"R1", u"mm" },
    { u"VrR2", u"R2", u"mm" },
    { u"VrR3", u"R3", u"mm" },
    { u"Vrc", u"c", u"mm" },
    { u"VrB1", u"B1", u"mm" },
} };

constexpr std::array<WheelItem, 19> SpurGear { {
    { u"Cpu", u"i", u" " },
    { u"Cpc", u"c", u"mm" },
    { u"Cpp", u"p", u"mm" },
    { u"Cppb", u"pb", u"mm" },
    { u"Cps", u"s", u"mm" },
    { u"Cph", u"h", u"mm" },
    { u"Cphf", u"hf", u"mm" },
    { u"Cpd1", u"d1", u"mm" },
    { u"Cpd2", u"d2", u"mm" },
    { u"CpO1", u"O1", u"mm" },
    { u"CpO2", u"O2", u"mm" },
    { u"Cpdb1", u"db1", u"mm" },
    { u"Cpdb2", u"db2", u"mm" },
    { u"Cpda1", u"da1", u"mm" },
    { u"Cpda2", u"da2", u"mm" },
    { u"Cpdf1", u"df1", u"mm" },
    { u"Cpdf2", u"df2", u"mm" },
    { u"Cpa", u"a", u"mm" },
    { u"Cpea", u"\u03B5a", u" " },
} };

constexpr std::array<WheelItem, 24> HelicalGear { {
    { u"Csbb", u"\u03B2b", u"\u00B0" },
    { u"Csa1", u"\u03B11", u"\u00B0" },
    { u"Csu", u"i", u" " },
    { u"Csc", u"c", u"mm" },
    { u"Csmt", u"mt  ", u" " },
    { u"Cspn", u"pn", u"mm" },
    { u"Cspt", u"pt", u"mm" },
    { u"Csptb", u"ptb", u"mm" },
    { u"Csst", u"st", u"mm" },
    { u"Cssn", u"sn", u"mm" },
    { u"Csh", u"h", u"mm" },
    { u"Cshf", u"hf", u"mm" },
    { u"Csd1", u"d1", u"mm" },
    { u"Csd2", u"d2", u"mm" },
    { u"Csdb1", u"db1", u"mm" },
    { u"Csdb2", u"db2", u"mm" },
    { u"Csda1", u"da1", u"mm" },
    { u"Csda2", u"da2", u"mm" },
    { u"Csdf1", u"df1", u"mm" },
    { u"Csdf2", u"df2", u"mm" },
    { u"CsL1", u"L1", u"mm" },
    { u"CsL2", u"L2", u"mm" },
    { u"Csa", u"a", u"mm" },
    { u"Csea", u"\u03B5a", u" " },
} };

// One gear module: series 1 (preferred) or 2, module in mm.
struct Module
{
    int series;
    double module;
};

constexpr std::array<Module, 67> Modules { {
    { 1, 0.05 },
    { 2, 0.055 },
    { 1, 0.06 },
    { 2, 0.07 },
    { 1, 0.08 },
    { 2, 0.09 },
    { 1, 0.1 },
    { 2, 0.11 },
    { 1, 0.12 },
    { 2, 0.14 },
    { 1, 0.15 },
    { 2, 0.18 },
    { 1, 0.2 },
    { 2, 0.22 },
    { 1, 0.25 },
    { 2, 0.28 },
    { 1, 0.3 },
    { 2, 0.35 },
    { 1, 0.4 },
    { 2, 0.45 },
    { 1, 0.5 },
    { 2, 0.55 },
    { 1, 0.6 },
    { 2, 0.7 },
    { 1, 0.8 },
    { 2, 0.9 },
    { 1, 1 },
    { 2, 1.125 },
    { 1, 1.25 },
    { 2, 1.375 },
    { 1, 1.5 },
    { 2, 1.75 },
    { 1, 2 },
    { 2, 2.25 },
    { 1, 2.5 },
    { 2, 2.75 },
    { 1, 3 },
    { 2, 3.5 },
    { 1, 4 },
    { 2, 4.5 },
    { 1, 5 },
    { 2, 5.5 },
    { 1, 6 },
    { 2, 7 },
    { 1, 8 },
    { 2, 9 },
    { 1, 10 },
    { 2, 11 },
    { 1, 12 },
    { 2, 14 },
    { 1, 16 },
    { 2, 18 },
    { 1, 20 },
    { 2, 22 },
    { 1, 25 },
    { 2, 28 },
    { 1, 32 },
    { 2, 36 },
    { 1, 40 },
    { 2, 45 },
    { 1, 50 },
    { 2, 55 },
    { 1, 60 },
    { 2, 70 },
    { 1, 80 },
    { 2, 90 },
    { 1, 100 },
} };

template<std::size_t N> void appendWheelItems(QStringList &list, const std::array<WheelItem, N> &items)
{
    for (const WheelItem &item : items)
        list.append(QString::fromUtf16(item.key) + Separator + QString::fromUtf16(item.symbol) + Separator
            + QString::fromUtf16(item.unit));
}

} // namespace

void DataSvarovanychRetezu(unsigned char DruhRetezu, QStringList &Seznam)
{
    if (DruhRetezu != SvarovanyKratky && DruhRetezu != SvarovanyDlouhy)
        return;
    const bool shortLink = DruhRetezu == SvarovanyKratky;
    const QString decimalPoint = QLocale().decimalPoint();
    Seznam.clear();
    for (const WeldedChain &row : WeldedChains)
        Seznam.append(QString::number(row.thickness) + Separator
            + real(shortLink ? row.shortPitch : row.longPitch, decimalPoint) + Separator
            + real(row.outerWidth, decimalPoint) + Separator + QString::number(row.load) + Separator
            + real(shortLink ? row.shortMass : row.longMass, decimalPoint));
}

void DataValeckovychRetezu(unsigned char DruhRetezu, QStringList &Seznam)
{
    if (DruhRetezu != Valeckovy)
        return;
    const QString decimalPoint = QLocale().decimalPoint();
    Seznam.clear();
    for (const RollerChain &row : RollerChains)
        Seznam.append(QLatin1String(row.designation) + Separator + real(row.pitch, decimalPoint) + Separator
            + real(row.innerWidth, decimalPoint) + Separator + real(row.rollerDiameter, decimalPoint)
            + Separator + real(row.plateHeight, decimalPoint) + Separator + real(row.mass, decimalPoint));
}

void PolozkyKol(unsigned char DruhKola, QStringList &Seznam)
{
    Seznam.clear();
    switch (DruhKola) {
    case 0:
        appendWheelItems(Seznam, WeldedChainWheel);
        break;
    case 1:
        appendWheelItems(Seznam, RollerChainWheel);
        break;
    case 2:
        appendWheelItems(Seznam, SpurGear);
        break;
    case 3:
        appendWheelItems(Seznam, HelicalGear);
        break;
    default:
        break;
    }
}

void Moduly(QStringList &Seznam)
{
    const QString decimalPoint = QLocale().decimalPoint();
    Seznam.clear();
    for (const Module &row : Modules)
        Seznam.append(QString::number(row.series) + Separator + real(row.module, decimalPoint));
}
