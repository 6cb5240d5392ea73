#include "machining/chip_mass/HmoTrisek.h"

#include "frame/ChranenyVypocet.h"
#include "frame/JazykXML.h"
#include "frame/SouborSeznamu.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/NumberText.h"

#include <cmath>

namespace HmoTrisek {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Tisic = 1000; // kg/m³ -> g/cm³ in the formulas
constexpr double Milion = 1000000; // with the 1000 above: mm³ × kg/m³ -> kg
constexpr double CtyriMiliony = 4000000; // the 4 of π × D² / 4 times the million

// The records of a file; false, with the message in Hlaseni, when it is missing or cannot be
// read.
bool Nacist(const QString &Soubor, QList<platform::ListRow> &Zaznamy, QString &Hlaseni)
{
    return SouborSeznamu::Nacist(Soubor, Zaznamy, Hlaseni) == platform::ListFile::Status::Loaded;
}

} // namespace

THmotnostTrisek HmotnostTrisek;

// The formulas are evaluated as written, left to right: the last digits of the results depend
// on it.

bool THmotnostTrisek::VypocetPrumerVnejsi(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(PrumerVnejsi, [this] {
            return (HmotnostTrisek * Milion) / (HloubkaRezu * Pi * (Hustota / Tisic) * Delka) + HloubkaRezu;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(PrumerVnejsi, [this] {
            return std::sqrt((HmotnostTrisek * CtyriMiliony) / (HloubkaRezu * Pi * (Hustota / Tisic))
                + PrumerVnitrni * PrumerVnitrni);
        });
    return false;
}

bool THmotnostTrisek::VypocetPrumerVnitrni(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    // A mass larger than the whole ring takes the root of a negative number: an error.
    return modely::Vypocitat(PrumerVnitrni, [this] {
        return std::sqrt(PrumerVnejsi * PrumerVnejsi
            - (HmotnostTrisek * CtyriMiliony) / (HloubkaRezu * Pi * (Hustota / Tisic)));
    });
}

bool THmotnostTrisek::VypocetDelka(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni || CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(Delka, [this] {
        return (HmotnostTrisek * Milion)
            / ((PrumerVnejsi - HloubkaRezu) * Pi * (Hustota / Tisic) * HloubkaRezu);
    });
}

bool THmotnostTrisek::VypocetHloubkaRezu(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1) {
        HloubkaRezu = -1;
        return true;
    }
    if (CisloVypoctu == 2)
        return modely::Vypocitat(HloubkaRezu, [this] {
            return (HmotnostTrisek * CtyriMiliony)
                / ((PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni) * Pi * (Hustota / Tisic));
        });
    return false;
}

bool THmotnostTrisek::VypocetHustota(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(Hustota, [this] {
            return (HmotnostTrisek * Milion) / ((PrumerVnejsi - HloubkaRezu) * Pi * Delka * HloubkaRezu)
                * Tisic;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(Hustota, [this] {
            return (HmotnostTrisek * CtyriMiliony)
                / ((PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni) * Pi * HloubkaRezu) * Tisic;
        });
    return false;
}

bool THmotnostTrisek::VypocetHmotnostTrisek(TDisciplina Disciplina, quint16 CisloVypoctu)
{
    if (Disciplina != odSoustruzeni)
        return false;
    if (CisloVypoctu == 1)
        return modely::Vypocitat(HmotnostTrisek, [this] {
            return (PrumerVnejsi - HloubkaRezu) * Pi * Delka * HloubkaRezu * (Hustota / Tisic) / Milion;
        });
    if (CisloVypoctu == 2)
        return modely::Vypocitat(HmotnostTrisek, [this] {
            return (PrumerVnejsi * PrumerVnejsi - PrumerVnitrni * PrumerVnitrni) * Pi * HloubkaRezu
                * (Hustota / Tisic) / CtyriMiliony;
        });
    return false;
}

bool THmotnostTrisek::NactiMaterialy(QStringList &Seznam, QString &Hlaseni)
{
    QList<platform::ListRow> zaznamy;
    if (!Nacist(SouborMaterialu(), zaznamy, Hlaseni))
        return false;
    QStringList polozky { QString() };
    for (const platform::ListRow &z : zaznamy)
        polozky << z.text(u"Nazev");
    Seznam = polozky;
    return true;
}

double THmotnostTrisek::HustotaMaterialu(const QString &Material, QString &Hlaseni)
{
    double hustota = 0;
    QString znacka, druh;
    QList<platform::ListRow> zaznamy;
    if (!Nacist(SouborMaterialu(), zaznamy, Hlaseni))
        return 0;
    // Every record is read: the last one of the name counts.
    for (const platform::ListRow &z : zaznamy) {
        if (z.text(u"Nazev") == Material) {
            znacka = z.text(u"Znacka");
            druh = z.text(u"Druh");
        }
    }
    if (Nacist(SouborHustot(), zaznamy, Hlaseni)) {
        // Whole and decimal part are joined by the separator the conversion expects.
        const QString oddelovac = convar::FormatCisel.decimalPoint();
        for (const platform::ListRow &z : zaznamy) {
            if (z.text(u"Znacka") != znacka)
                continue;
            double hodnota = 0;
            if (platform::tryStringToFloat(
                    z.text(u"HustotaC") + oddelovac + z.text(u"HustotaD"), hodnota, convar::FormatCisel))
                hustota = hodnota;
            else
                Hlaseni = JazykXML.Obecne("rsCHVSTUP");
        }
    }
    if (!druh.isEmpty() && hustota == 0)
        Hlaseni = JazykXML.Obecne("rsVYJIMKA");
    return hustota;
}

} // namespace HmoTrisek
