#pragma once

#include "frame/KostraListu.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace platform {
class ComboBox;
class RadioGroup;
} // namespace platform

namespace presnost {
class TSeznamVysledku;
}

// The geometric-tolerance sheet (B04, "tsGeometrickeTolerance"): the tolerance of form or
// position of a nominal size, for four groups of characteristics in a degree of accuracy 1..16,
// or for cylindrical surfaces and planes by the IT grade of the size tolerance at a level of
// relative geometric accuracy A, B or C. Sizes in millimetres; the tolerance in millimetres
// and micrometres. Results go into the list only by the result button.
class TListGeometrickeTolerance : public TKostraListu
{
    Q_OBJECT

public:
    TListGeometrickeTolerance();

    QLabel *lblGeoTolJmenovity;
    platform::NumericEdit *jvceGeoTolJmenovity;
    QToolButton *sbGeoTolJmenovity;
    platform::RadioGroup *rgpGeoTolerance;
    QLabel *lblGeoTolStupen, *lblGeoTolRelativni;
    platform::ComboBox *cbxGeoTolStupen, *cbxGeoTolRelativni;
    QPushButton *bbGeoTolTolerance;
    platform::NumericEdit *jvceGeoTolTolerance, *jvceGeoTolToleranceM;
    QLabel *lblGeoTolToleranceJ, *lblGeoTolToleranceMJ;
    presnost::TSeznamVysledku *lvGeometrickeTolerance;
    QLabel *lblHlaseniGeoTol;

    // Opens the sheet: the kind's click refills the degrees and clears the result.
    void aGeometrickeToleranceExecute(QObject *Sender);
    // Clears the result: flag, read-only look, empty message.
    void GeometrickeToleranceChange(QObject *Sender);
    // The degrees of the chosen kind ("1".."16", or the IT grades "4".."12" with the level
    // enabled), the first selected; the result is cleared.
    void rgpGeoToleranceClick();
    void bbGeoTolToleranceClick();

private:
    void Vytvorit();
    void Propojit();
    void NactiVstupyGeometrickeTolerance();
};
