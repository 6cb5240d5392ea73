#pragma once

#include "frame/KostraListu.h"

class QLabel;

namespace platform {
class ListView;
}

// The binary prefixes sheet (E03): one read-only list filled each time the page opens.
class TListBinarniPredpony : public TKostraListu
{
    Q_OBJECT

public:
    TListBinarniPredpony();

    platform::ListView *lvBinarniPredpony;
    QLabel *imgBinarniPredpony; // decorative, 32 x 32

    // Checks the action, stores the command code, fills the list and shows the sheet.
    void aBinarniPredponyExecute(QObject *Sender);
};
