#include "tables/hardness/TvrdostiMat.h"

#include "platform/NumberText.h"
#include "tables/ZaznamyTabulky.h"

#include <cmath>

namespace TvrdostiMat {

namespace {

QStringList Zuslechtene()
{
    return { "HV", "HBW", "HRC", "HRA", "HR 45N", "HR 30N", "HR 15N", "HRB", "HRF", "HR 45T", "HR 30T",
        "HR 15T", "MPa" };
}

} // namespace

const std::array<TTabulka, 6> Tabulky = { {
    { "tsA1", "lvOcelNelegovana", "Oceli nelegované, nízkolegované a litina", 60,
        { "MPa", "HV 10", "HB*", "HRB", "HRF", "HRC", "HRA", "HRD", "HR 15N", "HR 30N", "HR 45N" } },
    { "tsB2", "lvOcelZuslechtena", "Oceli k zušlechťování v zušlechtěném stavu", 51, Zuslechtene() },
    { "tsB3", "lvOcelZihana", "Oceli k zušlechťování tepelně nezpracované a žíhané", 51, Zuslechtene() },
    { "tsB4", "lvOcelKalena", "Oceli k zušlechťování v kaleném stavu", 60,
        { "HV", "HBW", "HRC", "HRA", "HR 45N", "HR 30N", "HR 15N" } },
    { "tsC2", "lvOcelZaStudena", "Oceli pro práci za studena", 51,
        { "HV", "HV 5", "HB*", "HRC", "HRA", "HR 45N", "HR 30N", "HR 15N", "HRB", "HRF", "HR 45T", "HR 30T",
            "HR 15T" } },
    { "tsE2", "lvOcelTvrdokovy", "Tvrdokovy", 51, { "HV 50", "HRA" } },
} };

QString Bunka(const QString &Pole, const QLocale &Format)
{
    const double v = platform::stringToFloat(Pole, Format);
    if (v == 0)
        return {};
    if (v < 0)
        return QLatin1Char('(') + platform::formatGeneral(std::fabs(v), Format) + QLatin1Char(')');
    return Pole;
}

tabulky::TRadekSeznamu Radek(const tabulky::TPoleZaznamu &Pole, int Druh, const QLocale &Format)
{
    const QStringList pole = Pole.Prvni(Tabulky[Druh].Sloupce.size());
    tabulky::TRadekSeznamu radek;
    radek.Nadpis = Bunka(pole[0], Format);
    for (qsizetype k = 1; k < pole.size(); ++k)
        radek.Polozky.append(Bunka(pole[k], Format));
    return radek;
}

} // namespace TvrdostiMat
