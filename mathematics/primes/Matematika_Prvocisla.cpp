// Page logic of the prime numbers (C01): the report on the hole-pattern layout and the export.
#include "frame/KostraListu.h"
#include "frame/ReportF.h"
#include "frame/Tisk.h"
#include "frame/Vystupy.h"
#include "frame/VystupyStranek.h"
#include "mathematics/Matematika.h"
#include "mathematics/primes/PrvocislaL.h"
#include "mathematics/primes/SeznamPrvocisel.h"
#include "platform/report/Report.h"
#include "platform/report/ReportItems.h"
#include "platform/widgets/SpinEdit.h"

#include <QLabel>

namespace Matematika {

namespace {

using namespace platform::exports;

// Width of the list's column in the HTML table, in pixels.
constexpr int SirkaSloupce = 300;

TListPrvocisla *ListStranky()
{
    return NajitList<TListPrvocisla>("tsPrvocisla");
}

const bool Vystupy = VystupyStranek::Registrovat(QStringLiteral("C01"),
    { TPriznakVysledku(
          [] {
              const TListPrvocisla *list = ListStranky();
              return StrankaPrvocisla.SpravnyVysledek && !(list && list->ProbihaVypocet());
          },
          [](bool Platny) { StrankaPrvocisla.SpravnyVysledek = Platny; }),
        [] { StrankaPrvocisla.Nahled(); }, [] { StrankaPrvocisla.ExportDat(); } });

} // namespace

void TPrvocisla::Nahled() const
{
    const TListPrvocisla *list = ListStranky();
    if (!list || !ReportForm)
        return;
    TReportForm &r = *ReportForm;
    r.VycistitReport(r.rlrptPravidelneOtvory);
    r.rllblPolozkaPa->setCaption(list->caption());
    r.rllblTextPa(1)->setCaption(list->lblPrvocisloHodnota->text());
    r.rllblHodnotaPa(1)->setFontStyle(list->jvsePrvocislo->font());
    r.rllblHodnotaPa(1)->setCaption(list->jvsePrvocislo->text());
    r.rllblTextPa(2)->setCaption(list->lblPrvocisloPopis->text());
    r.rllblHodnotaPa(2)->setFontStyle(list->lblPrvocislo->font());
    r.rllblHodnotaPa(2)->setCaption(list->lblPrvocislo->text());
    r.rllblHodnotaPa(2)->setCellType(report::CellType::Text); // the verdict, a word
    const TSeznamPrvocisel &seznam = list->Seznam();
    if (seznam.Pocet() > 0) {
        r.rllblTextPa(5)->setCaption(list->lblPrvocisla->text());
        r.rllblHodnotaPa(6)->setCaption(list->jvsePrvocisla->text());
        QList<QStringList> radky;
        radky.reserve(seznam.Pocet());
        for (qsizetype i = 0; i < seznam.Pocet(); ++i)
            radky << QStringList { seznam.Text(i) };
        TiskRTF.TabulkaTxt(*r.rlmSouradnice, radky, { report::CellType::Number });
    }
    r.Dokoncit(r.rlrptPravidelneOtvory, r.rllblInfoPa);
}

void TPrvocisla::ExportDat() const
{
    if (ListStranky())
        Export.ExportDat([this] { return Obsah(); }, hlavni::Okno() ? hlavni::Okno()->Formular() : nullptr);
}

Document TPrvocisla::Obsah() const
{
    const TListPrvocisla *list = ListStranky();
    return list ? Obsah(*list) : Document();
}

Document TPrvocisla::Obsah(const TListPrvocisla &List)
{
    Document d;
    d.title = List.caption();
    d.table.columns = { List.lblPrvocisla->text() + QLatin1Char(' ') + List.jvsePrvocisla->text() };
    // The writers read the rows while the export runs; the sheet outlives it.
    const TSeznamPrvocisel *seznam = &List.Seznam();
    d.table.sourceCount = seznam->Pocet();
    d.table.source = [seznam](qsizetype Radek) { return QStringList { seznam->Text(Radek) }; };
    d.html.headerWidths = { SirkaSloupce };
    d.xml = XmlNode::element(QStringLiteral("polozky"),
        { XmlNode::leaf(QStringLiteral("typ"), d.title, 0),
            XmlNode::tableRows(QStringLiteral("polozka"), { QStringLiteral("cislo") }) },
        1);
    return d;
}

} // namespace Matematika
