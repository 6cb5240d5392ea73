#pragma once

// The built-in tables of the forging model (ČSN 42 9030), in millimetres. Rows are the brackets
// of the dimension perpendicular to the blow, columns those of the second dimension (the
// greatest finished height for the allowances, the dimension in the direction of the blow for
// the deviations). A bracket excludes its lower bound (the previous one's upper bound, 0 for the
// first) and includes its upper bound. A cell of a combination the checks refuse holds 0.
namespace csn429030::tabulky {

inline constexpr int PocetRadku = 9;
inline constexpr int PocetSloupcu = 8;
inline constexpr int PocetStupnu = 5; // accuracy grades 3 to 7

extern const double HorniMezeKolmo[PocetRadku];
extern const double HorniMezeDruhy[PocetSloupcu];

extern const double PridavekObvykle[PocetRadku][PocetSloupcu];
extern const double PridavekPresne[PocetRadku][PocetSloupcu];
extern const double PridavekVelmiPresne[PocetRadku][PocetSloupcu];

// The deviations of an external dimension: upper values positive, lower values negative.
extern const double HorniUchylky[PocetStupnu][PocetRadku][PocetSloupcu];
extern const double DolniUchylky[PocetStupnu][PocetRadku][PocetSloupcu];

} // namespace csn429030::tabulky
