#pragma once

#include "precision/en20286.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QFrame;
class QGroupBox;
class QPushButton;

namespace platform {
class ComboBox;
class ListView;
} // namespace platform

using en20286::TOblibenaTolerance;

// The favourite tolerances dialog: the user's list of field and grade pairs, to add to, delete
// from and pick one of. The list is loaded from its file each time the dialog is shown and saved
// on OK when it was changed (the limits-and-fits model reads and writes the file and keeps its
// saved flag).
class TFormTolerance : public QDialog
{
    Q_OBJECT

public:
    explicit TFormTolerance(QWidget *parent = nullptr);

    platform::ListView *lvTolerance;
    QGroupBox *gbxTolerance;
    QComboBox *cbxPole;
    QComboBox *cbxStupen;
    QPushButton *bbPridat;
    QPushButton *bbSmazat;
    QPushButton *btnOK;
    QPushButton *btnStorno;
    QFrame *Bevel1;

    // The pair chosen with OK; both empty when no row was selected.
    QString sTolerancniPole;
    QString sTolerancniStupen;

    // Whether the list equals the file.
    bool Ulozeno() const { return en20286::ZakladniUchylky.Ulozeno(); }

    // Loads the list and shows the dialog modally; returns its result.
    int Zobrazit();

    void FormShow();
    void bbPridatClick();
    void bbSmazatClick();
    // The chosen pair, and the list saved when it changed; false when the dialog is to stay open
    // (the list could not be saved, and the user keeps its rows).
    bool btnOKClick();

private:
    // The rows as the list shows them: a row read from the file with what its file's row held
    // beyond its fields.
    QList<TOblibenaTolerance> Polozky() const;

    // The rows the last showing read; each item read from the file holds its index here.
    QList<TOblibenaTolerance> FNactene;
};

extern TFormTolerance *FormTolerance;

namespace presnost {

// The 56 tolerance field texts, shafts "a" … "zc" then holes "A" … "ZC", and the 20 grade texts
// "01", "0", "1" … "18", in the order of the selectors.
const QStringList &TextyPoli();
const QStringList &TextyStupnu();

// The favourite button of the limits-and-fits sheet: the dialog, then on OK the chosen field
// and grade into the sheet's selectors (the field by its exact, case-sensitive text), each as the
// user's own choice of it: the sheet's change handler runs, so no result of the pair before
// stays. A text matching no item leaves its selector as it was; nothing is computed.
void VybratOblibenou(platform::ComboBox *Pole, platform::ComboBox *Stupen);

} // namespace presnost
