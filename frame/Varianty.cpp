#include "frame/Varianty.h"

#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"

#include <QLineEdit>

#include <limits>

namespace varianty {

namespace {
// The property of a field whose quantity's 0 is a value.
constexpr char NulaHodnotou[] = "pelvantNulaJeHodnota";
} // namespace

void PovolitNulu(QWidget *Pole)
{
    Pole->setProperty(NulaHodnotou, true);
}

bool NulaJeHodnota(const QWidget *Pole)
{
    return Pole && Pole->property(NulaHodnotou).toBool();
}

bool Prazdne(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->isBlank();
    if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole))
        return spin->isEmpty();
    if (const auto *seznam = qobject_cast<const platform::ComboBox *>(Pole))
        return seznam->isEditable() ? platform::NumericEdit::isBlankText(seznam->text())
                                    : seznam->itemIndex() < 0;
    if (const auto *text = qobject_cast<const QLineEdit *>(Pole))
        return platform::NumericEdit::isBlankText(text->text());
    return false;
}

bool Vstup(double Hodnota, const QWidget *Pole)
{
    return Hodnota > 0 || (Hodnota == 0 && NulaJeHodnota(Pole) && !Prazdne(Pole) && Citelne(Pole));
}

double Hodnota(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->value();
    if (const auto *spin = qobject_cast<const platform::SpinEdit *>(Pole))
        return spin->value();
    return 0;
}

void NastavitHodnotu(QWidget *Pole, double Hodnota)
{
    if (auto *cislo = qobject_cast<platform::NumericEdit *>(Pole))
        cislo->setValue(Hodnota);
    else if (auto *spin = qobject_cast<platform::SpinEdit *>(Pole))
        spin->setValue(Hodnota);
}

bool Vyplneno(const QWidget *Pole)
{
    if (qobject_cast<const platform::ComboBox *>(Pole))
        return !Prazdne(Pole);
    return Vstup(Hodnota(Pole), Pole);
}

bool Citelne(const QWidget *Pole)
{
    const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole);
    return !cislo || cislo->holdsValue();
}

void Podtrhnout(platform::ResultButton *Tlacitko, const QList<QList<QWidget *>> &Kombinace)
{
    if (!Tlacitko || Kombinace.isEmpty())
        return;
    bool podtrzeno = false;
    for (const QList<QWidget *> &kombinace : Kombinace) {
        if (podtrzeno)
            break;
        bool vse = true;
        for (const QWidget *pole : kombinace)
            vse = vse && Vyplneno(pole);
        podtrzeno = vse;
    }
    Tlacitko->setUnderlined(podtrzeno);
}

void Zapsano(QWidget *Pole)
{
    znaceni::OznacitZapsane(Pole);
}

void Vyprazdnit(QWidget *Pole)
{
    NastavitHodnotu(Pole, std::numeric_limits<double>::quiet_NaN());
    Zapsano(Pole);
}

bool Vysledek(QWidget *Pole, TPlatnyVysledek &SpravnyVysledek, const std::function<void()> &Oznacit)
{
    // Writing the value ran the field's change handler, which took the marks.
    Zapsano(Pole);
    if (!Vstup(Hodnota(Pole), Pole))
        return false;
    if (convar::PouzivatBarvy) {
        Oznacit();
    } else {
        SpravnyVysledek = true;
        znaceni::OznacitBezVzhledu(Pole);
    }
    return true;
}

} // namespace varianty
