#include "threads/Zavity.h"
#include "frame/convar.h"
#include "threads/ZavityTabulky.h"
#include "threads/Zavity_p.h"

#include "platform/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace Zavity {

using namespace detail;
using namespace Tabulky;

namespace {

// cos 30° of the angle π/6 rounded to single precision, as the profile depths use it
// (0.8660253964992068, about 7.3e-9 below √3/2).
double KosinusProfilu()
{
    return std::cos(static_cast<double>(static_cast<float>(std::numbers::pi / 6)));
}

// Fundamental deviation: nut G (0) or H (1); bolt e, f, g (0-2) or h (3).
qint16 ZakladniUchylka(TTypZavitu typ, quint8 sidx, quint8 pole)
{
    if (sidx >= ZakladniUchylkyM.size())
        return -1;
    const TUchylkyM &u = ZakladniUchylkyM[sidx];
    if (typ == tztVnitrni) {
        switch (pole) {
        case 0:
            return u.G;
        case 1:
            return 0;
        default:
            return -1;
        }
    }
    if (typ == tztVnejsi) {
        switch (pole) {
        case 0:
            return u.e;
        case 1:
            return u.f;
        case 2:
            return u.g;
        case 3:
            return 0;
        default:
            return -1;
        }
    }
    return -1;
}

// Td of the bolt, grades 4, 6, 8 (0-2).
qint16 ToleranceVelkeho(TTypZavitu typ, quint8 sidx, quint8 stupen)
{
    if (typ != tztVnejsi || sidx >= TdM.size() || stupen >= TdM[sidx].size())
        return -1;
    return TdM[sidx][stupen];
}

// TD1 of the nut, grades 4 to 8 (0-4).
qint16 ToleranceMaleho(TTypZavitu typ, quint8 sidx, quint8 stupen)
{
    if (typ != tztVnitrni || sidx >= TD1M.size() || stupen >= TD1M[sidx].size())
        return -1;
    return TD1M[sidx][stupen];
}

// TD2 (nut, grades 4-8) or Td2 (bolt, grades 3-9) of the row of the diameter and pitch.
qint16 ToleranceStredniho(TTypZavitu typ, double prumer, quint8 sidx, quint8 stupen)
{
    const int radek = NajdiRadek(RadkyM, prumer, sidx);
    if (radek < 0)
        return -1;
    if (typ == tztVnitrni)
        return stupen < TD2M[radek].size() ? TD2M[radek][stupen] : qint16(-1);
    if (typ == tztVnejsi)
        return stupen < Td2M[radek].size() ? Td2M[radek][stupen] : qint16(-1);
    return -1;
}

qint16 UchylkaHorni(TTypZavitu typ, qint16 tolerance, qint16 zakladni)
{
    if (typ == tztVnitrni)
        return Soucet(zakladni, tolerance);
    if (typ == tztVnejsi)
        return zakladni;
    return -1;
}

qint16 UchylkaDolni(TTypZavitu typ, qint16 tolerance, qint16 zakladni)
{
    if (typ == tztVnitrni)
        return zakladni;
    if (typ == tztVnejsi)
        return Rozdil(zakladni, tolerance);
    return -1;
}

QString TextZasroubovani(double prumer, quint8 sidx, quint8 didx)
{
    const int radek = NajdiRadek(RadkyM, prumer, sidx);
    if (radek < 0)
        return QStringLiteral("-");
    const double s = DelkaZasroubovaniM[radek][0];
    const double l = DelkaZasroubovaniM[radek][1];
    if (s == -1 || l == -1)
        return QStringLiteral("-");
    const int n = convar::DesetinnychMist; // places of ordinary results
    switch (didx) {
    case 0:
        return Fixne(s, n);
    case 1:
        return Fixne(s, n) + QStringLiteral(" - ") + Fixne(l, n);
    case 2:
        return Fixne(l, n);
    default:
        return QStringLiteral("-");
    }
}

} // namespace

