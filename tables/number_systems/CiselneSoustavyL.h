#pragma once

#include "frame/KostraListu.h"

#include "platform/export/ExportDocument.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ListItem;
class ListView;
} // namespace platform

// The number-systems sheet (D04, "tsCiselneSoustavy"): a whole number typed in a base from 2 to
// 36, listed by the numbers library in every base from 2 to 36; the selected row's value is
// copied into a read-only field. The page object Prevod::StrankaCiselneSoustavy previews,
// prints and exports the list.
class TListCiselneSoustavy : public TKostraListu
{
    Q_OBJECT

public:
    TListCiselneSoustavy();

    QLabel *lblCSPuvodniSoustava, *lblCSPuvodniHodnota, *lblCSVybranaSoustava;
    platform::SpinEdit *jvseCSPuvodniSoustava; // 2 to 36
    QLineEdit *edtCSPuvodniHodnota; // passed to the library exactly as typed
    QPushButton *btnCSPrevest;
    platform::ListView *lvCiselneSoustavy; // base, value
    QLineEdit *edtCSVyber; // read only

    // The page's action: checks it, stores the command code and shows the sheet as it was.
    void aCiselneSoustavyExecute(QObject *Sender);
    // Lists the typed number in the bases 2 to 36 and sets the valid result; the selection field
    // keeps its text.
    void btnCSPrevestClick();
    // Either input changed: no valid result, the list and the selection field are emptied.
    void CiselneSoustavyChange();
    void lvCiselneSoustavySelectItem(platform::ListItem *Item, bool Selected);

    // The export's content: the list under the sheet's caption.
    platform::exports::Document Obsah() const;
};
