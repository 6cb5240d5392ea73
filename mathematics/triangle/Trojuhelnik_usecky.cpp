// Heights, medians, radii, projections and the centre distance of the triangle model.
#include "mathematics/triangle/Trojuhelnik.h"

#include "mathematics/triangle/TrojuhelnikVzorce.h"

namespace Trojuhelnik {

using namespace vzorce;

namespace {

using R = std::optional<double>;

// A height: of the equilateral triangle from a side (variants 11 to 13), then the every-type
// variants: X · sin(U) (2, 3), X · Y / R / 2 (4), twice the area over the side Vlastni (5).
struct TVyska
{
    double X2, U2, X3, U3, X4, Y4, Vlastni;
};

R Vyska(const TTrojuhelnik &m, TTrojTyp Typ, quint16 Cislo, const TVyska &v)
{
    if (Typ == trtRovnostranny) {
        const double strany[] = { m.StranaA, m.StranaB, m.StranaC };
        if (Cislo >= 11 && Cislo <= 13)
            return strany[Cislo - 11] * Odmocnina3() / 2;
    }
    switch (Cislo) {
    case 2:
        return v.X2 * Sin(v.U2);
    case 3:
        return v.X3 * Sin(v.U3);
    case 4:
        return v.X4 * v.Y4 / m.PolomerO / 2;
    case 5:
        return m.Obsah * 2 / v.Vlastni;
    }
    return std::nullopt;
}

// A median to side Vlastni from the other sides X and Y: from the three sides (1) or from X, Y
// and the angle U between them (2).
R Teznice(quint16 Cislo, double Vlastni, double X, double Y, double U)
{
    switch (Cislo) {
    case 1:
        return std::sqrt((X * X + Y * Y) * 2 - Vlastni * Vlastni) * 0.5;
    case 2:
        return std::sqrt(X * X + Y * Y + X * 2 * Y * Cos(U)) * 0.5;
    }
    return std::nullopt;
}

// A projection on the hypotenuse of the right triangle: X · X / Y.
R Prumetna(TTrojTyp Typ, quint16 Cislo, double X1, double Y1, double X2, double Y2)
{
    if (Typ != trtPravouhly)
        return std::nullopt;
    switch (Cislo) {
    case 1:
        return X1 * X1 / Y1;
    case 2:
        return X2 * X2 / Y2;
    }
    return std::nullopt;
}

} // namespace

bool TTrojuhelnik::VypocetVyskaA(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(VyskaA, [&] {
        return Vyska(*this, TypTrojuhelniku, CisloVypoctu,
            { StranaB, UhelC, StranaC, UhelB, StranaB, StranaC, StranaA });
    });
}

bool TTrojuhelnik::VypocetVyskaB(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(VyskaB, [&] {
        return Vyska(*this, TypTrojuhelniku, CisloVypoctu,
            { StranaA, UhelC, StranaC, UhelA, StranaA, StranaC, StranaB });
    });
}

bool TTrojuhelnik::VypocetVyskaC(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(VyskaC, [&]() -> R {
        if (TypTrojuhelniku == trtPravouhly && CisloVypoctu == 6)
            return std::sqrt(PrumetnaA * PrumetnaB);
        return Vyska(*this, TypTrojuhelniku, CisloVypoctu,
            { StranaA, UhelB, StranaB, UhelA, StranaA, StranaB, StranaC });
    });
}

bool TTrojuhelnik::VypocetTezniceA(TTrojTyp, quint16 CisloVypoctu)
{
    return Vypocitat(TezniceA, [&] { return Teznice(CisloVypoctu, StranaA, StranaB, StranaC, UhelA); });
}

bool TTrojuhelnik::VypocetTezniceB(TTrojTyp, quint16 CisloVypoctu)
{
    return Vypocitat(TezniceB, [&] { return Teznice(CisloVypoctu, StranaB, StranaA, StranaC, UhelB); });
}

bool TTrojuhelnik::VypocetTezniceC(TTrojTyp, quint16 CisloVypoctu)
{
    return Vypocitat(TezniceC, [&] { return Teznice(CisloVypoctu, StranaC, StranaA, StranaB, UhelC); });
}

bool TTrojuhelnik::VypocetPolomerV(TTrojTyp, quint16 CisloVypoctu)
{
    return Vypocitat(PolomerV, [&]() -> R {
        // The semi-perimeter of the three sides, worked out afresh for each factor.
        const auto s = [this] { return (StranaA + StranaB + StranaC) / 2; };
        switch (CisloVypoctu) {
        case 1:
            return Obsah / (Obvod / 2);
        case 2:
            return std::sqrt((s() - StranaA) * (s() - StranaB) * (s() - StranaC) / s());
        case 3:
            return (Obvod / 2 - StranaA) * TanPul(UhelA);
        case 4:
            return (Obvod / 2 - StranaB) * TanPul(UhelB);
        case 5:
            return (Obvod / 2 - StranaC) * TanPul(UhelC);
        case 6:
            return Obvod / 2 * TanPul(UhelA) * TanPul(UhelB) * TanPul(UhelC);
        case 7:
            return PolomerO * 4 * SinPul(UhelA) * SinPul(UhelB) * SinPul(UhelC);
        }
        return std::nullopt;
    });
}

bool TTrojuhelnik::VypocetPolomerO(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(PolomerO, [&]() -> R {
        if (TypTrojuhelniku == trtPravouhly) {
            if (CisloVypoctu == 1)
                return std::sqrt(StranaA * StranaA + StranaB * StranaB) * 0.5;
            if (CisloVypoctu == 2)
                return StranaC / 2;
        }
        switch (CisloVypoctu) {
        case 3:
            return StranaA / (Sin(UhelA) * 2);
        case 4:
            return StranaB / (Sin(UhelB) * 2);
        case 5:
            return StranaC / (Sin(UhelC) * 2);
        case 6:
            return StranaB * StranaC / (VyskaA * 2);
        case 7:
            return StranaA * StranaC / (VyskaB * 2);
        case 8:
            return StranaA * StranaB / (VyskaC * 2);
        case 9:
            return StranaA * StranaB * StranaC / (Obsah * 4);
        }
        return std::nullopt;
    });
}

bool TTrojuhelnik::VypocetPrumetnaA(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(PrumetnaA,
        [&] { return Prumetna(TypTrojuhelniku, CisloVypoctu, StranaA, StranaC, VyskaC, PrumetnaB); });
}

bool TTrojuhelnik::VypocetPrumetnaB(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(PrumetnaB,
        [&] { return Prumetna(TypTrojuhelniku, CisloVypoctu, StranaB, StranaC, VyskaC, PrumetnaA); });
}

bool TTrojuhelnik::VypocetMeziStredy(TTrojTyp, quint16 CisloVypoctu)
{
    return Vypocitat(MeziStredy, [&]() -> R {
        if (CisloVypoctu != 1)
            return std::nullopt;
        return std::sqrt(PolomerO * PolomerO - PolomerO * 2 * PolomerV);
    });
}

} // namespace Trojuhelnik
