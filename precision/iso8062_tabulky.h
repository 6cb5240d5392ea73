#pragma once

// The built-in tables of the casting model (ISO 8062-3), in millimetres. Rows are size brackets
// (excluding the lower bound, the previous one's upper bound or 0, including the upper bound),
// columns the grades. A cell of a combination the checks refuse holds 0.
namespace iso8062::tabulky {

inline constexpr int PocetPasemPridavku = 13;
inline constexpr int PocetStupnuPridavku = 10; // RMAG A .. K without I
inline constexpr int PocetPasemDelky = 16;
inline constexpr int PocetStupnuDelky = 16; // DCTG 1 .. 16
inline constexpr int PocetPasemGeometrie = 8;
inline constexpr int PocetStupnuGeometrie = 7; // GCTG 2 .. 8

extern const double HorniMezePridavku[PocetPasemPridavku];
extern const double Pridavky[PocetPasemPridavku][PocetStupnuPridavku];
extern const double HorniMezeDelky[PocetPasemDelky];
extern const double ToleranceDelky[PocetPasemDelky][PocetStupnuDelky];
extern const double HorniMezeGeometrie[PocetPasemGeometrie];
extern const double TolerancePrimosti[PocetPasemGeometrie][PocetStupnuGeometrie];
extern const double ToleranceRovinnosti[PocetPasemGeometrie][PocetStupnuGeometrie];
// Roundness, parallelism, perpendicularity and symmetry.
extern const double ToleranceKruhovitosti[PocetPasemGeometrie][PocetStupnuGeometrie];
extern const double ToleranceSouososti[PocetPasemGeometrie][PocetStupnuGeometrie];

} // namespace iso8062::tabulky
