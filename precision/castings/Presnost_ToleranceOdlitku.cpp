// The report of the casting sheet and its outputs for the main window.
#include "frame/KostraListu.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/castings/ToleranceOdlitkuL.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B07"),
    { [] { return &Presnost::ToleranceOdlitku.SpravnyVysledek; }, [] { Presnost::ToleranceOdlitku.Nahled(); },
        [] { Presnost::ToleranceOdlitku.ExportDat(); } });

} // namespace

namespace Presnost {

void TToleranceOdlitku::Nahled() const
{
    const auto *l = NajitList<TListToleranceOdlitku>("tsToleranceOdlitku");
    if (!l)
        return;
    using sestava::TRadekSestavy;
    using S = sestava::TStylHodnoty;
    l->ZacitSestavu();
    if (l->AktivniPodlist() == 0) {
        sestava::Radky({
            TRadekSestavy::ZPole(
                1, l->lblTolOdlPridRozmer->text(), l->jvceTolOdlPridRozmer, l->sbTolOdlPridRozmer->text()),
            TRadekSestavy::ZPole(2, l->lblTolOdlPridStupen->text(), l->cbxTolOdlPridStupen),
            TRadekSestavy::ZPole(
                3, l->bbTolOdlPridavek->text(), l->jvceTolOdlPridavek, l->lblTolOdlPridavekJ->text()),
        });
    } else {
        const platform::RadioGroup *druh = l->rgpTolOdlDruh;
        sestava::Radky({
            TRadekSestavy(1, druh->caption(), druh->item(druh->itemIndex()), S::Ponechany)
                .Zarovnat(Qt::AlignLeft)
                .JakoText(),
            TRadekSestavy::ZPole(
                2, l->lblTolOdlTolRozmer->text(), l->jvceTolOdlTolRozmer, l->sbTolOdlTolRozmer->text()),
            TRadekSestavy::ZPole(3, l->lblTolOdlTolStupen->text(), l->cbxTolOdlTolStupen),
            TRadekSestavy::ZPole(
                4, l->bbTolOdlTolerance->text(), l->jvceTolOdlTolerance, l->lblTolOdlToleranceJ->text()),
        });
    }
    sestava::Dokoncit();
}

} // namespace Presnost
