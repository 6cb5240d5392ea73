#pragma once

#include "frame/KostraListu.h"

class QAction;

namespace platform {
class ListView;
} // namespace platform

// The constants sheet: the user's list of constants, edited through the row dialog and sorted
// by name. A changed list is written when the sheet is left by any route and at close.
class TListKonstanty : public TKostraListu
{
    Q_OBJECT

public:
    TListKonstanty();

    platform::ListView *lvKonstanty = nullptr;
    QAction *aKonstantyPridat = nullptr;
    QAction *aKonstantyUpravit = nullptr;
    QAction *aKonstantySmazat = nullptr;

    void aKonstantyExecute(QObject *Sender);
    void aKonstantyPridatExecute();
    void aKonstantyUpravitExecute();
    void aKonstantySmazatExecute();
    // Sorts the list by name, whichever column was clicked.
    void lvKonstantyColumnClick(int Column);
    // Writes a changed list; a failure shows the error box and leaves the list unsaved.
    void tsKonstantyExit();

private:
    // Shows the rows of the list, row Vybrany selected and scrolled into view.
    void Zobrazit(int Vybrany);
};
