// The sides of the triangle model, and the conditions under which known values can belong to one
// triangle.
#include "mathematics/triangle/Trojuhelnik.h"

#include "mathematics/triangle/TrojuhelnikVzorce.h"

#include <array>

namespace Trojuhelnik {

// Computes the sides of a triangle from other known quantities and looks for known values that no
// triangle can have together. A side method hands Vypocitat its field and a formula, which is
// chosen by triangle type and variant number; an empty optional means that no formula has that
// number. Nemozny and Rozpor read the same model fields and report the first contradiction found,
// treating a value that is not positive as unknown. A constant table links each quantity to its
// field and its calculation, so callers can work with a TVelicina instead of names. Model is the
// one instance defined here.
TTrojuhelnik Model;

namespace {

using M = TTrojuhelnik;

// By the order of TVelicina.
struct TVypocet
{
    // Pointers to members, so a row is not tied to one object: the caller supplies the model when
    // using them.
    double M::*Pole;
    bool (M::*Metoda)(TTrojTyp, quint16);
};
// The position is the key: a row out of step with the enum would pair a quantity with a foreign
// field and method, and the compiler would not notice. A new quantity needs its row at the
// matching place.
constexpr TVypocet Vypocty[PocetVelicin] = {
    { &M::StranaA, &M::VypocetStranaA },
    { &M::StranaB, &M::VypocetStranaB },
    { &M::StranaC, &M::VypocetStranaC },
    { &M::PolomerO, &M::VypocetPolomerO },
    { &M::PolomerV, &M::VypocetPolomerV },
    { &M::MeziStredy, &M::VypocetMeziStredy },
    { &M::VyskaA, &M::VypocetVyskaA },
    { &M::VyskaB, &M::VypocetVyskaB },
    { &M::VyskaC, &M::VypocetVyskaC },
    { &M::TezniceA, &M::VypocetTezniceA },
    { &M::TezniceB, &M::VypocetTezniceB },
    { &M::TezniceC, &M::VypocetTezniceC },
    { &M::PrumetnaA, &M::VypocetPrumetnaA },
    { &M::PrumetnaB, &M::VypocetPrumetnaB },
    { &M::UhelA, &M::VypocetUhelA },
    { &M::UhelB, &M::VypocetUhelB },
    { &M::UhelC, &M::VypocetUhelC },
    { &M::UhelA1, &M::VypocetUhelA1 },
    { &M::UhelB1, &M::VypocetUhelB1 },
    { &M::UhelC1, &M::VypocetUhelC1 },
    { &M::Obvod, &M::VypocetObvod },
    { &M::Obsah, &M::VypocetObsah },
};

// Zero stands for a value not given. Negative numbers and NaN fail the comparison too, so the
// checks below pass over them.
bool Znamy(double Hodnota)
{
    return Hodnota > 0;
}

// The pairs of the indexes 0 to 2.
constexpr std::array<std::array<int, 2>, 3> Dvojice = { { { 0, 1 }, { 0, 2 }, { 1, 2 } } };

} // namespace

// The enum value is the index, without a range check; V has to be a real quantity below
// PocetVelicin.
double TTrojuhelnik::*PoleVeliciny(TVelicina V)
{
    return Vypocty[static_cast<int>(V)].Pole;
}

// The result is called on a model, as (model.*method)(type, variant).
bool (TTrojuhelnik::*MetodaVeliciny(TVelicina V))(TTrojTyp, quint16)
{
    return Vypocty[static_cast<int>(V)].Metoda;
}

// Tests bounds that real triangles never reach, so equality already counts as a contradiction.
// Unknown values skip their test, and the order of the tests decides which reason is reported.
TRozpor Nemozny(const TTrojuhelnik &m, TTrojTyp Typ)
{
    const double a = m.StranaA, b = m.StranaB, c = m.StranaC;
    // Sides 3, 4 and 7 are refused, because 7 < 3 + 4 is false: the triangle would be flat.
    if (Znamy(a) && Znamy(b) && Znamy(c) && !(a < b + c && b < a + c && c < a + b))
        return TRozpor::Strany;
    // The legs of the isosceles type are equal: either one alone closes the triangle with c.
    if (Typ == trtRovnoramenny && Znamy(c)) {
        for (const double rameno : { a, b }) {
            // With a leg of 5 the base must stay below 10.
            if (Znamy(rameno) && c >= 2 * rameno)
                return TRozpor::Zakladna;
        }
    }
    if (Typ == trtPravouhly) {
        for (const double odvesna : { a, b }) {
            // A leg is shorter than the hypotenuse, which in a right triangle equals 2R. With R =
            // 5 and c unknown, a leg of 10 is therefore refused.
            if (Znamy(odvesna)
                && ((Znamy(c) && odvesna >= c) || (Znamy(m.PolomerO) && odvesna >= 2 * m.PolomerO)))
                return TRozpor::Odvesna;
        }
    }
    const std::array<double, 3> uhly = { m.UhelA, m.UhelB, m.UhelC };
    for (const double uhel : uhly) {
        // Needs no test for a known value, since an unknown 0 never reaches 180.
        if (uhel >= 180)
            return TRozpor::Uhel;
    }
    for (const auto &[i, j] : Dvojice) {
        // Two angles such as 100 and 80 leave nothing for the third.
        if (Znamy(uhly[i]) && Znamy(uhly[j]) && uhly[i] + uhly[j] >= 180)
            return TRozpor::Uhly;
    }
    return TRozpor::Zadny;
}

// Starts with the checks of Nemozny and adds relations between sides, heights, radii, perimeter
// and area. Most of these bounds can be reached by a real triangle, so they compare strictly; the
// perimeter bounds cannot.
TRozpor Rozpor(const TTrojuhelnik &m, TTrojTyp Typ)
{
    if (const TRozpor rozpor = Nemozny(m, Typ); rozpor != TRozpor::Zadny)
        return rozpor;
    const std::array<double, 3> strany = { m.StranaA, m.StranaB, m.StranaC };
    const std::array<double, 3> vysky = { m.VyskaA, m.VyskaB, m.VyskaC };
    // a = 2R · sin α
    for (const double strana : strany) {
        // Equality is allowed: the hypotenuse of a right triangle is exactly 2R.
        if (Znamy(strana) && Znamy(m.PolomerO) && strana > 2 * m.PolomerO)
            return TRozpor::Prumer;
    }
    // ha = b · sin γ = c · sin β
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            // The height on side i is bounded by the two other sides, not by its own, hence i !=
            // j. It equals one of them when there is a right angle.
            if (i != j && Znamy(vysky[i]) && Znamy(strany[j]) && vysky[i] > strany[j])
                return TRozpor::Vyska;
        }
    }
    // S = b · c · sin α / 2
    for (const auto &[i, j] : Dvojice) {
        // The sine is at most 1, so sides 3 and 4 allow an area up to 6, reached at a right angle.
        if (Znamy(m.Obsah) && Znamy(strany[i]) && Znamy(strany[j]) && m.Obsah > strany[i] * strany[j] / 2)
            return TRozpor::Obsah;
    }
    // With a third side a = O − b − c: b < O / 2 and a < b + c, that is O / 2 < b + c.
    if (Znamy(m.Obvod)) {
        const double polovina = m.Obvod / 2;
        for (const double strana : strany) {
            // For a perimeter of 12 a side of 6 is already too long, as the other two would have
            // to lie flat on it.
            if (Znamy(strana) && strana >= polovina)
                return TRozpor::Obvod;
        }
        for (const auto &[i, j] : Dvojice) {
            // For the same perimeter, sides 2 and 4 leave 6 for the third, which again gives a
            // flat triangle.
            if (Znamy(strany[i]) && Znamy(strany[j]) && strany[i] + strany[j] <= polovina)
                return TRozpor::Obvod;
        }
    }
    // Euler: d² = R · (R − 2r)
    if (Znamy(m.PolomerO) && Znamy(m.PolomerV) && m.PolomerO < 2 * m.PolomerV)
        return TRozpor::Polomery;
    // Means only that no check failed; values that are unknown were not compared.
    return TRozpor::Zadny;
}

