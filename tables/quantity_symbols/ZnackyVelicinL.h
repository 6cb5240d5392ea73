#pragma once

#include "frame/KostraListu.h"

class QAction;
class QRadioButton;

namespace platform {
class ListView;
} // namespace platform

// The quantity-symbols sheet: the user's list of mechanical or of electrical quantity symbols,
// chosen by two radio buttons, edited through the row dialog and sorted by symbol. A changed
// list is written to the file it came from when the other list is chosen, when the sheet is
// left by any route and at close.
class TListZnackyVelicin : public TKostraListu
{
    Q_OBJECT

public:
    TListZnackyVelicin();

    QRadioButton *rbtZnackyVelicinMechanika = nullptr;
    QRadioButton *rbtZnackyVelicinElektrotechnika = nullptr;
    platform::ListView *lvZnackyVelicin = nullptr;
    QAction *aZnackyVelicinPridat = nullptr;
    QAction *aZnackyVelicinUpravit = nullptr;
    QAction *aZnackyVelicinSmazat = nullptr;

    void aZnackyVelicinExecute(QObject *Sender);
    // Switching: the list shown is written to its own file first; when that fails the error
    // box shows, the list stays and the other button is chosen again. Otherwise the chosen
    // list is read and sorted; a missing file shows its message and an empty list.
    void rbtZnackyVelicinMechanikaClick();
    void rbtZnackyVelicinElektrotechnikaClick();
    void aZnackyVelicinPridatExecute();
    void aZnackyVelicinUpravitExecute();
    void aZnackyVelicinSmazatExecute();
    // Sorts the list by symbol, whichever column was clicked.
    void lvZnackyVelicinColumnClick(int Column);
    // Writes a changed list to its own file; a failure shows the error box and leaves the list
    // unsaved.
    void tsZnackyVelicinExit();

    // The file of the chosen button.
    QString VybranySoubor() const;

private:
    // Saves a changed list, then reads Soubor; false (nothing read) when the save failed.
    bool Prepnout(const QString &Soubor);
    // Reads Soubor, sorted; a missing or unreadable file shows its message and empties the list.
    void Nacist(const QString &Soubor);
    void Zobrazit(int Vybrany);
};
