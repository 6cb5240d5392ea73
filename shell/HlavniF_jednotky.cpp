// The unit buttons of the numeric fields: one handler per unit, each converting the field the
// button is bound to through the unit-conversion dialog.
#include "shell/HlavniF.h"

#include "frame/KonverzeJednotek.h"
#include "platform/widgets/NumericEdit.h"

#include <QAbstractButton>

namespace {

// Sets the quantity kind on the shared converter, which keeps it for the KonverzePole call that
// follows. Without a converter both do nothing.
void Druh(TJednotkaKonverze druh)
{
    if (TPrevodnikJednotek *prevodnik = PrevodnikJednotek())
        prevodnik->JednotkaKonverze = druh;
}

} // namespace

void TFormHlavni::KonverzeJednotky(QAbstractButton *Tlacitko)
{
    const auto jednotka = hlavni::JednotkaTlacitka(Tlacitko);
    if (!jednotka)
        return;
    using Obsluha = void (TFormHlavni::*)(QObject *);
    // The order must match the unit values that JednotkaTlacitka returns, since the value is the
    // index: 0 runs KonverzeMilimetrClick, 3 runs KonverzeMilimetrKrychlovyClick. A unit inserted
    // in only one of the two places shifts the handlers after it.
    static const Obsluha obsluhy[] = {
        &TFormHlavni::KonverzeMilimetrClick,
        &TFormHlavni::KonverzeMikrometrClick,
        &TFormHlavni::KonverzeMilimetrCtverecnyClick,
        &TFormHlavni::KonverzeMilimetrKrychlovyClick,
        &TFormHlavni::KonverzeStupenClick,
        &TFormHlavni::KonverzeMetrZaMinutuClick,
        &TFormHlavni::KonverzeMilimetrZaMinutuClick,
        &TFormHlavni::KonverzeMinutaClick,
        &TFormHlavni::KonverzeNewtonClick,
        &TFormHlavni::KonverzeMegaPascalClick,
        &TFormHlavni::KonverzeKiloWattClick,
        &TFormHlavni::KonverzeJouleZaMinutuClick,
        &TFormHlavni::KonverzeKilogramClick,
        &TFormHlavni::KonverzeGramClick,
        &TFormHlavni::KonverzeKilogramMetrKrychlovyClick,
        &TFormHlavni::KonverzeGramMetrCtverecnyClick,
    };
    const auto i = static_cast<std::size_t>(*jednotka);
    // The table has 16 entries, so a value of 16 or more has no handler and the click does
    // nothing.
    if (i < std::size(obsluhy))
        (this->*obsluhy[i])(Tlacitko);
}

// The caller must have set the kind with Druh first, because Jednotka is a number within that
// kind. A sender that is no button, or a button without a field, ends the call before the dialog.
void TFormHlavni::KonverzePole(QObject *Sender, int Jednotka)
{
    auto *tlacitko = qobject_cast<QAbstractButton *>(Sender);
    platform::NumericEdit *pole = hlavni::PoleJednotky(tlacitko);
    TPrevodnikJednotek *prevodnik = PrevodnikJednotek();
    if (!pole || !prevodnik)
        return;
    pole->setFocus();
    // An empty field opens the dialog empty. The converted value goes in as typed; a cancel, or
    // an OK without a value, leaves the field as it is.
    const bool prazdne = pole->isBlank() || !pole->holdsValue();
    // Both tests ask whether there is a value, not whether it is nonzero: a field holding 0 passes
    // 0 to the dialog, and a converted 0 is entered.
    if (const std::optional<double> hodnota = prevodnik->PrevodJednotky(
            prazdne ? std::nullopt : std::optional(pole->value()), tlacitko->text(), Jednotka))
        pole->enterTyped(*hodnota);
}

void TFormHlavni::KonverzeMilimetrClick(QObject *Sender)
{
    // The kind goes first because unit numbers repeat between kinds: 3 is used here for a length
    // and further down for an angle and a pressure.
    Druh(jkDelka);
    KonverzePole(Sender, 3);
}

void TFormHlavni::KonverzeMikrometrClick(QObject *Sender)
{
    Druh(jkDelka);
    KonverzePole(Sender, 2);
}

void TFormHlavni::KonverzeMilimetrCtverecnyClick(QObject *Sender)
{
    Druh(jkPlocha);
    KonverzePole(Sender, 1);
}

void TFormHlavni::KonverzeMilimetrKrychlovyClick(QObject *Sender)
{
    Druh(jkObjem);
    KonverzePole(Sender, 1);
}

void TFormHlavni::KonverzeStupenClick(QObject *Sender)
{
    Druh(jkUhel);
    KonverzePole(Sender, 3);
}

void TFormHlavni::KonverzeMetrZaMinutuClick(QObject *Sender)
{
    // Shares its kind with KonverzeMilimetrZaMinutuClick; only the unit number, 7 against 2, tells
    // the two apart.
    Druh(jkRychlost);
    KonverzePole(Sender, 7);
}

void TFormHlavni::KonverzeMilimetrZaMinutuClick(QObject *Sender)
{
    Druh(jkRychlost);
    KonverzePole(Sender, 2);
}

void TFormHlavni::KonverzeMinutaClick(QObject *Sender)
{
    Druh(jkCas);
    KonverzePole(Sender, 5);
}

void TFormHlavni::KonverzeNewtonClick(QObject *Sender)
{
    Druh(jkSila);
    KonverzePole(Sender, 0);
}

void TFormHlavni::KonverzeMegaPascalClick(QObject *Sender)
{
    Druh(jkTlak);
    KonverzePole(Sender, 3);
}

void TFormHlavni::KonverzeKiloWattClick(QObject *Sender)
{
    Druh(jkVykon);
    KonverzePole(Sender, 1);
}

void TFormHlavni::KonverzeJouleZaMinutuClick(QObject *Sender)
{
    // A power like the kilowatt, so the kind is the same and the number changes from 1 to 5.
    Druh(jkVykon);
    KonverzePole(Sender, 5);
}

void TFormHlavni::KonverzeKilogramClick(QObject *Sender)
{
    Druh(jkHmotnost);
    KonverzePole(Sender, 0);
}

void TFormHlavni::KonverzeGramClick(QObject *Sender)
{
    Druh(jkHmotnost);
    KonverzePole(Sender, 2);
}

void TFormHlavni::KonverzeKilogramMetrKrychlovyClick(QObject *Sender)
{
    Druh(jkObjemovaHustota);
    KonverzePole(Sender, 0);
}

void TFormHlavni::KonverzeGramMetrCtverecnyClick(QObject *Sender)
{
    // Density per area is a kind of its own, apart from the density per volume in the handler
    // above.
    Druh(jkPlosnaHustota);
    KonverzePole(Sender, 5);
}
