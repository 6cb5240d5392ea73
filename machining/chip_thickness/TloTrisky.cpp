#include "machining/chip_thickness/TloTrisky.h"

#include "frame/ChranenyVypocet.h"
#include "platform/Degrees.h"

#include <cmath>

namespace TloTrisky {

namespace {
constexpr double Pi = 3.141592653589793;
constexpr double G = 57.29577951308232; // radians -> degrees

bool Nelze(double &Pole)
{
    Pole = -1;
    return true;
}
} // namespace

TTloustkaTrisky TloustkaTrisky;

// Every term and formula keeps its written order of operations: the last digits of the
// results depend on it. The terms are evaluated inside the error guard of their formula.

double TTloustkaTrisky::S() const
{
    return platform::sinDegrees(UhelNastaveni);
}

double TTloustkaTrisky::S2() const
{
    return platform::sinDegrees(UhelSpicky / 2);
}

double TTloustkaTrisky::R() const
{
    // R = 1 at ap = d / 2; ap above d makes the radicand negative.
    const double t = HloubkaRezu * 2 / PrumerDesticky;
    return std::sqrt(HloubkaRezu * 4 / PrumerDesticky - t * t);
}

double TTloustkaTrisky::W() const
{
    return std::sqrt(SirkaRezu / PrumerFrezy);
}

double TTloustkaTrisky::Fi() const
{
    return std::asin(SirkaRezu / PrumerFrezy) * G;
}

bool TTloustkaTrisky::VypocetTloustkaMaximalni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    double &h = TloustkaMaximalni;
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(h, [this] { return PosuvNaOtacku * S(); });
    if (Disciplina == odSoustruzeni && CisloVypoctu == 2)
        return modely::Vypocitat(h, [this] { return PosuvNaOtacku * R(); });
    if (Disciplina == odFrezovani && CisloVypoctu == 3)
        return modely::Vypocitat(h, [this] { return PosuvNaZub * S(); });
    if (Disciplina == odFrezovani && CisloVypoctu == 4)
        return modely::Vypocitat(h, [this] { return PosuvNaZub * R(); });
    if (Disciplina == odVrtani && CisloVypoctu == 5)
        return modely::Vypocitat(h, [this] { return PosuvNaOtacku * S2(); });
    return false;
}

bool TTloustkaTrisky::VypocetTloustkaStredni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(TloustkaStredni, [this] { return PosuvNaZub * W() * S(); });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(TloustkaStredni,
            [this] { return S() * 180 * SirkaRezu * PosuvNaZub / (PrumerFrezy * Pi * Fi()); });
    return false;
}

bool TTloustkaTrisky::VypocetUhelNastaveni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    double &k = UhelNastaveni;
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(k, [this] { return std::asin(TloustkaMaximalni / PosuvNaOtacku) * G; });
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 2)
        return modely::Vypocitat(k, [this] { return std::asin(TloustkaMaximalni / PosuvNaZub) * G; });
    if (CisloVypoctu == 3)
        return modely::Vypocitat(k, [this] { return std::asin(TloustkaStredni / (PosuvNaZub * W())) * G; });
    if (CisloVypoctu == 4)
        return modely::Vypocitat(k, [this] {
            return std::asin(PrumerFrezy * Pi * Fi() * TloustkaStredni / (SirkaRezu * 180 * PosuvNaZub)) * G;
        });
    return false;
}

bool TTloustkaTrisky::VypocetPosuvNaOtacku(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    double &f = PosuvNaOtacku;
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return modely::Vypocitat(f, [this] { return TloustkaMaximalni / S(); });
    if (Disciplina == odSoustruzeni && CisloVypoctu == 2)
        return modely::Vypocitat(f, [this] { return TloustkaMaximalni / R(); });
    if (Disciplina == odVrtani && CisloVypoctu == 3)
        return modely::Vypocitat(f, [this] { return TloustkaMaximalni / S2(); });
    return false;
}

bool TTloustkaTrisky::VypocetPosuvNaZub(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    double &fz = PosuvNaZub;
    switch (CisloVypoctu) {
    case 1:
        return modely::Vypocitat(fz, [this] { return TloustkaMaximalni / S(); });
    case 2:
        return modely::Vypocitat(fz, [this] { return TloustkaMaximalni / R(); });
    case 3:
        return modely::Vypocitat(fz, [this] { return TloustkaStredni / S() / W(); });
    case 4:
        return modely::Vypocitat(
            fz, [this] { return TloustkaStredni * PrumerFrezy * Pi * Fi() / (S() * 180 * SirkaRezu); });
    default:
        return false;
    }
}

bool TTloustkaTrisky::VypocetPrumerFrezy(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(PrumerFrezy, [this] {
            const double x = std::sqrt(SirkaRezu) / (TloustkaStredni / S() / PosuvNaZub);
            return x * x;
        });
    if (CisloVypoctu == 2)
        return Nelze(PrumerFrezy);
    return false;
}

bool TTloustkaTrisky::VypocetSirkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odFrezovani)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(SirkaRezu, [this] {
            const double x = TloustkaStredni / S() / PosuvNaZub * std::sqrt(PrumerFrezy);
            return x * x;
        });
    if (CisloVypoctu == 2)
        return Nelze(SirkaRezu);
    return false;
}

bool TTloustkaTrisky::VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina == odSoustruzeni && CisloVypoctu == 1)
        return Nelze(HloubkaRezu);
    if (Disciplina == odFrezovani && CisloVypoctu == 2) {
        // The shallower of the two depths whose round-insert factor R is h / fz (never deeper
        // than d / 2): ap = d (1 - sqrt(1 - (h / fz)^2)) / 2. An h above fz has no depth: the
        // root of a negative number ends in the error box.
        return modely::Vypocitat(HloubkaRezu, [this] {
            const double r = TloustkaMaximalni / PosuvNaZub;
            return PrumerDesticky * (1 - std::sqrt(1 - r * r)) / 2;
        });
    }
    return false;
}

bool TTloustkaTrisky::VypocetPrumerDesticky(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if ((Disciplina == odSoustruzeni && CisloVypoctu == 1)
        || (Disciplina == odFrezovani && CisloVypoctu == 2))
        return Nelze(PrumerDesticky);
    return false;
}

bool TTloustkaTrisky::VypocetUhelSpicky(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odVrtani || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(
        UhelSpicky, [this] { return std::asin(TloustkaMaximalni / PosuvNaOtacku) * 2 * G; });
}

} // namespace TloTrisky
