// The report of the general-tolerances sheet and its outputs for the main window.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/general_tolerances/VseobecneToleranceL.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B03"),
    { [] { return &Presnost::VseobecneTolerance.SpravnyVysledek; },
        [] { Presnost::VseobecneTolerance.Nahled(); }, [] { Presnost::VseobecneTolerance.ExportDat(); } });

} // namespace

namespace Presnost {

void TVseobecneTolerance::Nahled() const
{
    const auto *l = NajitList<TListVseobecneTolerance>("tsVseobecneTolerance");
    if (!l)
        return;
    using sestava::TRadekSestavy;
    using S = sestava::TStylHodnoty;
    sestava::Zacit(l->caption());
    sestava::Radky({
        TRadekSestavy(1, l->rgpVseTolerance->caption(),
            l->rgpVseTolerance->item(l->rgpVseTolerance->itemIndex()), S::Ponechany)
            .JakoText(),
        TRadekSestavy(2, l->lblVseTolJmenovity->text(), sestava::TextPole(l->jvceVseTolJmenovity), S::Pole,
            l->jvceVseTolJmenovity, l->sbVseTolJmenovity->text()),
        TRadekSestavy(3, l->lblVseTolTrida->text(), l->cbxVseTolTrida->currentText(), S::Ponechany)
            .JakoText(),
        TRadekSestavy(4, l->bbVseTolTolerance->text(), sestava::TextPole(l->jvceVseTolTolerance), S::Pole,
            l->jvceVseTolTolerance, l->lblVseTolToleranceJ->text()),
    });
    sestava::Dokoncit();
}

} // namespace Presnost
