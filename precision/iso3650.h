#pragma once

#include <QString>

// Gauge blocks after ISO 3650: the limit deviation ± of the length at any point and the
// tolerance for the variation in length, from the nominal length (0.5 mm up to 1000 mm) and
// the accuracy class K, 0, 1 or 2. Results in micrometres.
namespace iso3650 {

class TUchylkyMerek
{
public:
    double Delka = 0; // nominal length in millimetres
    int Tidx = 0; // accuracy class 0..3 = K, 0, 1, 2; another index looks up nothing
    double Uchylka = 0; // limit deviation ± of the length at any point, µm
    double Tolerance = 0; // tolerance for the variation in length, µm
    // 0, or the refusal: 901 length below 0.5 mm, 990 over 1000 mm; 99 a failed computation
    // (message in TextChyby).
    int CisloChyby = 0;
    QString TextChyby;

    // Clears the outputs, checks the length, then looks up both values.
    void Vypocet();

private:
    static int KontrolaRozmeru(double Delka);
    static double MezniUchylka(double Delka, int Tidx);
    static double ToleranceRozpeti(double Delka, int Tidx);
};

// The model object of the gauge-block sheet.
extern TUchylkyMerek UchylkyMerek;

} // namespace iso3650
