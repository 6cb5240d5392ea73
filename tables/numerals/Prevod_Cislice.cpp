// Page logic of the numerals (D05): the report of the active tab on the thread-deviation layout
// and the export of its list.
#include "frame/HlavniRozhrani.h"
#include "frame/ReportF.h"
#include "frame/Vystupy.h"
#include "frame/VystupyStranek.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/SpinEdit.h"
#include "tables/Prevod.h"
#include "tables/numerals/CisliceL.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace platform::exports;
using L = TListCislice;

L *ListStranky()
{
    THlavniRozhrani *okno = hlavni::Okno();
    return okno ? qobject_cast<L *>(okno->List(QStringLiteral("tsCislice"))) : nullptr;
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("D05"),
    { [] { return &Prevod::StrankaCislice.SpravnyVysledek; }, [] { Prevod::StrankaCislice.Nahled(); },
        [] { Prevod::StrankaCislice.ExportDat(); } });

QStringList TextyRadku(const platform::ListItem *Radek, int Sloupcu)
{
    QStringList texty { Radek->caption() };
    for (int i = 0; i + 1 < Sloupcu; ++i)
        texty << Radek->subItem(i);
    return texty;
}

} // namespace

Document TListCislice::Obsah() const
{
    const bool zlomky = AktivniPodlist() == Zlomky;
    const platform::ListView *seznam = Seznam();
    Document d;
    d.title = caption() + QStringLiteral(" (") + pcCislice->activePage()->caption() + QLatin1Char(')');
    for (int i = 0; i < seznam->columnCount(); ++i)
        d.table.columns << seznam->columnCaption(i);
    for (int i = 0; i < seznam->itemCount(); ++i)
        d.table.rows << TextyRadku(seznam->item(i), seznam->columnCount());

    const QString vzor = zlomky ? QStringLiteral("%-15s %-15s %-15s") : QStringLiteral("%-15s %-15s");
    d.txt.rowPattern = vzor;
    d.docx.rowPattern = vzor;
    d.docx.titleSuffix = QStringLiteral(" -");
    d.docx.landscape = zlomky;
    if (zlomky)
        d.csv.rowCaptionPrefix = QStringLiteral("'");
    const XmlNode radky = XmlNode::tableRows(QStringLiteral("polozka"),
        zlomky ? QStringList { QStringLiteral("zlomek"), QStringLiteral("inch"), QStringLiteral("mm") }
               : QStringList { QStringLiteral("arabsky"), QStringLiteral("rimsky") });
    d.xml = XmlNode::element(QStringLiteral("cislice"),
        { XmlNode::element(zlomky ? QStringLiteral("zlomky") : QStringLiteral("rimske"), { radky }) });
    return d;
}

namespace Prevod {

void TCislice::Nahled() const
{
    const L *list = ListStranky();
    if (!list || !ReportForm)
        return;
    TReportForm &r = *ReportForm;
    r.VycistitReport(r.rlrptUchylkyZavitu);
    const platform::TabSheet *stranka = list->pageControl() ? list->pageControl()->activePage() : list;
    r.rllblPolozkaUz->setCaption(stranka->caption() + QStringLiteral(" (")
        + list->pcCislice->activePage()->caption() + QStringLiteral(" )"));
    const platform::ListView *seznam = list->Seznam();
    using report::CellType;
    QString nadpisSeznamu;
    // A spreadsheet keeps the arabic numbers and the inch and millimetre values as numbers, the
    // roman numerals and the fractions as texts.
    QList<CellType> sloupce;
    if (list->AktivniPodlist() == L::Rimske) {
        r.rllblTextUz(1)->setCaption(list->btnCiArabsky->text());
        r.rllblHodnotaUz(1)->setCaption(list->jvseCiArabsky->text());
        r.rllblTextUz(2)->setCaption(list->btnCiRimsky->text());
        r.rllblHodnotaUz(2)->setCaption(list->edtCiRimsky->text());
        r.rllblHodnotaUz(2)->setCellType(CellType::Text);
        nadpisSeznamu = list->btnTabulka->text();
        sloupce = { CellType::Number, CellType::Text };
    } else {
        r.rllblTextUz(1)->setCaption(seznam->columnCaption(0));
        r.rllblHodnotaUz(1)->setCaption(
            list->jvseCiZlomekCitatel->text() + QLatin1Char('/') + list->jvseCiZlomekJmenovatel->text());
        r.rllblHodnotaUz(1)->setCellType(CellType::Text);
        r.rllblTextUz(2)->setCaption(list->btnCiPrevestZlomek->text());
        r.rllblHodnotaUz(3)->setValue(
            {}, list->jvceCiPalce->displayText(), QLatin1Char(' ') + list->lblCiPalce->text());
        r.rllblHodnotaUz(4)->setValue(
            {}, list->jvceCiMilimetry->displayText(), QLatin1Char(' ') + list->lblCiMilimetry->text());
        nadpisSeznamu = list->tsCiZlomky->caption();
        sloupce = { CellType::Text, CellType::Number, CellType::Number };
    }
    TabulkaSestavy(nadpisSeznamu, seznam, sloupce);
    r.Dokoncit(r.rlrptUchylkyZavitu, r.rllblInfoUz);
}

void TCislice::ExportDat() const
{
    const L *list = ListStranky();
    if (!list)
        return;
    Export.ExportDat([list] { return list->Obsah(); }, hlavni::Okno() ? hlavni::Okno()->Formular() : nullptr);
}

} // namespace Prevod
