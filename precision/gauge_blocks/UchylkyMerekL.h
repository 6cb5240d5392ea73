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

// The gauge-block sheet (B09, "tsUchylkyMerek"): after ISO 3650 the limit deviation ± of the
// length of a gauge block at any point and the tolerance for the variation in length, from the
// nominal length and the accuracy class K, 0, 1 or 2; each shown in millimetres and in
// micrometres. Each result can be collected in the result list.
class TListUchylkyMerek : public TKostraListu
{
    Q_OBJECT

public:
    TListUchylkyMerek();

    QLabel *lblUchylMerDelka;
    platform::NumericEdit *jvceUchylMerDelka;
    QToolButton *sbUchylMerDelka;
    QLabel *lblUchylMerTrida;
    platform::ComboBox *cbxUchylMerTrida;
    QPushButton *bbUchylMerUchylky;
    QLabel *lblUchylMerUchylka, *lblUchylMerUchylkaPM, *lblUchylMerUchylkaJ, *lblUchylMerUchylkaPMM,
        *lblUchylMerUchylkaJM;
    platform::NumericEdit *jvceUchylMerUchylka, *jvceUchylMerUchylkaM;
    QLabel *lblUchylMerTolerance, *lblUchylMerToleranceJ, *lblUchylMerToleranceJM;
    platform::NumericEdit *jvceUchylMerTolerance, *jvceUchylMerToleranceM;
    presnost::TSeznamVysledku *lvUchylkyMerek;
    QLabel *lblHlaseniUchylMer;

    // Opens the sheet: its change handler resets it.
    void aUchylkyMerekExecute(QObject *Sender);
    // Clears the result: flag, read-only look, empty message.
    void UchylkyMerekChange(QObject *Sender);
    void bbUchylMerUchylkyClick();

private:
    void Vytvorit();
    void Propojit();
    void NactiVstupyUchylkyMerek();
};
