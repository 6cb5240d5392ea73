#pragma once

#include "tables/SeznamTrojic.h"

// The user's lists of quantity symbols: symbol, quantity and unit, one list of mechanical and
// one of electrical quantities. The object holds the list shown, whichever it is.
namespace Veliciny {

inline constexpr char SouborMechanika[] = "znackyvelicinm.xml";
inline constexpr char SouborElektrotechnika[] = "znackyvelicine.xml";

// Rows: Nazev the symbol, Text1 the quantity, Text2 the unit. Written as UTF-16 ("unicode"),
// elements "Znacka", "Velicina", "Jednotka".
class TZnackyVelicin : public seznamy::TSeznamTrojic
{
    Q_OBJECT

public:
    explicit TZnackyVelicin(QObject *parent = nullptr);

protected:
    seznamy::TRadek Prevzit(const platform::ListRow &Radek) const override;
    platform::ListRow RadekSouboru(const seznamy::TRadek &Radek) const override;
    QString Kodovani() const override;
};

// The program's list.
TZnackyVelicin &ZnackyVelicin();

} // namespace Veliciny
