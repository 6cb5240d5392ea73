#pragma once

#include "platform/export/ExportDocument.h"
#include "platform/export/SaveDialog.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// The file types of the export dialog, by their 1-based index in its filter.
enum TTypExportu { teTxt = 1, teCsv, teXml, teXlsx, teDocx, teHtml };

// The export of every page that writes its result to a file: one dispatcher that shows the
// shared save dialog and writes the page's content in the chosen format, and the ";"-joined
// line collector ExportniSestava.
class TExport
{
public:
    TExport();

    QStringList ExportniSestava;
    void ExportTabulky(const QString &Sloupec1);
    // "%s;%s;%s;%s;%s"
    void ExportTabulky(const QString &Sloupec1, const QString &Sloupec2, const QString &Sloupec3,
        const QString &Sloupec4, const QString &Sloupec5);

    // The save dialog of every export. File name, folder, type and extension carry over from
    // one export to the next, on any page.
    platform::exports::SaveDialog sdExport;

    // The whole export of a page: the dialog (cancel: nothing happens), then the page's content
    // built by Obsah at that moment, written in the file type that the file's extension names
    // (a name typed without one gets that of the type chosen in the dialog), then the box
    // "rsEXPORTOK". When the file cannot be written the error box "rsNELZEULOZITSOUBOR" with the
    // file and why (convar::NelzeUlozit) appears instead and no file is left half-written.
    // True when the file was written.
    bool ExportDat(const std::function<platform::exports::Document()> &Obsah, QWidget *Rodic = nullptr);
    // Writes Obsah as file type Typ to Soubor; the error box and false when it cannot.
    bool Zapsat(int Typ, const platform::exports::Document &Obsah, const QString &Soubor) const;

    // Whether the spreadsheet or document writer of ClassName ("Excel.Application",
    // "Word.Application") is available: both are built into the program, so always.
    static bool OfficeAppInst(const QString &ClassName);
};

extern TExport Export;
