#include "tables/quantity_symbols/Veliciny.h"

namespace Veliciny {

TZnackyVelicin::TZnackyVelicin(QObject *parent)
    : seznamy::TSeznamTrojic(QLatin1String(SouborMechanika), parent)
{ }

seznamy::TRadek TZnackyVelicin::Prevzit(const platform::ListRow &Radek) const
{
    return { Radek.text(u"Znacka"), Radek.text(u"Velicina"), Radek.text(u"Jednotka") };
}

platform::ListRow TZnackyVelicin::RadekSouboru(const seznamy::TRadek &Radek) const
{
    return { { QStringLiteral("Znacka"), Radek.Nazev }, { QStringLiteral("Velicina"), Radek.Text1 },
        { QStringLiteral("Jednotka"), Radek.Text2 } };
}

QString TZnackyVelicin::Kodovani() const
{
    return QStringLiteral("unicode");
}

TZnackyVelicin &ZnackyVelicin()
{
    static TZnackyVelicin Seznam;
    return Seznam;
}

} // namespace Veliciny
