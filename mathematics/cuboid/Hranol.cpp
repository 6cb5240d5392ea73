/*
 * Computes the edges, diagonal, volume and surface of a cube or a cuboid from one another. The
 * shape and a variant number together pick the formula, and two shared helpers hold the choice:
 * one for an edge, one for quantities derived from edges. Formulas read the object's current
 * fields and go to obrazec::Vypocitat with the field for the result, so inputs must be stored
 * first. A pair without a formula returns false.
 */
#include "mathematics/cuboid/Hranol.h"

#include "mathematics/Mocniny.h"
#include "mathematics/VzorecObrazce.h"

#include <cmath>

namespace Hranol {

THranol Model;

namespace {

// The square root of 3, computed at each use as the formulas are written.
double Odmocnina3()
{
    return std::sqrt(3.0);
}

} // namespace

// Pole is the wanted edge, X and Y the other two, so one set of formulas serves all three edges.
bool THranol::Strana(double &Pole, const double &X, const double &Y, THranolTyp Typ, quint16 Cislo)
{
    if (Typ == hrtKrychle) {
        switch (Cislo) {
        case 2:
            return obrazec::Vypocitat(Pole, [this] { return Uhlopricka / Odmocnina3(); });
        case 3:
            return obrazec::Vypocitat(Pole, [this] { return mocniny::TretiOdmocnina(Objem); });
        case 4:
            // Six equal faces: a surface of 54 gives 9 per face and an edge of 3.
            return obrazec::Vypocitat(Pole, [this] { return std::sqrt(ObsahPovrchu / 6); });
        case 11:
            return obrazec::Vypocitat(Pole, [&] { return X; });
        case 12:
            return obrazec::Vypocitat(Pole, [&] { return Y; });
        }
    } else if (Typ == hrtKvadr) {
        switch (Cislo) {
        case 5:
            // Diagonal 13 with edges 3 and 4 leaves 169 - 9 - 16 = 144, so the edge is 12.
            return obrazec::Vypocitat(
                Pole, [&] { return std::sqrt(Uhlopricka * Uhlopricka - X * X - Y * Y); });
        case 6:
            return obrazec::Vypocitat(Pole, [&] { return Objem / (X * Y); });
        case 7:
            // Half the surface is XY + Pole(X + Y). With 192, 3 and 4 that is (96 - 12) / 7 = 12.
            return obrazec::Vypocitat(Pole, [&] { return (ObsahPovrchu / 2 - X * Y) / (X + Y); });
        }
    }
    return false;
}

// For a cube, 11, 12 and 13 choose which edge to read; a cuboid has only variant 2.
template<typename Krychle, typename Kvadr>
bool THranol::ZeStran(double &Pole, THranolTyp Typ, quint16 Cislo, Krychle ZeStrany, Kvadr ZeVsech)
{
    if (Typ == hrtKrychle) {
        switch (Cislo) {
        case 11:
            return obrazec::Vypocitat(Pole, [&] { return ZeStrany(StranaA); });
        case 12:
            return obrazec::Vypocitat(Pole, [&] { return ZeStrany(StranaB); });
        case 13:
            return obrazec::Vypocitat(Pole, [&] { return ZeStrany(StranaC); });
        }
    } else if (Typ == hrtKvadr && Cislo == 2) {
        return obrazec::Vypocitat(Pole, ZeVsech);
    }
    return false;
}

bool THranol::VypocetStranaA(THranolTyp TypHranolu, quint16 CisloVypoctu)
{
    return Strana(StranaA, StranaB, StranaC, TypHranolu, CisloVypoctu);
}

bool THranol::VypocetStranaB(THranolTyp TypHranolu, quint16 CisloVypoctu)
{
    // The order matters for a cube: 11 copies StranaA and 12 StranaC.
    return Strana(StranaB, StranaA, StranaC, TypHranolu, CisloVypoctu);
}

bool THranol::VypocetStranaC(THranolTyp TypHranolu, quint16 CisloVypoctu)
{
    return Strana(StranaC, StranaA, StranaB, TypHranolu, CisloVypoctu);
}

bool THranol::VypocetUhlopricka(THranolTyp TypHranolu, quint16 CisloVypoctu)
{
    return ZeStran(
        Uhlopricka, TypHranolu, CisloVypoctu, [](double x) { return x * Odmocnina3(); },
        [this] { return std::sqrt(StranaA * StranaA + StranaB * StranaB + StranaC * StranaC); });
}

bool THranol::VypocetObjem(THranolTyp TypHranolu, quint16 CisloVypoctu)
{
    return ZeStran(
        Objem, TypHranolu, CisloVypoctu, mocniny::Kub, [this] { return StranaA * StranaB * StranaC; });
}

// A cube of edge 3 gives 54.
bool THranol::VypocetObsahPovrchu(THranolTyp TypHranolu, quint16 CisloVypoctu)
{
    return ZeStran(
        ObsahPovrchu, TypHranolu, CisloVypoctu, [](double x) { return (x * x) * 6; },
        [this] { return (StranaA * StranaB + StranaA * StranaC + StranaB * StranaC) * 2; });
}

} // namespace Hranol
