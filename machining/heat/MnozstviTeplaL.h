#pragma once

#include "frame/KostraListu.h"

class QLabel;
class QToolButton;

namespace platform {
class NumericEdit;
}

// The quantities of the heat page, named by their control codes.
enum class TVelicinaMT : quint8 { Sila, Rychlost, Teplo };

// The amount-of-heat sheet (A13, "tsMnozstviTepla"), without sub-pages: a row per quantity
// (result button, field, unit) for the tangential force, the cutting speed with its
// optimisation button and the heat per minute, below them the heat per second (read only, the
// heat per minute as its field holds it, typed or computed); the hint of the inputs a result
// needs at the bottom as a message label, with the page's icon. It carries the handlers of the
// calculation; the page object Obrabeni::StrankaMnozstviTepla marks the fields and fills the
// report.
class TListMnozstviTepla : public TListVelicin<TVelicinaMT>
{
    Q_OBJECT

public:
    TListMnozstviTepla();

    platform::NumericEdit *jvceMnozTeplaTeploJ; // J/s, read only
    QLabel *lblMnozTeplaTeploJ;
    QToolButton *sbMnozTeplaOptim;
    QLabel *lblMnozTeplaVyplnit, *lblMnozTeplaCoVyplnit;
    QLabel *imgMnozstviTepla; // the page icon

    // The controls of quantity V.
    platform::ResultButton *Tlacitko(TVelicinaMT V) const { return TListVelicin::Tlacitko(0, V); }
    platform::NumericEdit *Pole(TVelicinaMT V) const { return Radek(0, V).Cislo(); }
    QString Jednotka(TVelicinaMT V) const { return TListVelicin::Jednotka(0, V); }

    // The calculation's action: checks it, stores the command code and shows the sheet; it
    // changes no field and no mark.
    void aMnozstviTeplaExecute(QObject *Sender);
    // Any editable field changed: no valid result, marks removed (the heat per second back to
    // the read-only colour), computable buttons underlined again. No value changes.
    void MnozstviTeplaChange();
    void NactiHodnotyMnozTepla();

    void bbMnozTeplaSilaClick();
    void bbMnozTeplaRychlostClick();
    void bbMnozTeplaTeploClick();

    void bbMnozTeplaSilaMouseMove();
    void bbMnozTeplaRychlostMouseMove();
    void bbMnozTeplaTeploMouseMove();
    void ZobrazitCoVyplnitMnozTepla(const QString &Text);
    void SkrytCoVyplnitMnozTepla();

    // The optimisation dialog; "Použít" multiplies the cutting speed by its factor.
    void sbMnozTeplaOptimClick();

private:
    void VytvoritObsah();
    void Propojit();
    void VysledekClick(TVelicinaMT V);
    void VysledekMouseMove(TVelicinaMT V);
};
