#include "frame/Varianty.h"

#include "frame/Znaceni.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"

namespace varianty {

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
    if (const auto *seznam = qobject_cast<const platform::ComboBox *>(Pole))
        return seznam->isEditable() ? !seznam->text().isEmpty() : seznam->itemIndex() > -1;
    return Hodnota(Pole) > 0;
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

bool Vysledek(
    QWidget *Pole, TPlatnyVysledek &SpravnyVysledek, const std::function<void()> &Oznacit, bool Nula)
{
    // Writing the value ran the field's change handler, which took the marks.
    Zapsano(Pole);
    const double hodnota = Hodnota(Pole);
    if (!(hodnota > 0 || (Nula && hodnota == 0)))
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
