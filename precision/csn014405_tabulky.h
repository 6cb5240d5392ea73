#pragma once

// The built-in tables of the geometric-tolerance model (ČSN 01 4405). A bracket excludes its
// lower bound (the previous bracket's upper one, 0 for the first) and includes its upper bound.
// The degree tables are in millimetres, the tables that depend on the IT grade in micrometres.
namespace csn014405::tabulky {

inline constexpr int PocetStupnu = 16; // degrees 1..16
inline constexpr int PocetPasemPlochosti = 16; // flatness and orientation, to 10000 mm
inline constexpr int PocetPasemKulatosti = 12; // cylindricity and location, to 2500 mm
inline constexpr int PocetPasemZavislosti = 20; // the dependent tables, to 2500 mm
inline constexpr int PocetIT = 9; // IT4..IT12
inline constexpr int PocetUrovni = 3; // relative geometric accuracy A, B, C

extern const double MezePlochosti[PocetPasemPlochosti];
extern const double MezeKulatosti[PocetPasemKulatosti];
extern const double MezeZavislosti[PocetPasemZavislosti];

extern const double Plochost[PocetPasemPlochosti][PocetStupnu];
extern const double Kulatost[PocetPasemKulatosti][PocetStupnu];
extern const double Orientace[PocetPasemPlochosti][PocetStupnu];
extern const double Lokace[PocetPasemKulatosti][PocetStupnu];

extern const double Valec[PocetUrovni][PocetPasemZavislosti][PocetIT];
extern const double Plocha[PocetUrovni][PocetPasemZavislosti][PocetIT];

} // namespace csn014405::tabulky
