#pragma once

#include "machining/UzivatelskySeznam.h"

#include <QString>

// One row of the user's list of specific cutting resistances: a description (usually a
// material) and the resistance in N/mm² as the list shows it, kept as text exactly as the row
// dialog wrote it (with the locale's grouping and decimal separator).
struct TRadekOdporu
{
    QString Material;
    QString Odpor;

    bool operator==(const TRadekOdporu &) const = default;
};

// The resistance list file "odpory.xml": the cutting-force page and the three sheets of the
// cutting-power page all show the program's one list.
//
// File: <Polozky><P0><Material/><Odpor/></P0>...</Polozky> in windows-1250; the resistance text
// is stored as shown, not split.
class TSeznamOdporu : public TSeznamRadku<TRadekOdporu>
{
public:
    explicit TSeznamOdporu(QObject *parent = nullptr);

protected:
    TRadekOdporu RadekZeSouboru(const platform::ListRow &Zaznam) const override;
    QList<platform::ListRow> RadkySouboru() const override;
};

// The program's resistance list.
TSeznamOdporu &SeznamOdporu();
