#pragma once

#include <QString>

// General tolerances for dimensions without individual tolerance indications: the permissible
// deviations of ISO 2768-1 for a linear size, a broken edge (chamfer height or external radius)
// or an angle in the classes fine, medium, coarse and very coarse, and the general geometrical
// tolerances of ISO 2768-2 in the classes H, K and L. Sizes in millimetres, angular deviations
// in decimal degrees.
namespace iso2768 {

// The kind of dimension: the item index of the kind selector of the general deviations.
enum TDruhRozmeru { drtDelkove, drtZkoseniZaobleni, drtUhlove };

// The kind of geometrical feature: the item index of the kind selector of the general
// tolerances.
enum TDruhTvaru { dttRovinnostPrimost, dttKolmost, dttSoumernost, dttKruhoveHazeni };

class TVseobecneUchylky
{
public:
    double Rozmer = 0; // nominal size; for an angle the length of the shorter leg
    int Tidx = 0; // class 0..3 = f, m, c, v; another index looks up nothing
    double Tolerance = 0; // permissible deviation ±: millimetres, for an angle degrees
    double RozmerHorni = 0; // upper limit size (0 for an angle)
    double RozmerDolni = 0; // lower limit size (0 for an angle)
    // 0, or the refusal: 200 size below 0.5 mm, 201 class v up to 3 mm, 202 class f over
    // 2000 mm, 203 over 4000 mm; 99 a failed computation (message in TextChyby).
    int CisloChyby = 0;
    QString TextChyby;

    // Clears the outputs, checks the size, then looks up the deviation and, for a linear size or
    // a broken edge, the limit sizes. An angle with a leg of 0 or less gives 0 without a code.
    void Vypocet(TDruhRozmeru DruhRozmeru);

private:
    static int KontrolaRozmeru(TDruhRozmeru DruhRozmeru, double Rozmer, int Tidx);
    static double UchylkaDelkova(double Rozmer, int Tidx);
    static double UchylkaZkoseni(double Rozmer, int Tidx);
    static double UchylkaUhlova(double Rozmer, int Tidx);
};

class TVseobecneTolerance
{
public:
    double Rozmer = 0; // nominal length of the feature (any length above 0 for circular run-out)
    int Tidx = 0; // class 0..2 = H, K, L; another index looks up nothing
    double Tolerance = 0; // general tolerance in millimetres
    // 0, or the refusal: 300 length 0 or less, 301 length over 3000 mm (all but circular
    // run-out); 99 a failed computation (message in TextChyby).
    int CisloChyby = 0;
    QString TextChyby;

    void Vypocet(TDruhTvaru DruhTvaru);

private:
    static int KontrolaRozmeru(TDruhTvaru DruhTvaru, double Rozmer);
    static double TolerancePrimosti(double Rozmer, int Tidx);
    static double ToleranceKolmosti(double Rozmer, int Tidx);
    static double ToleranceSoumernosti(double Rozmer, int Tidx);
    static double ToleranceHazeni(double Rozmer, int Tidx);
};

// The model objects of the two sheets.
extern TVseobecneUchylky VseobecneUchylky;
extern TVseobecneTolerance VseobecneTolerance;

} // namespace iso2768
