// Page logic of the regular hole patterns (A12): the marking of the circle's results, the report
// on the hole-pattern layout and the content of the export.
#include "frame/Obrazky.h"
#include "frame/ReportF.h"
#include "frame/StandardniSestava.h"
#include "frame/Tisk.h"
#include "frame/Vystupy.h"
#include "frame/VystupyStranek.h"
#include "machining/Obrabeni.h"
#include "machining/hole_patterns/PravidelneOtvoryL.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"

#include <QLabel>

namespace Obrabeni {

namespace {

using V = TVelicinaPO;
using L = TListPravidelneOtvory;
using namespace platform::exports;

// The element of each row of the export's XML, in the order of L::Veliciny; the line keeps its
// distance L in the circle's "prumer".
const QStringList &NazvyXml(int Podlist)
{
    static const QStringList kruznice
        = { QStringLiteral("pocet"), QStringLiteral("prumer"), QStringLiteral("uhel"),
              QStringLiteral("mezistredy"), QStringLiteral("polomer"), QStringLiteral("meziuhel") };
    static const QStringList primka
        = { QStringLiteral("pocet"), QStringLiteral("prumer"), QStringLiteral("uhel"),
              QStringLiteral("roztec"), QStringLiteral("pocatekv"), QStringLiteral("pocateks") };
    return Podlist == L::Kruznice ? kruznice : primka;
}

L *ListStranky()
{
    return NajitList<L>("tsPravidelneOtvory");
}

Document ObsahListu(const L &List)
{
    const int p = List.AktivniPodlist();
    Document d;
    d.title = List.Stranky()->activePage()->caption();
    d.sheetName = List.caption() + QStringLiteral(" (") + d.title + QLatin1Char(')');
    for (V v : L::Veliciny(p)) {
        const QWidget *pole = List.Pole(p, v);
        Field f { List.Titulek(p, v), varianty::Hodnota(pole), {}, std::nullopt };
        if (v == V::Pocet)
            f.shownText = sestava::TextPole(pole);
        else
            f.unit = List.Jednotka(p, v);
        d.fields.append(f);
    }
    d.tableTitle = List.Tlacitko(p)->text();
    const platform::ListView *seznam = List.Seznam(p);
    for (int i = 0; i < seznam->columnCount(); ++i)
        d.table.columns << seznam->columnCaption(i);
    for (int i = 0; i < seznam->itemCount(); ++i)
        d.table.rows << (QStringList { seznam->item(i)->caption() } + seznam->item(i)->subItems());
    // A hole's ordinal ("1.") and the axes' names (a character, a digit too) are texts.
    d.table.textColumns = { 0, 1, 3 };

    const QString vzor = QStringLiteral("%4s  %-6s   %13s   %-6s   %13s");
    d.txt.titleSuffix = QStringLiteral("-");
    d.txt.rowPattern = vzor;
    d.docx.rowPattern = vzor;

    QList<XmlNode> prvky { XmlNode::leaf(QStringLiteral("typ"), d.title) };
    for (qsizetype i = 0; i < d.fields.size(); ++i)
        prvky << XmlNode::leaf(NazvyXml(p)[i], d.fields[i].valueWithUnit());
    prvky << XmlNode::element(QStringLiteral("polozky"),
        { XmlNode::tableRows(QStringLiteral("souradnice"),
            { QStringLiteral("cislo"), QStringLiteral("osa1"), QStringLiteral("souradnice1"),
                QStringLiteral("osa2"), QStringLiteral("souradnice2") }) });
    d.xml = XmlNode::element(p == L::Kruznice ? QStringLiteral("kruznice") : QStringLiteral("primka"), prvky);
    return d;
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("A12"),
    { [] { return &StrankaPravidelneOtvory.SpravnyVysledek; }, [] { StrankaPravidelneOtvory.Nahled(); },
        [] { StrankaPravidelneOtvory.ExportDat(); } });

} // namespace

void TPravidelneOtvory::ObarveniSouradniceKruznice()
{
    SpravnyVysledek = true;
    if (const L *list = ListStranky()) {
        for (V v : { V::Roztec, V::Polomer, V::MeziUhel })
            znaceni::OznacitSpocitane(list->Pole(L::Kruznice, v));
    }
}

void TPravidelneOtvory::Nahled() const
{
    const L *list = ListStranky();
    if (!list || !ReportForm)
        return;
    TReportForm &r = *ReportForm;
    const int p = list->AktivniPodlist();
    r.VycistitReport(r.rlrptPravidelneOtvory);
    const platform::TabSheet *modul = list->pageControl() ? list->pageControl()->activePage() : list;
    r.rllblPolozkaPa->setCaption(modul->caption() + QStringLiteral(" (")
        + list->Stranky()->activePage()->caption() + QStringLiteral(" )"));
    int n = 0;
    for (V v : L::Veliciny(p)) {
        ++n;
        const QWidget *pole = list->Pole(p, v);
        r.rllblTextPa(n)->setCaption(list->Titulek(p, v));
        r.rllblHodnotaPa(n)->setFontStyle(pole->font());
        r.rllblHodnotaPa(n)->setCaption(sestava::TextPole(pole));
        r.rllblJednotkaPa(n)->setCaption(list->Jednotka(p, v));
    }
    r.rllblText_PaSouradnice->setCaption(list->Tlacitko(p)->text() + QLatin1Char(':'));
    const platform::ListView *seznam = list->Seznam(p);
    // A spreadsheet holds the coordinates as numbers; a hole's ordinal ("1.") and the axes'
    // names (a character, a digit too) as texts.
    if (seznam->itemCount() > 0) {
        QList<QStringList> radky;
        for (int i = 0; i < seznam->itemCount(); ++i) {
            const platform::ListItem *radek = seznam->item(i);
            radky << QStringList { radek->caption(), radek->subItem(0), radek->subItem(1), radek->subItem(2),
                radek->subItem(3) };
        }
        using report::CellType;
        TiskRTF.TabulkaTxt(*r.rlmSouradnice, radky,
            { CellType::Text, CellType::Text, CellType::Number, CellType::Text, CellType::Number });
    }
    const PictureBox *obrazek = list->Obrazek(p);
    if (obrazek->hasPicture())
        r.rlimgZakladPa->setSvg(obrazek->svg());
    r.Dokoncit(r.rlrptPravidelneOtvory, r.rllblInfoPa);
}

void TPravidelneOtvory::ExportDat() const
{
    const L *list = ListStranky();
    if (!list)
        return;
    Export.ExportDat(
        [list] { return ObsahListu(*list); }, hlavni::Okno() ? hlavni::Okno()->Formular() : nullptr);
}

Document TPravidelneOtvory::Obsah() const
{
    const L *list = ListStranky();
    return list ? ObsahListu(*list) : Document();
}

} // namespace Obrabeni
