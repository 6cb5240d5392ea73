// The report of the casting sheet and its outputs for the main window.
#include "frame/KostraListu.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/castings/ToleranceOdlitkuL.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B07"),
    { [] { return Presnost::ToleranceOdlitku.SpravnyVysledek; }, [] { Presnost::ToleranceOdlitku.Nahled(); },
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
    const auto pole = [](int N, const QString &Titulek, const platform::NumericEdit *Pole, const QString &J) {
        return TRadekSestavy(N, Titulek, sestava::TextPole(Pole), S::Pole, Pole, J);
    };
    const auto vyber = [](int N, const QLabel *Titulek, const QComboBox *Vyber) {
        return TRadekSestavy(N, Titulek->text(), Vyber->currentText(), S::Pole, Vyber);
    };
    l->ZacitSestavu();
    if (l->AktivniPodlist() == 0) {
        sestava::Radky({
            pole(1, l->lblTolOdlPridRozmer->text(), l->jvceTolOdlPridRozmer, l->sbTolOdlPridRozmer->text()),
            vyber(2, l->lblTolOdlPridStupen, l->cbxTolOdlPridStupen),
            pole(3, l->bbTolOdlPridavek->text(), l->jvceTolOdlPridavek, l->lblTolOdlPridavekJ->text()),
        });
    } else {
        const platform::RadioGroup *druh = l->rgpTolOdlDruh;
        sestava::Radky({
            TRadekSestavy(1, druh->caption(), druh->item(druh->itemIndex()), S::Ponechany)
                .Zarovnat(Qt::AlignLeft),
            pole(2, l->lblTolOdlTolRozmer->text(), l->jvceTolOdlTolRozmer, l->sbTolOdlTolRozmer->text()),
            vyber(3, l->lblTolOdlTolStupen, l->cbxTolOdlTolStupen),
            pole(4, l->bbTolOdlTolerance->text(), l->jvceTolOdlTolerance, l->lblTolOdlToleranceJ->text()),
        });
    }
    sestava::Dokoncit();
}

} // namespace Presnost
