#pragma once

#include "platform/ListFile.h"

#include <QList>
#include <QString>

#include <utility>

// The program's list files read and written with the program's messages: what every list that
// lives in a file uses (the cutting speeds, the materials, the surface tables, the optimisation
// tables and the lists of the later pages).
namespace SouborSeznamu {

// Reads the rows of the file Soubor (a path). A missing file sets Hlaseni to the text of
// "rsNENISOUBOR" followed by a blank and Soubor; a file that cannot be read to what says why: a
// damaged one to the text of "rsCHYBNYSOUBOR", a blank and Soubor, any other ("rsSEZNAMNELZENACIST",
// Soubor and the reason) too large, not to be read by the user, a folder, a special file or in an
// encoding the program does not read; otherwise Hlaseni is left as it is. While a long file is
// read the window stays live: it repaints and takes a close request, and ignores clicks and keys
// as a busy window does. The rows are handed over only when the whole file is read. A close asked for while
// the file is read (PozadatZavreni) cancels the read: Cancelled, no rows, Hlaseni as it was; so does every
// read after it, until the next main window. What the read found of the file is kept for the next save of it
// (Ulozit).
platform::ListFile::Status Nacist(const QString &Soubor, QList<platform::ListRow> &Radky, QString &Hlaseni);
// The same of the user's file Soubor, or when there is none, of the program's own list Vychozi
// (its Missing and Hlaseni then name Vychozi); a save of Soubor then knows there was none.
platform::ListFile::Status Nacist(
    const QString &Soubor, const QString &Vychozi, QList<platform::ListRow> &Radky, QString &Hlaseni);
// Whether a list file is being read now: the main window then waits with closing until the
// read has stopped.
bool NacitaSe();
// A close request came while a list was read or taken in (Pozadano): the read stops at once and
// the program ends as soon as the page that read it has finished, without a box about that list
// (a page keeps its pending message instead). The file is unchanged, so the next start tells it
// again.
void PozadatZavreni(bool Pozadano);
bool ZavreniPozadano();

// A long pass over a list's rows on the main thread once it was read (taking them in, showing
// them in a view): the window stays live as while the list is read, and a close request stops
// the pass. Dalsi() is asked before each row; every so many rows it lets the window repaint and
// take its requests (clicks and keys are ignored, timers wait until the pass has ended), and it
// is false, from then on, once a close was asked for: the pass then stops where it is and the
// program ends. The rows a pass took in only partly are not handed over.
class TPruchod
{
public:
    TPruchod();
    ~TPruchod();
    TPruchod(const TPruchod &) = delete;
    TPruchod &operator=(const TPruchod &) = delete;

    bool Dalsi();

private:
    int FRadku = 0;
};
// Whether such a pass runs now: the main window then waits with closing until it has stopped.
bool Prochazi();

// A list's rows and its file's rows. A list maps the elements of a file's row it knows to the
// fields of its row R (Cist), and those fields back to elements (Psat); R keeps the rest of the
// file's row in its member `platform::UnmappedElements Nezname`. Every list that lives in a file
// takes its rows in, writes them out and replaces them through these, so that nothing of a row
// the program does not know is dropped: a save writes it back as it was, where it was, and an
// edit of the row keeps it.
//
// The list's row of the file's row Zaznam.
template<typename R, typename C, typename P> R Prevzit(const platform::ListRow &Zaznam, C Cist, P Psat)
{
    R radek = Cist(Zaznam);
    radek.Nezname = platform::UnmappedElements(Zaznam, Psat(radek));
    return radek;
}
// The file's row of the list's row Radek.
template<typename R, typename P> platform::ListRow Zapsat(const R &Radek, P Psat)
{
    return Radek.Nezname.restored(Psat(Radek));
}
// An edit: the fields of Novy, what the file's row held beyond them as Radek kept it.
template<typename R> void Nahradit(R &Radek, R Novy)
{
    Novy.Nezname = std::move(Radek.Nezname);
    Radek = std::move(Novy);
}

// A list as its file is to hold it: the file (a path), its rows and their encoding (see
// platform::ListFile::toBytes).
struct TObsah
{
    QString Soubor;
    QList<platform::ListRow> Radky;
    QString Kodovani = QStringLiteral("windows-1250");
};

// Writes the rows to the file Soubor (a path), creating its folder when it is missing. Throws
// platform::Exception with the reason, in the program's words, when the file cannot be written;
// the old file then stays. What the user could lose by the save is kept first under a name of its
// own (platform::ListFile::save), and an information box with the copy's path tells the user
// so: a file that could not be read (Soubor + ".unreadable", ".unreadable.2", ...;
// "rsKOPIENECITELNEHO"), or, when the file is no longer the one this program last read or wrote
// (another window of the program or another program wrote it meanwhile), that version
// (Soubor + ".other", ".other.2", ...; "rsKOPIEJINEVERZE"), or a file that holds more than its
// rows, such as comments or attributes (Soubor + ".original", ".original.2", ...;
// "rsKOPIECASTECNEHO"). Kodovani: the file's encoding (see platform::ListFile::toBytes).
void Ulozit(const QString &Soubor, const QList<platform::ListRow> &Radky,
    const QString &Kodovani = QStringLiteral("windows-1250"));
void Ulozit(const TObsah &Obsah);

// The error box of a list that could not be saved: the text of "rsNELZEULOZITSOUBOR", ": ", Nazev,
// ".", a carriage return and the reason Duvod in parentheses.
void HlasitNeulozeni(const QString &Nazev, const QString &Duvod);

// Writes a list's rows to a copy in the first of these folders where one can be written: the
// list's own, the user's home folder, the system's temporary folder. The copy is named as the
// list with ".neulozeno" before its extension ("konstanty.neulozeno.xml"), or when something
// has that name, numbered ("konstanty.neulozeno.2.xml", ...). Returns its path; throws
// platform::Exception with the reason of the last folder when no copy could be written.
QString UlozitKopii(const TObsah &Obsah);

// A changed list could not be saved (Duvod: why, in the program's words) where its window is to
// close (the main window, the favourite tolerances): nothing the user typed is lost without his
// choice. A warning box says why and offers Yes (the default): the rows are saved to a copy
// (UlozitKopii), which an information box names; No: the window closes without them; Cancel (or
// Esc): the window stays open with the rows. Returns whether the window may close: after No, or
// once the copy is saved; not after Cancel, nor when no copy could be saved (an error box says
// why and that the window stays open).
bool NabidnoutKopii(const TObsah &Obsah, const QString &Duvod);

} // namespace SouborSeznamu

// The user data folder the user lists are saved in: convar::SlozkaDat, or where it belongs when
// the settings have not been read yet.
QString SlozkaUzivatelskychDat();
