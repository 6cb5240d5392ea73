/*
 * Lists the units of a quantity kind and converts values between them. Loading checks the names
 * file first, then asks the library for the kind's rows and pairs each row with its name by
 * position. Conversion works only on the size texts such a load yields, so it needs neither the
 * file nor the library. The installed dialog pointer is shared by the whole program.
 */
#include "frame/KonverzeJednotek.h"

#include "frame/Retezce.h"
#include "libs/outside/jednotky/jednotky.h"
#include "platform/NumberText.h"
#include "platform/XmlDocument.h"

#include <QFileInfo>

#include <cmath>
#include <iterator>

namespace {

// Borrowed: nothing here deletes it, so whoever installs an object must reset this before that
// object goes.
TPrevodnikJednotek *FPrevodnik = nullptr;

// The list exports of the library by TDruhPrevodu; temperature takes a value and is apart.
using TExport = void (*)(QStringList &);
constexpr TExport Exporty[] = { RovinnyUhel, Delka, Plocha, Objem, Cas, Rychlost, Hmotnost, PlosnaHustota,
    ObjemovaHustota, Sila, Tlak, Energie, Vykon, PametovaKapacita };
// Checks the count only; the order must follow TDruhPrevodu by hand.
static_assert(std::size(Exporty) == dpTeplota);

QStringList Radky(TDruhPrevodu Druh, double Kelvin)
{
    // Stays empty for a kind outside the enum, which then loads as zero units.
    QStringList radky;
    if (Druh == dpTeplota)
        Teplota(radky, Kelvin);
    else if (Druh >= 0 && Druh < dpTeplota)
        Exporty[Druh](radky);
    return radky;
}

// A size text as a number: 0 unless it is a positive number.
double Velikost(const QString &Text)
{
    double velikost = 0;
    // The negated comparison also turns NaN into 0.
    if (!platform::tryStringToFloat(Text, velikost) || !(velikost > 0))
        return 0;
    return velikost;
}

} // namespace

TDruhPrevodu DruhPrevodu(TJednotkaKonverze Jednotka)
{
    static constexpr TDruhPrevodu druhy[] = { dpHmotnost, dpPlosnaHustota, dpRovinnyUhel, dpDelka, dpPlocha,
        dpObjem, dpObjemovaHustota, dpRychlost, dpCas, dpSila, dpVykon, dpEnergie, dpTlak };
    static_assert(std::size(druhy) == jkTlak + 1);
    // Indexed unchecked: jkUhel (2) gives dpRovinnyUhel.
    return druhy[Jednotka];
}

QString SouborJednotek()
{
    return QStringLiteral("lng/jednotky.xml");
}

TNacteniJednotek NacistJednotky(TDruhPrevodu Druh, TJednotkyDruhu &Jednotky, double Kelvin)
{
    const QString soubor = SouborJednotek();
    if (!QFileInfo::exists(soubor))
        return TNacteniJednotek::ChybiSoubor;
    platform::XmlDocument nazvy;
    if (!nazvy.load(soubor))
        return TNacteniJednotek::ChybnySoubor;
    const QDomElement sekce
        = platform::XmlDocument::child(nazvy.root(), QStringLiteral("SK") + QString::number(Druh));
    TJednotkyDruhu jednotky;
    const QStringList radky = Radky(Druh, Kelvin);
    for (qsizetype i = 0; i < radky.size(); ++i) {
        const QStringList pole = Retezce.PolozkyZaznamu(radky[i]);
        jednotky.Nazvy << platform::XmlDocument::childText(sekce, QStringLiteral("P") + QString::number(i));
        jednotky.Znacky << pole.value(2);
        // A row short of fields adds "", keeping the three lists equally long.
        jednotky.Velikosti << pole.value(3);
    }
    Jednotky = jednotky;
    return TNacteniJednotek::Nacteno;
}

double PrevestJednotku(double Hodnota, const QString &Zdroj, const QString &Cil)
{
    const double a = Velikost(Cil);
    const double b = Velikost(Zdroj);
    if (a == 0 || b == 0)
        return 0;
    // With 2, Zdroj 1000 and Cil 10: 2 × 0.1 = 0.2, then 0.2 / 0.001 = 200.
    const double r = Hodnota * (1 / a);
    return platform::generalValue(r / (1 / b));
}

TPrevodnikJednotek *PrevodnikJednotek()
{
    return FPrevodnik;
}

void NastavitPrevodnikJednotek(TPrevodnikJednotek *Prevodnik)
{
    FPrevodnik = Prevodnik;
}
