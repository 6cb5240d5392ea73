#pragma once

#include "platform/CheckedFloat.h"

#include <QString>

// What the models of the standards' tables share. Bracket lookups: a bracket excludes its lower
// bound and includes its upper bound; the brackets of a table follow one another from the lower
// bound of the first.
namespace presnost {

// The bracket of Hodnota among brackets with these upper bounds, the first starting above
// Od; -1 for none (at or below Od, above the last bound, or not a number).
template<int N> int Pasmo(const double (&HorniMeze)[N], double Hodnota, double Od = 0)
{
    if (!(Hodnota > Od))
        return -1;
    for (int i = 0; i < N; ++i) {
        if (Hodnota <= HorniMeze[i])
            return i;
    }
    return -1;
}

// Cell [row of Radek, column of Sloupec] of a table; 0 when either is in no bracket.
template<int R, int S>
double Bunka(const double (&Tabulka)[R][S], const double (&MezeRadku)[R], double Radek,
    const double (&MezeSloupcu)[S], double Sloupec, double Od = 0)
{
    const int r = Pasmo(MezeRadku, Radek, Od);
    const int s = Pasmo(MezeSloupcu, Sloupec, Od);
    return r < 0 || s < 0 ? 0 : Tabulka[r][s];
}

// Runs a model's calculation Vypocet; a failed floating-point operation or another error of the
// platform sets CisloChyby to 99 and TextChyby to its message (the handler reports it).
template<typename F> void ZachytitChybu(int &CisloChyby, QString &TextChyby, F Vypocet)
{
    try {
        platform::checkedFloat(Vypocet);
    } catch (const platform::Exception &e) {
        CisloChyby = 99;
        TextChyby = e.message();
    }
}

} // namespace presnost
