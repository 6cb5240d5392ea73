#pragma once

#include "frame/KostraListu.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class ComboBox;
}

namespace presnost {
class TSeznamVysledku;
}

// The casting sheet (B07, "tsToleranceOdlitku") after the grade system of ISO 8062-3, with two
// sub-pages: the required machining allowance from the greatest overall dimension and the grade
// RMAG A .. K; the casting tolerance of a nominal dimension, linear (DCTG 1 .. 16) or one of
// four geometrical kinds (GCTG 2 .. 8). Each sub-page keeps its result, which can be previewed
// and exported while it is shown, and collected in its sub-page's list. Lengths in millimetres.
class TListToleranceOdlitku : public TKostraListu
{
    Q_OBJECT

public:
    TListToleranceOdlitku();

    // Allowance ("tsTolOdlPridavky").
    QLabel *lblTolOdlPridRozmer, *lblTolOdlPridStupen, *lblTolOdlPridavekJ;
    platform::NumericEdit *jvceTolOdlPridRozmer, *jvceTolOdlPridavek;
    QToolButton *sbTolOdlPridRozmer;
    platform::ComboBox *cbxTolOdlPridStupen;
    QPushButton *bbTolOdlPridavek;
    presnost::TSeznamVysledku *lvTolOdlPridavky;

    // Tolerance ("tsTolOdlTolerance").
    platform::RadioGroup *rgpTolOdlDruh;
    QLabel *lblTolOdlTolRozmer, *lblTolOdlTolStupen, *lblTolOdlToleranceJ;
    platform::NumericEdit *jvceTolOdlTolRozmer, *jvceTolOdlTolerance;
    QToolButton *sbTolOdlTolRozmer;
    platform::ComboBox *cbxTolOdlTolStupen;
    QPushButton *bbTolOdlTolerance;
    presnost::TSeznamVysledku *lvTolOdlTolerance;

    QLabel *lblHlaseniTolOdl;

    // Opens the sheet: both sub-pages lose their result; the grade list follows the kind.
    void aToleranceOdlitkuExecute(QObject *Sender);
    // Clear the result of their sub-page (read-only look, message) for a change there.
    void PridavkyOdlitkuChange(QObject *Sender);
    void ToleranceOdlitkuChange(QObject *Sender);
    void bbTolOdlPridavekClick();
    void bbTolOdlToleranceClick();
    // The grade list of the kind chosen, its first grade selected; the result is cleared.
    void rgpTolOdlDruhClick();

private:
    void VytvoritPridavky();
    void VytvoritTolerance();
    void Propojit();
    void NactiVstupyPridavkyOdlitku();
    void NactiVstupyToleranceOdlitku();
};
