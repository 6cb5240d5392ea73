#include "frame/Znaceni.h"

#include "frame/Nastaveni.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"

#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <limits>

namespace znaceni {

namespace {

constexpr convar::TColor Spocitana = 0x0080FF80;
constexpr convar::TColor Nepocitana = 0x008080FF;

// The dynamic properties that tell a field marked as computed, and the text a press left in a
// field.
constexpr char ZnackaSpocitano[] = "PelvantSpocitano";
constexpr char Zapsano[] = "PelvantZapsano";
// The value emptying puts back into a field that has one.
constexpr char VychoziHodnota[] = "PelvantVychozi";

QWidget *Pole(QObject *Objekt)
{
    if (qobject_cast<platform::NumericEdit *>(Objekt) || qobject_cast<platform::SpinEdit *>(Objekt)
        || qobject_cast<platform::ComboBox *>(Objekt))
        return static_cast<QWidget *>(Objekt);
    return nullptr;
}

void Obarvit(QWidget *pole, quint8 Obarvovat, convar::TColor Barva)
{
    if (Obarvovat == 0)
        Nastaveni.BarvaTextu(pole, Barva);
    else if (Obarvovat == 1)
        Nastaveni.BarvaPozadi(pole, Barva);
}

// The text of a field as it holds it (a number without grouping, a box's text).
QString Text(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->editText();
    if (const auto *pocet = qobject_cast<const platform::SpinEdit *>(Pole))
        return pocet->text();
    if (const auto *seznam = qobject_cast<const platform::ComboBox *>(Pole))
        return seznam->text();
    return QString();
}

// Whether a person has edited the field's text since code last wrote it.
bool Upraveno(const QWidget *Pole)
{
    if (const auto *radek = qobject_cast<const QLineEdit *>(Pole))
        return radek->isModified();
    const auto *radek = Pole->findChild<const QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return radek && radek->isModified();
}

// Whether the field still holds the number a press left in it: the text it was left with, not
// edited by a person since.
bool OdStisku(const QWidget *Pole)
{
    const QVariant zapsano = Pole->property(Zapsano);
    return zapsano.isValid() && zapsano.toString() == Text(Pole) && !Upraveno(Pole);
}

void Zapsat(QWidget *Pole)
{
    Pole->setProperty(Zapsano, Text(Pole));
}

// The fields of Cast, Cast first, that carry the computed mark or still hold a press's number.
QList<QWidget *> Spocitane(QWidget *Cast)
{
    QList<QWidget *> pole = Cast->findChildren<QWidget *>();
    pole.prepend(Cast);
    pole.removeIf([](const QWidget *w) { return !w->property(ZnackaSpocitano).toBool() && !OdStisku(w); });
    return pole;
}

} // namespace

void ObarveniPole(QObject *Objekt, quint8 Obarvovat, convar::TColor Barva)
{
    QWidget *pole = Pole(Objekt);
    if (!pole)
        return;
    Obarvit(pole, Obarvovat, Barva);
    if (Barva == Spocitana)
        platform::setFontStyle(pole, platform::FontStyleFlag::Bold);
    else if (Barva == Nepocitana || Barva == convar::clSilver)
        platform::setFontStyle(pole, platform::FontStyleFlag::StrikeOut);
}

void OznacitSpocitane(QWidget *Pole)
{
    if (!Pole)
        return;
    Obarvit(Pole, convar::Obarvovat, convar::HodnotySpocitane);
    platform::setFontStyle(Pole, platform::FontStyleFlag::Bold);
    Pole->setProperty(ZnackaSpocitano, true);
    Zapsat(Pole);
}

void OznacitVstupy(const QList<QWidget *> &Vstupy, const QList<QWidget *> &Nepouzite)
{
    for (QWidget *pole : Vstupy)
        ObarveniPole(pole, convar::Obarvovat, convar::HodnotyVstupu);
    for (QWidget *pole : Nepouzite)
        ObarveniPole(pole, convar::Obarvovat, convar::HodnotyNepocitane);
}

void Odznacit(QWidget *Pole)
{
    if (!Pole)
        return;
    Nastaveni.BarvaTextu(Pole, platform::colors::clWindowText);
    Nastaveni.BarvaPozadi(Pole, platform::colors::clWindow);
    platform::setFontStyle(Pole, {});
    Pole->setProperty(ZnackaSpocitano, QVariant());
}

void OznacitBezVzhledu(QWidget *Pole)
{
    if (!Pole)
        return;
    Pole->setProperty(ZnackaSpocitano, true);
    Zapsat(Pole);
}

void OznacitZapsane(QWidget *Pole)
{
    if (Pole)
        Zapsat(Pole);
}

void ZmenitTvar(QWidget *Pole, const std::function<void()> &Zmena)
{
    const bool odStisku = OdStisku(Pole);
    Zmena();
    if (odStisku)
        Zapsat(Pole);
}

bool Spocitano(const QWidget *Pole)
{
    return Pole->property(ZnackaSpocitano).toBool();
}

void NastavitSpocitano(QWidget *Pole, bool Ano)
{
    Pole->setProperty(ZnackaSpocitano, Ano ? QVariant(true) : QVariant());
}

bool ObsahujeSpocitane(const QWidget *Cast)
{
    if (Cast->property(ZnackaSpocitano).toBool())
        return true;
    const QList<QWidget *> pole = Cast->findChildren<QWidget *>();
    return std::any_of(
        pole.begin(), pole.end(), [](const QWidget *w) { return w->property(ZnackaSpocitano).toBool(); });
}

void Vyprazdnit(QWidget *Pole)
{
    if (!Pole)
        return;
    Pole->setProperty(ZnackaSpocitano, QVariant());
    Pole->setProperty(Zapsano, QVariant());
    const QVariant vychozi = Pole->property(VychoziHodnota);
    varianty::NastavitHodnotu(
        Pole, vychozi.isValid() ? vychozi.toDouble() : std::numeric_limits<double>::quiet_NaN());
}

void Vychozi(QWidget *Pole, double Hodnota)
{
    Pole->setProperty(VychoziHodnota, Hodnota);
}

void VyprazdnitSpocitane(QWidget *Cast)
{
    // All of them first: emptying one runs a change handler that takes the marks of the rest.
    for (QWidget *pole : Spocitane(Cast))
        Vyprazdnit(pole);
}

} // namespace znaceni
