#include "tables/units/PrevodJednotek.h"

#include "frame/ChranenyVypocet.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace PrevodJednotek {

TPrevodyJednotek PrevodyJednotek;
QStringList VelikostiJednotek;

namespace {

// A listed value; one beyond a double lists as nothing.
QString TextHodnoty(double Hodnota, const QLocale &Format)
{
    return std::isfinite(Hodnota) ? platform::formatGeneral(Hodnota, Format) : QString();
}

// Each scale by its readings, in hundredths of its degree, at the freezing and the boiling point
// of water under standard pressure: the two points define every scale as a straight line of the
// other (gas mark is (°F − 250) / 25). So every constant of a conversion is a fraction of whole
// numbers.
struct TBodyStupnice
{
    qint64 Tani;
    qint64 Var;
};
constexpr TBodyStupnice BodyStupnic[] = {
    { 27315, 37315 }, // K
    { 0, 10000 }, // °C
    { 3200, 21200 }, // °F
    { 49167, 67167 }, // °R
    { 0, 8000 }, // °Ré
    { 15000, 0 }, // °De
    { 0, 3300 }, // °N
    { 750, 6000 }, // °Rø
    { -872, -152 }, // gas mark
};
static_assert(std::size(BodyStupnic) == jsGasMark + 1);

// Soucet = a + b rounded to the fifteenth significant digit of the larger of a and b: what lies
// below it is the rounding of a and b (of 273.15, which no double holds), not a temperature. So
// absolute zero is 0 °R, not 5.7E-14.
double BezZbytku(double Soucet, double a, double b)
{
    const double velikost = std::max(std::fabs(a), std::fabs(b));
    if (!std::isfinite(Soucet) || !(velikost > 1e-280))
        return Soucet;
    const int rad = int(std::floor(std::log10(velikost))) - 14;
    const double krok = std::pow(10.0, std::abs(rad));
    const double zaokrouhleno
        = rad < 0 ? std::nearbyint(Soucet * krok) / krok : std::nearbyint(Soucet / krok) * krok;
    return zaokrouhleno == 0 ? 0.0 : zaokrouhleno;
}

} // namespace

double TPrevodyJednotek::Teplota(TJednotkaStupen Zdroj, double x, TJednotkaStupen Vystup) const
{
    if (Zdroj < jsKelvin || Zdroj > jsGasMark || Vystup < jsKelvin || Vystup > jsGasMark)
        return 0;
    if (Zdroj == Vystup)
        return x;
    // y = x · p + q with p = dy / dx, q = (y0 · dx − x0 · dy) / dx, each one division of two whole
    // numbers that a double holds exactly: both constants are the doubles nearest to the exact
    // fractions.
    const TBodyStupnice z = BodyStupnic[Zdroj], v = BodyStupnic[Vystup];
    const qint64 dx = z.Var - z.Tani, dy = v.Var - v.Tani;
    const double p = double(dy) / double(dx);
    const double q = double(v.Tani * dx - z.Tani * dy) / double(dx * 100);
    return BezZbytku(std::fma(x, p, q), x * p, q);
}

double TPrevodyJednotek::Kelviny(TJednotkaStupen Zdroj) const
{
    return modely::NejmeneRovno(Teplota(Zdroj, VstupniHodnota, jsKelvin), 0, "rsPODABSOLUTNINULOU");
}

QString TPrevodyJednotek::PolozkaVystupu(const QString &Nazev, const QString &Znacka)
{
    if (Znacka == QLatin1String(" "))
        return Nazev;
    QString nazev = Nazev;
    // The words of the symbol: "k (PS)" is "k" and "PS".
    const QStringList slova = QString(Znacka)
                                  .remove(QLatin1Char('('))
                                  .remove(QLatin1Char(')'))
                                  .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const qsizetype zavorka = nazev.lastIndexOf(QLatin1String(" ("));
    if (zavorka > 0 && nazev.endsWith(QLatin1Char(')'))
        && slova.contains(nazev.mid(zavorka + 2, nazev.size() - zavorka - 3)))
        nazev.truncate(zavorka);
    return nazev + QStringLiteral(" (") + Znacka + QLatin1Char(')');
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
