// The report of the paper-formats sheet: the chosen format, its size and the stack's values on
// the standard layout.
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/VystupyStranek.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "tables/Prehledy.h"
#include "tables/paper_formats/FormatyPapiruL.h"

#include <QLabel>
#include <QToolButton>

namespace Prehledy {

namespace {

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("E08"),
    { [] { return &FormatyPapiru.SpravnyVysledek; }, [] { FormatyPapiru.Nahled(); }, {} });

} // namespace

void TFormatyPapiru::Nahled() const
{
    const TListFormatyPapiru *list = NajitList<TListFormatyPapiru>("tsFormatyPapiru");
    if (!list || !ReportForm)
        return;
    VycistitReport();
    ReportForm->rllblPolozka->setCaption(list->caption());
    sestava::Radek(1, list->lblFpFormat->text(), list->lblFpNazev, list->lblFpNazev->text(), QString());
    ReportForm->rllblHodnota(1)->setCellType(report::CellType::Text); // the format's designation
    sestava::Radek(2, list->lblFpSirka, list->jvceFpSirka, list->sbFpSirka->text());
    sestava::Radek(3, list->lblFpVyska, list->jvceFpVyska, list->sbFpVyska->text());
    QString pocet = list->bbFpPocetListu->text();
    if (list->lblFpZaokrouhleni->isVisibleTo(list))
        pocet += QStringLiteral(" (cca.)");
    sestava::Radek(4, pocet, list->jvseFpPocetListu, list->lblFpPocetListu->text());
    sestava::Radek(5, list->bbFpGramaz, list->jvceFpGramaz, list->sbFpGramaz->text());
    sestava::Radek(6, list->bbFpHmotnost, list->jvceFpHmotnost, list->sbFpHmotnost->text());
    sestava::Dokoncit();
}

} // namespace Prehledy
