#include "tables/bar_masses/HmotMat.h"

#include "frame/Materialy.h"
#include "libs/outside/materialy/materialy.h"
#include "platform/Exception.h"

#include <cmath>

namespace HmotMat {

THmotnostiMat HmotnostiMat;

namespace {

constexpr double PiCtvrtTisiciny = 0.0007853981633974483; // π / 4000
constexpr double Sestina = 0.5235987755982988; // π / 6 rad, 30°

// tan 30° and √3 are computed at run time, as the formulas were written.
double Tg30()
{
    return std::tan(Sestina);
}

double Odmocnina3()
{
    return std::sqrt(3.0);
}

} // namespace

void THmotnostiMat::HmotnostTycKruhova()
{
    Hmotnost = Prumer * Prumer * PiCtvrtTisiciny * Delka * (MernaHmotnost / 1000) / 1000;
}

void THmotnostiMat::PrumerTycKruhova()
{
    Prumer = std::sqrt(Hmotnost / (Delka * PiCtvrtTisiciny * (MernaHmotnost / 1000)) * 1000);
}

void THmotnostiMat::DelkaTycKruhova()
{
    Delka = Hmotnost / (Prumer * Prumer * PiCtvrtTisiciny * (MernaHmotnost / 1000)) * 1000;
}

void THmotnostiMat::HmotnostTycCtvercova()
{
    Hmotnost = HranaC * HranaC / 1000 * Delka * (MernaHmotnost / 1000) / 1000;
}

void THmotnostiMat::HranaTycCtvercova()
{
    HranaC = std::sqrt(Hmotnost * 1000 / (Delka * (MernaHmotnost / 1000)) * 1000);
}

void THmotnostiMat::DelkaTycCtvercova()
{
    Delka = Hmotnost * 1000 / (HranaC * HranaC * (MernaHmotnost / 1000)) * 1000;
}

void THmotnostiMat::HmotnostTycPlocha()
{
    Hmotnost = Sirka * Tloustka / 1000 * Delka * (MernaHmotnost / 1000) / 1000;
}

void THmotnostiMat::SirkaTycPlocha()
{
    Sirka = Hmotnost * 1000 / (Delka * (MernaHmotnost / 1000)) * 1000 / Tloustka;
}

void THmotnostiMat::TloustkaTycPlocha()
{
    Tloustka = Hmotnost * 1000 / (Delka * (MernaHmotnost / 1000)) * 1000 / Sirka;
}

void THmotnostiMat::DelkaTycPlocha()
{
    Delka = Hmotnost * 1000 / (Sirka * Tloustka * (MernaHmotnost / 1000)) * 1000;
}

void THmotnostiMat::HmotnostTycSestihranna()
{
    Hmotnost
        = (Vzdalenost / 2) * (Vzdalenost / 2) * 6 * Tg30() / 1000 * Delka * (MernaHmotnost / 1000) / 1000;
}

void THmotnostiMat::VzdalenostTycSestihranna()
{
    Vzdalenost = std::sqrt(Hmotnost * 1000 / Tg30() / (Delka * (MernaHmotnost / 1000)) * 1000 / 6) * 2;
}

void THmotnostiMat::DelkaTycSestihranna()
{
    Delka = Hmotnost * 1000 / ((Vzdalenost / 2) * (Vzdalenost / 2) * 6 * Tg30() * (MernaHmotnost / 1000))
        * 1000;
}

void THmotnostiMat::HmotnostTycTrojuhelnikova()
{
    Hmotnost = HranaT * HranaT / 4000 * Odmocnina3() * Delka * (MernaHmotnost / 1000) / 1000;
}

void THmotnostiMat::HranaTycTrojuhelnikova()
{
    HranaT = std::sqrt(Hmotnost * 4000 / (Odmocnina3() * Delka * (MernaHmotnost / 1000)) * 1000);
}

void THmotnostiMat::DelkaTycTrojuhelnikova()
{
    Delka = Hmotnost * 1000 / (HranaT * HranaT * Odmocnina3() * (MernaHmotnost / 1000)) * 4000;
}

void THmotnostiMat::NaplnPolotovary(QList<TPolotovar> &Seznam, const tabulky::TVolani &Volani)
{
    Seznam.clear();
    const QStringList zaznamy = tabulky::Zaznamy(Volani ? Volani : tabulky::TVolani(::Polotovary));
    for (const QString &zaznam : zaznamy) {
        const tabulky::TPoleZaznamu pole(zaznam);
        const QString obrazek = pole[1];
        bool cislo = false;
        const int index = obrazek.trimmed().toInt(&cislo);
        if (!cislo)
            throw platform::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(obrazek));
        Seznam.append({ pole.Polozka(0), index });
    }
}

bool THmotnostiMat::NactiMaterialy(QStringList &Seznam, QString &Hlaseni)
{
    return materialy::NactiMaterialy(Seznam, Hlaseni);
}

double THmotnostiMat::Hustota(const QString &Material, QString &Hlaseni)
{
    return materialy::HustotaMaterialu(Material, Hlaseni);
}

} // namespace HmotMat
