#pragma once

#include "frame/KostraListu.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace platform {
class ListItem;
class ListView;
} // namespace platform

// The SI units sheet (E02): the units of the ticked groups, group by group, and the group of
// the chosen unit. "Všechny" is ticked exactly when the five groups are.
class TListJednotkySI : public TKostraListu
{
    Q_OBJECT

public:
    TListJednotkySI();

    QGroupBox *gbJednotkySI;
    QCheckBox *chkJednotkySiVsechny;
    // Groups 1 to 5: base units, derived units with special names, those admitted for human
    // health, units accepted for use with the SI, units with experimentally obtained values.
    std::array<QCheckBox *, 5> Skupiny;
    platform::ListView *lvJednotkySI;
    QLabel *lblSkupinaSI, *lblVybranaSkupinaSI;

    void aJednotkySIExecute(QObject *Sender);
    void chkJednotkySiVsechnyClick();
    void JednotkySiClick();
    void lvJednotkySISelectItem(platform::ListItem *Item, bool Selected);

private:
    bool VsechnySkupiny() const;
};
