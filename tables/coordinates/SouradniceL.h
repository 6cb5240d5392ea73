#pragma once

#include "frame/KostraListu.h"

class PictureBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class NumericEdit;
}

// The coordinates sheet (D07, "tsSouradnice"): the polar group (radius and polar angle) and the
// cartesian group (x and y) side by side, each with its conversion button and its explanatory
// diagram. A button converts its group's point into the other group's fields; without a number in
// both of its group's fields it converts nothing, and the hint below the page names them. The
// page object Prevod::StrankaSouradnice fills the report.
class TListSouradnice : public TKostraListu
{
    Q_OBJECT

public:
    TListSouradnice();

    QGroupBox *gbSoPolarni, *gbSoKartezske;
    QLabel *lblSoPruvodic, *lblSoAmplituda, *lblSoVzdalenostX, *lblSoVzdalenostY;
    platform::NumericEdit *jvceSoPruvodic, *jvceSoAmplituda, *jvceSoVzdalenostX, *jvceSoVzdalenostY;
    QPushButton *bbtnSoPolarni, *bbtnSoKartezske;
    PictureBox *imgSoPolarni, *imgSoKartezske;
    QLabel *lblSoVyplnit, *lblSoCoVyplnit; // the hint of what a conversion needs

    // Checks the action, stores the command code and shows the sheet.
    void aSouradniceExecute(QObject *Sender);
    // Polar to cartesian.
    void bbtnSoPolarniClick();
    // Cartesian to polar.
    void bbtnSoKartezskeClick();
    // A field changed (Sender; nullptr when a conversion starts): no valid result, no hint, the
    // four fields unmarked, the changed field in the focus colour while it has the focus.
    void SouradniceChange(QObject *Sender);

private:
    void VytvoritObsah();
    void Propojit();
    // Whether both inputs Prvni and Druhe of a conversion, captioned PrvniPopisek and
    // DruhyPopisek, hold a number; otherwise its results are emptied and the hint names the two.
    bool Zadany(platform::NumericEdit *Prvni, const QLabel *PrvniPopisek, platform::NumericEdit *Druhe,
        const QLabel *DruhyPopisek, platform::NumericEdit *PrvniVysledek,
        platform::NumericEdit *DruhyVysledek);
    // Writes the two results of a conversion, marks them computed and sets the valid result.
    static void ZapsatVysledky(
        platform::NumericEdit *Prvni, double PrvniHodnota, platform::NumericEdit *Druhe, double DruhaHodnota);
};
