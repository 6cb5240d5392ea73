#pragma once

#include "frame/KostraListu.h"

class QLabel;
class QToolButton;

namespace platform {
class ListItem;
class ListView;
class NumericEdit;
class ResultButton;
class SpinEdit;
} // namespace platform

// The paper-formats sheet (E08): the paper series and the formats of the chosen one, and a
// stack of sheets of one size: its sheet count, grammage or mass from the other two. The hint
// below the page names the inputs of the result button the mouse is over, and of a press that
// lacks one of them. The page object Prehledy::FormatyPapiru fills the report.
class TListFormatyPapiru : public TKostraListu
{
    Q_OBJECT

public:
    TListFormatyPapiru();

    platform::ListView *lvFpSeznam, *lvFormatyPapiru;
    QLabel *lblFpFormat, *lblFpNazev;
    QLabel *lblFpSirka, *lblFpVyska, *lblFpPocetListu, *lblFpZaokrouhleni;
    platform::NumericEdit *jvceFpSirka, *jvceFpVyska, *jvceFpGramaz, *jvceFpHmotnost;
    platform::SpinEdit *jvseFpPocetListu;
    QToolButton *sbFpSirka, *sbFpVyska, *sbFpGramaz, *sbFpHmotnost;
    platform::ResultButton *bbFpPocetListu, *bbFpGramaz, *bbFpHmotnost;
    QLabel *imgFormatyPapiru;
    QLabel *lblFpVyplnit, *lblFpCoVyplnit; // the hint of what a result needs

    // Checks the action, stores the command code, fills the series and shows the sheet.
    void aFormatyPapiruExecute(QObject *Sender);
    // A series chosen: its formats; deselected: no formats and no series caption.
    void lvFpSeznamSelectItem(platform::ListItem *Item, bool Selected);
    // A format chosen: its name and size in the fields; deselected: all three emptied.
    void lvFormatyPapiruSelectItem(platform::ListItem *Item, bool Selected);
    // A field changed (Sender; the main window when a result button starts): no valid result,
    // no marks, the buttons whose inputs are all above zero underlined, no "≈".
    void FormatyPapiruChange(QObject *Sender);
    void bbFpPocetListuClick();
    void bbFpGramazClick();
    void bbFpHmotnostClick();
    // The unrounded sheet count in a balloon at "≈".
    void lblFpZaokrouhleniMouseMove();
    // The hint of a result button: the captions of the fields its result needs.
    void bbFpPocetListuMouseMove();
    void bbFpGramazMouseMove();
    void bbFpHmotnostMouseMove();
    // The mouse left a result button: the hint goes.
    void SkrytCoVyplnitFp();

private:
    void VytvoritObsah();
    void Propojit();
    QList<QWidget *> Pole() const;
    // The inputs of each result: the four other fields of the stack.
    QList<QWidget *> VstupyPoctuListu() const;
    QList<QWidget *> VstupyGramaze() const;
    QList<QWidget *> VstupyHmotnosti() const;
    // Shows the hint of a result whose inputs are Vstupy.
    void ZobrazitCoVyplnitFp(const QList<QWidget *> &Vstupy);
    // The first steps of a result button: no marks, the result field Vysledek emptied, the fields
    // copied into the model; false when one of the Vstupy is not above zero, and the hint then
    // names them.
    bool ZacitVypocet(const QList<QWidget *> &Vstupy, QWidget *Vysledek);
    // A result above zero in Vysledek: the valid result and the marks of Vstupy and Vysledek.
    void OznacitVysledek(const QList<QWidget *> &Vstupy, QWidget *Vysledek) const;

    // The rows of the size and the stack, top to bottom.
    QList<TRadekVeliciny> FRadky;
};
