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

void TabulkaSestavy(const QString &Nadpis, const platform::ListView *Seznam)
{
    if (!ReportForm || Seznam->itemCount() == 0)
        return;
    TReportForm &r = *ReportForm;
    const int sloupcu = Seznam->columnCount();
    const auto radek = [sloupcu](const auto &Text) {
        if (sloupcu == 2)
            TiskRTF.TiskTabulkyTxtL(Text(0), QStringLiteral(" "), Text(1));
        else
            TiskRTF.TiskTabulkyTxtL(Text(0), Text(1), Text(2));
    };
    r.rllblText_Rozmery->setCaption(Nadpis + QLatin1Char(':'));
    TiskRTF.TiskovaSestava.clear();
    radek([Seznam](int i) { return Seznam->columnCaption(i); });
    r.rlmHlavickaUz->setLines(TiskRTF.TiskovaSestava);
    TiskRTF.TiskovaSestava.clear();
    for (int i = 0; i < Seznam->itemCount(); ++i) {
        const platform::ListItem *polozka = Seznam->item(i);
        radek([polozka](int j) { return j == 0 ? polozka->caption() : polozka->subItem(j - 1); });
    }
    r.rlmRozmeryUz->setLines(TiskRTF.TiskovaSestava);
}

} // namespace Prevod
