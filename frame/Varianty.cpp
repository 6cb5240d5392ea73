#include "frame/Varianty.h"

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
            vse = vse && Hodnota(pole) > 0;
        podtrzeno = vse;
    }
    Tlacitko->setUnderlined(podtrzeno);
}

} // namespace varianty
