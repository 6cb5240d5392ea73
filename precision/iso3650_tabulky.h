#pragma once

// The built-in tables of the gauge blocks (ISO 3650), in micrometres, by the bracket of the
// nominal length (0.5 <= length <= 1000 mm) and the accuracy class K, 0, 1, 2.
namespace iso3650::tabulky {

// A bracket of nominal lengths in millimetres: Od < length <= Do, or Od <= length <= Do with
// VcetneOd (the first bracket: 0.5 mm blocks belong to it).
struct TPasmo
{
    double Od;
    double Do;
    bool VcetneOd;
};

inline constexpr int PocetPasem = 16;
inline constexpr int PocetTrid = 4;

extern const TPasmo Pasma[PocetPasem];
// Limit deviation ± of the length at any point.
extern const double Uchylky[PocetPasem][PocetTrid];
// Tolerance for the variation in length.
extern const double Tolerance[PocetPasem][PocetTrid];

} // namespace iso3650::tabulky
