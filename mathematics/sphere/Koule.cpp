#include "mathematics/sphere/Koule.h"

#include "mathematics/Mocniny.h"
#include "mathematics/VzorecObrazce.h"

#include <cmath>
#include <cstddef>

namespace Koule {

TKoule Model;

namespace {

using mocniny::Kub;
using mocniny::TretiOdmocnina;
using std::sqrt;

// The constants of the formulas, stored as written (not computed at run time).
constexpr double Pi = 3.141592653589793;
constexpr double DvePi = 6.283185307179586; // 2π
constexpr double CtyriPi = 12.566370614359172; // 4π
constexpr double PiSestin = 0.5235987755982988; // π/6
constexpr double PiTretin = 1.0471975511965976; // π/3
constexpr double CtyriTretinyPi = 4.1887902047863905; // 4π/3
constexpr double TricetSestPi = 113.09733552923255; // 36π
constexpr double Sestina = 0.16666666666666666; // 1/6

// The quantities under the symbols of the formulas.
struct TZnacky
{
    double D, R, a, b, h, M, V, S;
};

using Z = TZnacky;

Z Znacky(const TKoule &k)
{
    return { k.Prumer, k.Polomer, k.PolomerA, k.PolomerB, k.Vyska, k.ObsahPlaste, k.Objem, k.ObsahPovrchu };
}

// The shapes a variant serves, as bits of TKouleTyp.
constexpr quint8 Cela = 1U << kutCela, Vysec = 1U << kutVysec, Usec = 1U << kutUsec, Vrstva = 1U << kutVrstva;
constexpr quint8 Kazdy = Cela | Vysec | Usec | Vrstva;

// A variant of a quantity: the shapes it serves and its formula.
struct TVzorec
{
    quint8 Typy;
    double (*Vzorec)(const Z &);
};

// x².
double Kv(double x)
{
    return x * x;
}

// w of the zone: where the lower base's plane lies from the centre, along the axis towards the
// upper base.
double W(const Z &z)
{
    return (Kv(z.a) - Kv(z.b) - Kv(z.h)) / (2 * z.h);
}

// The variants 1, 2, ... of each quantity; the comment names the inputs.
const TVzorec VzorcePrumer[] = {
    { Kazdy, [](const Z &z) { return 2 * z.R; } }, // R
    { Cela, [](const Z &z) { return 2 * TretiOdmocnina(3 * z.V / CtyriPi); } }, // V
    { Cela, [](const Z &z) { return sqrt(z.S / Pi); } }, // S
    { Vysec, [](const Z &z) { return sqrt(6 * z.V / (z.h * Pi)); } }, // h, V
    { Vysec | Usec, [](const Z &z) { return (Kv(z.a) + Kv(z.h)) / z.h; } }, // a, h
    { Usec, [](const Z &z) { return (z.V / (Kv(z.h) * PiSestin) + 2 * z.h) / 3; } }, // h, V
    { Usec | Vrstva, [](const Z &z) { return z.M / Pi / z.h; } }, // h, M
    { Vrstva, [](const Z &z) { return 2 * sqrt(Kv(z.a) + Kv(W(z))); } }, // a, b, h
};

const TVzorec VzorcePolomer[] = {
    { Kazdy, [](const Z &z) { return z.D / 2; } }, // D
    { Cela, [](const Z &z) { return TretiOdmocnina(3 * z.V / CtyriPi); } }, // V
    { Cela, [](const Z &z) { return sqrt(z.S / Pi) * 0.5; } }, // S
    { Vysec, [](const Z &z) { return sqrt(3 * z.V / (z.h * DvePi)); } }, // h, V
    { Vysec | Usec, [](const Z &z) { return (Kv(z.a) + Kv(z.h)) / z.h / 2; } }, // a, h
    { Usec, [](const Z &z) { return (z.V / (Kv(z.h) * PiTretin) + z.h) / 3; } }, // h, V
    { Usec | Vrstva, [](const Z &z) { return z.M / DvePi / z.h; } }, // h, M
    { Vrstva, [](const Z &z) { return sqrt(Kv(z.a) + Kv(W(z))); } }, // a, b, h
};

const TVzorec VzorcePolomerA[] = {
    { Vysec | Usec, [](const Z &z) { return sqrt(z.h * (z.D - z.h)); } }, // D, h
    { Vysec | Usec, [](const Z &z) { return sqrt(z.h * (2 * z.R - z.h)); } }, // R, h
    { Usec, [](const Z &z) { return sqrt((z.V / (z.h * PiSestin) - Kv(z.h)) / 3); } }, // h, V
    { Vrstva, // b, h, V
        [](const Z &z) { return sqrt((z.V / (z.h * PiSestin) - Kv(z.h) - 3 * Kv(z.b)) / 3); } },
    { Vrstva, [](const Z &z) { return sqrt(z.S / Pi - (z.D * z.h + Kv(z.b))); } }, // D, b, h, S
    { Vrstva, [](const Z &z) { return sqrt(z.S / Pi - (2 * z.R * z.h + Kv(z.b))); } }, // R, b, h, S
};

// The zone's upper base: the lower base's variants 4 to 6 with a and b exchanged.
const TVzorec VzorcePolomerB[] = {
    { Vrstva, // a, h, V
        [](const Z &z) { return sqrt((z.V / (z.h * PiSestin) - Kv(z.h) - 3 * Kv(z.a)) / 3); } },
    { Vrstva, [](const Z &z) { return sqrt(z.S / Pi - (z.D * z.h + Kv(z.a))); } }, // D, a, h, S
    { Vrstva, [](const Z &z) { return sqrt(z.S / Pi - (2 * z.R * z.h + Kv(z.a))); } }, // R, a, h, S
};

const TVzorec VzorceVyska[] = {
    { Vysec, [](const Z &z) { return 6 * z.V / (Kv(z.D) * Pi); } }, // D, V
    { Vysec, [](const Z &z) { return (z.S / (z.D / 2 * Pi) - z.a) / 2; } }, // D, a, S
    { Vysec, [](const Z &z) { return 3 * z.V / (Kv(z.R) * DvePi); } }, // R, V
    { Vysec, [](const Z &z) { return (z.S / (z.R * Pi) - z.a) / 2; } }, // R, a, S
    { Usec, [](const Z &z) { return sqrt(z.S / Pi - 2 * Kv(z.a)); } }, // a, S
    { Usec, [](const Z &z) { return sqrt(z.M / Pi - Kv(z.a)); } }, // a, M
    { Usec | Vrstva, [](const Z &z) { return z.M / Pi / z.D; } }, // D, M
    { Usec | Vrstva, [](const Z &z) { return z.M / DvePi / z.R; } }, // R, M
    { Vrstva, [](const Z &z) { return (z.S / Pi - Kv(z.a) - Kv(z.b)) / z.D; } }, // D, a, b, S
    { Vrstva, [](const Z &z) { return (z.S / Pi - Kv(z.a) - Kv(z.b)) / (2 * z.R); } }, // R, a, b, S
};

const TVzorec VzorceObsahPlaste[] = {
    { Usec, [](const Z &z) { return (Kv(z.a) + Kv(z.h)) * Pi; } }, // a, h
    { Usec | Vrstva, [](const Z &z) { return z.D * Pi * z.h; } }, // D, h
    { Usec | Vrstva, [](const Z &z) { return z.R * DvePi * z.h; } }, // R, h
};

const TVzorec VzorceObjem[] = {
    { Cela, [](const Z &z) { return Kub(z.D) * PiSestin; } }, // D
    { Cela, [](const Z &z) { return Kub(z.R) * CtyriTretinyPi; } }, // R
    { Cela, [](const Z &z) { return sqrt(Kub(z.S) / Pi) * Sestina; } }, // S
    { Vysec, [](const Z &z) { return Kv(z.D) * Pi * z.h / 6; } }, // D, h
    { Vysec, [](const Z &z) { return Kv(z.R) * DvePi * z.h / 3; } }, // R, h
    { Usec, [](const Z &z) { return Kv(z.h) * PiSestin * (3 * z.D - 2 * z.h); } }, // D, h
    { Usec, [](const Z &z) { return Kv(z.h) * PiTretin * (3 * z.R - z.h); } }, // R, h
    { Usec, [](const Z &z) { return z.h * PiSestin * (3 * Kv(z.a) + Kv(z.h)); } }, // a, h
    { Vrstva, // a, b, h
        [](const Z &z) { return z.h * PiSestin * (3 * Kv(z.a) + 3 * Kv(z.b) + Kv(z.h)); } },
};

const TVzorec VzorceObsahPovrchu[] = {
    { Cela, [](const Z &z) { return Kv(z.D) * Pi; } }, // D
    { Cela, [](const Z &z) { return Kv(z.R) * CtyriPi; } }, // R
    { Cela, [](const Z &z) { return TretiOdmocnina(Kv(z.V) * TricetSestPi); } }, // V
    { Vysec, [](const Z &z) { return z.D / 2 * Pi * (2 * z.h + z.a); } }, // D, a, h
    { Vysec, [](const Z &z) { return z.R * Pi * (2 * z.h + z.a); } }, // R, a, h
    { Usec, [](const Z &z) { return z.h * Pi * (4 * z.D / 2 - z.h); } }, // D, h
    { Usec, [](const Z &z) { return z.h * Pi * (4 * z.R - z.h); } }, // R, h
    { Usec, [](const Z &z) { return (Kv(z.h) + 2 * Kv(z.a)) * Pi; } }, // a, h
    { Vrstva, [](const Z &z) { return (z.D * z.h + Kv(z.a) + Kv(z.b)) * Pi; } }, // D, a, b, h
    { Vrstva, [](const Z &z) { return (2 * z.R * z.h + Kv(z.a) + Kv(z.b)) * Pi; } }, // R, a, b, h
};

// Variant Cislo of Varianty into Pole when it serves shape Typ.
template<std::size_t N>
bool Vypocet(const TKoule &Koule, double &Pole, TKouleTyp Typ, quint16 Cislo, const TVzorec (&Varianty)[N])
{
    if (Cislo < 1 || Cislo > N || Typ > kutVrstva || !(Varianty[Cislo - 1].Typy & (1U << Typ)))
        return false;
    return obrazec::Vypocitat(Pole, [&] { return Varianty[Cislo - 1].Vzorec(Znacky(Koule)); });
}

} // namespace

bool TKoule::VypocetPrumer(TKouleTyp TypKoule, quint16 CisloVypoctu)
{
    return Vypocet(*this, Prumer, TypKoule, CisloVypoctu, VzorcePrumer);
}

bool TKoule::VypocetPolomer(TKouleTyp TypKoule, quint16 CisloVypoctu)
{
    return Vypocet(*this, Polomer, TypKoule, CisloVypoctu, VzorcePolomer);
}

bool TKoule::VypocetPolomerA(TKouleTyp TypKoule, quint16 CisloVypoctu)
{
    return Vypocet(*this, PolomerA, TypKoule, CisloVypoctu, VzorcePolomerA);
}

bool TKoule::VypocetPolomerB(TKouleTyp TypKoule, quint16 CisloVypoctu)
{
    return Vypocet(*this, PolomerB, TypKoule, CisloVypoctu, VzorcePolomerB);
}

bool TKoule::VypocetVyska(TKouleTyp TypKoule, quint16 CisloVypoctu)
{
    return Vypocet(*this, Vyska, TypKoule, CisloVypoctu, VzorceVyska);
}

bool TKoule::VypocetObsahPlaste(TKouleTyp TypKoule, quint16 CisloVypoctu)
{
    return Vypocet(*this, ObsahPlaste, TypKoule, CisloVypoctu, VzorceObsahPlaste);
}

bool TKoule::VypocetObjem(TKouleTyp TypKoule, quint16 CisloVypoctu)
{
    return Vypocet(*this, Objem, TypKoule, CisloVypoctu, VzorceObjem);
}

bool TKoule::VypocetObsahPovrchu(TKouleTyp TypKoule, quint16 CisloVypoctu)
{
    return Vypocet(*this, ObsahPovrchu, TypKoule, CisloVypoctu, VzorceObsahPovrchu);
}

} // namespace Koule
