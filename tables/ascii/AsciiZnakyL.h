#pragma once

#include "frame/KostraListu.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class ListItem;
class ListView;
} // namespace platform

// The ASCII characters sheet (E05): the characters of codes 32 to 255 and, for the chosen one,
// the characters at its code in the three older Central European code pages.
class TListAsciiZnaky : public TKostraListu
{
    Q_OBJECT

public:
    TListAsciiZnaky();

    platform::ListView *lvAsciiZnaky;
    QLabel *lblAsciiStranka, *lblAsciiKod, *lblAsciiVybranyZnak;
    QLineEdit *edtAsciiZnak;
    QGroupBox *gbxAsciiKodovani;
    QLabel *lblAsciiLatin2, *lblAsciiKamenickych, *LblAscii88592;
    QLineEdit *edtAsciiLatin2, *edtAsciiKamenickych, *edtAscii88592;
    QLabel *imgAsciiZnaky;

    // Checks the action, stores the command code, fills the list and names the code pages.
    void aAsciiZnakyExecute(QObject *Sender);
    // Empties the four fields; the code-page group shows only where windows-1250 is available.
    void tsAsciiZnakyShow();
    // No item left chosen: the four fields are emptied.
    void lvAsciiZnakyChange(platform::ListItem *Item);
    void lvAsciiZnakySelectItem(platform::ListItem *Item, bool Selected);

protected:
    void showEvent(QShowEvent *Event) override;
};
