#pragma once

#include "machining/DialogRadku.h"

namespace platform {
class NumericEdit;
} // namespace platform

// Row dialog of the specific cutting resistances: description and resistance (N/mm², one
// decimal place, at most 999999) of one row. OK is accepted only with a resistance above zero
// (or the text of a row that holds no number, left as it was).
class TFormOdporyData : public TDialogRadku
{
    Q_OBJECT

public:
    explicit TFormOdporyData(QWidget *parent = nullptr);

    // Refuses an empty or zero resistance with the error box and keeps the dialog open.
    void btnOKClick();

    QLabel *lblMernyOdpor, *lblMernyOdporJ;
    platform::NumericEdit *jvceMernyOdpor;
};

extern TFormOdporyData *FormOdporyData;
