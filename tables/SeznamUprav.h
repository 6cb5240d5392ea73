#pragma once

#include "tables/SeznamTrojic.h"

#include <QList>

class QAction;
class QToolBar;

namespace platform {
class ListView;
}

// What the sheets of the three-text user lists share: their tool bar, showing the rows,
// deleting a row and writing a changed list.
namespace seznamy {

struct TAkceUprav
{
    QAction *Pridat;
    QAction *Upravit;
    QAction *Smazat;
};

// The action Nazev with Tag on the tool bar: its design caption and hint, picture Obrazek of the
// main menu's list.
QAction *NovaAkce(QToolBar *Lista, const QString &Nazev, const char *Titulek, const char *Napoveda,
    int Obrazek, int Tag = -1);

// The actions "a" + Kod + "Pridat", "Upravit" and "Smazat" on the tool bar, with their captions,
// hints and pictures of the main menu's list.
TAkceUprav PridatAkceUprav(QToolBar *Lista, const char *Kod);

// Shows Radky as the rows of Seznam (caption, two sub-items, no picture), row Vybrany selected
// and scrolled into view.
void Zobrazit(platform::ListView *Seznam, const QList<TRadek> &Radky, int Vybrany);

// The edits of a list shown in Seznam; each changes only the rows of Seznam it has to.
// Adds the row in its sorted place and shows it selected and scrolled into view (the whole list
// again when it was not sorted before).
void PridatRadek(platform::ListView *Seznam, TSeznamTrojic &Radky, const TRadek &Radek);
// Writes the row at Index (no new sorting); the selection stays.
void ZmenitRadek(platform::ListView *Seznam, TSeznamTrojic &Radky, int Index, const TRadek &Radek);
// Marks the first column as the sort column (picture 24 of the main menu's list).
void OznacitRazeni(platform::ListView *Seznam);

// The selected row of Seznam; without one, the error box "rsNENIVYBPOLOZKA" and -1.
int VybranyRadek(const platform::ListView *Seznam, const TSeznamTrojic &Radky);
// Asks before deleting the selected row; a "No" keeps it but still counts as a change. No row is
// selected after a delete. Without a selected row only the error box.
void SmazatVybrany(platform::ListView *Seznam, TSeznamTrojic &Radky);

// Writes a changed list to its own file and marks it saved; a failure shows the error box
// ("rsNELZEULOZITSOUBOR: <file>.\r(<reason>.)") and leaves it unsaved. True when nothing is
// left unsaved.
bool UlozitZmeny(TSeznamTrojic &Radky);

} // namespace seznamy
