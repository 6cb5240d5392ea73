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

// The forging sheet (B05, "tsUchylkyVykovku") after ČSN 42 9030, with two sub-pages: the
// machining allowance of a surface from the dimension perpendicular to the blow, the greatest
// finished height and the design; the limit deviations and the tolerance of an external or
// internal dimension from the dimension perpendicular to the blow, the dimension in the
// direction of the blow and the accuracy grade 3 to 7. Each sub-page keeps its result, which can
// be previewed and exported while it is shown, and collected in its sub-page's list. Lengths in
// millimetres.
class TListUchylkyVykovku : public TKostraListu
{
    Q_OBJECT

public:
    TListUchylkyVykovku();

    // Allowance ("tsUchylVykPridavky").
    QLabel *lblPridVykKolmo, *lblPridVykVyska, *lblPridVykProvedeni, *lblPridVykPridavekJ;
    platform::NumericEdit *jvcePridVykKolmo, *jvcePridVykVyska, *jvcePridVykPridavek;
    QToolButton *sbPridVykKolmo, *sbPridVykVyska;
    platform::ComboBox *cbxPridVykProvedeni;
    QPushButton *bbPridVykPridavek;
    presnost::TSeznamVysledku *lvPridVykPridavek;

    // Deviations ("tsUchylVykUchylky").
    platform::RadioGroup *rgpUchylVykRozmer;
    QLabel *lblUchylVykKolmo, *lblUchylVykSmer, *lblUchylVykStupen;
    platform::NumericEdit *jvceUchylVykKolmo, *jvceUchylVykSmer;
    QToolButton *sbUchylVykKolmo, *sbUchylVykSmer;
    platform::ComboBox *cbxUchylVykStupen;
    QPushButton *bbUchylVykUchylky;
    QLabel *lblUchylVykHorni, *lblUchylVykHorniJ, *lblUchylVykDolni, *lblUchylVykDolniJ,
        *lblUchylVykTolerance, *lblUchylVykToleranceJ;
    platform::NumericEdit *jvceUchylVykHorni, *jvceUchylVykDolni, *jvceUchylVykTolerance;
    presnost::TSeznamVysledku *lvUchylVykUchylky;

    QLabel *lblHlaseniUchylVyk;

    // Opens the sheet: both sub-pages lose their result and the design returns to "Obvyklé".
    void aUchylkyVykovkuExecute(QObject *Sender);
    // Clear the result of their sub-page (read-only look, message) for a change there.
    void PridavkyVykovkuChange(QObject *Sender);
    void UchylkyVykovkuChange(QObject *Sender);
    void bbPridVykPridavekClick();
    void bbUchylVykUchylkyClick();
    // A switch of the kind of dimension: the deviations of the kind before are emptied.
    void rgpUchylVykRozmerClick();

private:
    void VytvoritPridavky();
    void VytvoritUchylky();
    void Propojit();
    void NactiVstupyPridavkyVykovku();
    void NactiVstupyUchylkyVykovku();
};
