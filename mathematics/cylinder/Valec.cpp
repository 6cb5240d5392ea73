#include "mathematics/cylinder/Valec.h"

#include "frame/ChranenyVypocet.h"

#include <cmath>
#include <optional>

namespace Valec {

TValec Model;

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Pi4 = 0.7853981633974483; // π ÷ 4
constexpr double Pi2 = 6.283185307179586; // π · 2

// The nine fields under the symbols of the formulas.
struct TSymboly
{
    double D, d, R, r, h, t, Sp, V, S;
};

TSymboly Symboly(const TValec &m)
{
    return { m.Prumer, m.PrumerVnitrni, m.Polomer, m.PolomerVnitrni, m.Vyska, m.Tloustka, m.ObsahPlaste,
        m.Objem, m.ObsahPovrchu };
}

using Hodnota = std::optional<double>;

} // namespace

// Every formula is written in the order it is evaluated: parentheses first, then · and ÷ before
// + and −, left to right.

bool TValec::VypocetPrumer(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return modely::VypocitatMaskovane(Prumer, [&]() -> Hodnota {
        const auto [D, d, R, r, h, t, Sp, V, S] = Symboly(*this);
        if (TypValce == vatPlny) {
            switch (CisloVypoctu) {
            case 2:
                return std::sqrt(((V / h) * 4) / Pi);
            case 3:
                return Sp / (h * Pi);
            }
        } else if (TypValce == vatDuty) {
            switch (CisloVypoctu) {
            case 4:
                return d + t * 2;
            case 5:
                return std::sqrt((V / Pi4 + h * (d * d)) / h);
            case 6:
                return Sp / (h * Pi) - d;
            case 7:
                return (r + t) * 2;
            case 8:
                return std::sqrt((V / Pi4 + h * ((r * 2) * (r * 2))) / h);
            case 9:
                return Sp / (h * Pi) - r * 2;
            case 10:
                return V / ((t * Pi) * h) + t;
            }
        }
        if (CisloVypoctu == 1)
            return R * 2;
        return std::nullopt;
    });
}

bool TValec::VypocetPrumerVnitrni(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return modely::VypocitatMaskovane(PrumerVnitrni, [&]() -> Hodnota {
        const auto [D, d, R, r, h, t, Sp, V, S] = Symboly(*this);
        if (TypValce != vatDuty)
            return std::nullopt;
        switch (CisloVypoctu) {
        case 1:
            return r * 2;
        case 2:
            return D - t * 2;
        case 3:
            return std::sqrt((h * (D * D) - V / Pi4) / h);
        case 4:
            return Sp / (h * Pi) - D;
        case 5:
            return (R - t) * 2;
        case 6:
            return std::sqrt((h * ((R * 2) * (R * 2)) - V / Pi4) / h);
        case 7:
            return Sp / (h * Pi) - R * 2;
        case 8:
            return V / ((t * Pi) * h) - t;
        }
        return std::nullopt;
    });
}

bool TValec::VypocetPolomer(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return modely::VypocitatMaskovane(Polomer, [&]() -> Hodnota {
        const auto [D, d, R, r, h, t, Sp, V, S] = Symboly(*this);
        if (TypValce == vatPlny) {
            switch (CisloVypoctu) {
            case 2:
                return std::sqrt((V / h) / Pi);
            case 3:
                return (Sp / (h * Pi)) / 2;
            }
        } else if (TypValce == vatDuty) {
            switch (CisloVypoctu) {
            case 4:
                return d / 2 + t;
            case 5:
                return std::sqrt((V / Pi + h * ((d / 2) * (d / 2))) / h);
            case 6:
                return Sp / (h * Pi2) - d / 2;
            case 7:
                return r + t;
            case 8:
                return std::sqrt((V / Pi + h * (r * r)) / h);
            case 9:
                return Sp / (h * Pi2) - r;
            case 10:
                return (V / ((t * Pi) * h) + t) / 2;
            }
        }
        if (CisloVypoctu == 1)
            return D / 2;
        return std::nullopt;
    });
}

bool TValec::VypocetPolomerVnitrni(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return modely::VypocitatMaskovane(PolomerVnitrni, [&]() -> Hodnota {
        const auto [D, d, R, r, h, t, Sp, V, S] = Symboly(*this);
        if (TypValce != vatDuty)
            return std::nullopt;
        switch (CisloVypoctu) {
        case 1:
            return d / 2;
        case 2:
            return D / 2 - t;
        case 3:
            return std::sqrt((h * ((D / 2) * (D / 2)) - V / Pi) / h);
        case 4:
            return Sp / (h * Pi2) - D / 2;
        case 5:
            return R - t;
        case 6:
            return std::sqrt((h * (R * R) - V / Pi) / h);
        case 7:
            return Sp / (h * Pi2) - R;
        case 8:
            return (V / ((t * Pi) * h) - t) / 2;
        }
        return std::nullopt;
    });
}

