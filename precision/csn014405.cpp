#include "precision/csn014405.h"

#include "precision/csn014405_tabulky.h"

#include "platform/CheckedFloat.h"

namespace csn014405 {

TGeometrickeTolerance GeometrickeTolerance;

namespace {

namespace t = tabulky;

constexpr double NejvetsiPlochost = 10000; // flatness and orientation
constexpr double NejvetsiKulatost = 2500; // cylindricity, location and the dependent kinds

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

bool Mezi(int Index, int Pocet)
{
    return Index >= 0 && Index < Pocet;
}

// A degree table's value in millimetres; 0 outside its brackets or degrees.
template<int N>
double PodleStupne(
    const double (&Meze)[N], const double (&Tabulka)[N][t::PocetStupnu], double Rozmer, int Pidx)
{
    const int pasmo = Pasmo(Meze, Rozmer);
    if (pasmo < 0 || !Mezi(Pidx, t::PocetStupnu))
        return 0;
    return Tabulka[pasmo][Pidx];
}

// A dependent table's value, micrometres to millimetres; 0 outside its brackets, grades, levels.
double Zavislost(const double (&Tabulka)[t::PocetUrovni][t::PocetPasemZavislosti][t::PocetIT], double Rozmer,
    int IT, int Uroven)
{
    const int pasmo = Pasmo(t::MezeZavislosti, Rozmer);
    if (pasmo < 0 || !Mezi(IT, t::PocetIT) || !Mezi(Uroven, t::PocetUrovni))
        return 0;
    return Tabulka[Uroven][pasmo][IT] / 1000;
}

} // namespace

void PridatStupne(int Druh, QStringList &Seznam)
{
    Seznam.clear();
    int od = 0, po = -1;
    if (Druh >= 0 && Druh <= 3) {
        od = 1;
        po = t::PocetStupnu;
    } else if (Druh == 4 || Druh == 5) {
        od = 4;
        po = 12;
    }
    for (int stupen = od; stupen <= po; ++stupen)
        Seznam << QString::number(stupen);
}

void TGeometrickeTolerance::VypocetTolerance(TDruhPolohy DruhPolohy)
{
    Tolerance = 0;
    CisloChyby = KontrolaRozmeru(DruhPolohy, Rozmer);
    if (CisloChyby != 0)
        return;
    double hodnota = 0;
    switch (DruhPolohy) {
    case dptPlochost:
        hodnota = TolerancePlochosti(Rozmer, Pidx);
        break;
    case dptKulatost:
        hodnota = ToleranceKulatosti(Rozmer, Pidx);
        break;
    case dptOrientace:
        hodnota = ToleranceOrientace(Rozmer, Pidx);
        break;
    case dptLokace:
        hodnota = ToleranceLokace(Rozmer, Pidx);
        break;
    }
    Prevzit(hodnota);
}

void TGeometrickeTolerance::VypocetZavislosti(TDruhZavislosti DruhZavislosti)
{
    Tolerance = 0;
    CisloChyby = KontrolaZavislosti(Rozmer);
    if (CisloChyby != 0)
        return;
    double hodnota = 0;
    switch (DruhZavislosti) {
    case dztValec:
        hodnota = ToleranceValce(Rozmer, Tidx, Gidx);
        break;
    case dztPlocha:
        hodnota = TolerancePlochy(Rozmer, Tidx, Gidx);
        break;
    }
    Prevzit(hodnota);
}

void TGeometrickeTolerance::Prevzit(double Hodnota)
{
    try {
        Tolerance = Hodnota;
        ToleranceM = platform::checkedFloat([this] { return NaMikrometry(Tolerance); });
    } catch (const platform::Exception &e) {
        CisloChyby = 99;
        TextChyby = e.message();
    }
}

int TGeometrickeTolerance::KontrolaRozmeru(TDruhPolohy Druh, double Rozmer)
{
    if (!(Rozmer > 0))
        return 300;
    if ((Druh == dptPlochost || Druh == dptOrientace) && Rozmer > NejvetsiPlochost)
        return 401;
    if ((Druh == dptKulatost || Druh == dptLokace) && Rozmer > NejvetsiKulatost)
        return 402;
    return 0;
}

int TGeometrickeTolerance::KontrolaZavislosti(double Rozmer)
{
    if (!(Rozmer > 0))
        return 300;
    if (Rozmer > NejvetsiKulatost)
        return 402;
    return 0;
}

double TGeometrickeTolerance::TolerancePlochosti(double Rozmer, int Stupen)
{
    return PodleStupne(t::MezePlochosti, t::Plochost, Rozmer, Stupen);
}

double TGeometrickeTolerance::ToleranceKulatosti(double Rozmer, int Stupen)
{
    return PodleStupne(t::MezeKulatosti, t::Kulatost, Rozmer, Stupen);
}

double TGeometrickeTolerance::ToleranceOrientace(double Rozmer, int Stupen)
{
    return PodleStupne(t::MezePlochosti, t::Orientace, Rozmer, Stupen);
}

double TGeometrickeTolerance::ToleranceLokace(double Rozmer, int Stupen)
{
    return PodleStupne(t::MezeKulatosti, t::Lokace, Rozmer, Stupen);
}

double TGeometrickeTolerance::ToleranceValce(double Rozmer, int IT, int Uroven)
{
    return Zavislost(t::Valec, Rozmer, IT, Uroven);
}

double TGeometrickeTolerance::TolerancePlochy(double Rozmer, int IT, int Uroven)
{
    return Zavislost(t::Plocha, Rozmer, IT, Uroven);
}

} // namespace csn014405
