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

// The general-tolerances sheet (B03, "tsVseobecneTolerance"): the general geometrical tolerance
// of ISO 2768-2 for straightness and flatness, perpendicularity, symmetry or circular run-out of
// a feature of a nominal length, in the class H, K or L. Each result can be collected in the
// result list. Millimetres.
class TListVseobecneTolerance : public TKostraListu
{
    Q_OBJECT

public:
    TListVseobecneTolerance();

    platform::RadioGroup *rgpVseTolerance;
    QLabel *lblVseTolJmenovity;
    platform::NumericEdit *jvceVseTolJmenovity;
    QToolButton *sbVseTolJmenovity;
    QLabel *lblVseTolTrida;
    platform::ComboBox *cbxVseTolTrida;
    QPushButton *bbVseTolTolerance;
    platform::NumericEdit *jvceVseTolTolerance;
    QLabel *lblVseTolToleranceJ;
    presnost::TSeznamVysledku *lvVseobecneTolerance;
    QLabel *lblHlaseniVseTol;

    // Opens the sheet: the kind click resets it.
    void aVseobecneToleranceExecute(QObject *Sender);
    // Clears the result: flag, read-only look, empty message.
    void VseobecneToleranceChange(QObject *Sender);
    // A new kind invalidates the result; the class stays.
    void rgpVseToleranceClick();
    void bbVseTolToleranceClick();

private:
    void Vytvorit();
    void Propojit();
    void NactiVstupyVseobecneTolerance();
};
