#pragma once

#include "frame/KostraListu.h"

#include <array>

class QLabel;

namespace platform {
class ListView;
}

// The hardness sheet: one read-only conversion table per material group, each on a sub-page of
// pgcTvrdosti; the table of the sub-page shown is read from the hardconv library anew whenever
// the page opens or the sub-page changes.
class TListTvrdostMaterialu : public TKostraListu
{
    Q_OBJECT

public:
    TListTvrdostMaterialu();

    // The list view of table Druh (0 to 5).
    platform::ListView *Seznam(int Druh) const { return FSeznamy[Druh]; }

    void aTvrdostMaterialuExecute(QObject *Sender);
    // Fills the table of the active sub-page; nothing without one.
    void pgcTvrdostiChange();

    QLabel *lblTmZavorky = nullptr;
    QLabel *lblTmHB = nullptr;

private:
    std::array<platform::ListView *, 6> FSeznamy {};
    // Above each table, the line that shows while the library has no rows for it.
    std::array<QLabel *, 6> FChybi {};
};

// Empties Seznam and fills it with table Druh of the hardconv library, one row per record, the
// numbers read with the user's number format. A record that is short or holds a field that is
// no number stops the filling with its error; the rows before it stay.
void NaplnTvrdosti(platform::ListView *Seznam, int Druh);
