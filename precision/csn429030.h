#pragma once

#include <QString>

// Forgings after ČSN 42 9030: the machining allowance of a surface and the limit deviations of
// an external or internal dimension. Lengths in millimetres; the dimensions are accepted only in
// the combinations the standard's tables give.
namespace csn429030 {

// The design of the forging (item index of the design selector).
enum TDruhPridavku { pvtObvykle, pvtPresne, pvtVelmiPresne };
// External or internal dimension (item index of the kind selector).
enum TDruhStrany { rvtVnejsi, rvtVnitrni };

class TPridavkyVykovku
{
public:
    double RozmerKolmo = 0; // dimension perpendicular to the blow, 0 < x <= 1000
    double RozmerVyska = 0; // greatest finished height, 0 < x <= 630
    double PridavekObrabeni = 0; // machining allowance
    // 0 success, 99 a failed calculation (message in TextChyby), 300, 501..503, 590, 591 refused
    // dimensions (nothing looked up).
    int CisloChyby = 0;
    QString TextChyby;

    // The allowance of design DruhPridavku; a design outside the three gives 0.
    void Vypocet(TDruhPridavku DruhPridavku);

private:
    static int KontrolaRozmeru(double Kolmo, double Vyska);
};

class TUchylkyVykovku
{
public:
    double RozmerKolmo = 0; // dimension perpendicular to the blow, 0 < x <= 1000
    double RozmerSmeru = 0; // dimension in the direction of the blow, 0 < x <= 630
    int Pidx = 0; // accuracy grade: 0..4 = grades 3..7; another index looks up 0
    double Tolerance = 0; // sum of the two deviations' magnitudes
    double UchylkaH = 0; // upper limit deviation
    double UchylkaD = 0; // lower limit deviation
    // 0 success, 99 a failed calculation (message in TextChyby), 300, 511..516, 592 refused
    // dimensions (nothing looked up).
    int CisloChyby = 0;
    QString TextChyby;

    // The deviations of an external dimension as tabulated; of an internal one mirrored, so the
    // upper deviation stays above the lower: upper = -(lower value), lower = -(upper value).
    void Vypocet(TDruhStrany DruhRozmeru);

private:
    static int KontrolaRozmeru(double Kolmo, double Smeru, int Pidx);
};

// The model objects of the forging sheet.
extern TPridavkyVykovku PridavkyVykovku;
extern TUchylkyVykovku UchylkyVykovku;

} // namespace csn429030
