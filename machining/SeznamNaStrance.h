#pragma once

#include "machining/Disciplina.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"

#include <QAction>
#include <QObject>
#include <QString>

class QToolBar;
class QWidget;
class TSeznamRychlosti;

namespace platform {
class NumericEdit;
} // namespace platform

// A page's view of a user cutting-speed list (rychlostis/f/v.xml): a tool bar with the
// actions add, edit and delete above a list view that shows the program's list of the
// discipline. The sheet binds the actions and the list's selectItem to its own handlers, which
// call the methods below; selecting a row writes its speed and feed into the page's fields.
// Built once, used by every page that shows such a list.
class TSeznamNaStrance : public QObject
{
    Q_OBJECT

public:
    // Builds the panel as a child of Rodic: the tool bar with the actions "a" + Kod + "Pridat",
    // "Upravit", "Smazat" and the list view "lv" + Kod with its three columns. PosuvNaZub picks
    // the feed column and the dialog's feed label (per tooth for milling, per revolution else).
    TSeznamNaStrance(TDisciplina Disciplina, const QString &Kod, bool PosuvNaZub,
        platform::NumericEdit *Rychlost, platform::NumericEdit *Posuv, int Kontext, QWidget *Rodic);

    QWidget *Panel() const { return FPanel; }
    QToolBar *Lista() const { return FLista; }
    QAction *Pridat() const { return FPridat; }
    QAction *Upravit() const { return FUpravit; }
    QAction *Smazat() const { return FSmazat; }
    platform::ListView *Seznam() const { return FSeznam; }
    TSeznamRychlosti &Data() const;

    // The sub-page is shown: the list is read from its file (unless it has unsaved changes); a
    // missing or unreadable file leaves its message in convar::HlaseniSeznamu.
    void Nacist();
    // The sub-page is left: the list is saved when it changed.
    void Ulozit();

    // The list actions and the row selection.
    void PridatExecute();
    void UpravitExecute();
    void SmazatExecute();
    void SelectItem(platform::ListItem *Polozka, bool Vybrana);

    // Binds the actions and the row selection to the sheet's named handlers, which call the
    // methods above.
    template<typename L>
    void Propojit(L *List, void (L::*Pridat)(), void (L::*Upravit)(), void (L::*Smazat)(),
        void (L::*SelectItem)(platform::ListItem *, bool)) const
    {
        connect(FPridat, &QAction::triggered, List, Pridat);
        connect(FUpravit, &QAction::triggered, List, Upravit);
        connect(FSmazat, &QAction::triggered, List, Smazat);
        connect(FSeznam, &platform::ListView::selectItem, List, SelectItem);
    }

private:
    void Zobrazit();
    // The field's number as it shows it, without digit grouping.
    QString TextPole(const platform::NumericEdit *Pole) const;

    TDisciplina FDisciplina;
    bool FPosuvNaZub;
    platform::NumericEdit *FRychlost;
    platform::NumericEdit *FPosuv;
    QWidget *FPanel = nullptr;
    QToolBar *FLista = nullptr;
    QAction *FPridat = nullptr;
    QAction *FUpravit = nullptr;
    QAction *FSmazat = nullptr;
    platform::ListView *FSeznam = nullptr;
};
