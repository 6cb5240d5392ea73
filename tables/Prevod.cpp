#include "tables/Prevod.h"

#include "frame/ReportF.h"
#include "frame/Tisk.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"

#include <QString>

namespace Prevod {

TCiselneSoustavy StrankaCiselneSoustavy;
TCislice StrankaCislice;
TZobrazeniUhlu StrankaZobrazeniUhlu;
TSouradnice StrankaSouradnice;

void TabulkaSestavy(
    const QString &Nadpis, const platform::ListView *Seznam, const QList<report::CellType> &Typy)
{
    if (!ReportForm || Seznam->itemCount() == 0)
        return;
    TReportForm &r = *ReportForm;
    // A two-column list leaves the middle column of the line blank.
    const bool dvaSloupce = Seznam->columnCount() == 2;
    const auto radek = [dvaSloupce](const auto &Text) {
        return dvaSloupce ? QStringList { Text(0), QStringLiteral(" "), Text(1) }
                          : QStringList { Text(0), Text(1), Text(2) };
    };
    r.rllblText_Rozmery->setCaption(Nadpis + QLatin1Char(':'));
    TiskRTF.TabulkaTxt(*r.rlmHlavickaUz, { radek([Seznam](int i) { return Seznam->columnCaption(i); }) }, {});
    QList<QStringList> radky;
    for (int i = 0; i < Seznam->itemCount(); ++i) {
        const platform::ListItem *polozka = Seznam->item(i);
        radky << radek([polozka](int j) { return j == 0 ? polozka->caption() : polozka->subItem(j - 1); });
    }
    TiskRTF.TabulkaTxt(*r.rlmRozmeryUz, radky,
        dvaSloupce ? QList<report::CellType> { Typy.value(0), report::CellType::Text, Typy.value(1) } : Typy);
}

} // namespace Prevod
