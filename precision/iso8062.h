#pragma once

#include <QString>
#include <QStringList>

// Castings after the grade system of ISO 8062-3: the required machining allowance (RMAG A .. K)
// of the greatest overall dimension, and the casting tolerance of a nominal dimension, linear
// (DCTG 1 .. 16) or geometrical (GCTG 2 .. 8). Lengths in millimetres, up to 10000.
namespace iso8062 {

// The kind of tolerance (item index of the kind selector).
enum TDruhTolerance { dttDelka, dttPrimost, dttRovinnost, dttKruhovitostPlus, dttSouosost };

class TToleranceOdlitku
{
public:
    // The greatest overall dimension for the allowance, the nominal dimension for the tolerance.
    double Rozmer = 0;
    int Pidx = 0; // allowance grade: 0..9 = RMAG A, B, C, D, E, F, G, H, J, K
    // Tolerance grade, the line of the kind's grade list: 0..15 = DCTG 1..16 (linear), 0..6 =
    // GCTG 2..8 (geometrical). An index outside the list looks up 0.
    int Tidx = 0;
    double Pridavek = 0; // required machining allowance
    double Tolerance = 0; // casting tolerance
    // 0 success, 99 a failed calculation (message in TextChyby), 300, 701..710, 790 refused
    // inputs (nothing looked up).
    int CisloChyby = 0;
    QString TextChyby;

    void VypocetPridavku();
    void VypocetTolerance(TDruhTolerance DruhTolerance);

    // The grade list of kind Druh: "DCTG 1" .. "DCTG 16" for the linear tolerance, "GCTG 2" ..
    // "GCTG 8" for the four geometrical kinds, empty for another value.
    static void PridatStupne(int Druh, QStringList &Seznam);

private:
    static int KontrolaPridavku(double Rozmer);
    static int KontrolaTolerance(TDruhTolerance Druh, double Rozmer, int Tidx);
};

// The model object of both casting sheets; they share its Rozmer.
extern TToleranceOdlitku ToleranceOdlitku;

} // namespace iso8062
