/*
 * Takes an export from the save dialog to the closing message box, and collects report lines as
 * text. ExportDat asks for the file, then has the page build its content and hands type, content
 * and file name to Zapsat, which picks the writer and turns a SaveError into an error box. The
 * confirmation box appears only after a successful write.
 */
#include "frame/Vystupy.h"

#include "frame/Hlaseni.h"
#include "frame/JazykXML.h"
#include "frame/convar.h"
#include "frame/convar_duvody.h"
#include "platform/export/Writer.h"

#include <QApplication>

TExport Export;

TExport::TExport()
    : sdExport(QStringLiteral("sdExport"),
        QStringLiteral(
            "Text|*.txt|Comma-separated values|*.csv|XML|*.xml|Excel|*.xlsx|Word|*.docx|HTML|*.html;*.htm"),
        QStringLiteral("Export"))
{ }

void TExport::ExportTabulky(const QString &Sloupec1)
{
    ExportniSestava << Sloupec1;
}

void TExport::ExportTabulky(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3,
    const QString &Sloupec4, const QString &Sloupec5)
{
    // Empty columns keep their place: "a", "b", "", "d", "e" gives "a;b;;d;e", so there are four
    // separators whatever the values are.
    ExportniSestava << QStringList { Sloupec1, Sloupec2, Sloupec3, Sloupec4, Sloupec5 }.join(
        QLatin1Char(';'));
}

bool TExport::OfficeAppInst(const QString &ClassName)
{
    Q_UNUSED(ClassName)
    return true;
}

bool TExport::Zapsat(int Typ, const platform::exports::Document &Obsah, const QString &Soubor) const
{
    const auto writer = platform::exports::Writer::create(Typ);
    if (!writer)
        return false;
    try {
        writer->save(Obsah, Soubor);
    } catch (const platform::exports::SaveError &chyba) {
        Hlaseni.Dialog(tdChyba, convar::NelzeUlozit(Soubor, convar::DuvodUlozeni(chyba)), convar::rsCHYBA, 0);
        return false;
    }
    return true;
}

bool TExport::ExportDat(const std::function<platform::exports::Document()> &Obsah, QWidget *Rodic)
{
    if (!sdExport.execute(Rodic ? Rodic : QApplication::activeWindow()))
        return false;
    // Obsah runs only here, after the dialog was accepted, so a cancelled export never builds the
    // content.
    if (!Zapsat(sdExport.filterIndex(), Obsah(), sdExport.fileName()))
        return false;
    Hlaseni.Dialog(tdInformace, JazykXML.Obecne("rsEXPORTOK"), convar::rsINFORMACE, 0);
    return true;
}
