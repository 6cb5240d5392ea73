// The report of the general-deviations sheet and its outputs for the main window.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/general_deviations/VseobecneUchylkyL.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B02"),
    { [] { return &Presnost::VseobecneUchylky.SpravnyVysledek; }, [] { Presnost::VseobecneUchylky.Nahled(); },
        [] { Presnost::VseobecneUchylky.ExportDat(); } });

} // namespace

namespace Presnost {

void TVseobecneUchylky::Nahled() const
{
    const auto *l = NajitList<TListVseobecneUchylky>("tsVseobecneUchylky");
    if (!l)
        return;
    using sestava::TRadekSestavy;
    using S = sestava::TStylHodnoty;
    const bool uhel = l->rgpVseUchylky->itemIndex() == 2;
    const auto mez = [](int N, const QLabel *Titulek, const platform::NumericEdit *Pole, const QLabel *J) {
        return TRadekSestavy(N, Titulek->text(), sestava::TextPole(Pole), S::Pole, Pole, J->text());
    };
    sestava::Zacit(l->caption());
    sestava::Radky({
        TRadekSestavy(1, l->rgpVseUchylky->caption(), l->rgpVseUchylky->item(l->rgpVseUchylky->itemIndex()),
            S::Ponechany)
            .JakoText(),
        TRadekSestavy(2, (uhel ? l->lblVseUchylDelka : l->lblVseUchylJmenovity)->text(),
            sestava::TextPole(l->jvceVseUchylkyJmenovity), S::Pole, l->jvceVseUchylkyJmenovity,
            l->sbVseUchylkyJmenovity->text()),
        TRadekSestavy(3, l->lblVseUchylTrida->text(), l->cbeVseUchylTrida->currentText(), S::Ponechany)
            .JakoText(),
        TRadekSestavy::ZPole(
            4, l->bbVseUchylTolerance->text(), l->jvceVseUchylTolerance, l->lblVseUchylToleranceJ->text())
            .SeZnamenkem(l->lblVseUchylTolerance->text()),
        mez(5, l->lblVseUchylHorni, l->jvceVseUchylHorni, l->lblVseUchylHorniJ).Kdyz(!uhel),
        mez(6, l->lblVseUchylDolni, l->jvceVseUchylDolni, l->lblVseUchylDolniJ).Kdyz(!uhel),
    });
    sestava::Dokoncit();
}

} // namespace Presnost
