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
// copied into a read-only field. A press without a base or a number names both in the hint below
// the page. The page object Prevod::StrankaCiselneSoustavy previews, prints and exports the
// list.
class TListCiselneSoustavy : public TKostraListu
{
    Q_OBJECT

public:
    TListCiselneSoustavy();

    QLabel *lblCSPuvodniSoustava, *lblCSPuvodniHodnota, *lblCSVybranaSoustava;
    platform::SpinEdit *jvseCSPuvodniSoustava; // 2 to 36
    // Passed to the library exactly as typed; a paste loses the blanks and the line break of a
    // spreadsheet's cell around it.
    QLineEdit *edtCSPuvodniHodnota;
    QPushButton *btnCSPrevest;
    platform::ListView *lvCiselneSoustavy; // base, value
    QLineEdit *edtCSVyber; // read only
    QLabel *lblCSVyplnit, *lblCSCoVyplnit; // the hint of what a press needs

    // The page's action: checks it, stores the command code and shows the sheet as it was.
    void aCiselneSoustavyExecute(QObject *Sender);
    // Lists the typed number in the bases 2 to 36 and sets the valid result; the selection field
    // keeps its text. Without a base, or without a numeral (nothing but blanks, signs and
    // separators), the list stays empty and the hint names the two inputs.
    void btnCSPrevestClick();
    // Either input changed: no valid result, no hint, the list and the selection field are
    // emptied.
    void CiselneSoustavyChange();
    void lvCiselneSoustavySelectItem(platform::ListItem *Item, bool Selected);

    // The export's content: the list under the sheet's caption.
    platform::exports::Document Obsah() const;
};
