#pragma once

#include <limits>

// The built-in tables of the general tolerances: ISO 2768-1 (permissible deviations of linear
// sizes, broken edges and angles, by class f, m, c, v) and ISO 2768-2 (general geometrical
// tolerances by class H, K, L). Millimetres; angular deviations in decimal degrees. A cell the
// standard does not give holds 0.
namespace iso2768::tabulky {

inline constexpr double BezHorniMeze = std::numeric_limits<double>::infinity();

// A bracket of sizes: Od < x <= Do, or Od <= x <= Do when VcetneOd.
struct TPasmo
{
    double Od;
    double Do;
    bool VcetneOd;
};

inline constexpr int PocetTridUchylek = 4; // f, m, c, v
inline constexpr int PocetTridTolerance = 3; // H, K, L

extern const TPasmo PasmaDelkove[8];
extern const double Delkove[8][PocetTridUchylek];
extern const TPasmo PasmaZkoseni[3];
extern const double Zkoseni[3][PocetTridUchylek];
extern const TPasmo PasmaUhlove[5];
extern const double Uhlove[5][PocetTridUchylek];

extern const TPasmo PasmaPrimosti[6];
extern const double Primost[6][PocetTridTolerance];
extern const TPasmo PasmaPolohy[4];
extern const double Kolmost[4][PocetTridTolerance];
extern const double Soumernost[4][PocetTridTolerance];
extern const double Hazeni[PocetTridTolerance];

// The cell of Tabulka in the first bracket of Pasma holding Rozmer and column Tidx; 0 for a
// size in no bracket or a column outside the table.
template<int N, int M>
double Najit(const TPasmo (&Pasma)[N], const double (&Tabulka)[N][M], double Rozmer, int Tidx)
{
    if (Tidx < 0 || Tidx >= M)
        return 0;
    for (int i = 0; i < N; ++i) {
        const TPasmo &p = Pasma[i];
        if ((p.VcetneOd ? Rozmer >= p.Od : Rozmer > p.Od) && Rozmer <= p.Do)
            return Tabulka[i][Tidx];
    }
    return 0;
}

} // namespace iso2768::tabulky
