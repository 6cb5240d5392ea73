#pragma once

#include <QString>
#include <QStringList>

// Numerical values of the tolerances of form and position (ČSN 01 4405): for four groups of
// geometric characteristics the tolerance of a nominal size in one of sixteen degrees of
// accuracy, and for cylindrical surfaces and planes the form tolerance that belongs to an IT
// grade of the size tolerance at a level of relative geometric accuracy (A, B, C). Sizes in
// millimetres.
namespace csn014405 {

// The four groups with sixteen degrees.
enum TDruhPolohy : int {
    dptPlochost, // flatness, straightness; to 10000 mm
    dptKulatost, // cylindricity, roundness, longitudinal profile; to 2500 mm
    dptOrientace, // parallelism, perpendicularity, inclination, axial run-out; to 10000 mm
    dptLokace, // radial run-out, coaxiality, symmetry, intersection of axes; to 2500 mm
};

// The tolerances that depend on the IT grade of the size tolerance; to 2500 mm.
enum TDruhZavislosti : int {
    dztValec, // cylindrical surfaces
    dztPlocha, // flatness, straightness and parallelism of planes
};

// The degree texts of kind Druh (the sheet's kind index) into Seznam, which is cleared first:
// "1".."16" for the kinds 0..3, the IT grades "4".."12" for 4 and 5, nothing for another value.
void PridatStupne(int Druh, QStringList &Seznam);

class TGeometrickeTolerance
{
public:
    double Rozmer = 0; // nominal size
    int Pidx = 0; // degree index 0..15 = degrees 1..16
    int Tidx = 0; // IT grade index 0..8 = IT4..IT12
    int Gidx = 0; // level of relative geometric accuracy 0..2 = A, B, C
    double Tolerance = 0; // the tolerance in millimetres
    double ToleranceM = 0; // the same in micrometres
    // 0; 300 size 0 or less; 401 flatness or orientation above 10000 mm; 402 the other kinds
    // above 2500 mm; 99 a failed calculation (message in TextChyby).
    int CisloChyby = 0;
    QString TextChyby;

    // The degree tolerance of Rozmer at Pidx. Resets Tolerance, not ToleranceM; a kind or an
    // index outside the tables gives 0.
    void VypocetTolerance(TDruhPolohy DruhPolohy);
    // The tolerance of Rozmer at Tidx and Gidx. Resets Tolerance, not ToleranceM; a kind or an
    // index outside the tables gives 0.
    void VypocetZavislosti(TDruhZavislosti DruhZavislosti);

private:
    static int KontrolaRozmeru(TDruhPolohy Druh, double Rozmer);
    static int KontrolaZavislosti(double Rozmer);
    static double TolerancePlochosti(double Rozmer, int Stupen);
    static double ToleranceKulatosti(double Rozmer, int Stupen);
    static double ToleranceOrientace(double Rozmer, int Stupen);
    static double ToleranceLokace(double Rozmer, int Stupen);
    static double ToleranceValce(double Rozmer, int IT, int Uroven);
    static double TolerancePlochy(double Rozmer, int IT, int Uroven);
    static double NaMikrometry(double Hodnota) { return Hodnota * 1000; }
    // Tolerance and ToleranceM from a lookup, guarded against floating-point faults.
    void Prevzit(double Hodnota);
};

extern TGeometrickeTolerance GeometrickeTolerance;

} // namespace csn014405
