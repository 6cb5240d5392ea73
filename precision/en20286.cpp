#include "precision/en20286.h"

#include "precision/en20286_tabulky.h"

#include "platform/CheckedFloat.h"

#include <cmath>

namespace en20286 {

TZakladniUchylky ZakladniUchylky;

namespace {

namespace t = tabulky;

// Tolerance fields by Pidx.
constexpr int Pole_h = 10, Pole_js = 11, Pole_j = 12, Pole_k = 13, Pole_t = 19, Pole_v = 21, Pole_y = 23;
constexpr int Pole_A = 28, Pole_H = 38, Pole_JS = 39, Pole_J = 40, Pole_K = 41, Pole_M = 42, Pole_N = 43;
constexpr int Pole_ZC = 55;
// Grade indexes: ITn is n + 1.
constexpr int IT(int n)
{
    return n + 1;
}
constexpr int IT01 = 0, IT0 = 1;

bool Mezi(int Hodnota, int Od, int Do)
{
    return Hodnota >= Od && Hodnota <= Do;
}

// The bracket of a size among brackets with these upper bounds; -1 for none (size 0 or less,
// above the last bound, or not a number).
template<int N> int Pasmo(const double (&HorniMeze)[N], double Rozmer)
{
    if (!(Rozmer > 0))
        return -1;
    for (int i = 0; i < N; ++i)
        if (Rozmer <= HorniMeze[i])
            return i;
    return -1;
}

// A value of a grade-dependent table (j, k, J, delta); 0 above 500 mm and for no bracket.
double PodleStupne(
    const double (&Tabulka)[t::PocetStandardnichPasem][t::PocetStupnu], double Rozmer, int ITidx)
{
    const int pasmo = Pasmo(t::HorniMezeIT, Rozmer);
    if (pasmo < 0 || pasmo >= t::PocetStandardnichPasem || !Mezi(ITidx, 0, t::PocetStupnu - 1))
        return 0;
    return Tabulka[pasmo][ITidx];
}

} // namespace

void TZakladniUchylky::Vypocet(bool ISO, bool ZaokrouhlitJS)
{
    CisloChyby = 0;
    Tolerance = 0;
    ToleranceMikro = 0;
    RozmerHorni = 0;
    RozmerDolni = 0;
    RozmerStred = 0;
    RozmerPolovina = 0;
    if (!(Rozmer > 0)) {
        CisloChyby = BezRozmeru;
        return;
    }
    if (ISO) {
        CisloChyby = KontrolaRozmeru(Rozmer, Pidx, ITidx);
        if (CisloChyby == 0 || CisloChyby == 102) {
            Tolerance = ZakladniTolerance(Rozmer, ITidx);
            ToleranceMikro = NaMikrometry(Tolerance);
            Uchylky(ZaokrouhlitJS);
        }
    }
    // Swapped deviations matter only for a size the check let through.
    if ((CisloChyby == 0 || CisloChyby == 102) && UchylkaDolni > UchylkaHorni) {
        CisloChyby = 1;
        return;
    }
    Rozmery();
}

void TZakladniUchylky::VypocetVzdalenosti()
{
    VzdalenostHorni = RozmerZmereny - RozmerHorni;
    VzdalenostStred = RozmerZmereny - RozmerStred;
    VzdalenostDolni = RozmerZmereny - RozmerDolni;
}

void TZakladniUchylky::Uchylky(bool ZaokrouhlitJS)
{
    if (Mezi(Pidx, 0, Pole_h)) {
        UchylkaHorni = ZakladniUchylkaHridele(Rozmer, Pidx, ITidx);
        UchylkaDolni = UchylkaHorni - Tolerance;
    } else if (Pidx == Pole_js || Pidx == Pole_JS) {
        UchylkaHorni = Tolerance / 2;
        UchylkaDolni = -Tolerance / 2;
        if (ZaokrouhlitJS && Mezi(ITidx, IT(7), IT(11))) {
            UchylkaHorni = std::nearbyint(UchylkaHorni * 1000 - 0.1) / 1000;
            UchylkaDolni = std::nearbyint(UchylkaDolni * 1000 + 0.1) / 1000;
        }
    } else if (Mezi(Pidx, Pole_j, Pole_A - 1)) {
        UchylkaDolni = ZakladniUchylkaHridele(Rozmer, Pidx, ITidx);
        UchylkaHorni = UchylkaDolni + Tolerance;
    } else if (Mezi(Pidx, Pole_A, Pole_H)) {
        UchylkaDolni = ZakladniUchylkaDiry(Rozmer, Pidx, ITidx);
        UchylkaHorni = UchylkaDolni + Tolerance;
    } else if (Mezi(Pidx, Pole_J, Pole_ZC)) {
        UchylkaHorni = ZakladniUchylkaDiry(Rozmer, Pidx, ITidx);
        UchylkaDolni = UchylkaHorni - Tolerance;
    } else {
        UchylkaHorni = 0;
        UchylkaDolni = 0;
    }
}

void TZakladniUchylky::Rozmery()
{
    using platform::checkedFloat;
    try {
        RozmerHorni = checkedFloat([this] { return Rozmer + UchylkaHorni; });
        RozmerDolni = checkedFloat([this] { return Rozmer + UchylkaDolni; });
        RozmerStred
            = checkedFloat([this] { return Rozmer + UchylkaHorni - (UchylkaHorni - UchylkaDolni) / 2; });
        RozmerPolovina = checkedFloat([this] { return RozmerStred / 2; });
    } catch (const platform::Exception &e) {
        CisloChyby = 99;
        TextChyby = e.message();
    }
}

quint8 TZakladniUchylky::KontrolaRozmeru(double Rozmer, int Pidx, int ITidx)
{
    const bool doJednoho = Rozmer <= 1, nad500 = Rozmer > 500;
    if (Rozmer > 3150)
        return 100;
    if (doJednoho && Mezi(ITidx, IT(14), IT(18)))
        return 101;
    if (nad500 && (ITidx == IT01 || ITidx == IT0))
        return 103;
    if (doJednoho && (Pidx == 0 || Pidx == 1 || Pidx == Pole_A || Pidx == Pole_A + 1))
        return 104;
    if (Rozmer > 3 && Pidx == Pole_j && ITidx == IT(8))
        return 105;
    // t, v, y and their capitals 28 places further
    if (Rozmer <= 24 && (Pidx == Pole_t || Pidx == Pole_t + Pole_A))
        return 106;
    if (Rozmer <= 14 && (Pidx == Pole_v || Pidx == Pole_v + Pole_A))
        return 107;
    if (Rozmer <= 18 && (Pidx == Pole_y || Pidx == Pole_y + Pole_A))
        return 108;
    if (doJednoho && Pidx == Pole_N && Mezi(ITidx, IT(9), IT(18)))
        return 109;
    if (Rozmer > 3 && Pidx == Pole_K && Mezi(ITidx, IT(9), IT(18)))
        return 110;
    // a, b, c, v .. zc and A, B, C, V .. ZC
    if (nad500 && (Pidx < 3 || Mezi(Pidx, 21, 30) || Pidx > 48))
        return 111;
    // cd, ef, fg and their capitals
    if (Rozmer > 10 && (Pidx == 3 || Pidx == 6 || Pidx == 8 || Pidx == 31 || Pidx == 34 || Pidx == 36))
        return 112;
    if (nad500 && (Pidx == Pole_j || Pidx == Pole_J))
        return 113;
    if (Pidx == Pole_j && !Mezi(ITidx, IT(5), IT(8)))
        return 114;
    if (Pidx == Pole_J && !Mezi(ITidx, IT(6), IT(8)))
        return 115;
    if (Pidx > Pole_J && ITidx <= IT(2))
        return 116;
    if (nad500 && Mezi(ITidx, IT(1), IT(5)))
        return 102;
    return 0;
}

double TZakladniUchylky::ZakladniTolerance(double Rozmer, int ITidx)
{
    const int pasmo = Pasmo(t::HorniMezeIT, Rozmer);
    if (pasmo < 0 || !Mezi(ITidx, 0, t::PocetStupnu - 1))
        return 0;
    return t::Tolerance[pasmo][ITidx];
}

double TZakladniUchylky::ZakladniUchylkaHridele(double Rozmer, int Pidx, int ITidx)
{
    const int pasmo = Pasmo(t::HorniMezeUchylek, Rozmer);
    if (pasmo < 0 || !Mezi(Pidx, 0, Pole_A - 1))
        return 0;
    switch (Pidx) {
    case Pole_js:
        return 0;
    case Pole_j:
        return PodleStupne(t::HodnotyJHrideli, Rozmer, ITidx);
    case Pole_k:
        return PodleStupne(t::HodnotyK, Rozmer, ITidx);
    default:
        return t::UchylkyHrideli[pasmo][Pidx];
    }
}

double TZakladniUchylky::ZakladniUchylkaDiry(double Rozmer, int Pidx, int ITidx)
{
    const int pasmo = Pasmo(t::HorniMezeUchylek, Rozmer);
    if (pasmo < 0 || !Mezi(Pidx, Pole_A, Pole_ZC))
        return 0;
    const double zaklad = t::UchylkyDer[pasmo][Pidx - Pole_A];
    const double delta = PodleStupne(t::Delta, Rozmer, ITidx);
    if (Pidx <= Pole_H)
        return zaklad;
    switch (Pidx) {
    case Pole_JS:
        return 0;
    case Pole_J:
        return PodleStupne(t::HodnotyJDer, Rozmer, ITidx);
    case Pole_K:
        return ITidx <= IT(8) ? zaklad + delta : 0;
    case Pole_M:
        if (ITidx == IT(6) && Rozmer > 250 && Rozmer <= 315)
            return -0.009;
        return ITidx <= IT(8) ? zaklad + delta : zaklad;
    case Pole_N:
        if (ITidx <= IT(8))
            return zaklad + delta;
        return Rozmer > 3 && Rozmer <= 500 ? 0 : zaklad;
    default:
        return ITidx <= IT(7) ? zaklad + delta : zaklad;
    }
}

} // namespace en20286
