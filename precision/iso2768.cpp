#include "precision/iso2768.h"

#include "platform/CheckedFloat.h"
#include "precision/iso2768_tabulky.h"

namespace iso2768 {

// Created in this order, freed in the same order when the program ends.
TVseobecneUchylky VseobecneUchylky;
TVseobecneTolerance VseobecneTolerance;

using tabulky::Najit;

void TVseobecneUchylky::Vypocet(TDruhRozmeru DruhRozmeru)
{
    CisloChyby = 0;
    Tolerance = 0;
    RozmerHorni = 0;
    RozmerDolni = 0;
    CisloChyby = KontrolaRozmeru(DruhRozmeru, Rozmer, Tidx);
    if (CisloChyby != 0)
        return;
    try {
        switch (DruhRozmeru) {
        case drtDelkove:
            Tolerance = UchylkaDelkova(Rozmer, Tidx);
            break;
        case drtZkoseniZaobleni:
            Tolerance = UchylkaZkoseni(Rozmer, Tidx);
            break;
        case drtUhlove:
            Tolerance = UchylkaUhlova(Rozmer, Tidx);
            return;
        }
        RozmerHorni = platform::checkedFloat([this] { return Rozmer + Tolerance; });
        RozmerDolni = platform::checkedFloat([this] { return Rozmer - Tolerance; });
    } catch (const platform::Exception &e) {
        CisloChyby = 99;
        TextChyby = e.message();
    }
}

int TVseobecneUchylky::KontrolaRozmeru(TDruhRozmeru DruhRozmeru, double Rozmer, int Tidx)
{
    constexpr int f = 0, v = 3;
    if (DruhRozmeru == drtDelkove) {
        if (Rozmer < 0.5)
            return 200;
        if (Rozmer <= 3 && Tidx == v)
            return 201;
        if (Rozmer > 2000 && Rozmer <= 4000 && Tidx == f)
            return 202;
        if (Rozmer > 4000)
            return 203;
    } else if (DruhRozmeru == drtZkoseniZaobleni && Rozmer < 0.5) {
        return 200;
    }
    return 0;
}

double TVseobecneUchylky::UchylkaDelkova(double Rozmer, int Tidx)
{
    return Najit(tabulky::PasmaDelkove, tabulky::Delkove, Rozmer, Tidx);
}

double TVseobecneUchylky::UchylkaZkoseni(double Rozmer, int Tidx)
{
    return Najit(tabulky::PasmaZkoseni, tabulky::Zkoseni, Rozmer, Tidx);
}

double TVseobecneUchylky::UchylkaUhlova(double Rozmer, int Tidx)
{
    return Najit(tabulky::PasmaUhlove, tabulky::Uhlove, Rozmer, Tidx);
}

void TVseobecneTolerance::Vypocet(TDruhTvaru DruhTvaru)
{
    CisloChyby = 0;
    Tolerance = 0;
    CisloChyby = KontrolaRozmeru(DruhTvaru, Rozmer);
    if (CisloChyby != 0)
        return;
    switch (DruhTvaru) {
    case dttRovinnostPrimost:
        Tolerance = TolerancePrimosti(Rozmer, Tidx);
        break;
    case dttKolmost:
        Tolerance = ToleranceKolmosti(Rozmer, Tidx);
        break;
    case dttSoumernost:
        Tolerance = ToleranceSoumernosti(Rozmer, Tidx);
        break;
    case dttKruhoveHazeni:
        Tolerance = ToleranceHazeni(Rozmer, Tidx);
        break;
    }
}

int TVseobecneTolerance::KontrolaRozmeru(TDruhTvaru DruhTvaru, double Rozmer)
{
    if (!(Rozmer > 0))
        return 300;
    if (DruhTvaru != dttKruhoveHazeni && Rozmer > 3000)
        return 301;
    return 0;
}

double TVseobecneTolerance::TolerancePrimosti(double Rozmer, int Tidx)
{
    return Najit(tabulky::PasmaPrimosti, tabulky::Primost, Rozmer, Tidx);
}

double TVseobecneTolerance::ToleranceKolmosti(double Rozmer, int Tidx)
{
    return Najit(tabulky::PasmaPolohy, tabulky::Kolmost, Rozmer, Tidx);
}

double TVseobecneTolerance::ToleranceSoumernosti(double Rozmer, int Tidx)
{
    return Najit(tabulky::PasmaPolohy, tabulky::Soumernost, Rozmer, Tidx);
}

double TVseobecneTolerance::ToleranceHazeni(double Rozmer, int Tidx)
{
    if (!(Rozmer > 0) || Tidx < 0 || Tidx >= tabulky::PocetTridTolerance)
        return 0;
    return tabulky::Hazeni[Tidx];
}

} // namespace iso2768
