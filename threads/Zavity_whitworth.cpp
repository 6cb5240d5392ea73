#include "threads/Zavity.h"
#include "frame/convar.h"
#include "threads/ZavityTabulky.h"
#include "threads/Zavity_p.h"

// The 55° threads: Whitworth, parallel pipe thread G and the sealing pipe threads Rp, Rc, R.
// Their limit sizes count a deviation of -1 (not defined) as 0.

namespace Zavity {

using namespace detail;
using namespace Tabulky;

namespace {

constexpr double PalecMm = 25.4; // one inch

// Profile of the 55° thread as multiples of P: triangle height, thread depth, radius.
constexpr double VyskaTrojuhelniku = 0.960491;
constexpr double HloubkaProfilu = 0.640327;
constexpr double PolomerZaobleni = 0.137329;
constexpr double MalyPrumer = 1.280654;
// The taper form's triangle height and radius.
constexpr double VyskaTrojuhelnikuKuzel = 0.960237;
constexpr double PolomerZaobleniKuzel = 0.137278;

// d1 = d - 1.280654 P, a further 0.001 mm smaller for the pipe pitches above 1.8 mm.
double MalyPrumerTrubky(double d, double P)
{
    const double d1 = d - MalyPrumer * P;
    return P > 1.8 ? d1 - 0.001 : d1;
}

} // namespace

void TZavitW::VypocetRozmeru(TTypZavitu TypZavitu, quint8 Ridx)
{
    if (Ridx >= RozmeryW.size()) {
        // No size selected: nothing is defined.
        *this = TZavitW();
        Stoupani = TrojuhelnikH = HloubkaH1 = PolomerZaobleniR = -1.0;
        PrumerVelky = PrumerStredni = PrumerMaly = -1.0;
        ToleranceVelky = ToleranceStredni = ToleranceMaly = -1;
        UchylkaHorniVelky = UchylkaDolniVelky = UchylkaHorniStredni = UchylkaDolniStredni = -1;
        UchylkaHorniMaly = UchylkaDolniMaly = -1;
        RozmerHorniVelky = RozmerDolniVelky = RozmerHorniStredni = RozmerDolniStredni = -1.0;
        RozmerHorniMaly = RozmerDolniMaly = -1.0;
        return;
    }
    const TRozmerW &r = RozmeryW[Ridx];
    const bool matice = TypZavitu == tztVnitrni;
    const double P = PalecMm / r.n;
    const double d = r.d;
    Stoupani = P;
    PrumerVelky = d;

    if (matice) {
        ToleranceVelky = -1;
        UchylkaHorniVelky = -1;
        UchylkaDolniVelky = 0;
        RozmerHorniVelky = d;
        RozmerDolniVelky = d;
    } else {
        ToleranceVelky = r.Td;
        UchylkaHorniVelky = r.es;
        UchylkaDolniVelky = Rozdil(r.es, r.Td);
        RozmerHorniVelky = d + MmNebo0(r.es);
        RozmerDolniVelky = d + MmNebo0(UchylkaDolniVelky);
    }

    PrumerStredni = d - HloubkaProfilu * P;
    ToleranceStredni = r.T2;
    if (matice) {
        UchylkaHorniStredni = r.T2;
        UchylkaDolniStredni = 0;
    } else {
        UchylkaHorniStredni = 0;
        UchylkaDolniStredni = static_cast<qint16>(-r.T2);
    }
    RozmerHorniStredni = PrumerStredni + MmNebo0(UchylkaHorniStredni);
    RozmerDolniStredni = PrumerStredni + MmNebo0(UchylkaDolniStredni);

    PrumerMaly = d - MalyPrumer * P;
    if (matice) {
        ToleranceMaly = r.TD1;
        UchylkaHorniMaly = Soucet(r.EI, r.TD1);
        UchylkaDolniMaly = r.EI;
        RozmerHorniMaly = PrumerMaly + MmNebo0(UchylkaHorniMaly);
        RozmerDolniMaly = PrumerMaly + MmNebo0(r.EI);
    } else {
        // The bolt's minor diameter carries no tolerance in this model.
        ToleranceMaly = -1;
        UchylkaHorniMaly = 0;
        UchylkaDolniMaly = -1;
        RozmerHorniMaly = PrumerMaly;
        RozmerDolniMaly = PrumerMaly;
    }

    TrojuhelnikH = VyskaTrojuhelniku * P;
    HloubkaH1 = HloubkaProfilu * P;
    PolomerZaobleniR = PolomerZaobleni * P;
    ZavituNaPalec = r.n;
}

void TZavitG::VypocetRozmeru(TTypZavitu TypZavitu, quint8 Ridx, quint8 Tidx)
{
    if (Ridx >= RozmeryG.size()) {
        *this = TZavitG();
        Stoupani = TrojuhelnikH = VyskaH = PolomerZaobleniR = -1.0;
        DelkaZasroubovani = QStringLiteral("-");
        PrumerVelky = PrumerStredni = PrumerMaly = -1.0;
        UchylkaHorniVelky = UchylkaDolniVelky = UchylkaHorniStredni = UchylkaDolniStredni = -1;
        UchylkaHorniMaly = UchylkaDolniMaly = -1;
        RozmerHorniVelky = RozmerDolniVelky = RozmerHorniStredni = RozmerDolniStredni = -1.0;
        RozmerHorniMaly = RozmerDolniMaly = -1.0;
        return;
    }
    const TRozmerG &r = RozmeryG[Ridx];
    const bool matice = TypZavitu == tztVnitrni;
    const double P = r.P;
    const double d = r.d;
    Stoupani = P;
    PrumerVelky = d;

    if (matice) {
        UchylkaHorniVelky = -1;
        UchylkaDolniVelky = -1;
        RozmerHorniVelky = d;
        RozmerDolniVelky = d;
    } else {
        UchylkaHorniVelky = 0;
        UchylkaDolniVelky = r.ei;
        RozmerHorniVelky = d;
        RozmerDolniVelky = d + MmNebo0(r.ei);
    }

    PrumerStredni = d - HloubkaProfilu * P;
    if (matice) {
        UchylkaHorniStredni = r.ES2;
        UchylkaDolniStredni = 0;
    } else {
        UchylkaHorniStredni = 0;
        UchylkaDolniStredni = Tidx == 0 ? r.ei2A : Tidx == 1 ? r.ei2B : qint16(-1);
    }
    RozmerHorniStredni = PrumerStredni + MmNebo0(UchylkaHorniStredni);
    RozmerDolniStredni = PrumerStredni + MmNebo0(UchylkaDolniStredni);

    PrumerMaly = MalyPrumerTrubky(d, P);
    if (matice) {
        UchylkaHorniMaly = r.ES1;
        UchylkaDolniMaly = 0;
        RozmerHorniMaly = PrumerMaly + MmNebo0(r.ES1);
        RozmerDolniMaly = PrumerMaly;
    } else {
        UchylkaHorniMaly = -1;
        UchylkaDolniMaly = -1;
        RozmerHorniMaly = PrumerMaly;
        RozmerDolniMaly = PrumerMaly;
    }

    TrojuhelnikH = VyskaTrojuhelniku * P;
    VyskaH = HloubkaProfilu * P;
    PolomerZaobleniR = PolomerZaobleni * P;
    const int n = convar::DesetinnychMist; // places of ordinary results
    DelkaZasroubovani = QStringLiteral("> ") + Fixne(r.L1, n) + QStringLiteral(" <= ") + Fixne(r.L2, n);
    ZavituNaPalec = detail::ZavituNaPalec(P);
}

void TZavitRx::VypocetRozmeru(TTypZavitu TypZavitu, TDruhZavituRx DruhZavitu, quint8 Ridx)
{
    if (Ridx >= RozmeryRxTab.size()) {
        *this = TZavitRx();
        Stoupani = TrojuhelnikH = VyskaH = PolomerZaobleniR = -1.0;
        PrumerVelky = PrumerStredni = PrumerMaly = -1.0;
        Tolerance = -1;
        RozmerHorniVelky = RozmerDolniVelky = RozmerHorniStredni = RozmerDolniStredni = -1.0;
        RozmerHorniMaly = RozmerDolniMaly = -1.0;
        TolerancePolohy = DelkaJmenovita = DelkaTolerance = DelkaMaximalni = DelkaMinimalni = -1.0;
        PridavekNaMontaz = MinimalniDelkaJmenovita = MinimalniDelkaNejvetsi = MinimalniDelkaNejmensi = -1.0;
        return;
    }
    const TRozmerRx &r = RozmeryRxTab[Ridx];
    const bool matice = TypZavitu == tztVnitrni;
    const bool valcovy = DruhZavitu == dzrValcovy;
    const double P = r.P;
    const double d = r.d;
    Stoupani = P;
    PrumerVelky = d;

    Tolerance = matice && valcovy ? r.T : qint16(-1);
    const double t = MmNebo0(Tolerance);
    PrumerStredni = d - HloubkaProfilu * P;
    PrumerMaly = MalyPrumerTrubky(d, P);
    if (matice && valcovy) {
        RozmerHorniVelky = PrumerVelky + t;
        RozmerDolniVelky = PrumerVelky - t;
        RozmerHorniStredni = PrumerStredni + t;
        RozmerDolniStredni = PrumerStredni - t;
        RozmerHorniMaly = PrumerMaly + t;
        RozmerDolniMaly = PrumerMaly - t;
    } else {
        RozmerHorniVelky = RozmerDolniVelky = -1.0;
        RozmerHorniStredni = RozmerDolniStredni = -1.0;
        RozmerHorniMaly = RozmerDolniMaly = -1.0;
    }

    TolerancePolohy = matice ? r.Tp : -1.0;
    DelkaJmenovita = matice ? -1.0 : r.Lg;
    DelkaTolerance = matice ? -1.0 : r.Tg;
    PridavekNaMontaz = matice ? -1.0 : r.A;
    // For a nut these sums carry no meaning; callers show the lengths for the bolt only.
    DelkaMaximalni = DelkaJmenovita + DelkaTolerance;
    DelkaMinimalni = DelkaJmenovita - DelkaTolerance;
    MinimalniDelkaJmenovita = DelkaJmenovita + PridavekNaMontaz;
    MinimalniDelkaNejvetsi = MinimalniDelkaJmenovita + DelkaTolerance;
    MinimalniDelkaNejmensi = MinimalniDelkaJmenovita - DelkaTolerance;

    TrojuhelnikH = (valcovy ? VyskaTrojuhelniku : VyskaTrojuhelnikuKuzel) * P;
    VyskaH = HloubkaProfilu * P;
    PolomerZaobleniR = (valcovy ? PolomerZaobleni : PolomerZaobleniKuzel) * P;
    ZavituNaPalec = detail::ZavituNaPalec(P);
}

} // namespace Zavity
