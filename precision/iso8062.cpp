#include "precision/iso8062.h"

#include "precision/TabulkyNorem.h"
#include "precision/iso8062_tabulky.h"

namespace iso8062 {

TToleranceOdlitku ToleranceOdlitku;

namespace t = tabulky;

namespace {

constexpr double NejvetsiRozmer = 10000;

// Column Stupen of the row of Rozmer; 0 for no bracket or a grade outside the table.
template<int R, int S>
double Hodnota(const double (&Tabulka)[R][S], const double (&Meze)[R], double Rozmer, int Stupen)
{
    const int r = presnost::Pasmo(Meze, Rozmer);
    return r < 0 || Stupen < 0 || Stupen >= S ? 0 : Tabulka[r][Stupen];
}

} // namespace

int TToleranceOdlitku::KontrolaPridavku(double Rozmer)
{
    if (!(Rozmer > 0))
        return 300;
    if (Rozmer > NejvetsiRozmer)
        return 790;
    return 0;
}

void TToleranceOdlitku::VypocetPridavku()
{
    CisloChyby = 0;
    Pridavek = 0;
    CisloChyby = KontrolaPridavku(Rozmer);
    if (CisloChyby != 0)
        return;
    presnost::ZachytitChybu(CisloChyby, TextChyby,
        [this] { Pridavek = Hodnota(t::Pridavky, t::HorniMezePridavku, Rozmer, Pidx); });
}

int TToleranceOdlitku::KontrolaTolerance(TDruhTolerance Druh, double Rozmer, int Tidx)
{
    if (!(Rozmer > 0))
        return 300;
    if (Rozmer > NejvetsiRozmer)
        return 790;
    if (Druh != dttDelka)
        return Tidx < 3 && Rozmer > 1000 ? 705 : 0;
    // DCTG 1 .. 9 end at these sizes (codes 701 .. 709).
    static constexpr double konce[] = { 160, 250, 400, 630, 1000, 1600, 2500, 4000, 6300 };
    if (Tidx >= 0 && Tidx < 9 && Rozmer > konce[Tidx])
        return 701 + Tidx;
    if (Rozmer <= 16 && Tidx > 11)
        return 710;
    return 0;
}

void TToleranceOdlitku::VypocetTolerance(TDruhTolerance DruhTolerance)
{
    CisloChyby = 0;
    Tolerance = 0;
    CisloChyby = KontrolaTolerance(DruhTolerance, Rozmer, Tidx);
    if (CisloChyby != 0)
        return;
    presnost::ZachytitChybu(CisloChyby, TextChyby, [&] {
        switch (DruhTolerance) {
        case dttDelka:
            Tolerance = Hodnota(t::ToleranceDelky, t::HorniMezeDelky, Rozmer, Tidx);
            break;
        case dttPrimost:
            Tolerance = Hodnota(t::TolerancePrimosti, t::HorniMezeGeometrie, Rozmer, Tidx);
            break;
        case dttRovinnost:
            Tolerance = Hodnota(t::ToleranceRovinnosti, t::HorniMezeGeometrie, Rozmer, Tidx);
            break;
        case dttKruhovitostPlus:
            Tolerance = Hodnota(t::ToleranceKruhovitosti, t::HorniMezeGeometrie, Rozmer, Tidx);
            break;
        case dttSouosost:
            Tolerance = Hodnota(t::ToleranceSouososti, t::HorniMezeGeometrie, Rozmer, Tidx);
            break;
        }
    });
}

void TToleranceOdlitku::PridatStupne(int Druh, QStringList &Seznam)
{
    Seznam.clear();
    if (Druh == dttDelka) {
        for (int i = 1; i <= t::PocetStupnuDelky; ++i)
            Seznam << QStringLiteral("DCTG %1").arg(i);
    } else if (Druh >= dttPrimost && Druh <= dttSouosost) {
        for (int i = 2; i < 2 + t::PocetStupnuGeometrie; ++i)
            Seznam << QStringLiteral("GCTG %1").arg(i);
    }
}

} // namespace iso8062
