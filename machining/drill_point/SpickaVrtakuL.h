#pragma once

#include "frame/KostraListu.h"

class PictureBox;
class QLabel;
class QToolButton;

namespace platform {
class ListView;
class NumericEdit;
} // namespace platform

// The quantities of the drill-point sheet: diameter D, point angle ε and point length h.
enum class TVelicinaSV : quint8 { Prumer, Uhel, Spicka };

// The drill-point sheet (A10, "tsSpickaVrtaku") with its one sub-page "Vrtání": a row per
// quantity (result button, field, unit), any one computed from the other two, the refresh button
// of the drill table beside the angle and the page's picture below; on the right the table of
// point lengths of a series of 212 drill diameters at the angle its label names (bold while the
// angle field holds another angle, with the option to recompute the table off). It carries
// the handlers of the calculation; the page object Obrabeni::StrankaSpickaVrtaku marks the
// fields and fills the report.
class TListSpickaVrtaku : public TListVelicin<TVelicinaSV>
{
    Q_OBJECT

public:
    TListSpickaVrtaku();

    QToolButton *sbSpicVrtUhelAkt;
    QLabel *lblSpicVrtVyber, *lblSpicVrtUhel;
    platform::ListView *lvSpickaVrtaku;
    PictureBox *imgSpickaVrtaky;
    QLabel *lblSpicVrtVyplnit, *lblSpicVrtCoVyplnit;
    QLabel *imgSpicVrtIkona; // the page icon

    platform::ResultButton *Tlacitko(TVelicinaSV V) const { return TListVelicin::Tlacitko(0, V); }
    platform::NumericEdit *Pole(TVelicinaSV V) const { return Radek(0, V).Cislo(); }
    QString Jednotka(TVelicinaSV V) const { return TListVelicin::Jednotka(0, V); }

    // Checks the action, stores the command code, clears the marks, loads the picture, fills the
    // table for the angle field's value and shows the sheet.
    void aSpickaVrtakuExecute(QObject *Sender);
    // Any field changed: no valid result, marks removed, computable buttons underlined again.
    void SpickaVrtakuChange();
    void NactiHodnotySpicVrt();

    void bbSpicVrtPrumerClick();
    void bbSpicVrtUhelClick();
    void bbSpicVrtSpickaClick();
    void bbSpicVrtPrumerMouseMove();
    void bbSpicVrtUhelMouseMove();
    void bbSpicVrtSpickaMouseMove();
    void ZobrazitCoVyplnitSpicVrt(const QString &Text);
    void SkrytCoVyplnitSpicVrt();

    // The angle field changed, typed or computed: with the option to recompute the angle on,
    // the table is filled for the angle as it stands; with it off, the label turns bold while
    // the angle differs from the one the table was filled for.
    void jvceSpicVrtUhelChange();
    // The table for the angle field's value.
    void sbSpicVrtUhelAktClick();
    // The selected row's point length in an input box titled with its diameter; what the user
    // does there changes nothing. Nothing without a selected row.
    void lvSpickaVrtakuDblClick();
    void imgSpickaVrtakyDblClick();

private:
    void VytvoritObsah();
    void Propojit();
    void VysledekClick(TVelicinaSV V);
    void VysledekMouseMove(TVelicinaSV V);
    // Fills the table for the angle field's value and names that angle in the label, plain.
    void VyplnitTabulku();
    // The angle field's text as the label names it.
    QString TextUhlu() const;
};
