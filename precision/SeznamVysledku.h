#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QToolBar;
class QWidget;

namespace platform {
class ListView;
}

// The result lists of the precision sheets: a tool bar with add, delete and delete all above a
// list view into which the user collects the results computed on the sheet. The lists live only
// in the window; the export writes them.
namespace presnost {

// One column of a result list: design caption, width in pixels, alignment.
struct TSloupecVysledku
{
    QString Nadpis;
    int Sirka;
    Qt::Alignment Zarovnani = Qt::AlignLeft;
};

// A row to add: the first column's caption and the other columns' texts joined by ";".
struct TRadekVysledku
{
    QString Nadpis;
    QString Texty;
};

// The declaration of one result list.
struct TDeklaraceSeznamu
{
    QString Seznam; // the list view ("lvZakladniUchylky")
    QString Akce; // the prefix of its actions ("aZakUchyl": "aZakUchylPridat" ...)
    QList<TSloupecVysledku> Sloupce;
    // The result field that must show a computed value above 0 before a row is added.
    QString Test;
    // The row of the result shown, from the sheet's controls under Okno.
    std::function<TRadekVysledku(const QWidget *Okno)> Radek;
    // A double click on a row shows its mean size (ZobrazeniHodnotyTabulkyPresnost).
    bool DvojityKlik = false;
};

// The declared lists; the sheets of the other lists add theirs.
const QList<TDeklaraceSeznamu> &DeklaraceSeznamu();
const TDeklaraceSeznamu *DeklaraceSeznamu(const QString &Seznam);

// A result list panel built from its declaration. Okno is where the sheet's controls are found
// by name; the panel is made a child of Rodic.
class TSeznamVysledku : public QObject
{
    Q_OBJECT

public:
    TSeznamVysledku(const TDeklaraceSeznamu &Deklarace, QWidget *Okno, QWidget *Rodic);

    QWidget *Panel() const { return FPanel; }
    QToolBar *Lista() const { return FLista; }
    platform::ListView *Seznam() const { return FSeznam; }
    QAction *Pridat() const { return FPridat; }
    QAction *Smazat() const { return FSmazat; }
    QAction *SmazatVse() const { return FSmazatVse; }

    // The pictures of the actions, once the data module is there.
    void NastavitObrazky();

    // Adds the result shown when its test field holds a computed value above 0; says nothing
    // otherwise. Run by "Přidat" and by the result handler.
    void PridatExecute();
    // The selected row after the question "rsSMAZATVYBPOLOZKU"; none selected: "rsNENIVYBPOLOZKA".
    void SmazatExecute();
    // All rows after the question "rsSMAZATVSECHNYPOLOZKY"; an empty list: "rsNEJSOUPOLOZKY".
    void SmazatVseExecute();

private:
    const TDeklaraceSeznamu &FDeklarace;
    QWidget *FOkno;
    QWidget *FPanel;
    QToolBar *FLista;
    platform::ListView *FSeznam;
    QAction *FPridat;
    QAction *FSmazat;
    QAction *FSmazatVse;
};

// The double click on a result list: the selected row's mean size (third sub-item) in a
// one-line box headed "rsVYBRANAPOLOZKA" with the fourth column's caption, to be copied.
// Nothing without a selected row or with an empty value.
void ZobrazeniHodnotyTabulkyPresnost(QObject *Sender);

} // namespace presnost
