#include "threads/Zavity.h"
#include "threads/ZavityTabulky.h"

#include "platform/NumberText.h"

#include <cmath>

namespace Zavity {

using namespace Tabulky;

namespace {

// Rounding as the tables of ASME B1.1 are computed (the practice of ASME B1.30): intermediate
// values are kept to six decimal places (inch); allowances, tolerances and limits are rounded to
// four; the internal minor diameter of the sizes from 0.138 inch on to three. A value is taken as
// its decimal to twelve places, so that a product such as 0.3 x 0.0045 counts as the exact half
// 0.00135 it stands for, and a half goes to the even digit (0.00135 -> 0.0014, 0.00165 -> 0.0016).
double Zaokrouhli(double x, int mist)
{
    constexpr int Presnost = 12;
    if (!std::isfinite(x))
        return x;
    const auto cele = static_cast<qint64>(std::llround(x * std::pow(10.0, Presnost)));
    qint64 delitel = 1;
    for (int i = mist; i < Presnost; ++i)
        delitel *= 10;
    qint64 podil = cele / delitel;
    const qint64 zbytek = cele % delitel; // carries the sign of cele
    const qint64 dvojnasobek = 2 * (zbytek < 0 ? -zbytek : zbytek);
    if (dvojnasobek > delitel || (dvojnasobek == delitel && podil % 2 != 0))
        podil += cele < 0 ? -1 : 1;
    return static_cast<double>(podil) / std::pow(10.0, mist);
}

// An intermediate value: six places.
double R6(double x)
{
    return Zaokrouhli(x, 6);
}

// An allowance, tolerance or limit: four places.
double R4(double x)
{
    return Zaokrouhli(x, 4);
}

// Sizes from this major diameter on have internal minor diameters to three places (inch).
constexpr double MalyNaTriMista = 0.138;

// Basic major diameter of the numbered sizes "#0" to "#12", inch.
double CisloRozmeru(const QString &zavit, bool &nalezeno)
{
    static const struct
    {
        const char *nazev;
        double prumer;
    } cisla[] = { { "#0", 0.060 }, { "#1", 0.073 }, { "#2", 0.086 }, { "#3", 0.099 }, { "#4", 0.112 },
        { "#5", 0.125 }, { "#6", 0.138 }, { "#8", 0.164 }, { "#10", 0.190 }, { "#12", 0.216 } };
    for (const auto &cislo : cisla)
        if (zavit == QLatin1String(cislo.nazev)) {
            nalezeno = true;
            return cislo.prumer;
        }
    nalezeno = false;
    return 0;
}

// "5/16" as a number; raises platform::ConversionError when either part is not a number.
double Zlomek(const QString &text)
{
    const int lomitko = text.indexOf(QLatin1Char('/'));
    return platform::stringToFloat(text.left(lomitko)) / platform::stringToFloat(text.mid(lomitko + 1));
}

// Basic major diameter D of a designation, inch, before rounding.
double ZakladniPrumer(const QString &zavit)
{
    bool cislo = false;
    const double prumer = CisloRozmeru(zavit, cislo);
    if (cislo)
        return prumer;
    double hodnota = 0;
    if (platform::tryStringToFloat(zavit, hodnota))
        return hodnota;
    if (zavit.indexOf(QLatin1Char(' ')) == 1)
        return platform::stringToFloat(zavit.left(1)) + Zlomek(zavit.mid(2));
    return Zlomek(zavit);
}

bool Hruba(TRadaUNx rada)
{
    return rada == prUNC || rada == prUNF;
}

// Tolerance of the pitch diameter of class 2A in engagement group 0, to six places.
double ToleranceStredni2A(TRadaUNx rada, double D, double P)
{
    const bool delkaPrumer
        = rada == prUNC || rada == prUNF || rada == prUN4 || rada == prUN6 || rada == prUN8;
    const double LE = delkaPrumer ? D : 9 * P;
    const double t1 = R6(0.0015 * std::pow(D, 1.0 / 3.0));
    const double t2 = R6(0.0015 * std::sqrt(LE));
    const double t3 = R6(0.015 * std::pow(P * P, 1.0 / 3.0));
    return R6(t1 + t2 + t3);
}

// Tolerance of the pitch diameter for a nut or bolt of a class and engagement group, to four
// places.
double ToleranceStredniho(
    TTypZavitu typ, TTridaPresnostiUNx trida, quint8 skupina, TRadaUNx rada, double D, double P)
{
    double faktor = 1;
    if (typ == tztVnitrni) {
        if (trida == tp1AB && Hruba(rada))
            faktor = 1.95;
        else if (trida == tp2AB)
            faktor = 1.3;
        else if (trida == tp3AB)
            faktor = 0.975;
    } else {
        if (trida == tp1AB && Hruba(rada))
            faktor = 1.5;
        else if (trida == tp3AB)
            faktor = 0.75;
    }
    if (skupina == 1)
        faktor *= 1.25;
    else if (skupina == 2)
        faktor *= 1.5;
    return R4(ToleranceStredni2A(rada, D, P) * faktor);
}

// Tolerance TD1 of the nut's minor diameter, to four places.
double ToleranceMala(TTridaPresnostiUNx trida, quint8 skupina, double D, double P, double n)
{
    const double a = R6(0.05 * std::pow(P * P, 1.0 / 3.0));
    const double b = R6(0.03 * P / D);
    const double c = R6(0.25 * P);
    const double q = R6(P * P);
    const double k = R6(0.4 * q);
    const double m = R6(0.394 * P);
    const double u = R6(0.23 * P - 1.5 * q);
    const double g = R6(0.12 * P);
    double t = 0;
    if (trida == tp3AB) {
        t = a + b - 0.002;
        if (n > 12) {
            if (u > t)
                t = u;
            if (t > m)
                t = m;
        } else if (g > t) {
            t = g;
        }
    } else if (D < 0.25) {
        t = a + b - 0.002;
        if (c - k > t)
            t = c - k;
        if (t > m)
            t = m;
    } else {
        t = c - k;
    }
    if (skupina == 1 || skupina == 2)
        t = t * 1.25;
    if (t > 0.394 * P)
        t = 0.394 * P;
    return R4(t);
}

} // namespace

double TZavitUNx::PocetZavituNaPalec(TRadaUNx Rada, quint8 Ridx) const
{
    switch (Rada) {
    case prUNC:
        return Ridx < ZavituNaPalecUNC.size() ? ZavituNaPalecUNC[Ridx] : -1;
    case prUNF:
        return Ridx < ZavituNaPalecUNF.size() ? ZavituNaPalecUNF[Ridx] : -1;
    case prUNEF:
        return Ridx < ZavituNaPalecUNEF.size() ? ZavituNaPalecUNEF[Ridx] : -1;
    case prUN4:
        return 4;
    case prUN6:
        return 6;
    case prUN8:
        return 8;
    case prUN12:
        return 12;
    case prUN16:
        return 16;
    case prUN20:
        return 20;
    case prUN28:
        return 28;
    case prUN32:
        return 32;
    }
    return -1;
}

void TZavitUNx::VypocetRozmeru(TTypZavitu TypZavitu, const QString &Zavit, TRadaUNx Rada,
    TTridaPresnostiUNx Trida, quint8 Ridx, quint8 Didx)
{
    const double n = PocetZavituNaPalec(Rada, Ridx);
    const bool matice = TypZavitu == tztVnitrni;
    const bool sroub = TypZavitu == tztVnejsi;
    if (n <= 0 || !(matice || sroub) || Trida > tp3AB) {
        // No size, type or class selected: nothing is defined.
        Stoupani = TrojuhelnikH = NejmensiVule = ZavituNaPalec = -1;
        PrumerVelky = PrumerStredni = PrumerMaly = -1;
        ToleranceVelky = ToleranceStredni = ToleranceMaly = -1;
        RozmerHorniVelky = RozmerDolniVelky = RozmerHorniStredni = RozmerDolniStredni = -1;
        RozmerHorniMaly = RozmerDolniMaly = -1;
        return;
    }

    const double D = R6(ZakladniPrumer(Zavit));
    PrumerVelky = D;
    ZavituNaPalec = n;
    const double P = R6(1 / n);
    Stoupani = P;
    const double H = R6(std::sqrt(3.0) / 2 * P);
    TrojuhelnikH = H;
    const double P23 = std::pow(P * P, 1.0 / 3.0);

    // The allowance is 0.3 times the class-2A tolerance of engagement group 0 as rounded to four
    // places, whatever the class and group asked for.
    double es = -1;
    if (sroub)
        es = Trida == tp3AB ? 0.0 : R4(0.3 * R4(ToleranceStredni2A(Rada, D, P)));
    NejmensiVule = es;

    double Td = -1;
    if (sroub && Trida == tp1AB)
        Td = D >= 0.25 && Hruba(Rada) ? R4(0.09 * P23) : -1;
    else if (sroub)
        Td = R4(0.06 * P23);
    ToleranceVelky = Td;

    if (sroub) {
        RozmerHorniVelky = Trida == tp3AB ? D : R4(D - es);
        // Without a major-diameter tolerance (class 1A outside UNC and UNF, or below 1/4 inch)
        // there is no minimum either.
        RozmerDolniVelky = Td == -1 ? -1 : R4(RozmerHorniVelky - Td);
    } else {
        RozmerHorniVelky = -1;
        RozmerDolniVelky = -1;
    }

    PrumerStredni = R6(D - 0.75 * H);
    ToleranceStredni = ToleranceStredniho(TypZavitu, Trida, Didx, Rada, D, P);
    if (matice) {
        const double zakladni = R6(D - 0.64951905 * P);
        RozmerDolniStredni = R4(zakladni);
        RozmerHorniStredni = R4(zakladni + ToleranceStredni);
    } else {
        const double horni = R6(RozmerHorniVelky - 0.64951905 * P);
        RozmerHorniStredni = R4(horni);
        RozmerDolniStredni = R4(horni - ToleranceStredni);
    }

    PrumerMaly = R6(D - 1.25 * H);
    if (matice) {
        ToleranceMaly = ToleranceMala(Trida, Didx, D, P, n);
        // Class 1B below 1/4 inch has no minimum; the maximum then lies below zero, which the
        // callers show as not defined.
        const double dolni = Trida == tp1AB && D < 0.25 ? -1 : R6(D - 1.08253175 * P);
        // Both limits are formed from the minimum before its rounding. From 0.138 inch on the
        // minimum has three places, and so has the maximum of classes 1B and 2B.
        const bool triMista = D >= MalyNaTriMista;
        RozmerDolniMaly = dolni == -1 ? -1 : Zaokrouhli(dolni, triMista ? 3 : 4);
        RozmerHorniMaly = Zaokrouhli(dolni + ToleranceMaly, triMista && Trida != tp3AB ? 3 : 4);
    } else {
        ToleranceMaly = -1;
        RozmerDolniMaly = -1;
        RozmerHorniMaly = -1;
    }
}

} // namespace Zavity
