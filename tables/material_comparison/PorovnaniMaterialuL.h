#pragma once

#include "frame/KostraListu.h"

#include <QStringList>

class QAction;
class QLabel;

namespace platform {
class ComboBox;
class ListItem;
class ListView;
} // namespace platform

namespace PorovnaniMat {
struct TRadekPorMat;
} // namespace PorovnaniMat

// The material comparison sheet: the user's list of equivalent designations, grouped by
// machining group, sorted by a designation column, searched, and edited through the row
// dialog. The list is written when the sheet is left with unsaved changes and at close.
class TListPorovnaniMaterialu : public TKostraListu
{
    Q_OBJECT

public:
    TListPorovnaniMaterialu();

    platform::ListView *lvPorovnaniMaterialu = nullptr;
    QLabel *lblPorMatPocetPolozek = nullptr;
    QLabel *lblPorMatPocet = nullptr;
    QAction *aPorMatPridat = nullptr;
    QAction *aPorMatUpravit = nullptr;
    QAction *aPorMatSmazat = nullptr;
    QAction *aPorMatNajit = nullptr;

    // The sort column, 1 to 14, and the plain captions of columns 1 to 14.
    int iColumnToSort = 1;
    QStringList NadpisySloupcu;

    void aPorovnaniMaterialuExecute(QObject *Sender);
    // Sorts by designation column Column and marks its caption with "*"; the group column
    // (0) and below do nothing.
    void lvPorovnaniMaterialuColumnClick(int Column);
    void aPorMatPridatExecute();
    void aPorMatUpravitExecute();
    void aPorMatSmazatExecute();
    void aPorMatNajitExecute();
    // Writes a changed list, sorted by column 1; a failure shows the error box and leaves the
    // list unsaved.
    void tsPorovnaniMaterialuExit();
    // The same without the box: throws platform::Exception with the reason (the main window's
    // close).
    void UlozitSerazene();

private:
    // Shows the rows of the list, row Vybrany selected and scrolled into view.
    void Zobrazit(int Vybrany);
    // Appends the row to the list view, under its group.
    platform::ListItem *PridatRadek(const PorovnaniMat::TRadekPorMat &Radek);
    void NastavitVlajky();
};

// Fills the group choice of the row dialog from the materials library: one entry per group
// key, its text from section "FormPorMatData", its picture the group's.
void NaplnSkupiny(platform::ComboBox *Seznam);
