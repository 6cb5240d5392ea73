// The angles of the triangle model.
#include "mathematics/triangle/Trojuhelnik.h"

#include "mathematics/triangle/TrojuhelnikVzorce.h"

namespace Trojuhelnik {

using namespace vzorce;

namespace {

using R = std::optional<double>;

// The every-type variants 4 to 10 of an interior angle: Vlastni the side opposite it, the
// heights and the other sides as the variant reads them.
struct TRoleUhlu
{
    double Vlastni; // the side opposite the angle (variants 6 and 10, the law of cosines)
    double V4, S4; // variant 4: asin(V4 / S4)
    double V5, S5; // variant 5: asin(V5 / S5)
    double X, Y; // the two other sides (variants 7 and 8, the law of cosines)
    double U1, U2; // the two other angles (variant 9, the room for a second triangle)
};

// Variants 4 to 7 give the angle θ by its sine, which 180° − θ shares. Druhy gets 180° − θ
// when it fits beside the other known angles as well: the inputs then allow a second triangle.
double Vetev(double Theta, const TRoleUhlu &r, double &Druhy)
{
    if (!(Theta > 0 && Theta < 90))
        return Theta;
    const auto znamy = [](double Uhel) { return Uhel > 0 ? Uhel : 0; };
    if (180 - Theta + znamy(r.U1) + znamy(r.U2) < 180)
        Druhy = 180 - Theta;
    return Theta;
}

// With the three sides known, the angle a variant gave is replaced by the one the sides
// determine (law of cosines), which has no twin: a variant's other inputs may have passed
// through fields rounded to their decimals, and near 90° an arcsine of such a value loses most
// of them.
R ZeStran(R Uhel, const TTrojuhelnik &m, const TRoleUhlu &r, double &Druhy)
{
    if (!Uhel || !(m.StranaA > 0 && m.StranaB > 0 && m.StranaC > 0))
        return Uhel;
    Druhy = 0;
    const double kosinus = (r.X * r.X + r.Y * r.Y - r.Vlastni * r.Vlastni) / (r.X * 2 * r.Y);
    return std::atan2(std::sqrt((1 + kosinus) * (1 - kosinus)), kosinus) * RadNaSt;
}

R UhelVzorec(const TTrojuhelnik &m, quint16 Cislo, const TRoleUhlu &r, double &Druhy)
{
    switch (Cislo) {
    case 4:
        return Vetev(Arcsin(r.V4 / r.S4) * RadNaSt, r, Druhy);
    case 5:
        return Vetev(Arcsin(r.V5 / r.S5) * RadNaSt, r, Druhy);
    case 6:
        return Vetev(Arcsin(r.Vlastni / m.PolomerO / 2) * RadNaSt, r, Druhy);
    case 7:
        return Vetev(Arcsin(m.Obsah / (r.X * 0.5 * r.Y)) * RadNaSt, r, Druhy);
    case 8:
        return Arcsin(std::sqrt((m.Obvod / 2 - r.X) * (m.Obvod / 2 - r.Y) / (r.X * r.Y)))
            * DvojnasobnyPolouhel;
    case 9:
        return 180 - (r.U1 + r.U2);
    case 10:
        return std::atan(m.PolomerV / (m.Obvod / 2 - r.Vlastni)) * DvojnasobnyPolouhel;
    }
    return std::nullopt;
}

// Alpha, or beta with a and b exchanged: the right type's variants through the goniometric
// model (X the other leg), then the every-type ones.
R UhelAB(const TTrojuhelnik &m, TTrojTyp Typ, quint16 Cislo, const TRoleUhlu &r, double &Druhy)
{
    using namespace GonioFunkce;
    if (Typ == trtPravouhly) {
        switch (Cislo) {
        case 1:
            return GonioUhel(gtSinus, r.Vlastni / m.StranaC);
        case 2:
            return GonioUhel(gtCosinus, r.X / m.StranaC);
        case 3:
            return GonioUhel(gtTangens, r.Vlastni / r.X);
        }
    }
    return UhelVzorec(m, Cislo, r, Druhy);
}

// The exterior angle of Vnitrni; the one variant, 1.
R Vnejsi(quint16 Cislo, double Vnitrni)
{
    return Cislo == 1 ? R(180 - Vnitrni) : std::nullopt;
}

} // namespace

bool TTrojuhelnik::VypocetUhelA(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    DruhyUhel = 0;
    return Vypocitat(UhelA, [&] {
        const TRoleUhlu role = { StranaA, VyskaB, StranaC, VyskaC, StranaB, StranaB, StranaC, UhelB, UhelC };
        return ZeStran(UhelAB(*this, TypTrojuhelniku, CisloVypoctu, role, DruhyUhel), *this, role, DruhyUhel);
    });
}

bool TTrojuhelnik::VypocetUhelB(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    DruhyUhel = 0;
    return Vypocitat(UhelB, [&] {
        const TRoleUhlu role = { StranaB, VyskaA, StranaC, VyskaC, StranaA, StranaA, StranaC, UhelA, UhelC };
        return ZeStran(UhelAB(*this, TypTrojuhelniku, CisloVypoctu, role, DruhyUhel), *this, role, DruhyUhel);
    });
}

bool TTrojuhelnik::VypocetUhelC(TTrojTyp, quint16 CisloVypoctu)
{
    DruhyUhel = 0;
    return Vypocitat(UhelC, [&] {
        const TRoleUhlu role = { StranaC, VyskaA, StranaB, VyskaB, StranaA, StranaA, StranaB, UhelA, UhelB };
        return ZeStran(UhelVzorec(*this, CisloVypoctu, role, DruhyUhel), *this, role, DruhyUhel);
    });
}

bool TTrojuhelnik::VypocetUhelA1(TTrojTyp, quint16 CisloVypoctu)
{
    return Vypocitat(UhelA1, [&] { return Vnejsi(CisloVypoctu, UhelA); });
}

bool TTrojuhelnik::VypocetUhelB1(TTrojTyp, quint16 CisloVypoctu)
{
    return Vypocitat(UhelB1, [&] { return Vnejsi(CisloVypoctu, UhelB); });
}

bool TTrojuhelnik::VypocetUhelC1(TTrojTyp, quint16 CisloVypoctu)
{
    return Vypocitat(UhelC1, [&] { return Vnejsi(CisloVypoctu, UhelC); });
}

} // namespace Trojuhelnik
