// The report of the bar-mass sheet: kind, material, density, dimensions, length, mass and the
// mass of one metre, with the cross-section's picture.
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumberLabel.h"
#include "tables/Prehledy.h"
#include "tables/bar_masses/HmotnostiMaterialuL.h"

#include <QLabel>

namespace Prehledy {

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("E11"),
    { [] { return &HmotnostiMaterialu.SpravnyVysledek; }, [] { HmotnostiMaterialu.Nahled(); }, {} });

} // namespace

void THmotnostiMaterialu::Nahled() const
{
    const TListHmotnostiMaterialu *list = NajitList<TListHmotnostiMaterialu>("tsHmotnostiMaterialu");
    if (!list || !ReportForm)
        return;
    using V = TVelicinaHm;
    using sestava::TRadekSestavy;
    using S = sestava::TStylHodnoty;
    VycistitReport();
    ReportForm->rllblPolozka->setCaption(list->caption());
    const auto pole = [list](int N, V Velicina) {
        const platform::ResultButton *tlacitko = list->Tlacitko(Velicina);
        const QWidget *p = list->Pole(Velicina);
        return TRadekSestavy(N, tlacitko->text(), sestava::TextPole(p), S::Pole, p, list->Jednotka(Velicina));
    };
    const QList<V> rozmery = TListHmotnostiMaterialu::Rozmery(list->Druh());
    // The kind and the material are names: left-aligned, so a long one runs into the empty unit
    // column rather than over its caption.
    QList<TRadekSestavy> radky {
        TRadekSestavy(1, list->lblHmPolotovar->text(), list->cbeHmPolotovar->text())
            .Zarovnat(Qt::AlignLeft)
            .JakoText(),
        TRadekSestavy(2, list->lblHmMaterial->text(), list->cbxHmMaterial->text())
            .Zarovnat(Qt::AlignLeft)
            .JakoText(),
        TRadekSestavy(3, list->lblMhHustota()->text(), sestava::TextPole(list->Pole(V::Hustota)), S::Zadny,
            nullptr, list->Jednotka(V::Hustota)),
    };
    // Row 04 the kind's first dimension, row 05 the flat bar's thickness.
    if (!rozmery.isEmpty())
        radky << pole(4, rozmery[0]);
    if (rozmery.size() > 1)
        radky << pole(5, rozmery[1]);
    radky << pole(6, V::TycL) << pole(7, V::Hmotnost)
          << TRadekSestavy(8, list->lblHmHmotnost1mP->text(), list->lblHmHmotnost1m->wholeText(), S::Zadny,
                 nullptr, list->lblHmHmotnost1mJ->text());
    sestava::Radky(radky);
    sestava::Obrazek(*list->imgHmPolotovary);
    sestava::Dokoncit();
}

} // namespace Prehledy
