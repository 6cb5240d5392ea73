// The report of the gauge-block sheet and its outputs for the main window.
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/ComboBox.h"
#include "precision/Presnost.h"
#include "precision/gauge_blocks/UchylkyMerekL.h"

#include <QLabel>
#include <QToolButton>

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B09"),
    { [] { return &Presnost::UchylkyMerek.SpravnyVysledek; }, [] { Presnost::UchylkyMerek.Nahled(); },
        [] { Presnost::UchylkyMerek.ExportDat(); } });

} // namespace

namespace Presnost {

void TUchylkyMerek::Nahled() const
{
    const auto *l = NajitList<TListUchylkyMerek>("tsUchylkyMerek");
    if (!l)
        return;
    using sestava::TRadekSestavy;
    using S = sestava::TStylHodnoty;
    // A length in one unit: the caption on the millimetre row only, "±" before the deviations.
    const auto radek = [](int N, const QLabel *Titulek, const QLabel *Plus, const platform::NumericEdit *Pole,
                           const QLabel *J) {
        return TRadekSestavy::ZPole(N, Titulek ? Titulek->text() : QString(), Pole, J->text())
            .SeZnamenkem(Plus ? Plus->text() : QString());
    };
    sestava::Zacit(l->caption());
    sestava::Radky({
        TRadekSestavy(1, l->lblUchylMerDelka->text(), sestava::TextPole(l->jvceUchylMerDelka), S::Pole,
            l->jvceUchylMerDelka, l->sbUchylMerDelka->text()),
        TRadekSestavy(2, l->lblUchylMerTrida->text(), l->cbxUchylMerTrida->currentText(), S::Ponechany)
            .JakoText(),
        radek(3, l->lblUchylMerUchylka, l->lblUchylMerUchylkaPM, l->jvceUchylMerUchylka,
            l->lblUchylMerUchylkaJ),
        radek(4, nullptr, l->lblUchylMerUchylkaPMM, l->jvceUchylMerUchylkaM, l->lblUchylMerUchylkaJM),
        radek(5, l->lblUchylMerTolerance, nullptr, l->jvceUchylMerTolerance, l->lblUchylMerToleranceJ),
        radek(6, nullptr, nullptr, l->jvceUchylMerToleranceM, l->lblUchylMerToleranceJM),
    });
    sestava::Dokoncit();
}

} // namespace Presnost
