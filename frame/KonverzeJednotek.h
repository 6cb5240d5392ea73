#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Quantity kinds of the unit-conversion dialog, in the dialog's order.
enum TJednotkaKonverze {
    jkHmotnost,
    jkPlosnaHustota,
    jkUhel,
    jkDelka,
    jkPlocha,
    jkObjem,
    jkObjemovaHustota,
    jkRychlost,
    jkCas,
    jkSila,
    jkVykon,
    jkEnergie,
    jkTlak,
};

// Quantity kinds of the units library, in the order of the units page. The ordinal names the
// section of the names file: "SK" + ordinal.
enum TDruhPrevodu {
    dpRovinnyUhel,
    dpDelka,
    dpPlocha,
    dpObjem,
    dpCas,
    dpRychlost,
    dpHmotnost,
    dpPlosnaHustota,
    dpObjemovaHustota,
    dpSila,
    dpTlak,
    dpEnergie,
    dpVykon,
    dpPametovaKapacita,
    dpTeplota,
};

// The library's kind of a dialog kind (length, jkDelka, is dpDelka, section "SK1").
TDruhPrevodu DruhPrevodu(TJednotkaKonverze Jednotka);

// The units of one kind as the dialog and the units page list them: the library's rows and the
// names of "lng/jednotky.xml", one entry per row in the library's order.
struct TJednotkyDruhu
{
    QStringList Nazvy; // the row's element "P" + row of the kind's section; "" when it has none
    QStringList Znacky; // field 2 of the row
    QStringList Velikosti; // field 3: the size in the kind's base unit, in the user's locale
};

enum class TNacteniJednotek { Nacteno, ChybiSoubor, ChybnySoubor };

// "lng/jednotky.xml", relative to the current folder.
QString SouborJednotek();

// Reads the units of Druh; for dpTeplota the sizes are the temperature Kelvin (in K) on each
// scale. When the names file is missing or cannot be read, Jednotky stays as it was and the
// library is not called.
TNacteniJednotek NacistJednotky(TDruhPrevodu Druh, TJednotkyDruhu &Jednotky, double Kelvin = 0);

// Hodnota in the unit of size Zdroj expressed in the unit of size Cil, computed as
// Hodnota × (1 / Cil) / (1 / Zdroj) in that order and given to 15 significant digits
// (platform::generalValue), so that 1 in/min is 25.4 mm/min, not 25.400000000000002. Sizes are
// texts in the user's locale; 0 when either is not a positive number.
double PrevestJednotku(double Hodnota, const QString &Zdroj, const QString &Cil);

// The unit-conversion dialog as the unit buttons of the numeric fields use it. The dialog
// installs itself with NastavitPrevodnikJednotek while it exists; a test installs a fake.
class TPrevodnikJednotek
{
public:
    // The kind whose units the dialog lists; set before PrevodJednotky.
    TJednotkaKonverze JednotkaKonverze = jkHmotnost;

    // Shows the dialog modally with Hodnota in the unit Jednotka (the button's caption; no
    // Hodnota: the field is empty), the unit at position Index of the kind's list preselected.
    // Returns the value converted into the field's unit after OK; nothing after a cancel, or when
    // the dialog shows no result.
    virtual std::optional<double> PrevodJednotky(
        std::optional<double> Hodnota, const QString &Jednotka, int Index)
        = 0;

protected:
    ~TPrevodnikJednotek() = default;
};

// The installed dialog; nullptr when none (the dialog failed to be created).
TPrevodnikJednotek *PrevodnikJednotek();
void NastavitPrevodnikJednotek(TPrevodnikJednotek *Prevodnik);
