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

// The general-deviations sheet (B02, "tsVseobecneUchylky"): the permissible deviation of
// ISO 2768-1 for a linear size, a broken edge or an angle in one of the classes fine, medium,
// coarse and very coarse, with the limit sizes of a linear size or an edge. Each result can be
// collected in the result list. Sizes in millimetres, angular deviations in degrees.
class TListVseobecneUchylky : public TKostraListu
{
    Q_OBJECT

public:
    TListVseobecneUchylky();

    platform::RadioGroup *rgpVseUchylky;
    QLabel *lblVseUchylJmenovity, *lblVseUchylDelka;
    platform::NumericEdit *jvceVseUchylkyJmenovity;
    QToolButton *sbVseUchylkyJmenovity;
    QLabel *lblVseUchylTrida;
    platform::ComboBox *cbeVseUchylTrida;
    QPushButton *bbVseUchylTolerance;
    QLabel *lblVseUchylTolerance, *lblVseUchylToleranceJ;
    platform::NumericEdit *jvceVseUchylTolerance;
    QLabel *lblVseUchylHorni, *lblVseUchylHorniJ, *lblVseUchylDolni, *lblVseUchylDolniJ;
    platform::NumericEdit *jvceVseUchylHorni, *jvceVseUchylDolni;
    presnost::TSeznamVysledku *lvVseobecneUchylky;
    QLabel *lblHlaseniVseUchyl;

    // Opens the sheet: the kind click resets it.
    void aVseobecneUchylkyExecute(QObject *Sender);
    // Clears the result: flag, read-only look, empty message.
    void VseobecneUchylkyChange(QObject *Sender);
    // The captions and fields of the kind chosen; the class goes back to medium.
    void rgpVseUchylkyClick();
    void bbVseUchylToleranceClick();

private:
    void Vytvorit();
    void Propojit();
    void NactiVstupyVseobecneUchylky();
};
