#pragma once

#include "frame/KostraListu.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace platform {
class ComboBox;
class ImageList;
class PageControl;
class TabSheet;
} // namespace platform

// The indexable-insert sheet (E09, "tsBritoveDesticky"): one combo box per position of the
// designation, positions 5 to 7 on the ISO and ANSI tabs, and "Význam" that writes each chosen
// position's meaning beside its letter. Positions 1, 2, 4, 8 and 9 decode by item index, 3, 5, 6
// and 7 by item text. The page object Prehledy::BritoveDesticky holds the valid result and
// fills the report.
class TListBritoveDesticky : public TKostraListu
{
    Q_OBJECT

public:
    TListBritoveDesticky();

    QLabel *lblBdKod;
    platform::ComboBox *cbeBd1, *cbeBd2, *cbeBd3, *cbeBd4, *cbeBd8, *cbeBd9;
    platform::PageControl *pgBritoveDesticky;
    platform::TabSheet *tsBdISO, *tsBdANSI;
    platform::ComboBox *cbeBd5Iso, *cbeBd6Iso, *cbeBd5Ansi, *cbeBd6Ansi, *cbeBd7Ansi;
    QLineEdit *edtBd7Iso;
    QToolButton *sbBd7Iso;
    QPushButton *btnBdVyznam;

    // Static captions of the meanings.
    QLabel *lblBdTvar, *lblBdUhelSpicky, *lblBdSkupina, *lblBdUhelHrbetu, *lblBdTolerance,
        *lblBdTolVepsKruznice, *lblBdTolTlousDesticky, *lblBdRozmerM, *lblBdProvedeni, *lblBdDelkaRezneHrany,
        *lblBdVepsanaKruznice, *lblBdTloustkaDesticky, *lblBdPolomerSpicky, *lblBdUhelNastaveni,
        *lblBdUhelFazetky, *lblBdReznaHrana, *lblBdSmerPosuvu;
    // Letters and meanings.
    QLabel *lblBdZnak1, *lblBdZnak1Popis, *lblBdZnak1Uhel, *lblBdZnak1Skupina;
    QLabel *lblBdZnak2, *lblBdZnak2Popis;
    QLabel *lblBdZnak3, *lblBdZnak3Kruznice, *lblBdZnak3Tloustka, *lblBdZnak3RozmerM;
    QLabel *lblBdZnak4, *lblBdZnak4Popis;
    QLabel *lblBdZnak5, *lblBdZnak5Popis, *lblZnak5Kruznice;
    QLabel *lblBdZnak6, *lblBdZnak6Popis;
    QLabel *lblBdZnak7, *lblBdZnak7Popis, *lblBdZnak7UhNastaveni, *lblBdZnak7UhFazetky;
    QLabel *lblBdZnak8, *lblBdZnak8Popis;
    QLabel *lblBdZnak9, *lblBdZnak9Popis;
    // The letter's picture of positions 1, 2, 4, 8 and 9.
    QLabel *imgBdZnak1, *imgBdZnak2, *imgBdZnak4, *imgBdZnak8, *imgBdZnak9;

    // Checks the action, stores the command code and shows the sheet; nothing is reset.
    void aBritoveDestickyExecute(QObject *Sender);
    // Each change clears the valid result and empties its position's labels and picture, and those
    // of the positions whose meaning it decides: the shape empties the size (whose inscribed
    // circle it gives) and the tolerances, the size the tolerances.
    void cbeBd1Change();
    void cbeBd2Change();
    void cbeBd3Change();
    void cbeBd4Change();
    void cbeBd5IsoChange();
    void cbeBd6IsoChange();
    void edtBd7IsoChange();
    void cbeBd8Change();
    void cbeBd9Change();
    // The ISO/ANSI tab was switched: positions 5, 6 and 7 (and so 3) are emptied.
    void pgBritoveDestickyChange();
    // The code picker of position 7; OK puts its code into edtBd7Iso.
    void sbBd7IsoClick();
    // Decodes every chosen position and sets the valid result.
    void btnBdVyznamClick();

    // The designation as chosen: the item texts of the positions, those of the active tab for
    // 5 to 7, joined without separators.
    QString Kod() const;

private:
    void VytvoritObsah();
    void Propojit();
    // The picture Index of list Obrazky in the letter's picture label.
    static void UkazatObrazek(QLabel *Obrazek, const platform::ImageList *Obrazky, int Index);
};
