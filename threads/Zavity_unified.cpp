#include "threads/Zavity.h"
#include "threads/ZavityTabulky.h"

#include "platform/NumberText.h"

#include <cmath>

namespace Zavity {

using namespace Tabulky;

namespace {

// [x]: the value written with eight decimals ("%1.8f") and read back. A value whose 17-digit
// decimal form ends in a half at the ninth place rounds away from zero.
double R8(double x)
{
    return platform::stringToFloat(platform::formatFixed(x, 8));
}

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

// Tolerance of the pitch diameter for a nut or bolt of a class and engagement group.
double ToleranceStredniho(
    TTypZavitu typ, TTridaPresnostiUNx trida, quint8 skupina, TRadaUNx rada, double D, double P)
{
    const bool delkaPrumer
        = rada == prUNC || rada == prUNF || rada == prUN4 || rada == prUN6 || rada == prUN8;
    const double LE = delkaPrumer ? D : 9 * P;
    const double t1 = R8(0.0015 * std::pow(D, 1.0 / 3.0));
    const double t2 = R8(0.0015 * std::sqrt(LE));
    const double t3 = R8(0.015 * std::pow(P * P, 1.0 / 3.0));
    double t = t1 + t2 + t3; // class 2A
    if (typ == tztVnitrni) {
        if (trida == tp1AB && Hruba(rada))
            t = t * 1.95;
        else if (trida == tp2AB)
            t = t * 1.3;
        else if (trida == tp3AB)
            t = t * 0.975;
    } else {
        if (trida == tp1AB && Hruba(rada))
            t = t * 1.5;
        else if (trida == tp3AB)
            t = t * 0.75;
    }
    if (skupina == 1)
        t = t * 1.25;
    else if (skupina == 2)
        t = t * 1.5;
    return R8(t);
}

// Tolerance TD1 of the nut's minor diameter.
double ToleranceMala(TTridaPresnostiUNx trida, quint8 skupina, double D, double P, double n)
{
    const double a = R8(0.05 * std::pow(P * P, 1.0 / 3.0));
    const double b = R8(0.03 * P / D);
    const double c = R8(0.25 * P);
    const double q = R8(P * P);
    const double k = R8(0.4 * q);
    const double m = R8(0.394 * P);
    const double u = R8(0.23 * P - 1.5 * q);
    const double g = R8(0.12 * P);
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
    return R8(t);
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

    const double D = R8(ZakladniPrumer(Zavit));
    PrumerVelky = D;
    ZavituNaPalec = n;
    const double P = R8(1 / n);
    Stoupani = P;
    const double H = R8(std::sqrt(3.0) / 2 * P);
    TrojuhelnikH = H;
    const double P23 = std::pow(P * P, 1.0 / 3.0);

    double es = -1;
    if (sroub)
        es = Trida == tp3AB ? 0.0 : R8(0.3 * ToleranceStredniho(tztVnejsi, tp2AB, 0, Rada, D, P));
    NejmensiVule = es;

    double Td = -1;
    if (sroub && Trida == tp1AB)
        Td = D >= 0.25 && Hruba(Rada) ? R8(0.09 * P23) : -1;
    else if (sroub)
        Td = R8(0.06 * P23);
    ToleranceVelky = Td;

    if (sroub) {
        RozmerHorniVelky = Trida == tp3AB ? D : R8(D - es);
        // Without a major-diameter tolerance (class 1A outside UNC and UNF, or below 1/4 inch)
        // there is no minimum either.
        RozmerDolniVelky = Td == -1 ? -1 : R8(RozmerHorniVelky - Td);
    } else {
        RozmerHorniVelky = -1;
        RozmerDolniVelky = -1;
    }

    PrumerStredni = R8(D - 0.75 * H);
    ToleranceStredni = ToleranceStredniho(TypZavitu, Trida, Didx, Rada, D, P);
    if (matice) {
        RozmerDolniStredni = R8(D - 0.64951905 * P);
        RozmerHorniStredni = R8(RozmerDolniStredni + ToleranceStredni);
    } else {
        RozmerHorniStredni = R8(RozmerHorniVelky - 0.64951905 * P);
        RozmerDolniStredni = R8(RozmerHorniStredni - ToleranceStredni);
    }

    PrumerMaly = R8(D - 1.25 * H);
    if (matice) {
        ToleranceMaly = ToleranceMala(Trida, Didx, D, P, n);
        // Class 1B below 1/4 inch has no minimum; the maximum then lies below zero, which the
        // callers show as not defined.
        RozmerDolniMaly = Trida == tp1AB && D < 0.25 ? -1 : R8(D - 1.08253175 * P);
        RozmerHorniMaly = R8(RozmerDolniMaly + ToleranceMaly);
    } else {
        ToleranceMaly = -1;
        RozmerDolniMaly = -1;
        RozmerHorniMaly = -1;
    }
}

} // namespace Zavity
