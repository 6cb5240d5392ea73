#pragma once

#include "frame/KostraListu.h"

#include "platform/export/ExportDocument.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ListView;
class PageControl;
} // namespace platform

// The numerals sheet (D05, "tsCislice"): on the tab "Římské číslice" whole numbers from 1 to
// 3999 between Arabic and Roman notation and a table of the Roman numerals of a range; on the
// tab "Palcové zlomky" an inch fraction in inches and millimetres and a list of converted
// fractions. The page object Prevod::StrankaCislice previews, prints and exports the list of the
// active tab.
class TListCislice : public TKostraListu
{
    Q_OBJECT

public:
    static constexpr int Rimske = 0, Zlomky = 1;

    TListCislice();

    platform::PageControl *pcCislice;
    platform::TabSheet *tsRimskeCislice, *tsCiZlomky;
    QPushButton *btnCiArabsky, *btnCiRimsky, *btnTabulka, *btnCiVymazat, *btnCiPrevestZlomek;
    platform::SpinEdit *jvseCiArabsky; // 1 to 3999
    // Upper case, Roman letters only as typed; a paste loses the blanks and the line break of a
    // spreadsheet's cell around it.
    QLineEdit *edtCiRimsky;
    platform::SpinEdit *jvseCiTabulkaOd, *jvseCiTabulkaDo; // 1 to 3999
    platform::ListView *lvCiRimske; // number, numeral
    platform::SpinEdit *jvseCiZlomekCitatel, *jvseCiZlomekJmenovatel; // 1 to 100
    platform::NumericEdit *jvceCiPalce, *jvceCiMilimetry; // read only
    QLabel *lblCiPalce, *lblCiMilimetry;
    platform::ListView *lvCiZlomky; // fraction, inch, mm
    QAction *aCiPridat, *aCiSmazat;

    // The list of the active tab.
    platform::ListView *Seznam() const;

    // The page's action: checks it, stores the command code and shows the sheet as it was.
    void aCisliceExecute(QObject *Sender);
    // Roman to Arabic. A numeral above 3999 is cut to 3999 with a warning; an empty field (or one
    // the library reads as 0) is an input error: a box, and nothing is written or marked.
    void btnCiArabskyClick();
    // Arabic to Roman.
    void btnCiRimskyClick();
    // The table of the range; an empty one when the range runs backwards.
    void btnTabulkaClick();
    void btnCiVymazatClick();
    void btnCiPrevestZlomekClick();
    // Adds the converted fraction to the list while the inch field is above 0.
    void aCiPridatExecute();
    // Deletes the selected fraction after a confirmation.
    void aCiSmazatExecute();
    // An input of either tab changed: no valid result, the fields of the active tab lose their
    // marks (the edited Roman field keeps the focus colour).
    void CislaChange(QObject *Sender);
    // The key filter of the Roman field: backspace and the Roman letters in either case.
    void KlavesaRimska(QObject *Sender, QChar &Klavesa) const;

    // The export's content: the list of the active tab under the sheet's and the tab's captions.
    platform::exports::Document Obsah() const;

private:
    void VytvoritRimske();
    void VytvoritZlomky();
    void Propojit();
    // The result marks of a conversion: the input's and the results' colours and styles.
    static void Oznacit(QWidget *Vstup, const QList<QWidget *> &Vysledky);
};