void TZavitM::VypocetRozmeru(TTypZavitu TypZavitu, double Prumer, double Stoupani, quint8 Sidx, quint8 TidxS,
    quint8 PidxS, quint8 TidxMV, quint8 PidxMV, quint8 Didx)
{
    const bool matice = TypZavitu == tztVnitrni;
    const bool sroub = TypZavitu == tztVnejsi;
    const double c = KosinusProfilu();
    const double H = std::sqrt(3.0) / 2 * Stoupani;
    const double H1 = (c - c / 8 - c / 4) * Stoupani;

    // A limit size built on a deviation or tolerance that is not defined (-1) is not defined
    // either, rather than off by a micrometre.
    PrumerVelky = Prumer;
    ZakladniUchylkaVelky = ZakladniUchylka(TypZavitu, Sidx, PidxMV);
    ToleranceVelky = ToleranceVelkeho(TypZavitu, Sidx, TidxMV);
    UchylkaHorniVelky = UchylkaHorni(TypZavitu, ToleranceVelky, ZakladniUchylkaVelky);
    UchylkaDolniVelky = UchylkaDolni(TypZavitu, ToleranceVelky, ZakladniUchylkaVelky);
    if (matice) {
        RozmerHorniVelky = -1.0;
        RozmerDolniVelky = ZakladniUchylkaVelky == -1 ? -1.0 : PrumerVelky + Mm(UchylkaDolniVelky);
    } else if (sroub) {
        const bool bezUchylky = ZakladniUchylkaVelky == -1;
        RozmerHorniVelky = bezUchylky ? -1.0 : Prumer - std::abs(UchylkaHorniVelky) / 1000.0;
        RozmerDolniVelky = bezUchylky || ToleranceVelky == -1
            ? -1.0
            : Prumer - std::abs(UchylkaHorniVelky) / 1000.0 - std::abs(ToleranceVelky) / 1000.0;
    }

    PrumerStredni = Prumer - (c - c / 4) * Stoupani;
    ZakladniUchylkaStredni = ZakladniUchylka(TypZavitu, Sidx, PidxS);
    ToleranceStredni = ToleranceStredniho(TypZavitu, Prumer, Sidx, TidxS);
    UchylkaHorniStredni = UchylkaHorni(TypZavitu, ToleranceStredni, ZakladniUchylkaStredni);
    UchylkaDolniStredni = UchylkaDolni(TypZavitu, ToleranceStredni, ZakladniUchylkaStredni);
    const bool bezUchylkyStredni = ZakladniUchylkaStredni == -1;
    const bool bezToleranceStredni = bezUchylkyStredni || ToleranceStredni == -1;
    if (matice) {
        RozmerHorniStredni = bezToleranceStredni
            ? -1.0
            : PrumerStredni + Mm(UchylkaDolniStredni) + std::abs(ToleranceStredni) / 1000.0;
        RozmerDolniStredni = bezUchylkyStredni ? -1.0 : PrumerStredni + Mm(UchylkaDolniStredni);
    } else if (sroub) {
        RozmerHorniStredni
            = bezUchylkyStredni ? -1.0 : PrumerStredni - std::abs(UchylkaHorniStredni) / 1000.0;
        RozmerDolniStredni
            = bezToleranceStredni ? -1.0 : PrumerStredni - std::abs(UchylkaDolniStredni) / 1000.0;
    }

    PrumerMaly = Prumer - 2 * H1;
    ZakladniUchylkaMaly = ZakladniUchylka(TypZavitu, Sidx, PidxMV);
    ToleranceMaly = ToleranceMaleho(TypZavitu, Sidx, TidxMV);
    UchylkaHorniMaly = UchylkaHorni(TypZavitu, ToleranceMaly, ZakladniUchylkaMaly);
    UchylkaDolniMaly = UchylkaDolni(TypZavitu, ToleranceMaly, ZakladniUchylkaMaly);
    if (matice) {
        const bool bezUchylky = ZakladniUchylkaMaly == -1;
        RozmerHorniMaly = bezUchylky || ToleranceMaly == -1
            ? -1.0
            : PrumerMaly + Mm(UchylkaDolniMaly) + Mm(ToleranceMaly);
        RozmerDolniMaly = bezUchylky ? -1.0 : PrumerMaly + Mm(UchylkaDolniMaly);
    } else if (sroub) {
        // The bolt's d1 carries no tolerance here: its root is described by d3.
        RozmerHorniMaly = PrumerMaly;
        RozmerDolniMaly = PrumerMaly;
    }

    TrojuhelnikH = H;
    HloubkaH1 = H1;
    DelkaZasroubovani = TextZasroubovani(Prumer, Sidx, Didx);

    if (sroub) {
        PrumerMaly3 = PrumerStredni - 2 * (H / 2 - H / 6);
        UchylkaMaly3 = ZakladniUchylkaVelky == -1 ? -1.0 : ZakladniUchylkaVelky / 1000.0 - H / 6;
        PolomerDna = Sidx < PolomerDnaM.size() ? PolomerDnaM[Sidx] : qint16(-1);
    }
}

double TZavitM::ZakladniStoupani(quint8 Ridx) const
{
    return Ridx < ZakladniStoupaniM.size() ? ZakladniStoupaniM[Ridx] : -1.0;
}

double TZavitM::MinimalniStoupani(double Prumer) const
{
    if (Prumer > 0.99 && Prumer <= 22)
        return 0.5;
    if (Prumer > 22 && Prumer <= 33)
        return 0.75;
    if (Prumer > 33 && Prumer <= 80)
        return 1;
    if (Prumer > 80 && Prumer <= 150)
        return 1.5;
    if (Prumer > 150 && Prumer <= 200)
        return 2;
    if (Prumer > 200 && Prumer <= 300)
        return 3;
    return -1;
}

bool TZavitM::JeStandardniStoupani(quint8 Ridx, quint8 Sidx) const
{
    if (Ridx >= PrumeryM.size() || Sidx >= StandardniPrumeryM.size())
        return false;
    for (const double prumer : StandardniPrumeryM[Sidx])
        if (prumer == PrumeryM[Ridx])
            return true;
    return false;
}

void TZavitM::SeznamStoupani(QStringList &Seznam) const
{
    Seznam.clear();
    for (const double stoupani : StoupaniM)
        Seznam.append(platform::formatGeneral(stoupani));
}

} // namespace Zavity
