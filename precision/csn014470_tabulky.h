#pragma once

// The built-in tables of the casting-deviation model (ČSN 01 4470), in millimetres: one table
// per accuracy grade .1 .. .6, rows the brackets of the nominal dimension, columns those of the
// governing dimension. Each grade has its own brackets; a bracket excludes its lower bound (the
// previous one's upper bound, DolniMezStupenN for the first) and includes its upper bound. A
// cell of a combination the checks refuse holds 0.
namespace csn014470::tabulky {

extern const double DolniMezStupen1, DolniMezStupen2, DolniMezStupen3, DolniMezStupen4, DolniMezStupen5,
    DolniMezStupen6;

extern const double RadkyStupen1[8], SloupceStupen1[8], UchylkyStupen1[8][8];
extern const double RadkyStupen2[9], SloupceStupen2[9], UchylkyStupen2[9][9];
extern const double RadkyStupen3[11], SloupceStupen3[9], UchylkyStupen3[11][9];
extern const double RadkyStupen4[13], SloupceStupen4[11], UchylkyStupen4[13][11];
extern const double RadkyStupen5[15], SloupceStupen5[13], UchylkyStupen5[15][13];
extern const double RadkyStupen6[4], SloupceStupen6[4], UchylkyStupen6[4][4];

} // namespace csn014470::tabulky
