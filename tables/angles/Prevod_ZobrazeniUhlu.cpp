// The report of the angle page: the angle both ways, its class and its drawing on the standard
// layout; the list of converted angles is not printed.
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/widgets/PageControl.h"
#include "tables/Prevod.h"
#include "tables/angles/ZobrazeniUhluL.h"

#include <QLabel>
#include <QToolButton>

namespace Prevod {

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("D06"),
    { [] { return &StrankaZobrazeniUhlu.SpravnyVysledek; }, [] { StrankaZobrazeniUhlu.Nahled(); }, {} });

} // namespace

void TZobrazeniUhlu::Nahled() const
{
    const TListZobrazeniUhlu *list = NajitList<TListZobrazeniUhlu>("tsZobrazeniUhlu");
    if (!list || !ReportForm)
        return;
    VycistitReport();
    TReportForm &r = *ReportForm;
    const platform::TabSheet *stranka = list->pageControl() ? list->pageControl()->activePage() : list;
    r.rllblPolozka->setCaption(stranka->caption());
    sestava::Radek(1, list->btnZuDekadicky, list->jvceZuDekadicky, list->sbZuDekadicky->text());
    sestava::Radek(3, list->lblZuStupne, list->jvseZuStupne, list->lblZuStupneJednotka->text());
    sestava::Radek(4, list->lblZuMinuty, list->jvseZuMinuty, list->lblZuMinutyJednotky->text());
    sestava::Radek(5, list->lblZuVteriny, list->jvceZuVteriny, list->lblZuVterinyJednotky->text());
    if (!list->Obrazek().isNull())
        r.rlimgZaklad->setImage(list->Obrazek());
    r.rllblText_Obr->setCaption(list->lblZuNazevTypuUhlu->text());
    sestava::Dokoncit();
}

} // namespace Prevod
