#include "threads/Zavity.h"
#include "frame/convar.h"
#include "threads/ZavityTabulky.h"
#include "threads/Zavity_p.h"

#include "platform/NumberText.h"

#include <cstdlib>

namespace Zavity {

using namespace detail;
using namespace Tabulky;

namespace {

template<typename T, std::size_t N> T Hodnota(const std::array<T, N> &tabulka, quint8 index)
{
    return index < N ? tabulka[index] : T(-1);
}

// Fundamental deviation of a position letter: nut "H"; bolt "c", "e", "g" or "h".
qint16 ZakladniUchylka(TTypZavitu typ, quint8 sidx, QChar pole)
{
    if (typ == tztVnitrni)
        return pole == QLatin1Char('H') ? 0 : -1;
    if (typ != tztVnejsi)
        return -1;
    if (pole == QLatin1Char('c'))
        return Hodnota(ZakladniUchylkaTr_c, sidx);
    if (pole == QLatin1Char('e'))
        return Hodnota(ZakladniUchylkaTr_e, sidx);
    if (pole == QLatin1Char('g'))
        return Hodnota(ZakladniUchylkaTr_g, sidx);
    if (pole == QLatin1Char('h'))
        return 0;
    return -1;
}

// Td of the bolt: grade 4 (0) or 6 (1).
qint16 ToleranceVelkeho(TTypZavitu typ, quint8 sidx, quint8 stupen)
{
    if (typ != tztVnejsi)
        return -1;
    if (stupen == 0)
        return Hodnota(TdTr_4, sidx);
    if (stupen == 1)
        return Hodnota(TdTr_6, sidx);
    return -1;
}

// TD1 of the nut: grade 4 (0).
qint16 ToleranceMaleho(TTypZavitu typ, quint8 sidx, quint8 stupen)
{
    if (typ != tztVnitrni || stupen != 0)
        return -1;
    return Hodnota(TD1Tr_4, sidx);
}

// TD2 (nut) or Td2 (bolt), grades 6 to 9 (0-3).
qint16 ToleranceStredniho(TTypZavitu typ, double prumer, quint8 sidx, quint8 stupen)
{
    const int radek = NajdiRadek(RadkyTr, prumer, sidx);
    if (radek < 0 || stupen >= 4)
        return -1;
    if (typ == tztVnitrni)
        return TD2Tr[radek][stupen];
    if (typ == tztVnejsi)
        return Td2Tr[radek][stupen];
    return -1;
}

// Td3 of the bolt: position "c", "e" or "g" of the pitch diameter, grades 6 to 9 (0-3).
qint16 ToleranceMaleho3(double prumer, quint8 sidx, QChar pole, quint8 stupen)
{
    const int radek = NajdiRadek(RadkyTr, prumer, sidx);
    if (radek < 0 || stupen >= 4)
        return -1;
    if (pole == QLatin1Char('c'))
        return Td3Tr[radek][0][stupen];
    if (pole == QLatin1Char('e'))
        return Td3Tr[radek][1][stupen];
    if (pole == QLatin1Char('g'))
        return Td3Tr[radek][2][stupen];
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
    const int radek = NajdiRadek(RadkyTr, prumer, sidx);
    if (radek < 0)
        return QStringLiteral("-");
    const int n = convar::DesetinnychMist; // places of ordinary results
    switch (didx) {
    case 0:
        return Fixne(DelkaZasroubovaniTr[radek][0], n) + QStringLiteral(" - ")
            + Fixne(DelkaZasroubovaniTr[radek][1], n);
    case 1:
        return QStringLiteral("> ") + Fixne(DelkaZasroubovaniTr[radek][1], n);
    default:
        return QStringLiteral("-");
    }
}

// The pitch row of a size row; nullptr outside 0-71.
const TStoupaniTr *StoupaniRozmeru(quint8 ridx)
{
    for (const TStoupaniTr &radek : StoupaniPodleRozmeruTr)
        if (ridx >= radek.Od && ridx <= radek.Do)
            return &radek;
    return nullptr;
}

bool VMnozine(quint32 mnozina, quint8 sidx)
{
    return sidx < StoupaniTr.size() && (mnozina >> sidx & 1u) != 0;
}

} // namespace

void TZavitTr::VypocetRozmeru(TTypZavitu TypZavitu, double Prumer, double Stoupani, quint8 Ridx, quint8 Sidx,
    quint8 TidxS, quint8 TidxMV, quint8 Didx, QChar PidxcS, QChar PidxcMV)
{
    const bool matice = TypZavitu == tztVnitrni;
    const bool sroub = TypZavitu == tztVnejsi;
    // A size row or pitch index outside the tables leaves every value built on it undefined.
    const double ac = Hodnota(VuleHrbetuTr, Sidx);
    const bool maRozmer = Ridx < PrumeryTr.size();
    const bool maVuli = ac != -1;

    // A limit size built on a deviation or tolerance that is not defined (-1) is not defined
    // either, rather than off by a micrometre.
    PrumerVelky = maRozmer ? PrumeryTr[Ridx] : -1.0;
    PrumerVelky4 = maRozmer && maVuli ? PrumerVelky + 2 * ac : -1.0;
    ZakladniUchylkaVelky = ZakladniUchylka(TypZavitu, Sidx, PidxcMV);
    ToleranceVelky = ToleranceVelkeho(TypZavitu, Sidx, TidxMV);
    UchylkaHorniVelky = UchylkaHorni(TypZavitu, ToleranceVelky, ZakladniUchylkaVelky);
    UchylkaDolniVelky = UchylkaDolni(TypZavitu, ToleranceVelky, ZakladniUchylkaVelky);
    if (matice) {
        // Inverted on purpose: the upper limit is d and the lower D4, although D4 is the larger.
        // The precision page shows neither as such: it blanks the nut's major tolerance and
        // upper limit and reads D4 from PrumerVelky4.
        RozmerHorniVelky = PrumerVelky;
        RozmerDolniVelky = PrumerVelky4;
    } else if (sroub) {
        const bool bezUchylky = ZakladniUchylkaVelky == -1;
        RozmerHorniVelky = bezUchylky ? -1.0 : Prumer - std::abs(UchylkaHorniVelky) / 1000.0;
        RozmerDolniVelky = bezUchylky || ToleranceVelky == -1
            ? -1.0
            : Prumer - std::abs(UchylkaHorniVelky) / 1000.0 - std::abs(ToleranceVelky) / 1000.0;
    }

    PrumerStredni = Prumer - 0.5 * Stoupani;
    ZakladniUchylkaStredni = ZakladniUchylka(TypZavitu, Sidx, PidxcS);
    ToleranceStredni = ToleranceStredniho(TypZavitu, Prumer, Sidx, TidxS);
    UchylkaHorniStredni = UchylkaHorni(TypZavitu, ToleranceStredni, ZakladniUchylkaStredni);
    UchylkaDolniStredni = UchylkaDolni(TypZavitu, ToleranceStredni, ZakladniUchylkaStredni);
    if (matice) {
        RozmerHorniStredni
            = ToleranceStredni == -1 ? -1.0 : PrumerStredni + std::abs(ToleranceStredni) / 1000.0;
        RozmerDolniStredni = PrumerStredni;
    } else if (sroub) {
        const bool bezUchylky = ZakladniUchylkaStredni == -1;
        RozmerHorniStredni = bezUchylky ? -1.0 : PrumerStredni - std::abs(UchylkaHorniStredni) / 1000.0;
        RozmerDolniStredni = bezUchylky || ToleranceStredni == -1
            ? -1.0
            : PrumerStredni - std::abs(UchylkaDolniStredni) / 1000.0;
    }

    PrumerMaly = Prumer - Stoupani;
    ZakladniUchylkaMaly = ZakladniUchylka(TypZavitu, Sidx, PidxcMV);
    ToleranceMaly = ToleranceMaleho(TypZavitu, Sidx, TidxMV);
    UchylkaHorniMaly = UchylkaHorni(TypZavitu, ToleranceMaly, ZakladniUchylkaMaly);
    UchylkaDolniMaly = UchylkaDolni(TypZavitu, ToleranceMaly, ZakladniUchylkaMaly);
    if (matice) {
        RozmerHorniMaly = ToleranceMaly == -1 ? -1.0 : PrumerMaly + Mm(ToleranceMaly);
        RozmerDolniMaly = PrumerMaly;
    } else if (sroub) {
        RozmerHorniMaly = PrumerMaly;
        RozmerDolniMaly = PrumerMaly;
    }

    if (sroub) {
        PrumerMaly3 = maRozmer && maVuli ? PrumerVelky - 2 * (0.5 * Stoupani + ac) : -1.0;
        ZakladniUchylkaMaly3 = ZakladniUchylka(TypZavitu, Sidx, PidxcMV);
        ToleranceMaly3 = ToleranceMaleho3(Prumer, Sidx, PidxcS, TidxS);
        UchylkaHorniMaly3 = ZakladniUchylkaMaly3;
        UchylkaDolniMaly3 = Rozdil(ZakladniUchylkaMaly3, ToleranceMaly3);
        const bool bezUchylky = PrumerMaly3 == -1 || ZakladniUchylkaMaly3 == -1;
        RozmerHorniMaly3 = bezUchylky ? -1.0 : PrumerMaly3 - std::abs(UchylkaHorniMaly3) / 1000.0;
        RozmerDolniMaly3
            = bezUchylky || ToleranceMaly3 == -1 ? -1.0 : PrumerMaly3 - std::abs(UchylkaDolniMaly3) / 1000.0;
        PolomerHrbetu = maVuli ? 0.5 * ac : -1.0;
    }

    HloubkaProfilu = maVuli ? 0.5 * Stoupani + ac : -1.0;
    TrojuhelnikH = 1.866 * Stoupani;
    HloubkaH1 = 0.5 * Stoupani;
    VuleHrbetu = ac;
    PolomerDna = Hodnota(PolomerDnaTr, Sidx);
    DelkaZasroubovani = TextZasroubovani(Prumer, Sidx, Didx);
    ZavituNaPalec = detail::ZavituNaPalec(Stoupani);
}

double TZavitTr::ZakladniStoupani(quint8 Ridx) const
{
    const TStoupaniTr *radek = StoupaniRozmeru(Ridx);
    return radek ? radek->Preferovane : -1.0;
}

bool TZavitTr::JeSpravneStoupani(quint8 Ridx, quint8 Sidx) const
{
    const TStoupaniTr *radek = StoupaniRozmeru(Ridx);
    return radek && VMnozine(radek->Pripustne, Sidx);
}

bool TZavitTr::JeStandardniStoupani(quint8 Ridx, quint8 Sidx) const
{
    const TStoupaniTr *radek = StoupaniRozmeru(Ridx);
    return radek && VMnozine(radek->Standardni, Sidx);
}

void TZavitTr::SeznamStoupani(QStringList &Seznam) const
{
    Seznam.clear();
    for (const double stoupani : StoupaniTr)
        Seznam.append(platform::formatGeneral(stoupani));
}

} // namespace Zavity
