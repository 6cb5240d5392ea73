#pragma once

#include "frame/KostraListu.h"

class PictureBox;
class QLabel;

namespace platform {
class ComboBox;
class NumericEdit;
} // namespace platform

// The quantities of the thread-milling sheet: the thread size and pitch (lists), the cutter,
// spindle speed, teeth and feed per tooth (inputs) and the two results.
enum class TVelicinaFZ : quint8 { Zavit, Stoupani, Prumer, Otacky, Zubu, PosuvZ, Vyoseni, PosuvMin };

// The thread-milling sheet (A09, "tsFrezovaniZavitu") with its one sub-page "Frézování": the
// metric size and pitch as editable lists of the metric ISO thread's sizes and pitches (written
// as the user's locale writes numbers), the cutter diameter, spindle speed, number of teeth and
// feed per tooth, and the two results, the offset of the cutter axis and the feed per minute
// (read only, emptied when an input changes);
// the page's picture beside them and the hint at the bottom, where a pitch that is not standard
// for the size is pointed out too. It carries the handlers of the calculation; the page object
// Obrabeni::StrankaFrezovaniZavitu marks the fields and fills the report.
class TListFrezovaniZavitu : public TListVelicin<TVelicinaFZ>
{
    Q_OBJECT

public:
    TListFrezovaniZavitu();

    platform::ComboBox *cbxFrezZavZavit, *cbxFrezZavStoupani;
    QLabel *lblFrezZavZavitZ; // "M" before the size
    PictureBox *imgFrezovaniZavity;
    QLabel *lblFrezZavVyplnit, *lblFrezZavCoVyplnit;
    QLabel *imgFrezZavIkona; // the page icon

    // The field (list, numeric or spin edit) and the unit text of a quantity.
    QWidget *Pole(TVelicinaFZ V) const { return TListVelicin::Pole(0, V); }
    platform::NumericEdit *Cislo(TVelicinaFZ V) const { return Radek(0, V).Cislo(); }
    QString Jednotka(TVelicinaFZ V) const { return TListVelicin::Jednotka(0, V); }
    platform::ResultButton *Tlacitko(TVelicinaFZ V) const { return TListVelicin::Tlacitko(0, V); }

    // Checks the action, stores the command code, clears the marks, loads the picture and shows
    // the sheet.
    void aFrezovaniZavituExecute(QObject *Sender);
    // Any input changed: no valid result, marks removed (the results back to the read-only
    // colour), computable buttons underlined again. No value changes.
    void FrezovaniZavituChange();
    // The size and pitch from their texts ("." or "," as separator), the other fields from their
    // values. A text that is no number (an emptied list, a pasted word) raises
    // platform::ConversionError, which the application's handler shows: nothing is computed.
    void NactiHodnotyFrezZav();

    void bbFrezZavVyoseniClick();
    void bbFrezZavPosuvMinClick();
    void bbFrezZavVyoseniMouseMove();
    void bbFrezZavPosuvMinMouseMove();
    void ZobrazitCoVyplnitFrezZav(const QString &Text);
    void SkrytCoVyplnitFrezZav();

    // A size chosen or typed: the size's coarse pitch is chosen in the pitch list, the pitch
    // message hidden. A size that is not one of the list's leaves the pitch alone.
    void cbxFrezZavZavitChange();
    // A pitch chosen or typed, checked against the size: coarser than the coarse pitch (box,
    // the coarse pitch chosen again), finer than the finest allowed (box, the next larger
    // pitch chosen), not standard for the size (message in the hint label). A size or pitch
    // that is not one of the lists' is not checked.
    void cbxFrezZavStoupaniChange();
    // Leaving the pitch list gives it back the window colour, nothing more.
    void cbxFrezZavStoupaniExit();
    // The key filter of both lists: digits and one decimal separator of the user's locale (either
    // of "." and "," becomes it); any other key is refused and the reason shown at the list.
    void FrezZavComboKeyPress(QObject *Sender, QChar &Key);
    void imgFrezovaniZavityDblClick();

private:
    void VytvoritObsah();
    void Propojit();
    void VysledekClick(TVelicinaFZ V);
    void VysledekMouseMove(TVelicinaFZ V);
};
