#include "precision/iso3650.h"

#include "precision/iso3650_tabulky.h"

namespace iso3650 {

TUchylkyMerek UchylkyMerek;

namespace {

// Whether Delka lies in bracket Pasmo: above its lower bound (or on it where the bracket takes
// it in) and up to its upper bound.
bool VPasmu(const tabulky::TPasmo &Pasmo, double Delka)
{
    return (Delka > Pasmo.Od || (Pasmo.VcetneOd && Delka == Pasmo.Od)) && Delka <= Pasmo.Do;
}

// The cell of Tabulka for the first bracket that holds Delka; 0 outside the brackets or for a
// class outside the table.
double Najit(const double (&Tabulka)[tabulky::PocetPasem][tabulky::PocetTrid], double Delka, int Tidx)
{
    if (Tidx < 0 || Tidx >= tabulky::PocetTrid)
        return 0;
    for (int i = 0; i < tabulky::PocetPasem; ++i) {
        if (VPasmu(tabulky::Pasma[i], Delka))
            return Tabulka[i][Tidx];
    }
    return 0;
}

} // namespace

void TUchylkyMerek::Vypocet()
{
    CisloChyby = 0;
    Uchylka = 0;
    Tolerance = 0;
    CisloChyby = KontrolaRozmeru(Delka);
    if (CisloChyby != 0)
        return;
    Uchylka = MezniUchylka(Delka, Tidx);
    Tolerance = ToleranceRozpeti(Delka, Tidx);
}

int TUchylkyMerek::KontrolaRozmeru(double Delka)
{
    // The thinnest blocks of the standard, 0.5 mm, are in.
    if (!(Delka >= tabulky::Pasma[0].Od))
        return 901;
    if (Delka > 1000)
        return 990;
    return 0;
}

double TUchylkyMerek::MezniUchylka(double Delka, int Tidx)
{
    return Najit(tabulky::Uchylky, Delka, Tidx);
}

double TUchylkyMerek::ToleranceRozpeti(double Delka, int Tidx)
{
    return Najit(tabulky::Tolerance, Delka, Tidx);
}

} // namespace iso3650
