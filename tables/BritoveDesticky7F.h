#pragma once

#include <QDialog>

namespace platform {
class ComboBox;
class PageControl;
class TabSheet;
} // namespace platform
class QPushButton;

// Code picker of position 7 of an ISO insert designation: a corner radius ("Rádius") or the
// setting angle and the wiper clearance angle of a wiper insert ("Úhly"). Created once at
// start-up; its choice and selections stay between showings.
class TFormBritoveDesticky7 : public QDialog
{
    Q_OBJECT

public:
    explicit TFormBritoveDesticky7(QWidget *parent = nullptr);

    platform::PageControl *pcBritoveDesticky7;
    platform::TabSheet *tsBdRadius, *tsBdUhly;
    platform::ComboBox *cbeBd7IsoR, *cbeBd7IsoUN, *cbeBd7IsoUH;
    QPushButton *btnOK, *btnStorno;

    // The chosen code and whether it is a corner radius (not a pair of wiper angles).
    QString sKod7;
    bool bRadius = false;

    // Takes the choice of the active tab when the dialog closed with OK (Vysledek) and the tab's
    // choice is complete; otherwise the previous code stays.
    void FormClose(int Vysledek);
};

extern TFormBritoveDesticky7 *FormBritoveDesticky7;
