// The report of the forging sheet and its outputs for the main window.
#include "frame/KostraListu.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/forgings/UchylkyVykovkuL.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B05"),
    { [] { return &Presnost::UchylkyVykovku.SpravnyVysledek; }, [] { Presnost::UchylkyVykovku.Nahled(); },
        [] { Presnost::UchylkyVykovku.ExportDat(); } });

} // namespace

namespace Presnost {

void TUchylkyVykovku::Nahled() const
{
    const auto *l = NajitList<TListUchylkyVykovku>("tsUchylkyVykovku");
    if (!l)
        return;
    using sestava::TRadekSestavy;
    using S = sestava::TStylHodnoty;
    l->ZacitSestavu();
    if (l->AktivniPodlist() == 0) {
        sestava::Radky({
            TRadekSestavy::ZPole(
                1, l->lblPridVykKolmo->text(), l->jvcePridVykKolmo, l->sbPridVykKolmo->text()),
            TRadekSestavy::ZPole(
                2, l->lblPridVykVyska->text(), l->jvcePridVykVyska, l->sbPridVykVyska->text()),
            TRadekSestavy::ZPole(3, l->lblPridVykProvedeni->text(), l->cbxPridVykProvedeni),
            TRadekSestavy::ZPole(
                4, l->bbPridVykPridavek->text(), l->jvcePridVykPridavek, l->lblPridVykPridavekJ->text()),
        });
    } else {
        const platform::RadioGroup *druh = l->rgpUchylVykRozmer;
        sestava::Radky({
            TRadekSestavy(1, druh->caption(), druh->item(druh->itemIndex()), S::Ponechany).JakoText(),
            TRadekSestavy::ZPole(
                2, l->lblUchylVykKolmo->text(), l->jvceUchylVykKolmo, l->sbUchylVykKolmo->text()),
            TRadekSestavy::ZPole(
                3, l->lblUchylVykSmer->text(), l->jvceUchylVykSmer, l->sbUchylVykSmer->text()),
            TRadekSestavy::ZPole(4, l->lblUchylVykStupen->text(), l->cbxUchylVykStupen),
            TRadekSestavy::ZPole(
                5, l->lblUchylVykHorni->text(), l->jvceUchylVykHorni, l->lblUchylVykHorniJ->text()),
            TRadekSestavy::ZPole(
                6, l->lblUchylVykDolni->text(), l->jvceUchylVykDolni, l->lblUchylVykDolniJ->text()),
            TRadekSestavy::ZPole(7, l->lblUchylVykTolerance->text(), l->jvceUchylVykTolerance,
                l->lblUchylVykToleranceJ->text()),
        });
    }
    sestava::Dokoncit();
}

} // namespace Presnost
