#pragma once

#include "frame/KonverzeJednotek.h"
#include "frame/KostraListu.h"

class QAction;
class QActionGroup;
class QLabel;
class QToolBar;

namespace platform {
class ComboBox;
class GeneralNumberEdit;
class ListView;
class NumericEdit;
} // namespace platform

// The units sheet (D03, "tsJednotky"): the tool bar of the fifteen kinds of quantity, the list of
// the kind's units with the typed value in each of them (the selected row is the input unit), the
// input field and the output unit with the output value as listed and rounded. The sheet has no
// report.
class TListJednotky : public TKostraListu
{
    Q_OBJECT

public:
    TListJednotky();

    QToolBar *atbJednotky;
    QActionGroup *agJednotky;
    // The kind actions in TDruhPrevodu order.
    QList<QAction *> AkceDruhu;
    platform::ListView *lvJednotky;
    QLabel *lblJeVstup, *lblJeZnackaVstup, *lblJeJednotkaVystup, *lblJeVystup, *lblJeZnackaVystup,
        *lblJeZnackaVystupZaokr;
    platform::NumericEdit *jvceJeVstup;
    platform::ComboBox *cbxJeJednotkaVystup;
    platform::GeneralNumberEdit *jvceJeVystup;
    platform::NumericEdit *jvceJeVystupZaokr;

    // Checks the action, stores the command code and opens the sheet on plane angle.
    void aJednotkyExecute(QObject *Sender);
    // A kind action: the list of the kind's units, the first one as input and as output unit. A
    // names file that is missing or unreadable leaves the list, the sizes and the outputs empty
    // and shows the message.
    void DruhClick(TDruhPrevodu Druh);
    // The typed value in every unit of the list, from the selected row's unit; then the output.
    void jvceJeVstupChange();
    // The output fields and symbols of the chosen output unit, and the colours.
    void cbxJeJednotkaVystupChange();

private:
    void VytvoritObsah();
    void VytvoritListu();
    void Propojit();
    void NaplnVystupniJednotky();
    void ObnovBarvyJednotek();
    // Empties the output choice and fields and the input symbol.
    void VyprazdnitVystupy();
    // Whether the temperature typed, Hodnota on the scale of row Stupnice, lies not below absolute
    // zero; where not, a box says that no scale has it. One below it by no more than the rounding
    // of the input field moves it is absolute zero: Stupnice and Hodnota become 0 K.
    bool NadAbsolutniNulou(int &Stupnice, double &Hodnota) const;
};