bool TValec::VypocetVyska(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return modely::VypocitatMaskovane(Vyska, [&]() -> Hodnota {
        const auto [D, d, R, r, h, t, Sp, V, S] = Symboly(*this);
        if (TypValce == vatPlny) {
            switch (CisloVypoctu) {
            case 1:
                return V / (((D * D) * Pi) / 4);
            case 2:
                return Sp / (D * Pi);
            case 3:
                return (S / Pi - D * (D / 2)) / D;
            case 4:
                return V / ((R * R) * Pi);
            case 5:
                return Sp / (R * Pi2);
            case 6:
                return (S / Pi2 - R * R) / R;
            }
        } else if (TypValce == vatDuty) {
            switch (CisloVypoctu) {
            case 7:
                return V / ((D * D - d * d) * Pi4);
            case 8:
                return Sp / ((D + d) * Pi);
            case 9:
                return S / ((D + d) * Pi) - (D / 2 - d / 2);
            case 10:
                return V / ((t * Pi) * (D - t));
            case 11:
                return V / ((t * Pi) * (d + t));
            case 12:
                return V / ((R * R - r * r) * Pi);
            case 13:
                return Sp / ((R + r) * Pi2);
            case 14:
                return S / ((R + r) * Pi2) - (R - r);
            case 15:
                return V / ((t * Pi) * (R * 2 - t));
            case 16:
                return V / ((t * Pi) * (r * 2 + t));
            }
        }
        return std::nullopt;
    });
}

bool TValec::VypocetTloustka(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return modely::VypocitatMaskovane(Tloustka, [&]() -> Hodnota {
        const auto [D, d, R, r, h, t, Sp, V, S] = Symboly(*this);
        if (TypValce != vatDuty)
            return std::nullopt;
        switch (CisloVypoctu) {
        case 1:
            return (D - d) / 2;
        case 2:
            return R - r;
        }
        return std::nullopt;
    });
}

bool TValec::VypocetObsahPlaste(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return modely::VypocitatMaskovane(ObsahPlaste, [&]() -> Hodnota {
        const auto [D, d, R, r, h, t, Sp, V, S] = Symboly(*this);
        if (TypValce == vatPlny) {
            switch (CisloVypoctu) {
            case 1:
                return (D * Pi) * h;
            case 2:
                return (R * Pi2) * h;
            }
        } else if (TypValce == vatDuty) {
            switch (CisloVypoctu) {
            case 3:
                return (h * Pi) * (D + d);
            case 4:
                return (h * Pi2) * (R + r);
            }
        }
        return std::nullopt;
    });
}

bool TValec::VypocetObjem(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return modely::VypocitatMaskovane(Objem, [&]() -> Hodnota {
        const auto [D, d, R, r, h, t, Sp, V, S] = Symboly(*this);
        if (TypValce == vatPlny) {
            switch (CisloVypoctu) {
            case 1:
                return (((D * D) * Pi) / 4) * h;
            case 2:
                return ((R * R) * Pi) * h;
            }
        } else if (TypValce == vatDuty) {
            switch (CisloVypoctu) {
            case 3:
                return (h * Pi4) * (D * D - d * d);
            case 4:
                return ((t * Pi) * h) * (D - t);
            case 5:
                return ((t * Pi) * h) * (d + t);
            case 6:
                return (h * Pi) * (R * R - r * r);
            case 7:
                return ((t * Pi) * h) * (R * 2 - t);
            case 8:
                return ((t * Pi) * h) * (r * 2 + t);
            }
        }
        return std::nullopt;
    });
}

bool TValec::VypocetObsahPovrchu(TValecTyp TypValce, quint16 CisloVypoctu)
{
    return modely::VypocitatMaskovane(ObsahPovrchu, [&]() -> Hodnota {
        const auto [D, d, R, r, h, t, Sp, V, S] = Symboly(*this);
        if (TypValce == vatPlny) {
            switch (CisloVypoctu) {
            case 1:
                return (D * Pi) * (D / 2 + h);
            case 2:
                return (R * Pi2) * (R + h);
            }
        } else if (TypValce == vatDuty) {
            switch (CisloVypoctu) {
            case 3:
                return ((D + d) * Pi) * ((h + D / 2) - d / 2);
            case 4:
                return ((R + r) * Pi2) * ((h + R) - r);
            }
        }
        return std::nullopt;
    });
}

} // namespace Valec
