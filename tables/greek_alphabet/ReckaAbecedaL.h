#pragma once

#include "frame/KostraListu.h"

class QGroupBox;
class QLabel;

namespace platform {
class ListItem;
class ListView;
} // namespace platform

// The Greek alphabet sheet (E04): the letters with their codes and, for the chosen letter, its
// name, both cases drawn large and a note on a case not used as a symbol.
class TListReckaAbeceda : public TKostraListu
{
    Q_OBJECT

public:
    TListReckaAbeceda();

    platform::ListView *lvReckaAbeceda;
    QLabel *lblReckaAbeceda;
    QGroupBox *gbxReckyVelkyZnak, *gbxReckyMalyZnak;
    QLabel *lblReckyVelkyZnak, *lblReckyMalyZnak;
    QLabel *lblReckyZnakMalyPouziti, *lblReckyZnakVelkyPouziti;

    void aReckaAbecedaExecute(QObject *Sender);
    void lvReckaAbecedaSelectItem(platform::ListItem *Item, bool Selected);
    // A change without an item (the list emptied) empties the two letters.
    void lvReckaAbecedaChange(platform::ListItem *Item);

private:
    // The letters in the list, none chosen.
    void Naplnit();
};
