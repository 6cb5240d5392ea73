#pragma once

#include <QString>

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

// The unit-conversion dialog as the unit buttons of the numeric fields use it. The dialog
// installs itself with NastavitPrevodnikJednotek while it exists; a test installs a fake.
class TPrevodnikJednotek
{
public:
    // The kind whose units the dialog lists; set before PrevodJednotky.
    TJednotkaKonverze JednotkaKonverze = jkHmotnost;

    // Shows the dialog modally with Hodnota in the unit Jednotka (the button's caption), the
    // unit at position Index of the kind's list preselected. Returns the value converted into
    // the field's unit after OK, Hodnota unchanged otherwise.
    virtual double PrevodJednotky(double Hodnota, const QString &Jednotka, int Index) = 0;

protected:
    ~TPrevodnikJednotek() = default;
};

// The installed dialog; nullptr when none (the dialog failed to be created).
TPrevodnikJednotek *PrevodnikJednotek();
void NastavitPrevodnikJednotek(TPrevodnikJednotek *Prevodnik);
