#pragma once

#include "frame/KostraListu.h"

class QLabel;

namespace platform {
class ComboBox;
class ListView;
} // namespace platform

// The technical drawing symbols sheet (E13): the symbols of one group with their pictures and
// names. Nothing is computed, so there is nothing to preview, print or export.
class TListTechnickeSymboly : public TKostraListu
{
    Q_OBJECT

public:
    TListTechnickeSymboly();

    QLabel *lblTechnickeSymboly;
    platform::ComboBox *cbxSkupinaSymbolu;
    platform::ListView *lvTechnickeSymboly;
    QLabel *imgTechnickeSymboly;

    // Checks the action, stores the command code, lists the groups and shows the first.
    void aTechnickeSymbolyExecute(QObject *Sender);
    // Shows the group chosen in the combo box: its pictures first, then its rows.
    void cbxSkupinaSymboluChange();
};
