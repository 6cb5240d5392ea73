#pragma once

#include "frame/KostraListu.h"
#include "mathematics/triangle/Trojuhelnik.h"

#include <QHash>

class PictureBox;
class QLabel;

namespace Trojuhelnik {
struct TSoulad;
}

namespace platform {
class NumericEdit;
class RadioGroup;
} // namespace platform

// The 22 quantities of the triangle, in the order of the model's fields.
using TVelicinaTroj = Trojuhelnik::TVelicina;

// The triangle sheet (C03, "tsTrojuhelnik"), without sub-pages: the type selector, a row per
// quantity (result button, field, unit button), the picture of the selected type and the hint
// of the inputs a result needs. It carries the handlers of the calculation; the page object
// Matematika::StrankaTrojuhelnik marks the fields, underlines the computable buttons and fills
// the report.
class TListTrojuhelnik : public TListVelicin<TVelicinaTroj>
{
    Q_OBJECT

public:
    TListTrojuhelnik();

    platform::RadioGroup *rgpTrojuhelnik;
    PictureBox *imgTrojuhelniky;
    QLabel *lblTrojuhVyplnit, *lblHlaseniTrojuhelnik;

    // The controls of quantity V.
    platform::ResultButton *Tlacitko(TVelicinaTroj V) const { return TListVelicin::Tlacitko(0, V); }
    platform::NumericEdit *Pole(TVelicinaTroj V) const { return Radek(0, V).Cislo(); }
    QString Jednotka(TVelicinaTroj V) const { return TListVelicin::Jednotka(0, V); }
    QWidget *JednotkaPrvek(TVelicinaTroj V) const { return TListVelicin::JednotkaPrvek(0, V); }
    // The selected type, as the selector's item index (0 right ... 3 general).
    int Typ() const;

    // The calculation's action: checks it, stores the command code, applies the current type
    // and shows the sheet.
    void aTrojuhelnikExecute(QObject *Sender);
    // Applies the selected type: its picture, the fixed angles and d, the enabled projections.
    void rgpTrojuhelnikClick();
    // Any field changed: no valid result, marks removed, computable buttons underlined again.
    void TrojuhelnikChange();
    // All 22 fields into the model, as they show their values: what a fresh sheet typed the same
    // reads.
    void NactiTrojuhelnik();
    void ZobrazitCoVyplnitTrojuh(const QString &Text);
    void SkrytCoVyplnitTrojuh();
    // Leaving the sheet closes the picture window.
    void tsTrojuhelnikHide();
    void imgTrojuhelnikyDblClick();

    void bbTrojuhStrAClick();
    void bbTrojuhStrBClick();
    void bbTrojuhStrCClick();
    void bbTrojuhPolomRvClick();
    void bbTrojuhPolomRmClick();
    void bbTrojuhMeziStredyClick();
    void bbTrojuhVyskaAClick();
    void bbTrojuhVyskaBClick();
    void bbTrojuhVyskaCClick();
    void bbTrojuhTeznAClick();
    void bbTrojuhTeznBClick();
    void bbTrojuhTeznCClick();
    void bbTrojuhPrumetAClick();
    void bbTrojuhPrumetBClick();
    void bbTrojuhUhelAClick();
    void bbTrojuhUhelBClick();
    void bbTrojuhUhelCClick();
    void bbTrojuhUhelA1Click();
    void bbTrojuhUhelB1Click();
    void bbTrojuhUhelC1Click();
    void bbTrojuhObvodClick();
    void bbTrojuhObsahClick();

    void bbTrojuhStrAMouseMove();
    void bbTrojuhStrBMouseMove();
    void bbTrojuhStrCMouseMove();
    void bbTrojuhPolomRvMouseMove();
    void bbTrojuhPolomRmMouseMove();
    void bbTrojuhMeziStredyMouseMove();
    void bbTrojuhVyskaAMouseMove();
    void bbTrojuhVyskaBMouseMove();
    void bbTrojuhVyskaCMouseMove();
    void bbTrojuhTeznAMouseMove();
    void bbTrojuhTeznBMouseMove();
    void bbTrojuhTeznCMouseMove();
    void bbTrojuhPrumetAMouseMove();
    void bbTrojuhPrumetBMouseMove();
    void bbTrojuhUhelAMouseMove();
    void bbTrojuhUhelBMouseMove();
    void bbTrojuhUhelCMouseMove();
    void bbTrojuhUhelA1MouseMove();
    void bbTrojuhUhelB1MouseMove();
    void bbTrojuhUhelC1MouseMove();
    void bbTrojuhObvodMouseMove();
    void bbTrojuhObsahMouseMove();

private:
    void Propojit();
    // A press: the fields into the model, the result field emptied; then, unless the known
    // values form no triangle (which the message label says), the chains. A result that is no
    // triangle's is not shown and the message label says why; after a valid angle whose inputs
    // allow a second triangle as well, the message label names that triangle's angle.
    void VysledekClick(TVelicinaTroj V);
    // The message when the known values, the field V sought left out, break a condition no
    // triangle of the type meets; empty when they do not.
    QString Nemozny(TVelicinaTroj V) const;
    // Whether the model's value of V, just computed by variant Cislo, is a triangle's: finite,
    // above 0 (d also 0), an angle below 180°, the known values with it still forming a
    // triangle, and the variant's inputs agreeing with it within the rounding of their fields.
    // If not, the message saying why; empty when it is.
    QString Neplatny(TVelicinaTroj V, quint16 Cislo) const;
    // The message of a broken condition, naming the values a check names by the captions of their
    // buttons.
    QString Zprava(const Trojuhelnik::TSoulad &Soulad) const;
    // A result this sheet computed keeps its full precision while its field still shows it as
    // written: the number of the next press comes from the computed value, not from its rounding
    // to the field's places (an angle from three sides, one of them computed, stays exact to the
    // last shown place). Whether that press writes a result at all is judged on the fields as
    // they show their values, so no digit a field does not show decides it.
    struct TPresna
    {
        double Hodnota, Zobrazena;
    };
    QHash<TVelicinaTroj, TPresna> FPresne;
    // The model with each value FPresne keeps in place of its field's.
    Trojuhelnik::TTrojuhelnik Presny() const;
    void VysledekMouseMove(TVelicinaTroj V);
    // How a chain ended: the model raised (its box shown), no variant or a value refused, or a
    // result written.
    enum class TRetez { Odmitnuto, Nic, Zapsano };
    // Runs the first variant of the first chain (Prvni) or the second for the selected type whose
    // inputs are above zero: the model computes it, and a valid result is written and marked (d
    // may be 0); the message of why a result is refused goes to Duvod unless it holds one. The
    // variant and whether its result is valid go by the values as the fields show them; the
    // number written is computed from the kept ones (Presny).
    TRetez Retez(TVelicinaTroj V, bool Prvni, QString &Duvod);
    // A row of the angles and d: enabled, its value, read only.
    void NastavitPevne(TVelicinaTroj V, bool Povolit, double Hodnota);
};
