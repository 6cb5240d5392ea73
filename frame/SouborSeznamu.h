#pragma once

#include "platform/ListFile.h"

#include <QList>
#include <QString>

// The program's list files read and written with the program's messages: what every list that
// lives in a file uses (the cutting speeds, the materials, the surface tables, the optimisation
// tables and the lists of the later pages).
namespace SouborSeznamu {

// Reads the rows of the file Soubor (a path). A missing file sets Hlaseni to the text of
// "rsNENISOUBOR", a file that cannot be read to that of "rsCHYBNYSOUBOR", each followed by a
// blank and Soubor; otherwise Hlaseni is left as it is. While a long file is read the window
// stays live: it repaints and takes a close request, and ignores clicks and keys as a busy window
// does. The rows are handed over only when the whole file is read. A close asked for while the
// file is read (PozadatZavreni) cancels the read: Cancelled, no rows, Hlaseni as it was; so does
// every read after it, until the next main window.
platform::ListFile::Status Nacist(const QString &Soubor, QList<platform::ListRow> &Radky, QString &Hlaseni);
// Whether a list file is being read now: the main window then waits with closing until the
// read has stopped.
bool NacitaSe();
// A close request came while a list was read (Pozadano): the read stops at once and the program
// ends as soon as the page that read it has finished, without a box about that list (a page
// keeps its pending message instead). The file is unchanged, so the next start tells it again.
void PozadatZavreni(bool Pozadano);
bool ZavreniPozadano();

// Writes the rows to the file Soubor (a path), creating its folder when it is missing. Throws
// platform::Exception with the reason, in the program's words, when the file cannot be written;
// the old file then stays. A file there that could not be read is first kept under a name of its
// own (platform::ListFile::save: Soubor + ".unreadable", ".unreadable.2", ...), and an
// information box ("rsKOPIENECITELNEHO" and the copy's path) tells the user so. Kodovani: the
// file's encoding (see platform::ListFile::toBytes).
void Ulozit(const QString &Soubor, const QList<platform::ListRow> &Radky,
    const QString &Kodovani = QStringLiteral("windows-1250"));

} // namespace SouborSeznamu

// The user data folder the user lists are saved in: convar::SlozkaDat, or where it belongs when
// the settings have not been read yet.
QString SlozkaUzivatelskychDat();
