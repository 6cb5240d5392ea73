#pragma once

#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"

#include <QAction>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QToolBar;
class QWidget;
class TUzivatelskySeznam;

namespace platform {
class NumericEdit;
}

// Names of a list panel's controls: the list view and its three actions.
struct TNazvySeznamu
{
    QString Seznam;
    QString Pridat;
    QString Upravit;
    QString Smazat;
};

// One column of a list panel's view: caption, width in pixels, alignment.
struct TSloupecSeznamu
{
    QString Nadpis;
    int Sirka;
    Qt::Alignment Zarovnani;
};

// What the pages' list panels share: a tool bar with the actions add, edit and delete (pictures
// 21 to 23 of the main menu) above a list view with alternating row colours, the help context
// on both, the check for a selected row and the delete question. The panel "pnl" and the tool
// bar "atb" are named after the list view without its "lv".
class TPanelSeznamu : public QObject
{
    Q_OBJECT

public:
    QWidget *Panel() const { return FPanel; }
    QToolBar *Lista() const { return FLista; }
    QAction *Pridat() const { return FPridat; }
    QAction *Upravit() const { return FUpravit; }
    QAction *Smazat() const { return FSmazat; }
    platform::ListView *Seznam() const { return FSeznam; }

    // Binds the actions and the row selection to the sheet's named handlers, which call the
    // panel's own methods.
    template<typename L>
    void Propojit(L *List, void (L::*Pridat)(), void (L::*Upravit)(), void (L::*Smazat)(),
        void (L::*SelectItem)(platform::ListItem *, bool)) const
    {
        connect(FPridat, &QAction::triggered, List, Pridat);
        connect(FUpravit, &QAction::triggered, List, Upravit);
        connect(FSmazat, &QAction::triggered, List, Smazat);
        connect(FSeznam, &platform::ListView::selectItem, List, SelectItem);
    }

protected:
    TPanelSeznamu(
        const TNazvySeznamu &Nazvy, const QList<TSloupecSeznamu> &Sloupce, int Kontext, QWidget *Rodic);

    // The pictures of the actions, once the data module is there (sheets are built before it).
    void NastavitObrazky();
    // Shows the rows of Data and follows its changes: a load shows every row again (keeping
    // the selected index), an edit changes the one row it names. None of it is a choice of the
    // user, so no selection is reported. Radek(Index) gives a row's caption and sub-items.
    void Sledovat(const TUzivatelskySeznam &Data);
    virtual int PocetRadku() const = 0;
    virtual std::pair<QString, QStringList> Radek(int Index) const = 0;
    // The selected row; with none the error box "rsNENIVYBPOLOZKA" and -1.
    int VybranyRadek() const;
    // The warning box "rsSMAZATVYBPOLOZKU" with Yes and No; true for Yes.
    static bool PotvrditSmazani();
    static void ZobrazitChybu(const QString &Text);

    // A number a row gives the page: the field it fills, the row's text and the number the text
    // holds (none when it is no number).
    struct TCisloRadku
    {
        platform::NumericEdit *Pole;
        QString Text;
        std::optional<double> Hodnota;
    };
    // Writes a row's numbers into the page's fields as typing them does (the fields' change
    // handlers run). A row with a text that is no number, or a number its field would refuse
    // when typed, fills none of them: every field it fills is emptied, so that no number of
    // another row stays there, and when the row has become selected an error box names the text.
    static void Vyplnit(const QList<TCisloRadku> &Cisla, bool Vybrana);

private:
    void ZobrazitVse();
    void Vlozit(int Index);
    void Prepsat(int Index);
    void Odebrat(int Index);

    QWidget *FPanel = nullptr;
    QToolBar *FLista = nullptr;
    QAction *FPridat = nullptr;
    QAction *FUpravit = nullptr;
    QAction *FSmazat = nullptr;
    platform::ListView *FSeznam = nullptr;
};
