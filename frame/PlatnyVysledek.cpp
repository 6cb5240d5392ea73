#include "frame/PlatnyVysledek.h"

#include "frame/Znaceni.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"

TPlatnyVysledek::operator bool() const
{
    const int p = Podlist();
    if (const QWidget *cast = ZobrazenaCast(); cast && znaceni::ObsahujeSpocitane(cast))
        return true;
    return p < FPlatne.size() && FPlatne[p];
}

TPlatnyVysledek &TPlatnyVysledek::operator=(bool Platny)
{
    const int p = Podlist();
    if (p >= FPlatne.size())
        FPlatne.resize(p + 1, false);
    FPlatne[p] = Platny;
    return *this;
}

void TPlatnyVysledek::Svazat(QWidget *List, platform::PageControl *Stranky)
{
    FList = List;
    FStranky = Stranky;
    FPlatne = { false };
}

int TPlatnyVysledek::Podlist() const
{
    return FStranky ? qMax(0, FStranky->activePageIndex()) : 0;
}

QWidget *TPlatnyVysledek::ZobrazenaCast() const
{
    if (FStranky && FStranky->activePage())
        return FStranky->activePage();
    return FList;
}