using namespace vzorce;

namespace {

using R = std::optional<double>;

// An equilateral side from one given quantity (variants 111 to 123, 13 to 15); S1 and S2 are
// the sides variants 111 and 112 copy.
R StranaRovnostranna(const TTrojuhelnik &m, quint16 Cislo, double S1, double S2)
{
    switch (Cislo) {
    case 111:
        return S1;
    case 112:
        return S2;
    case 121:
        // The height is s · √3 / 2, solved for s.
        return m.VyskaA / (Odmocnina3() / 2);
    case 122:
        return m.VyskaB / (Odmocnina3() / 2);
    case 123:
        return m.VyskaC / (Odmocnina3() / 2);
    case 13:
        return m.Obvod / 3;
    case 14:
        // From S = s² · √3 / 4: an area of about 43.3 gives a side of about 10.
        return std::sqrt(m.Obsah / (Odmocnina3() / 4));
    case 15:
        return m.PolomerO * std::sin(Pi3Jednoduse) * 2;
    }
    // Lets the callers go on to the formulas valid for any triangle.
    return std::nullopt;
}

// Side a, or side b with the roles of a and b exchanged: Jina the other leg, the angles, the
// projection and the heights by the side sought (U, Vp, V) and by the other side (Uj, Vj).
struct TRole
{
    // Filled by position and all of type double, so an exchanged pair would compile without a
    // warning.
    double Jina, U, Uj, Prumetna, V, Vj;
};

// Tries the variants of the given type first, then the general ones 16 to 24. A number that
// belongs to another type, such as 4 for the general triangle, ends as an empty result. Inputs are
// taken as filled in; nothing is tested here.
R StranaAB(const TTrojuhelnik &m, TTrojTyp Typ, quint16 Cislo, const TRole &r)
{
    using namespace GonioFunkce;
    const double c = m.StranaC;
    if (Typ == trtPravouhly) {
        switch (Cislo) {
        case 1:
            return std::sqrt(c * c - r.Jina * r.Jina);
        case 2:
            return c * Gonio(gtSinus, r.U);
        case 3:
            return c * Gonio(gtCosinus, r.Uj);
        case 4:
            return r.Jina * Gonio(gtTangens, r.U);
        case 5:
            return r.Jina * Gonio(gtCotangens, r.Uj);
        case 6:
            // The leg squared is the hypotenuse times the projection: c = 5 and 1.8 give 3.
            return std::sqrt(c * r.Prumetna);
        case 7:
            return m.Obsah / (r.Jina / 2);
        case 8: {
            // Dividing by 0.5 doubles the radius, which gives the hypotenuse; the other leg then
            // follows as in variant 1.
            const double prumer = m.PolomerO / 0.5;
            return std::sqrt(prumer * prumer - r.Jina * r.Jina);
        }
        }
    } else if (Typ == trtRovnoramenny) {
        switch (Cislo) {
        case 25:
            return r.Jina;
        case 9:
            // Equal legs give S = a² · sin γ / 2. With S = 8 and γ = 90° this is √4 · 2 = 4.
            return std::sqrt(m.Obsah / Sin(m.UhelC) / 2) * 2;
        case 10:
            // From hc = a · b / 2R with a = b.
            return std::sqrt(m.PolomerO * m.VyskaC * 2);
        }
    } else if (Typ == trtRovnostranny) {
        // The test asks whether a formula was found, not whether the side is nonzero.
        if (R s = StranaRovnostranna(m, Cislo, r.Jina, c))
            return s;
    }
    switch (Cislo) {
    case 16:
        return m.Obvod - r.Jina - c;
    case 17:
        // From S = abc / 4R: area 6, R = 2.5 and sides 4 and 5 give 60 / 20 = 3.
        return m.Obsah * 4 * m.PolomerO / (r.Jina * c);
    case 18:
        return m.Obsah * 2 / r.V;
    case 19:
        // The other side's height is this side times sin γ, so Vj is needed here and not V.
        return r.Vj / Sin(m.UhelC);
    case 20:
        return m.VyskaC / Sin(r.Uj);
    case 21:
        return m.PolomerO * Sin(r.U) * 2;
    case 22:
        return m.PolomerO * 2 * r.Vj / c;
    case 23:
        return m.PolomerO * 2 * m.VyskaC / r.Jina;
    case 24:
        // The cosine rule with the angle opposite the side sought.
        return std::sqrt(r.Jina * r.Jina + c * c - r.Jina * 2 * c * Cos(r.U));
    }
    return std::nullopt;
}

// The hypotenuse function as the platform library computes it: m · sqrt((n / m)² + 1), m the
// larger and n the smaller value, m alone when n is 0.
double Prepona(double x, double y)
{
    const double m = std::fmax(std::fabs(x), std::fabs(y));
    const double n = std::fmin(std::fabs(x), std::fabs(y));
    // Also covers two zeros, where the quotient below would be 0 / 0.
    if (n == 0)
        return m;
    // At most 1, so its square cannot overflow even for very large sides. For 3 and 4 it is 0.75,
    // and 4 · 1.25 gives 5.
    const double podil = n / m;
    return m * std::sqrt(podil * podil + 1);
}

// Side c has its own function because in the right triangle it is the hypotenuse and follows other
// formulas than the legs. The isosceles type has no branch of its own and uses the general
// variants.
R StranaCVzorec(const TTrojuhelnik &m, TTrojTyp Typ, quint16 Cislo)
{
    using namespace GonioFunkce;
    const double a = m.StranaA, b = m.StranaB;
    if (Typ == trtPravouhly) {
        switch (Cislo) {
        case 1:
            return Prepona(a, b);
        case 2:
            return a / Gonio(gtSinus, m.UhelA);
        case 3:
            return b / Gonio(gtSinus, m.UhelB);
        case 4:
            return b / Gonio(gtCosinus, m.UhelA);
        case 5:
            return a / Gonio(gtCosinus, m.UhelB);
        case 6:
            return a * a / m.PrumetnaA;
        case 7:
            return b * b / m.PrumetnaB;
        case 8:
            return m.PolomerO * 2;
        }
    } else if (Typ == trtRovnostranny) {
        if (R s = StranaRovnostranna(m, Cislo, a, b))
            return s;
    }
    switch (Cislo) {
    case 16:
        return m.Obvod - a - b;
    case 17:
        return m.Obsah * 4 * m.PolomerO / (a * b);
    case 18:
        return m.Obsah * 2 / m.VyskaC;
    case 19:
        // Variants 19 and 20 pair each height with the angle at the other end of c: ha = c · sin β
        // and hb = c · sin α.
        return m.VyskaA / Sin(m.UhelB);
    case 20:
        return m.VyskaB / Sin(m.UhelA);
    case 21:
        return m.PolomerO * Sin(m.UhelC) * 2;
    case 22:
        return m.PolomerO * 2 * m.VyskaA / b;
    case 23:
        return m.PolomerO * 2 * m.VyskaB / a;
    case 24:
        return std::sqrt(a * a + b * b - a * 2 * b * Cos(m.UhelC));
    }
    return std::nullopt;
}

} // namespace

// The braces follow the field order of TRole: other leg, own angle, other angle, projection, own
// height, other height.
bool TTrojuhelnik::VypocetStranaA(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(StranaA, [&] {
        return StranaAB(
            *this, TypTrojuhelniku, CisloVypoctu, { StranaB, UhelA, UhelB, PrumetnaA, VyskaA, VyskaB });
    });
}

// The same formulas as for side a, with a and b exchanged in every pair. A field added to TRole
// must be exchanged here as well.
bool TTrojuhelnik::VypocetStranaB(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(StranaB, [&] {
        return StranaAB(
            *this, TypTrojuhelniku, CisloVypoctu, { StranaA, UhelB, UhelA, PrumetnaB, VyskaB, VyskaA });
    });
}

// Needs no TRole, as the formulas for c name their fields directly.
bool TTrojuhelnik::VypocetStranaC(TTrojTyp TypTrojuhelniku, quint16 CisloVypoctu)
{
    return Vypocitat(StranaC, [&] { return StranaCVzorec(*this, TypTrojuhelniku, CisloVypoctu); });
}

} // namespace Trojuhelnik
