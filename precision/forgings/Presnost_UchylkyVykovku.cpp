// The report of the forging sheet and its outputs for the main window.
#include "frame/KostraListu.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/forgings/UchylkyVykovkuL.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B05"),
    { [] { return Presnost::UchylkyVykovku.SpravnyVysledek; }, [] { Presnost::UchylkyVykovku.Nahled(); },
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
    const auto pole = [](int N, const QString &Titulek, const platform::NumericEdit *Pole, const QString &J) {
        return TRadekSestavy(N, Titulek, sestava::TextPole(Pole), S::Pole, Pole, J);
    };
    const auto vyber = [](int N, const QLabel *Titulek, const QComboBox *Vyber) {
        return TRadekSestavy(N, Titulek->text(), Vyber->currentText(), S::Pole, Vyber);
    };
    l->ZacitSestavu();
    if (l->AktivniPodlist() == 0) {
        sestava::Radky({
            pole(1, l->lblPridVykKolmo->text(), l->jvcePridVykKolmo, l->sbPridVykKolmo->text()),
            pole(2, l->lblPridVykVyska->text(), l->jvcePridVykVyska, l->sbPridVykVyska->text()),
            vyber(3, l->lblPridVykProvedeni, l->cbxPridVykProvedeni),
            pole(4, l->bbPridVykPridavek->text(), l->jvcePridVykPridavek, l->lblPridVykPridavekJ->text()),
        });
    } else {
        const platform::RadioGroup *druh = l->rgpUchylVykRozmer;
        sestava::Radky({
            TRadekSestavy(1, druh->caption(), druh->item(druh->itemIndex()), S::Ponechany),
            pole(2, l->lblUchylVykKolmo->text(), l->jvceUchylVykKolmo, l->sbUchylVykKolmo->text()),
            pole(3, l->lblUchylVykSmer->text(), l->jvceUchylVykSmer, l->sbUchylVykSmer->text()),
            vyber(4, l->lblUchylVykStupen, l->cbxUchylVykStupen),
            pole(5, l->lblUchylVykHorni->text(), l->jvceUchylVykHorni, l->lblUchylVykHorniJ->text()),
            pole(6, l->lblUchylVykDolni->text(), l->jvceUchylVykDolni, l->lblUchylVykDolniJ->text()),
            pole(7, l->lblUchylVykTolerance->text(), l->jvceUchylVykTolerance,
                l->lblUchylVykToleranceJ->text()),
        });
    }
    sestava::Dokoncit();
}

} // namespace Presnost
