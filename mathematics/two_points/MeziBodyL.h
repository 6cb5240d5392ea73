#pragma once

#include "frame/KostraListu.h"

class QGroupBox;
class QLabel;
class TGrafMeziBody;

namespace platform {
class NumericEdit;
}

// The two-points sheet (C10, "tsMeziBody"): the coordinates of A and B, and after every change
// their midpoint, distance and angle seen from the origin, drawn in the chart beside them. The
// page object Matematika::StrankaMeziBody fills the report.
class TListMeziBody : public TKostraListu
{
    Q_OBJECT

public:
    TListMeziBody();

    QGroupBox *gbxMeziBodyBodA, *gbxMeziBodyBodB, *gbxMeziBodyBodS;
    QLabel *lblMeziBodyAx, *lblMeziBodyAy, *lblMeziBodyBx, *lblMeziBodyBy, *lblMeziBodySx, *lblMeziBodySy;
    QLabel *lblMeziBodyVzdalenostAB, *lblMeziBodyUhelAB;
    platform::NumericEdit *jvceMeziBodyBodAx, *jvceMeziBodyBodAy, *jvceMeziBodyBodBx, *jvceMeziBodyBodBy;
    // Results, read only.
    platform::NumericEdit *jvceMeziBodyBodSx, *jvceMeziBodyBodSy, *jvceMeziBodyVzdalenostAB,
        *jvceMeziBodyUhelAB;
    TGrafMeziBody *chMeziBody;

    // Checks the action, stores the command code, computes from the fields as they are and shows
    // the sheet.
    void aMeziBodyExecute(QObject *Sender);
    // A coordinate changed: the model, the four results, the chart and its axes' maxima anew,
    // the results marked computed; the page keeps a valid result from now on.
    void MeziBodyChange();

private:
    void VytvoritObsah();
    void Propojit();
};
