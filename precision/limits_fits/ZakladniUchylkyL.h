#pragma once

#include "frame/KostraListu.h"
#include "precision/en20286.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TGrafUchylek;
class TSignalniPruh;

namespace platform {
class ComboBox;
}

namespace presnost {
class TSeznamVysledku;
}

// The limits-and-fits sheet (B01, "tsZakladniUchylky"): a nominal size with a tolerance field and
// grade of the ISO system (or deviations typed by the user) gives the standard tolerance, the
// deviations, the limit sizes and the mean size, drawn also as points of a chart; a measured
// size is then compared with the limits. Each result can be collected in the result list.
// Lengths in millimetres.
class TListZakladniUchylky : public TKostraListu
{
    Q_OBJECT

public:
    TListZakladniUchylky();

    QLabel *lblZakUchylJmenovity;
    platform::NumericEdit *jvceZakUchylJmenovity;
    QToolButton *sbZakUchylJmenovity;
    QGroupBox *gbxZakUchylSoustava;
    QCheckBox *chkZakUchylPouzivat;
    QLabel *lblZakUchylPole, *lblZakUchylStupen;
    // Their change handler runs on a user's choice only.
    platform::ComboBox *cbxZakUchylPole, *cbxZakUchylStupen;
    QToolButton *sbZakUchylOblibene;
    QLabel *lblZakUchylTolerance, *lblZakUchylToleranceJ, *lblZakUchylToleranceMJ;
    platform::NumericEdit *jvceZakUchylTolerance, *jvceZakUchylToleranceM;
    QLabel *lblZakUchylUchylkaHorni, *lblZakUchylUchylkaHorniJ, *lblZakUchylUchylkaDolni,
        *lblZakUchylUchylkaDolniJ;
    platform::NumericEdit *jvceZakUchylUchylkaHorni, *jvceZakUchylUchylkaDolni;
    QLabel *lblZakUchylRozmerHorni, *lblZakUchylRozmerHorniJ, *lblZakUchylRozmerDolni,
        *lblZakUchylRozmerDolniJ;
    platform::NumericEdit *jvceZakUchylRozmerHorni, *jvceZakUchylRozmerDolni;
    QPushButton *bbZakUchylStred;
    platform::NumericEdit *jvceZakUchylStred;
    QLabel *lblZakUchylStredJ;
    QToolButton *sbZakUchylPolovina;
    TGrafUchylek *chZakladniUchylky;
    QGroupBox *gbxZakUchylMereni;
    QLabel *lblZakUchylZmereny;
    platform::NumericEdit *jvceZakUchylZmereny;
    QToolButton *sbZakUchylZmereny;
    QPushButton *bbZakUchylVzdalenosti;
    QLabel *lblZakUchylOdHorniho, *lblZakUchylOdHornihoJ, *lblZakUchylOdStredu, *lblZakUchylOdStreduJ,
        *lblZakUchylOdDolniho, *lblZakUchylOdDolnihoJ;
    platform::NumericEdit *jvceZakUchylOdHorniho, *jvceZakUchylOdStredu, *jvceZakUchylOdDolniho;
    TSignalniPruh *shpZakUchylZmereny, *shpZakUchylOdHorniho, *shpZakUchylOdStredu, *shpZakUchylOdDolniho;
    presnost::TSeznamVysledku *lvZakladniUchylky;
    QLabel *lblHlaseniZaklUchyl;

    // Whether the distances shown belong to the measured size now in its field.
    bool VzdalenostiPlati() const { return FVzdalenostiPlati; }

    // Opens the sheet: its change handlers reset it, then the saved field and grade return while
    // the loaded settings stand.
    void aZakladniUchylkyExecute(QObject *Sender);
    // Clears the result: flag, read-only look, empty message, empty chart.
    void ZakladniUchylkyChange(QObject *Sender);
    // Empties the distances, clears their colours, the signal bars and the measured points.
    void jvceZakUchylZmerenyChange(QObject *Sender);
    void bbZakUchylStredClick();
    // The distances of the measured size from the limits the sheet shows; nothing without them.
    void bbZakUchylVzdalenostiClick();
    // Half of the mean size the sheet shows in its window; nothing without one.
    void sbZakUchylPolovinaClick();
    // The ISO system or deviations of one's own: the results and the deviations of the choice
    // before are emptied, the deviations become results or inputs.
    void chkZakUchylPouzivatClick();
    void sbZakUchylOblibeneClick();

private:
    void Vytvorit();
    void VytvoritMereni(QGridLayout *Mrizka);
    void Propojit();
    void NactiVstupyZakladniUchylky();
    // After a refused calculation, a switch of the system or an edit of an input (the nominal
    // size, the field and grade, the deviations of one's own; not the deviations a result
    // writes): the results, the distances and the limits they were measured from are emptied.
    void VyprazdnitVysledky();
    // Whether the sheet shows limits (a result, not emptied since).
    bool MaMeze() const;

    // The model as of the result shown (all 0 before the first and after a refusal): the
    // distances and the half read its limits, never those of a refused calculation.
    en20286::TZakladniUchylky FZobrazeny;
    bool FVzdalenostiPlati = false;
    // True while a result writes its fields: the deviations it writes are no edit.
    bool FZapisVysledku = false;
};
