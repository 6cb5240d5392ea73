// Whether a computed result and its inputs belong to one triangle: the triangle is built again
// from some of the values by a rule of the type, every value is compared with it, and the
// conditions every triangle meets are checked; each within the rounding of the fields, carried
// through by evaluating everything again with each input moved by half its last shown digit.
#include "mathematics/triangle/TrojuhelnikSoulad.h"

#include "mathematics/GonioFunkce.h"
#include "mathematics/triangle/TrojuhelnikVzorce.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cmath>
#include <optional>

namespace Trojuhelnik {

namespace {

using V = TVelicina;
using THodnoty = std::array<double, PocetVelicin>;
using TMaska = quint32;
using vzorce::RadNaSt;

using namespace velicina;

constexpr int I(V v)
{
    return static_cast<int>(v);
}
constexpr TMaska Bit(V v)
{
    return TMaska(1) << I(v);
}

const double Odm3 = std::sqrt(3.0);

// The lengths (and the area) a scale may come from, in the order tried; d is left out, 0 in the
// equilateral triangle.
constexpr V Delky[] = { a, b, c, Ob, Rv, Rm, ha, hb, hc, ta, tb, tc, ca, cb, Pl };

// Every quantity of the triangle with the sides x, y, z (opposite alpha, beta, gamma), or
// nothing for sides that close no triangle.
std::optional<THodnoty> ZeStran(double x, double y, double z)
{
    const double soucin = (x + y + z) * (-x + y + z) * (x - y + z) * (x + y - z);
    if (!(x > 0 && y > 0 && z > 0 && soucin > 0) || !std::isfinite(soucin))
        return std::nullopt;
    THodnoty q {};
    const double plocha = std::sqrt(soucin) / 4;
    const double obvod = x + y + z;
    q[I(a)] = x;
    q[I(b)] = y;
    q[I(c)] = z;
    q[I(Ob)] = obvod;
    q[I(Pl)] = plocha;
    // tan alpha = 4S / (b² + c² − a²)
    const auto uhel = [plocha](double u, double v, double w) {
        return std::atan2(4 * plocha, v * v + w * w - u * u) * RadNaSt;
    };
    q[I(al)] = uhel(x, y, z);
    q[I(be)] = uhel(y, x, z);
    q[I(ga)] = uhel(z, x, y);
    q[I(al1)] = 180 - q[I(al)];
    q[I(be1)] = 180 - q[I(be)];
    q[I(ga1)] = 180 - q[I(ga)];
    q[I(Rv)] = x * y * z / (4 * plocha);
    q[I(Rm)] = 2 * plocha / obvod;
    q[I(d)] = std::sqrt(std::max(0.0, q[I(Rv)] * (q[I(Rv)] - 2 * q[I(Rm)])));
    q[I(ha)] = 2 * plocha / x;
    q[I(hb)] = 2 * plocha / y;
    q[I(hc)] = 2 * plocha / z;
    const auto teznice = [](double u, double v, double w) {
        return std::sqrt(std::max(0.0, 2 * v * v + 2 * w * w - u * u)) / 2;
    };
    q[I(ta)] = teznice(x, y, z);
    q[I(tb)] = teznice(y, x, z);
    q[I(tc)] = teznice(z, x, y);
    // The projections of a and b on c: a · cos beta and b · cos alpha.
    q[I(ca)] = (x * x + z * z - y * y) / (2 * z);
    q[I(cb)] = (y * y + z * z - x * x) / (2 * z);
    return q;
}

// The known values: the inputs and the result.
struct TZname
{
    THodnoty Hodnota {};
    TMaska Maska = 0;
    bool Ma(V v) const { return Maska & Bit(v); }
    double operator[](V v) const { return Hodnota[I(v)]; }
};

// How the triangle is built again, from the quantities Z (-1 where a role is empty).
enum class TPravidlo : quint8 {
    Tvar, // its angles (Z[0], Z[1] as the type needs them), scaled to the length or area Z[2]
          // (none: the values are angles, of a triangle of any size)
    TriStrany, // a, b, c
    DveStranyObvod, // sides Z[0], Z[1] and the perimeter
    DveStranyUhel, // sides Z[0], Z[1] and the angle Z[2] between them
    StranaUhelObvod, // side Z[0], the angle Z[1] opposite it and the perimeter
    Odvesny, // right: two of leg a (a or hb), leg b (b or ha), hypotenuse (c or 2R)
    Prumetny, // right: ca and cb
    PreponaObsah, // right: the hypotenuse Z[0] and the area or hc (Z[1])
    ObvodPolomer, // right: O and r
    ObvodPrepona, // right: O and the hypotenuse Z[1]
    PreponaPolomer, // right: the hypotenuse Z[0] and r
    RamenoZakladna, // isosceles: the leg Z[0] and the base
    RamenoVyska, // isosceles: the leg Z[0] and hc
    ZakladnaVyska, // isosceles: the base and hc or the area (Z[1])
};

struct TVolba
{
    TPravidlo Pravidlo;
    std::array<int, 3> Z;
    // The values the triangle is built from.
    QList<V> Urcuji() const
    {
        QList<V> v;
        for (int z : Z) {
            if (z >= 0)
                v.append(static_cast<V>(z));
        }
        return v;
    }
};

// A condition every triangle of the type meets: Mensi ≤ Vetsi.
struct TPodminka
{
    double Mensi, Vetsi;
    TRozpor Rozpor;
    TMaska Hodnoty; // for Hodnoty: the values no triangle has together
};
using TPodminky = QVarLengthArray<TPodminka, 32>;

// The first of Moznosti that Z has, -1 for none.
int Prvni(const TZname &Z, std::initializer_list<V> Moznosti)
{
    for (V v : Moznosti) {
        if (Z.Ma(v))
            return I(v);
    }
    return -1;
}

int PrvniDelka(const TZname &Z)
{
    for (V v : Delky) {
        if (Z.Ma(v))
            return I(v);
    }
    return -1;
}

// The rule that builds the triangle of type Typ from the values Z has; none when they leave it
// open.
std::optional<TVolba> Vybrat(TTrojTyp Typ, const TZname &Z)
{
    const int delka = PrvniDelka(Z);
    switch (Typ) {
    case trtRovnostranny:
        return TVolba { TPravidlo::Tvar, { -1, -1, delka } };
    case trtPravouhly: {
        const std::array<int, 3> strany = { Prvni(Z, { a, hb }), Prvni(Z, { b, ha }), Prvni(Z, { c, Rv }) };
        // Two legs fix the triangle alone: a hypotenuse known beside them is compared with it.
        if (strany[0] >= 0 && strany[1] >= 0)
            return TVolba { TPravidlo::Odvesny, { strany[0], strany[1], -1 } };
        if (std::count_if(strany.begin(), strany.end(), [](int s) { return s >= 0; }) >= 2)
            return TVolba { TPravidlo::Odvesny, strany };
        if (const int uhel = Prvni(Z, { al, be }); uhel >= 0)
            return TVolba { TPravidlo::Tvar, { uhel, -1, delka } };
        if (Z.Ma(ca) && Z.Ma(cb))
            return TVolba { TPravidlo::Prumetny, { I(ca), I(cb), -1 } };
        const int prepona = strany[2];
        if (const int obsah = Prvni(Z, { Pl, hc }); prepona >= 0 && obsah >= 0)
            return TVolba { TPravidlo::PreponaObsah, { prepona, obsah, -1 } };
        if (Z.Ma(Ob) && Z.Ma(Rm))
            return TVolba { TPravidlo::ObvodPolomer, { I(Ob), I(Rm), -1 } };
        if (Z.Ma(Ob) && prepona >= 0)
            return TVolba { TPravidlo::ObvodPrepona, { I(Ob), prepona, -1 } };
        if (prepona >= 0 && Z.Ma(Rm))
            return TVolba { TPravidlo::PreponaPolomer, { prepona, I(Rm), -1 } };
        return std::nullopt;
    }
    case trtRovnoramenny: {
        const int rameno = Prvni(Z, { a, b });
        if (rameno >= 0 && Z.Ma(c))
            return TVolba { TPravidlo::RamenoZakladna, { rameno, I(c), -1 } };
        if (const int uhel = Prvni(Z, { al, be, ga }); uhel >= 0)
            return TVolba { TPravidlo::Tvar, { uhel, -1, delka } };
        if (rameno >= 0 && Z.Ma(hc))
            return TVolba { TPravidlo::RamenoVyska, { rameno, I(hc), -1 } };
        if (const int vyska = Prvni(Z, { hc, Pl }); Z.Ma(c) && vyska >= 0)
            return TVolba { TPravidlo::ZakladnaVyska, { I(c), vyska, -1 } };
        return std::nullopt;
    }
    case trtObecny:
        break;
    }
    if (Z.Ma(a) && Z.Ma(b) && Z.Ma(c))
        return TVolba { TPravidlo::TriStrany, { I(a), I(b), I(c) } };
    for (const auto &[x, y] : { std::pair { a, b }, std::pair { a, c }, std::pair { b, c } }) {
        if (Z.Ma(x) && Z.Ma(y) && Z.Ma(Ob))
            return TVolba { TPravidlo::DveStranyObvod, { I(x), I(y), I(Ob) } };
    }
    QList<int> uhly;
    for (V u : { al, be, ga }) {
        if (Z.Ma(u))
            uhly.append(I(u));
    }
    if (uhly.size() >= 2)
        return TVolba { TPravidlo::Tvar, { uhly[0], uhly[1], delka } };
    for (const auto &[x, y, u] :
        { std::tuple { b, c, al }, std::tuple { a, c, be }, std::tuple { a, b, ga } }) {
        if (Z.Ma(x) && Z.Ma(y) && Z.Ma(u))
            return TVolba { TPravidlo::DveStranyUhel, { I(x), I(y), I(u) } };
    }
    for (const auto &[x, u] : { std::pair { a, al }, std::pair { b, be }, std::pair { c, ga } }) {
        if (Z.Ma(x) && Z.Ma(u) && Z.Ma(Ob))
            return TVolba { TPravidlo::StranaUhelObvod, { I(x), I(u), I(Ob) } };
    }
    return std::nullopt;
}

using TStrany = std::array<double, 3>;

// The sides of a triangle of the type with the angles of Volba, scaled to its length or area.
std::optional<TStrany> ZTvaru(TTrojTyp Typ, const TZname &Z, const TVolba &Volba)
{
    const auto hodnota = [&Z](int v) { return Z.Hodnota[v]; };
    std::array<double, 3> uhly = { 60, 60, 60 };
    if (Typ == trtPravouhly) {
        const double alfa = Volba.Z[0] == I(al) ? hodnota(I(al)) : 90 - hodnota(I(be));
        uhly = { alfa, 90 - alfa, 90 };
    } else if (Typ == trtRovnoramenny) {
        const double zakladni = Volba.Z[0] == I(ga) ? (180 - hodnota(I(ga))) / 2 : hodnota(Volba.Z[0]);
        uhly = { zakladni, zakladni, 180 - 2 * zakladni };
    } else if (Typ == trtObecny) {
        // Two of the three vertices given, the third takes what is left of 180°.
        const int prvni = Volba.Z[0] - I(al), druhy = Volba.Z[1] - I(al), treti = 3 - prvni - druhy;
        uhly[prvni] = hodnota(Volba.Z[0]);
        uhly[druhy] = hodnota(Volba.Z[1]);
        uhly[treti] = 180 - uhly[prvni] - uhly[druhy];
    }
    if (!std::all_of(uhly.begin(), uhly.end(), [](double u) { return u > 0 && u < 180; }))
        return std::nullopt;
    const std::optional<THodnoty> jednotkovy
        = ZeStran(vzorce::Sin(uhly[0]), vzorce::Sin(uhly[1]), vzorce::Sin(uhly[2]));
    const int delka = Volba.Z[2];
    if (!jednotkovy || (delka >= 0 && !((*jednotkovy)[delka] > 0)))
        return std::nullopt;
    const double pomer = delka < 0 ? 1 : hodnota(delka) / (*jednotkovy)[delka];
    const double meritko = delka == I(Pl) ? std::sqrt(pomer) : pomer;
    return TStrany { (*jednotkovy)[I(a)] * meritko, (*jednotkovy)[I(b)] * meritko,
        (*jednotkovy)[I(c)] * meritko };
}

// The legs x ≥ y of a right triangle from their sum and the hypotenuse.
TStrany OdvesnySouctem(double Soucet, double Prepona, TMaska Hodnoty, TPodminky &Podminky)
{
    Podminky.append({ Soucet * Soucet, 2 * Prepona * Prepona, TRozpor::Hodnoty, Hodnoty });
    const double rozdil = std::sqrt(std::max(0.0, 2 * Prepona * Prepona - Soucet * Soucet));
    return { (Soucet + rozdil) / 2, (Soucet - rozdil) / 2, Prepona };
}

// The sides a, b, c by the rule, with the conditions the rule needs added to Podminky.
std::optional<TStrany> Postavit(TTrojTyp Typ, const TZname &Z, const TVolba &Volba, TPodminky &Podminky)
{
    const auto h = [&Z, &Volba](int Role) { return Z.Hodnota[Volba.Z[Role]]; };
    TMaska maska = 0;
    for (V v : Volba.Urcuji())
        maska |= Bit(v);
    switch (Volba.Pravidlo) {
    case TPravidlo::Tvar:
        return ZTvaru(Typ, Z, Volba);
    case TPravidlo::TriStrany:
        return TStrany { h(0), h(1), h(2) };
    case TPravidlo::DveStranyObvod:
    case TPravidlo::DveStranyUhel: {
        const double x = h(0), y = h(1);
        const double treti = Volba.Pravidlo == TPravidlo::DveStranyObvod
            ? h(2) - x - y
            : std::sqrt(std::max(0.0, x * x + y * y - 2 * x * y * vzorce::Cos(h(2))));
        // The two given sides (a and b, a and c, or b and c) in their places, the third in the
        // place left.
        if (Volba.Z[1] == I(b))
            return TStrany { x, y, treti };
        return Volba.Z[0] == I(a) ? TStrany { x, treti, y } : TStrany { treti, x, y };
    }
    case TPravidlo::StranaUhelObvod: {
        // b + c = O − a and a² = (b + c)² − 2bc(1 + cos alpha).
        const double x = h(0), soucet = h(2) - x;
        const double soucin = (soucet * soucet - x * x) / (2 * (1 + vzorce::Cos(h(1))));
        Podminky.append({ 4 * soucin, soucet * soucet, TRozpor::Hodnoty, maska });
        const double rozdil = std::sqrt(std::max(0.0, soucet * soucet - 4 * soucin));
        const double y = (soucet + rozdil) / 2, z = (soucet - rozdil) / 2;
        const int strana = Volba.Z[0] - I(a);
        return strana == 0 ? TStrany { x, y, z } : strana == 1 ? TStrany { y, x, z } : TStrany { y, z, x };
    }
    case TPravidlo::Odvesny: {
        // Leg a is a or hb, leg b is b or ha, the hypotenuse c or 2R.
        const auto delka = [&Z, &Volba](int Role) {
            const int v = Volba.Z[Role];
            return v < 0 ? -1.0 : v == I(Rv) ? 2 * Z.Hodnota[v] : Z.Hodnota[v];
        };
        const double x = delka(0), y = delka(1), z = delka(2);
        if (x >= 0 && y >= 0)
            return TStrany { x, y, std::hypot(x, y) };
        const double odvesna = x >= 0 ? x : y;
        Podminky.append({ odvesna, z, TRozpor::Odvesna, maska });
        const double druha = std::sqrt(std::max(0.0, z * z - odvesna * odvesna));
        return x >= 0 ? TStrany { x, druha, z } : TStrany { druha, y, z };
    }
    case TPravidlo::Prumetny: {
        const double prepona = h(0) + h(1);
        return TStrany { std::sqrt(prepona * h(0)), std::sqrt(prepona * h(1)), prepona };
    }
    case TPravidlo::PreponaObsah: {
        const double prepona = Volba.Z[0] == I(Rv) ? 2 * h(0) : h(0);
        // a · b = 2S = c · hc
        const double soucin = Volba.Z[1] == I(Pl) ? 2 * h(1) : prepona * h(1);
        return OdvesnySouctem(std::sqrt(prepona * prepona + 2 * soucin), prepona, maska, Podminky);
    }
    case TPravidlo::ObvodPolomer: {
        // r = (a + b − c) / 2
        const double prepona = h(0) / 2 - h(1);
        return OdvesnySouctem(h(0) / 2 + h(1), prepona, maska, Podminky);
    }
    case TPravidlo::ObvodPrepona: {
        const double prepona = Volba.Z[1] == I(Rv) ? 2 * h(1) : h(1);
        return OdvesnySouctem(h(0) - prepona, prepona, maska, Podminky);
    }
    case TPravidlo::PreponaPolomer: {
        const double prepona = Volba.Z[0] == I(Rv) ? 2 * h(0) : h(0);
        return OdvesnySouctem(prepona + 2 * h(1), prepona, maska, Podminky);
    }
    case TPravidlo::RamenoZakladna:
        return TStrany { h(0), h(0), h(1) };
    case TPravidlo::RamenoVyska: {
        Podminky.append({ h(1), h(0), TRozpor::Vyska, maska });
        return TStrany { h(0), h(0), 2 * std::sqrt(std::max(0.0, h(0) * h(0) - h(1) * h(1))) };
    }
    case TPravidlo::ZakladnaVyska: {
        const double vyska = Volba.Z[1] == I(Pl) ? 2 * h(1) / h(0) : h(1);
        const double rameno = std::hypot(vyska, h(0) / 2);
        return TStrany { rameno, rameno, h(0) };
    }
    }
    return std::nullopt;
}

// The known values with those the type implies (the legs of the isosceles type, the sides of
// the equilateral one, the hypotenuse 2R and the heights that are legs of the right one), and
// which known value each comes from.
struct TDoplnene
{
    TZname Z;
    std::array<V, PocetVelicin> Zdroj;
};

TDoplnene Doplnit(TTrojTyp Typ, const TZname &Z)
{
    TDoplnene p { Z, {} };
    for (int i = 0; i < PocetVelicin; ++i)
        p.Zdroj[i] = static_cast<V>(i);
    const auto prevzit = [&p](V Cil, V Zdroj, double Hodnota) {
        if (p.Z.Ma(Cil) || !p.Z.Ma(Zdroj))
            return;
        p.Z.Hodnota[I(Cil)] = Hodnota;
        p.Z.Maska |= Bit(Cil);
        p.Zdroj[I(Cil)] = p.Zdroj[I(Zdroj)];
    };
    if (Typ == trtRovnoramenny) {
        prevzit(b, a, Z[a]);
        prevzit(a, b, Z[b]);
    } else if (Typ == trtRovnostranny) {
        for (V zdroj : { a, b, c }) {
            for (V cil : { a, b, c })
                prevzit(cil, zdroj, Z[zdroj]);
        }
    } else if (Typ == trtPravouhly) {
        prevzit(c, Rv, 2 * Z[Rv]);
        prevzit(Rv, c, Z[c] / 2);
        prevzit(a, hb, Z[hb]);
        prevzit(hb, a, p.Z[a]);
        prevzit(b, ha, Z[ha]);
        prevzit(ha, b, p.Z[b]);
    }
    return p;
}

// The conditions every triangle meets, between the known and implied values.
void PodminkyTrojuhelniku(TTrojTyp Typ, const TZname &Z, TPodminky &Podminky)
{
    const TDoplnene p = Doplnit(Typ, Z);
    const TZname &f = p.Z;
    const auto pridat = [&](V x, double Mensi, V y, double Vetsi, TRozpor Rozpor) {
        if (f.Ma(x) && f.Ma(y))
            Podminky.append({ Mensi, Vetsi, Rozpor, Bit(p.Zdroj[I(x)]) | Bit(p.Zdroj[I(y)]) });
    };
    // A height is no longer than either side from its vertex.
    for (const auto &[vyska, strana] : { std::pair { ha, b }, std::pair { ha, c }, std::pair { hb, a },
             std::pair { hb, c }, std::pair { hc, a }, std::pair { hc, b } })
        pridat(vyska, f[vyska], strana, f[strana], TRozpor::Vyska);
    // a = 2R · sin alpha
    for (V strana : { a, b, c })
        pridat(strana, f[strana], Rv, 2 * f[Rv], TRozpor::Prumer);
    // S = b · c · sin alpha / 2
    for (const auto &[x, y] : { std::pair { a, b }, std::pair { a, c }, std::pair { b, c } }) {
        if (f.Ma(x) && f.Ma(y))
            pridat(Pl, f[Pl], x, f[x] * f[y] / 2, TRozpor::Obsah);
    }
    // Euler's d² = R · (R − 2r); the equilateral triangle has the largest r and S for its
    // perimeter, and the largest S for its R.
    pridat(Rm, 2 * f[Rm], Rv, f[Rv], TRozpor::Polomery);
    pridat(Rm, 6 * Odm3 * f[Rm], Ob, f[Ob], TRozpor::Hodnoty);
    pridat(Pl, 12 * Odm3 * f[Pl], Ob, f[Ob] * f[Ob], TRozpor::Hodnoty);
    pridat(Rm, 3 * Odm3 * f[Rm] * f[Rm], Pl, f[Pl], TRozpor::Hodnoty);
    pridat(Pl, f[Pl], Rv, 3 * Odm3 / 4 * f[Rv] * f[Rv], TRozpor::Hodnoty);
}

// The two sides (0 a, 1 b, 2 c) a rule finds as the roots of one equation, not telling which is
// which.
std::optional<std::pair<int, int>> DvojiceVolby(const TVolba &Volba)
{
    switch (Volba.Pravidlo) {
    case TPravidlo::PreponaObsah:
    case TPravidlo::ObvodPolomer:
    case TPravidlo::ObvodPrepona:
    case TPravidlo::PreponaPolomer:
        return std::pair { 0, 1 };
    case TPravidlo::StranaUhelObvod: {
        const int strana = Volba.Z[0] - I(a);
        return strana == 0 ? std::pair { 1, 2 } : strana == 1 ? std::pair { 0, 2 } : std::pair { 0, 1 };
    }
    default:
        return std::nullopt;
    }
}

// How far the values Z lie from a triangle's, each relative to its size.
double Vzdalenost(const TZname &Z, const THodnoty &Trojuhelnik)
{
    double soucet = 0;
    for (int i = 0; i < PocetVelicin; ++i) {
        if (Z.Maska & (TMaska(1) << i))
            soucet += std::fabs(Z.Hodnota[i] - Trojuhelnik[i])
                / (std::fabs(Z.Hodnota[i]) + std::fabs(Trojuhelnik[i]));
    }
    return soucet;
}

// One look at the values Z: the conditions, and for each known value how far it lies from the
// triangle the rule builds (nothing when there is no rule, or the rule finds no triangle).
struct TPohled
{
    TPodminky Podminky; // those of every triangle, then those of the rule
    qsizetype Obecnych = 0;
    std::optional<THodnoty> Trojuhelnik;
};

TPohled Pohled(TTrojTyp Typ, const TZname &Z, const std::optional<TVolba> &Volba)
{
    TPohled p;
    PodminkyTrojuhelniku(Typ, Z, p.Podminky);
    p.Obecnych = p.Podminky.size();
    if (!Volba)
        return p;
    std::optional<TStrany> strany = Postavit(Typ, Z, *Volba, p.Podminky);
    if (!strany)
        return p;
    p.Trojuhelnik = ZeStran((*strany)[0], (*strany)[1], (*strany)[2]);
    // Two sides the rule finds as a pair, not one by one: in the order that fits the values.
    if (const std::optional<std::pair<int, int>> dvojice = DvojiceVolby(*Volba)) {
        std::swap((*strany)[dvojice->first], (*strany)[dvojice->second]);
        const std::optional<THodnoty> prohozeny = ZeStran((*strany)[0], (*strany)[1], (*strany)[2]);
        if (prohozeny && (!p.Trojuhelnik || Vzdalenost(Z, *prohozeny) < Vzdalenost(Z, *p.Trojuhelnik)))
            p.Trojuhelnik = prohozeny;
    }
    return p;
}

// The fields the type holds at fixed values: implied by the type, no input.
bool Pevna(TTrojTyp Typ, V v)
{
    if (Typ == trtPravouhly)
        return v == ga || v == ga1;
    if (Typ == trtRovnostranny)
        return (v >= al && v <= ga1) || v == d;
    return false;
}

// Floating-point noise beside the rounding of the fields, relative to the values compared.
double Sum(double x, double y)
{
    return 1e-7 * (std::fabs(x) + std::fabs(y)) + 1e-12;
}

// The values Zname hold in m.
TZname Zname(const TTrojuhelnik &m, const QList<V> &Zname)
{
    TZname z;
    for (V v : Zname) {
        z.Hodnota[I(v)] = m.*PoleVeliciny(v);
        z.Maska |= Bit(v);
    }
    return z;
}

// A computed result: the model that holds it and its inputs, and what computed it.
struct TVypocetSouladu
{
    const TTrojuhelnik &Model;
    TTrojTyp Typ;
    V Vysledek;
    quint16 Cislo;
    const QList<V> &Vstupy;
    const QList<V> &Zname; // the inputs and the result
};

// How far each condition (Vetsi − Mensi) and each known value's distance from the triangle may
// move from their values in Vychozi with the inputs: each input moved by its Odchylka to either side, the
// result computed again, the larger change taken, and the changes of the inputs added up (the goniometric
// model keeps what it held).
struct TRozptyl
{
    QVarLengthArray<double, 32> Podminky, Hodnoty;
};

TRozptyl Rozptyl(const TVypocetSouladu &Vypocet, const std::optional<TVolba> &Volba, const TPohled &Vychozi,
    const TOdchylky &Odchylky)
{
    const TTrojuhelnik &m = Vypocet.Model;
    const auto rezerva = [](const TPodminka &p) { return p.Vetsi - p.Mensi; };
    const auto odchylka = [&Vychozi](const TZname &Z, V v) { return Z[v] - (*Vychozi.Trojuhelnik)[I(v)]; };
    TRozptyl celkem { QVarLengthArray<double, 32>(Vychozi.Podminky.size(), 0.0),
        QVarLengthArray<double, 32>(Vypocet.Zname.size(), 0.0) };
    const TZname z = Zname(m, Vypocet.Zname);
    const GonioFunkce::TGonioFunkce gonio = GonioFunkce::GonioFunkce;
    for (V vstup : Vypocet.Vstupy) {
        TRozptyl vstupu { QVarLengthArray<double, 32>(celkem.Podminky.size(), 0.0),
            QVarLengthArray<double, 32>(celkem.Hodnoty.size(), 0.0) };
        for (const double smer : { -1.0, 1.0 }) {
            TTrojuhelnik posunuty = m;
            posunuty.*PoleVeliciny(vstup) += smer * Odchylky[I(vstup)];
            (posunuty.*MetodaVeliciny(Vypocet.Vysledek))(Vypocet.Typ, Vypocet.Cislo);
            const TZname zp = Zname(posunuty, Vypocet.Zname);
            const TPohled p = Pohled(Vypocet.Typ, zp, Volba);
            for (qsizetype j = 0; j < celkem.Podminky.size() && p.Podminky.size() == celkem.Podminky.size();
                 ++j) {
                const double zmena = rezerva(p.Podminky[j]) - rezerva(Vychozi.Podminky[j]);
                if (std::isfinite(zmena))
                    vstupu.Podminky[j] = std::max(vstupu.Podminky[j], std::fabs(zmena));
            }
            if (!p.Trojuhelnik || !Vychozi.Trojuhelnik)
                continue;
            for (qsizetype j = 0; j < celkem.Hodnoty.size(); ++j) {
                const V v = Vypocet.Zname[j];
                const double zmena = (zp[v] - (*p.Trojuhelnik)[I(v)]) - odchylka(z, v);
                if (std::isfinite(zmena))
                    vstupu.Hodnoty[j] = std::max(vstupu.Hodnoty[j], std::fabs(zmena));
            }
        }
        for (qsizetype j = 0; j < celkem.Podminky.size(); ++j)
            celkem.Podminky[j] += vstupu.Podminky[j];
        for (qsizetype j = 0; j < celkem.Hodnoty.size(); ++j)
            celkem.Hodnoty[j] += vstupu.Hodnoty[j];
    }
    GonioFunkce::GonioFunkce = gonio;
    return celkem;
}

} // namespace

TSoulad Soulad(const TTrojuhelnik &m, TTrojTyp Typ, TVelicina Vysledek, quint16 Cislo,
    const QList<TVelicina> &Vstupy, const TOdchylky &Odchylky)
{
    QList<V> vstupy;
    const bool zeStran = (Vysledek == al || Vysledek == be || Vysledek == ga) && m.StranaA > 0
        && m.StranaB > 0 && m.StranaC > 0;
    for (V v : Vstupy + (zeStran ? QList<V> { a, b, c } : QList<V> {})) {
        if (!Pevna(Typ, v) && !vstupy.contains(v) && v != Vysledek)
            vstupy.append(v);
    }
    const QList<V> zname = vstupy + QList<V> { Vysledek };
    const TZname z = Zname(m, zname);
    // Preferably from the inputs alone, so a value that disagrees is named against them.
    TZname jenVstupy = z;
    jenVstupy.Maska &= ~Bit(Vysledek);
    std::optional<TVolba> volba = Vybrat(Typ, jenVstupy);
    const bool zeVstupu = volba.has_value();
    if (!volba)
        volba = Vybrat(Typ, z);
    const TPohled pohled = Pohled(Typ, z, volba);
    const TRozptyl rozptyl = Rozptyl({ m, Typ, Vysledek, Cislo, vstupy, zname }, volba, pohled, Odchylky);

    // The values named, in the order of the fields: the result stands for the inputs it came from.
    const auto nazvy = [&](QList<V> Velicinky) {
        if (Velicinky.removeAll(Vysledek) > 0) {
            for (V v : vstupy) {
                if (!Velicinky.contains(v))
                    Velicinky.append(v);
            }
        }
        std::sort(Velicinky.begin(), Velicinky.end());
        return Velicinky;
    };
    // A broken condition, in the words of its own or, when it takes in the result, by the values.
    const auto porusena = [&](qsizetype Od, qsizetype Do) -> std::optional<TSoulad> {
        for (qsizetype j = Od; j < Do; ++j) {
            const TPodminka &p = pohled.Podminky[j];
            if (p.Mensi - p.Vetsi <= rozptyl.Podminky[j] + Sum(p.Mensi, p.Vetsi))
                continue;
            QList<V> hodnoty;
            for (int i = 0; i < PocetVelicin; ++i) {
                if (p.Hodnoty & (TMaska(1) << i))
                    hodnoty.append(static_cast<V>(i));
            }
            return TSoulad { hodnoty.contains(Vysledek) ? TRozpor::Hodnoty : p.Rozpor, {}, nazvy(hodnoty) };
        }
        return std::nullopt;
    };
    // First the rule's own conditions and its triangle, then each value against that triangle,
    // then what every triangle meets (its triangle meets them when the values agree with it).
    if (const std::optional<TSoulad> s = porusena(pohled.Obecnych, pohled.Podminky.size()))
        return *s;
    if (volba && !pohled.Trojuhelnik)
        return { TRozpor::Hodnoty, {}, nazvy(volba->Urcuji()) };
    const std::optional<TSoulad> obecna = porusena(0, pohled.Obecnych);
    if (!pohled.Trojuhelnik)
        return obecna.value_or(TSoulad {});
    QList<V> nesouhlasi;
    for (qsizetype j = 0; j < zname.size(); ++j) {
        const double hodnota = z[zname[j]], ocekavana = (*pohled.Trojuhelnik)[I(zname[j])];
        if (!(std::fabs(hodnota - ocekavana) <= rozptyl.Hodnoty[j] + Sum(hodnota, ocekavana)))
            nesouhlasi.append(zname[j]);
    }
    if (nesouhlasi.isEmpty())
        return obecna.value_or(TSoulad {});
    // A triangle built through the result came from every input: together they fit none.
    if (!zeVstupu)
        return { TRozpor::Hodnoty, {}, nazvy(vstupy) };
    // The result disagrees because the inputs do: name them, the result only when they agree.
    if (nesouhlasi.size() > 1)
        nesouhlasi.removeAll(Vysledek);
    std::sort(nesouhlasi.begin(), nesouhlasi.end());
    return { TRozpor::Neshoda, nesouhlasi, nazvy(volba->Urcuji()) };
}

} // namespace Trojuhelnik
