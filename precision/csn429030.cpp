#include "precision/csn429030.h"

#include "precision/TabulkyNorem.h"
#include "precision/csn429030_tabulky.h"

#include <cmath>

namespace csn429030 {

TPridavkyVykovku PridavkyVykovku;
TUchylkyVykovku UchylkyVykovku;

namespace t = tabulky;

int TPridavkyVykovku::KontrolaRozmeru(double Kolmo, double Vyska)
{
    if (!(Kolmo > 0) || !(Vyska > 0))
        return 300;
    if (Kolmo <= 25 && Vyska > 160)
        return 501;
    if (Kolmo > 25 && Kolmo <= 63 && Vyska > 250)
        return 502;
    if (Kolmo > 63 && Kolmo <= 160 && Vyska > 400)
        return 503;
    if (Kolmo > 1000)
        return 590;
    if (Vyska > 630)
        return 591;
    return 0;
}

void TPridavkyVykovku::Vypocet(TDruhPridavku DruhPridavku)
{
    CisloChyby = 0;
    PridavekObrabeni = 0;
    CisloChyby = KontrolaRozmeru(RozmerKolmo, RozmerVyska);
    if (CisloChyby != 0)
        return;
    presnost::ZachytitChybu(CisloChyby, TextChyby, [&] {
        const auto bunka = [&](const double(&Tabulka)[t::PocetRadku][t::PocetSloupcu]) {
            return presnost::Bunka(Tabulka, t::HorniMezeKolmo, RozmerKolmo, t::HorniMezeDruhy, RozmerVyska);
        };
        switch (DruhPridavku) {
        case pvtObvykle:
            PridavekObrabeni = bunka(t::PridavekObvykle);
            break;
        case pvtPresne:
            PridavekObrabeni = bunka(t::PridavekPresne);
            break;
        case pvtVelmiPresne:
            PridavekObrabeni = bunka(t::PridavekVelmiPresne);
            break;
        }
    });
}

int TUchylkyVykovku::KontrolaRozmeru(double Kolmo, double Smeru, int Pidx)
{
    if (!(Kolmo > 0) || !(Smeru > 0))
        return 300;
    if (Pidx == 0) {
        if (Kolmo > 400)
            return 511;
        if (Kolmo <= 40 && Smeru > 100)
            return 512;
        if (Kolmo > 40 && Kolmo <= 63 && Smeru > 160)
            return 513;
        if (Kolmo > 63 && Kolmo <= 160 && Smeru > 250)
            return 514;
        if (Smeru > 400)
            return 515;
        return 0;
    }
    if (Kolmo > 1000)
        return 516;
    if (Kolmo <= 25 && Smeru > 160)
        return 513;
    if (Kolmo > 25 && Kolmo <= 63 && Smeru > 250)
        return 514;
    if (Kolmo > 63 && Kolmo <= 160 && Smeru > 400)
        return 515;
    if (Smeru > 630)
        return 592;
    return 0;
}

void TUchylkyVykovku::Vypocet(TDruhStrany DruhRozmeru)
{
    CisloChyby = 0;
    UchylkaH = 0;
    UchylkaD = 0;
    Tolerance = 0;
    CisloChyby = KontrolaRozmeru(RozmerKolmo, RozmerSmeru, Pidx);
    if (CisloChyby != 0)
        return;
    presnost::ZachytitChybu(CisloChyby, TextChyby, [&] {
        if (Pidx < 0 || Pidx >= t::PocetStupnu)
            return;
        const double horni = presnost::Bunka(
            t::HorniUchylky[Pidx], t::HorniMezeKolmo, RozmerKolmo, t::HorniMezeDruhy, RozmerSmeru);
        const double dolni = presnost::Bunka(
            t::DolniUchylky[Pidx], t::HorniMezeKolmo, RozmerKolmo, t::HorniMezeDruhy, RozmerSmeru);
        if (DruhRozmeru == rvtVnitrni) {
            UchylkaH = -dolni;
            UchylkaD = -horni;
        } else {
            UchylkaH = horni;
            UchylkaD = dolni;
        }
        Tolerance = std::fabs(UchylkaH) + std::fabs(UchylkaD);
    });
}

} // namespace csn429030
