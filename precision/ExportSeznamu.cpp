#include "precision/ExportSeznamu.h"

#include "frame/HlavniRozhrani.h"
#include "frame/Vystupy.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"

namespace presnost {

namespace {

QStringList Nazvy(const char *Text)
{
    return QString::fromLatin1(Text).split(QLatin1Char(' '));
}

} // namespace

const QList<TFormatSeznamu> &FormatySeznamu()
{
    static const QList<TFormatSeznamu> formaty {
        { QStringLiteral("lvZakladniUchylky"), QStringLiteral("%-25s %-15s %-15s %-15s"),
            QStringLiteral("%-23s %-13s %-13s %-13s"), Nazvy("rozmer horni dolni stred"),
            { 100, 100, 100, 100 }, {}, false, {}, 0, {} },
        { QStringLiteral("lvVseobecneUchylky"), QStringLiteral("%-18s %-17s %-10s %-13s %-13s"),
            QStringLiteral("%-18s %-17s %-10s %-13s %-13s"), Nazvy("druh rozmer tolerance horni dolni"),
            { 100, 100, 100, 100, 100 }, {}, false, {}, 0, {} },
        { QStringLiteral("lvVseobecneTolerance"), QStringLiteral("%-30s %-25s %-15s"),
            QStringLiteral("%-30s %-25s %-15s"), Nazvy("druh rozmer tolerance"), { 200, 100, 100 }, {}, false,
            {}, 0, {} },
        { QStringLiteral("lvGeometrickeTolerance"), QStringLiteral("%-65s %-10s %-10s"),
            QStringLiteral("%-40s %-10s %-20s"), Nazvy("druh rozmer tolerance"), { 400, 100, 100 }, {}, true,
            {}, 1, {} },
        { QStringLiteral("lvPridVykPridavek"), QStringLiteral("%-15s %-15s %-15s %-15s"),
            QStringLiteral("%-15s %-15s %-15s %-15s"), Nazvy("kolmo vyska provedeni pridavek"),
            { 150, 100, 100, 100 }, {}, false, QStringLiteral("Uchylky_vykovku"), 0, {} },
        { QStringLiteral("lvUchylVykUchylky"), QStringLiteral("%-10s %-15s %-20s %-10s %-15s %-15s %-10s"),
            QStringLiteral("%-10s %-15s %-20s %-10s %-15s %-15s %-10s"),
            Nazvy("druh kolmo smer stupen horni dolni tolerance"), { 150, 100, 100, 100, 100, 100, 100 }, {},
            true, QStringLiteral("Uchylky_vykovku"), 0, { 3 } },
        { QStringLiteral("lvTolOdlPridavky"), QStringLiteral("%-30s %-20s %-15s"),
            QStringLiteral("%-30s %-20s %-15s"), Nazvy("rozmer stupen pridavek"), { 150, 100, 100 }, {},
            false, QStringLiteral("Tolerance_odlitku"), 0, {} },
        { QStringLiteral("lvTolOdlTolerance"), QStringLiteral("%-30s %-15s %-15s %-15s"),
            QStringLiteral("%-60s %-15s %-15s %-15s"), Nazvy("druh rozmer stupen tolerance"),
            { 300, 100, 100, 100 }, { 150, 100, 100, 100 }, true, QStringLiteral("Tolerance_odlitku"), 0,
            {} },
        { QStringLiteral("lvUchylkyMerek"), QStringLiteral("%-10s %-10s %-25s %-25s"),
            QStringLiteral("%-10s %-10s %-25s %-25s"), Nazvy("delka trida uchylka tolerance"),
            { 100, 100, 200, 200 }, {}, false, {}, 0, { 1 } },
    };
    return formaty;
}

const TFormatSeznamu *FormatSeznamu(const QString &Seznam)
{
    for (const TFormatSeznamu &f : FormatySeznamu()) {
        if (f.Seznam == Seznam)
            return &f;
    }
    return nullptr;
}

platform::exports::Document ObsahSeznamu(const TFormatSeznamu &Format, const QString &Nadpis,
    const QString &Podlist, const platform::exports::Table &Tabulka)
{
    using platform::exports::XmlNode;
    platform::exports::Document d;
    const bool dvaListy = !Podlist.isEmpty();
    d.title = dvaListy ? Nadpis + QStringLiteral(" (") + Podlist + QLatin1Char(')') : Nadpis;
    d.table = Tabulka;
    d.table.textColumns = Format.SloupceTextu;
    d.txt.titleSuffix = QStringLiteral(" - ");
    d.txt.rowPattern = Format.RadekTxt;
    d.html.headerWidths = Format.SirkyHlavicky;
    d.html.itemWidths = Format.SirkyPolozek;
    d.docx.titleSuffix = dvaListy ? QStringLiteral(" -") : QStringLiteral("-");
    d.docx.rowPattern = Format.RadekDocx;
    d.docx.landscape = Format.NaSirku;

    const XmlNode polozky = XmlNode::tableRows(QStringLiteral("polozka"), Format.Prvky);
    if (Format.KorenXml.isEmpty()) {
        d.xml = XmlNode::element(QStringLiteral("polozky"),
            { XmlNode::leaf(QStringLiteral("typ"), Nadpis, Format.OdsazeniTypu), polozky }, 1);
    } else {
        // The inner sheet's caption names the section element as it stands.
        d.xml = XmlNode::element(Format.KorenXml, { XmlNode::element(Podlist, { polozky }) });
    }
    return d;
}

platform::exports::Table TabulkaSeznamu(const platform::ListView &Seznam)
{
    platform::exports::Table t;
    for (int i = 0; i < Seznam.columnCount(); ++i)
        t.columns << Seznam.columnCaption(i);
    for (int i = 0; i < Seznam.itemCount(); ++i)
        t.rows << (QStringList { Seznam.item(i)->caption() } + Seznam.item(i)->subItems());
    return t;
}

platform::exports::Document ObsahStranky(
    QWidget *Okno, const QString &List, const QString &Stranky, const QStringList &Seznamy)
{
    const auto *list = Okno ? Okno->findChild<platform::TabSheet *>(List) : nullptr;
    if (!list)
        return {};
    QString podlist;
    qsizetype index = 0;
    if (!Stranky.isEmpty()) {
        const auto *stranky = list->findChild<platform::PageControl *>(Stranky);
        if (!stranky || !stranky->activePage())
            return {};
        podlist = stranky->activePage()->caption();
        index = stranky->activePageIndex();
    }
    const auto *seznam = list->findChild<platform::ListView *>(Seznamy.value(index));
    const TFormatSeznamu *format = seznam ? FormatSeznamu(seznam->objectName()) : nullptr;
    if (!format)
        return {};
    return ObsahSeznamu(*format, list->caption(), podlist, TabulkaSeznamu(*seznam));
}

void ExportStranky(const QString &List, const QString &Stranky, const QStringList &Seznamy)
{
    QWidget *okno = hlavni::Okno() ? hlavni::Okno()->Formular() : nullptr;
    Export.ExportDat([=] { return ObsahStranky(okno, List, Stranky, Seznamy); }, okno);
}

} // namespace presnost
