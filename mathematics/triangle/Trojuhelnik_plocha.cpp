// The area and the perimeter of the triangle model.
#include "mathematics/triangle/Trojuhelnik.h"

#include "mathematics/triangle/TrojuhelnikVzorce.h"

namespace Trojuhelnik {

using namespace vzorce;

namespace {

using R = std::optional<double>;

double Cotan(double Uhel)
{
    return 1 / TanPul(Uhel);
}

R ObsahVzorec(const TTrojuhelnik &m, TTrojTyp Typ, quint16 Cislo)
{
    const double a = m.StranaA, b = m.StranaB, c = m.StranaC;
    const double A = m.UhelA, B = m.UhelB, C = m.UhelC;
    if (Typ == trtPravouhly && Cislo == 1)
        return a * b / 2;
    if (Typ == trtRovnostranny && Cislo >= 21 && Cislo <= 23) {
        const double strana = Cislo == 21 ? a : Cislo == 22 ? b : c;
        return strana * strana * Odmocnina3() / 4;
    }
    switch (Cislo) {
    case 3: {
        const double s = (a + b + c) / 2;
        return std::sqrt(s * (s - a) * (s - b) * (s - c));
    }
    case 4:
        return a * m.VyskaA / 2;
    case 5:
        return b * m.VyskaB / 2;
    case 6:
        return c * m.VyskaC / 2;
    case 7:
        return a * 0.5 * b * Sin(C);
    case 8:
        return b * 0.5 * c * Sin(A);
    case 9:
        return a * 0.5 * c * Sin(B);
    case 10:
        return a * a * Sin(B) * Sin(C) / (Sin(A) * 2);
    case 11:
        return b * b * Sin(A) * Sin(C) / (Sin(B) * 2);
    case 12:
        return c * c * Sin(A) * Sin(B) / (Sin(C) * 2);
    case 13:
        return m.PolomerO * m.PolomerO * 2 * Sin(A) * Sin(B) * Sin(C);
    case 14:
        return m.PolomerV * m.PolomerV * Cotan(A) * Cotan(B) * Cotan(C);
    case 15:
        return (m.Obvod / 2) * (m.Obvod / 2) * TanPul(A) * TanPul(B) * TanPul(C);
    case 16:
        return m.PolomerV * (m.Obvod / 2);
    }
    return std::nullopt;
}

// Twice the tangent length from one vertex plus the side opposite it:
// s − side = r / tan(angle / 2).
double ObvodZPolomeru(double PolomerV, double Uhel, double Strana)
{
    return (PolomerV / TanPul(Uhel) + Strana) * 2;
}

R ObvodVzorec(const TTrojuhelnik &m, TTrojTyp Typ, quint16 Cislo)
{
    if (Typ == trtRovnoramenny && (Cislo == 11 || Cislo == 12))
        return (Cislo == 11 ? m.StranaA : m.StranaB) * 2 + m.StranaC;
    if (Typ == trtRovnostranny && Cislo >= 21 && Cislo <= 23)
        return (Cislo == 21 ? m.StranaA : Cislo == 22 ? m.StranaB : m.StranaC) * 3;
    switch (Cislo) {
    case 3:
        return m.StranaA + m.StranaB + m.StranaC;
    case 4:
        return m.Obsah / m.PolomerV * 2;
    case 5:
        return ObvodZPolomeru(m.PolomerV, m.UhelA, m.StranaA);
    case 6:
        return ObvodZPolomeru(m.PolomerV, m.UhelB, m.StranaB);
    case 7:
        return ObvodZPolomeru(m.PolomerV, m.UhelC, m.StranaC);
    }
    return std::nullopt;
}

} // namespace

bool TTrojuhelnik::VypocetObvod(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(Obvod, [&] { return ObvodVzorec(*this, TypTrojuhelniku, CisloVypoctu); });
}

bool TTrojuhelnik::VypocetObsah(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(Obsah, [&] { return ObsahVzorec(*this, TypTrojuhelniku, CisloVypoctu); });
}

} // namespace Trojuhelnik
