// The report of the geometric-tolerance sheet and its outputs for the main window.
#include "frame/KostraListu.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/geometric_tolerances/GeometrickeToleranceL.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("B04"),
    { [] { return &Presnost::GeometrickeTolerance.SpravnyVysledek; },
        [] { Presnost::GeometrickeTolerance.Nahled(); },
        [] { Presnost::GeometrickeTolerance.ExportDat(); } });

} // namespace

namespace Presnost {

void TGeometrickeTolerance::Nahled() const
{
    const auto *l = NajitList<TListGeometrickeTolerance>("tsGeometrickeTolerance");
    if (!l)
        return;
    using sestava::TRadekSestavy;
    using S = sestava::TStylHodnoty;
    const platform::RadioGroup *druh = l->rgpGeoTolerance;
    // The kinds by IT grade carry the level, which moves the tolerance rows down by one.
    const bool zavislost = druh->itemIndex() >= 4;
    const int n = zavislost ? 5 : 4;
    sestava::Zacit(l->caption());
    sestava::Radky({
        TRadekSestavy(1, druh->caption(), druh->item(druh->itemIndex()), S::Ponechany)
            .Zarovnat(Qt::AlignLeft)
            .JakoText(),
        TRadekSestavy(2, l->lblGeoTolJmenovity->text(), sestava::TextPole(l->jvceGeoTolJmenovity), S::Pole,
            l->jvceGeoTolJmenovity, l->sbGeoTolJmenovity->text()),
        TRadekSestavy(3, l->lblGeoTolStupen->text(), l->cbxGeoTolStupen->currentText(), S::Ponechany)
            .JakoText(),
        TRadekSestavy(4, l->lblGeoTolRelativni->text(), l->cbxGeoTolRelativni->currentText(), S::Pole,
            l->cbxGeoTolRelativni)
            .Kdyz(zavislost),
        TRadekSestavy(n, l->bbGeoTolTolerance->text(), sestava::TextPole(l->jvceGeoTolTolerance), S::Pole,
            l->jvceGeoTolTolerance, l->lblGeoTolToleranceJ->text()),
        TRadekSestavy(n + 1, QString(), sestava::TextPole(l->jvceGeoTolToleranceM), S::Pole,
            l->jvceGeoTolToleranceM, l->lblGeoTolToleranceMJ->text()),
    });
    sestava::Dokoncit();
}

} // namespace Presnost
