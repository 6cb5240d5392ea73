/*
 * Computes one quantity of an ellipse from others already held in the model, with the formula
 * picked by number. The axis and semi-axis methods pass their own field by reference and its
 * counterparts by value to two shared helpers, while the perimeter and area methods choose their
 * formula themselves. The formulas read the current fields, so the inputs must be set before a
 * call.
 */
#include "mathematics/ellipse/Elipsa.h"

#include "mathematics/VzorecObrazce.h"

#include <cmath>

namespace Elipsa {

TElipsa Model;

namespace {

constexpr double Pi = 3.141592653589793;

} // namespace

bool TElipsa::Osa(double &Pole, double Poloosa, double Jina, quint16 Cislo)
{
    switch (Cislo) {
    case 1:
        return obrazec::Vypocitat(Pole, [Poloosa] { return Poloosa * 2; });
    case 2:
        // Solved from area = π D d / 4: an area of 47.12 and the other axis 6 give 10.
        return obrazec::Vypocitat(Pole, [this, Jina] { return Obsah / (Jina * Pi / 4); });
    }
    return false;
}

bool TElipsa::Poloosa(double &Pole, double Osa, double Jina, quint16 Cislo)
{
    switch (Cislo) {
    case 1:
        return obrazec::Vypocitat(Pole, [Osa] { return Osa / 2; });
    case 2:
        // Solved from area = π a b: 47.12 and 3 give 5.
        return obrazec::Vypocitat(Pole, [this, Jina] { return Obsah / (Jina * Pi); });
    }
    return false;
}

bool TElipsa::VypocetOsaHlavni(quint16 CisloVypoctu)
{
    return Osa(OsaHlavni, PoloosaHlavni, OsaVedlejsi, CisloVypoctu);
}

bool TElipsa::VypocetOsaVedlejsi(quint16 CisloVypoctu)
{
    return Osa(OsaVedlejsi, PoloosaVedlejsi, OsaHlavni, CisloVypoctu);
}

bool TElipsa::VypocetPoloosaHlavni(quint16 CisloVypoctu)
{
    return Poloosa(PoloosaHlavni, OsaHlavni, PoloosaVedlejsi, CisloVypoctu);
}

bool TElipsa::VypocetPoloosaVedlejsi(quint16 CisloVypoctu)
{
    return Poloosa(PoloosaVedlejsi, OsaVedlejsi, PoloosaHlavni, CisloVypoctu);
}

bool TElipsa::VypocetObvod(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(Obvod, [this] { return (OsaHlavni + OsaVedlejsi) / 2 * Pi; });
    case 2:
        // a = 5 and b = 3 give (24 − √(14 · 18)) π ≈ 25.53, against 25.13 from variant 1.
        return obrazec::Vypocitat(Obvod, [this] {
            const double a = PoloosaHlavni, b = PoloosaVedlejsi;
            return (3 * (a + b) - std::sqrt((a + 3 * b) * (3 * a + b))) * Pi;
        });
    }
    return false;
}

bool TElipsa::VypocetObsah(quint16 CisloVypoctu)
{
    switch (CisloVypoctu) {
    case 1:
        return obrazec::Vypocitat(Obsah, [this] { return OsaHlavni * Pi * OsaVedlejsi / 4; });
    case 2:
        return obrazec::Vypocitat(Obsah, [this] { return PoloosaHlavni * Pi * PoloosaVedlejsi; });
    }
    return false;
}

} // namespace Elipsa
