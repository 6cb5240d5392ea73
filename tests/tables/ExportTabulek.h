#pragma once

#include <QString>
#include <QStringList>

class TFormHlavni;

// What the export tests of the conversion pages share.
namespace exporttabulek {

// Runs the export action of main window Okno on the page it shows: the user picks file type Typ in the
// save dialog and confirms a file of that type in a new temporary folder; the success box is
// expected. Returns the lines of the written text file (windows-1250, CR LF); none when no box
// or another box came or no file was written.
QStringList Exportovat(TFormHlavni &Okno, int Typ);

} // namespace exporttabulek
