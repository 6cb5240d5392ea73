#pragma once

#include "frame/KostraListu.h"

class QLabel;

namespace platform {
class ComboBox;
class ListView;
class RadioGroup;
} // namespace platform

// The CNC codes sheet (E06): the codes of one group of one control family, the models that
// have each code and its description.
class TListCncKody : public TKostraListu
{
    Q_OBJECT

public:
    TListCncKody();

    QLabel *lblCncRidiciSystem;
    platform::ComboBox *cbxCncRidiciSystemy;
    platform::RadioGroup *rgpCncSkupiny;
    platform::ListView *lvCncKody;
    QLabel *imgCncKody;

    // Checks the action, stores the command code, lists the families, chooses the first and
    // fills the table; the chosen group stays as the user left it.
    void aCncKodyExecute(QObject *Sender);
    // Captions the columns for the chosen family and refills the table.
    void RidiciSystemyChange();
};
