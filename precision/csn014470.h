#pragma once

#include <QString>

// Castings after ČSN 01 4470: the limit deviation (±) of a dimension from the nominal dimension,
// the governing dimension of the casting and the accuracy grade .1 .. .6. Lengths in
// millimetres; each grade has its own range of dimensions.
namespace csn014470 {

class TUchylkyOdlitku
{
public:
    double Jmenovity = 0; // nominal dimension
    double Smerodatny = 0; // governing dimension of the casting
    int Pidx = 0; // accuracy grade: 0..5 = .1 .. .6; another index looks up 0
    double Uchylka = 0; // limit deviation, ±
    // 0 success, 99 a failed calculation (message in TextChyby), 300, 601, 602, 690..695 refused
    // dimensions (nothing looked up).
    int CisloChyby = 0;
    QString TextChyby;

    void Vypocet();

private:
    static int KontrolaRozmeru(double Jmenovity, double Smerodatny, int Pidx);
};

// The model object of the casting-deviation sheet.
extern TUchylkyOdlitku UchylkyOdlitku;

} // namespace csn014470
