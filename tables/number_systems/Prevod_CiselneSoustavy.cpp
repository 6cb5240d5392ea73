// Page logic of the number systems (D04): the report on the thread-deviation layout and the
// export of the list.
#include "frame/HlavniRozhrani.h"
#include "frame/ReportF.h"
#include "frame/Vystupy.h"
#include "frame/VystupyStranek.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "tables/Prevod.h"
#include "tables/number_systems/CiselneSoustavyL.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace platform::exports;
using L = TListCiselneSoustavy;

L *ListStranky()
{
    THlavniRozhrani *okno = hlavni::Okno();
    return okno ? qobject_cast<L *>(okno->List(QStringLiteral("tsCiselneSoustavy"))) : nullptr;
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("D04"),
    { [] { return &Prevod::StrankaCiselneSoustavy.SpravnyVysledek; },
        [] { Prevod::StrankaCiselneSoustavy.Nahled(); },
        [] { Prevod::StrankaCiselneSoustavy.ExportDat(); } });

} // namespace

Document TListCiselneSoustavy::Obsah() const
{
    Document d;
    d.title = caption();
    for (int i = 0; i < lvCiselneSoustavy->columnCount(); ++i)
        d.table.columns << lvCiselneSoustavy->columnCaption(i);
    for (int i = 0; i < lvCiselneSoustavy->itemCount(); ++i)
        d.table.rows << QStringList { lvCiselneSoustavy->item(i)->caption(),
            lvCiselneSoustavy->item(i)->subItem(0) };
    // The value is a numeral of its base: a spreadsheet keeps it as text.
    d.table.textColumns = { 1 };

    const QString vzor = QStringLiteral("%-15s %-15s");
    d.txt.rowPattern = vzor;
    d.docx.rowPattern = vzor;
    d.docx.titleSuffix = QStringLiteral("-");
    // <polozky> one space in, its <typ> at the margin, each row two spaces in.
    d.xml = XmlNode::element(QStringLiteral("polozky"),
        { XmlNode::leaf(QStringLiteral("typ"), d.title, 0),
            XmlNode::tableRows(
                QStringLiteral("polozka"), { QStringLiteral("soustava"), QStringLiteral("hodnota") }) },
        1);
    return d;
}

namespace Prevod {

void TCiselneSoustavy::Nahled() const
{
    const L *list = ListStranky();
    if (!list || !ReportForm)
        return;
    TReportForm &r = *ReportForm;
    r.VycistitReport(r.rlrptUchylkyZavitu);
    const platform::TabSheet *podlist = list->pageControl() ? list->pageControl()->activePage() : list;
    r.rllblPolozkaUz->setCaption(podlist->caption());
    r.rllblTextUz(1)->setCaption(list->lblCSPuvodniSoustava->text());
    r.rllblHodnotaUz(1)->setCaption(list->jvseCSPuvodniSoustava->text());
    r.rllblHodnotaUz(1)->setFontStyle(report::FontStyle::Bold);
    r.rllblTextUz(2)->setCaption(list->lblCSPuvodniHodnota->text());
    r.rllblHodnotaUz(2)->setCaption(list->edtCSPuvodniHodnota->text());
    r.rllblHodnotaUz(2)->setFontStyle(report::FontStyle::Bold);
    // A numeral of its base ("1E5" in hexadecimal is no 100000): a spreadsheet keeps it as text,
    // the base itself as a number.
    r.rllblHodnotaUz(2)->setCellType(report::CellType::Text);
    TabulkaSestavy(
        list->caption(), list->lvCiselneSoustavy, { report::CellType::Number, report::CellType::Text });
    r.Dokoncit(r.rlrptUchylkyZavitu, r.rllblInfoUz);
}

void TCiselneSoustavy::ExportDat() const
{
    const L *list = ListStranky();
    if (!list)
        return;
    Export.ExportDat([list] { return list->Obsah(); }, hlavni::Okno() ? hlavni::Okno()->Formular() : nullptr);
}

} // namespace Prevod
