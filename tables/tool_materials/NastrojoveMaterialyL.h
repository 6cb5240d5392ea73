#pragma once

#include "frame/KostraListu.h"
#include "tables/SeznamPrehledu.h"

#include <array>

class QLabel;

namespace platform {
class ListView;
class PageControl;
} // namespace platform

// The tool materials sheet (E10): for carbides, ceramics, diamond and boron nitride the kinds
// ("Druhy") and the designations with their properties ("Označení") on inner pages, then the
// application groups and the tool steels. Only the list shown is filled, from the library, each
// time its page is shown.
class TListNastrojoveMaterialy : public TKostraListu
{
    Q_OBJECT

public:
    TListNastrojoveMaterialy();

    // One page of a family of hard cutting materials (in the order of the outer pages).
    struct TRodina
    {
        platform::PageControl *Stranky;
        platform::ListView *Druhy, *Oznaceni;
    };
    std::array<TRodina, 4> Rodiny;
    platform::ListView *lvNmPouziti;
    platform::ListView *jvlvNmNastrojoveOceli;
    QLabel *imgNmNelegovane, *imgNmLegovane;

    void aNastrojoveMaterialyExecute(QObject *Sender);
    // Fills the list of the outer page shown.
    void pgcNastrojoveMaterialyChange();
    // Fills the kinds or the designations of family Rodina, whichever its inner page shows.
    void RodinaChange(int Rodina);

private:
    TRodina NovaRodina(const char *Kod, const char *Titulek, const QList<prehledy::TSloupec> &Oznaceni);
    // The abbreviations of the steel list and the pictures of the two kinds of steel.
    void Legenda(platform::TabSheet *Stranka);
};
