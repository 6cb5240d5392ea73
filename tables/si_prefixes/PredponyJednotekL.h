#pragma once

#include "frame/KostraListu.h"

namespace platform {
class ListView;
}

// The SI prefixes sheet (E01): one read-only list filled each time the page opens.
class TListPredponyJednotek : public TKostraListu
{
    Q_OBJECT

public:
    TListPredponyJednotek();

    platform::ListView *lvPredponyJednotek;

    // Checks the action, stores the command code, fills the list and shows the sheet.
    void aPredponyJednotekExecute(QObject *Sender);
};
