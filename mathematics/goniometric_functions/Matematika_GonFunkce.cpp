// Page logic of the goniometric functions (C02): the report of the sheet with its picture and
// chart.
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/goniometric_functions/GoniometrickeFunkceL.h"
#include "mathematics/goniometric_functions/GrafGonioFunkce.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/RadioGroup.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Matematika {

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C02"),
    { [] { return &StrankaGonFunkce.SpravnyVysledek; }, [] { StrankaGonFunkce.Nahled(); }, {} });

} // namespace

void TGonFunkce::Nahled() const
{
    const TListGoniometrickeFunkce *list = NajitList<TListGoniometrickeFunkce>("tsGoniometrickeFunkce");
    if (!list || !ReportForm)
        return;
    VycistitReport();
    TReportForm &r = *ReportForm;
    r.rllblPolozka->setCaption(list->caption());
    sestava::Radek(1, list->rgpGonioFunkce);
    sestava::Radek(2, list->btnGfUhel, list->jvceGfUhel, list->sbGfUhel->text());
    sestava::Radek(3, list->btnGfHodnota, list->jvceGfHodnota, QString());
    // The formula split at its "=": the function's name before the angle, the right side with
    // the "=". The symbol label's font shows "a" as alpha.
    const QString vzorec = list->lblGonioFunkce->text();
    const qsizetype rovna = vzorec.indexOf(QLatin1Char('='));
    if (rovna >= 2) {
        r.rllblFn->setCaption(vzorec.left(rovna - 2).trimmed());
        r.rllblVzorec->setCaption(vzorec.mid(rovna).trimmed());
    }
    r.rllblSymbol->setCaption(QStringLiteral("a"));
    sestava::Obrazek(*list->imgGonioFunkce);
    // Drawn for the report at the picture's own size: never through the clipboard.
    r.rlimgTvorba->setPicture(list->chGonioFunkce->Obrazek(r.rlimgTvorba->geometry().size()));
    sestava::Dokoncit();
}

} // namespace Matematika
