#include "precision/csn014470.h"

#include "precision/TabulkyNorem.h"
#include "precision/csn014470_tabulky.h"

namespace csn014470 {

TUchylkyOdlitku UchylkyOdlitku;

namespace t = tabulky;

int TUchylkyOdlitku::KontrolaRozmeru(double Jmenovity, double Smerodatny, int Pidx)
{
    if (!(Jmenovity > 0) || !(Smerodatny > 0))
        return 300;
    const auto nad = [&](double Mez) { return Jmenovity > Mez || Smerodatny > Mez; };
    switch (Pidx) {
    case 0:
        if (Jmenovity > 30 && Jmenovity <= 80 && Smerodatny <= 6)
            return 601;
        if (Jmenovity > 80 && Jmenovity <= 500 && Smerodatny <= 10)
            return 602;
        return nad(500) ? 691 : 0;
    case 1:
        if (Jmenovity > 80 && Jmenovity <= 800 && Smerodatny <= 10)
            return 602;
        return nad(800) ? 692 : 0;
    case 2:
        return nad(2000) ? 693 : 0;
    case 3:
        return nad(5000) ? 694 : 0;
    case 4:
        return nad(12500) ? 695 : 0;
    case 5:
        if (Jmenovity <= 2000 || Smerodatny <= 2000)
            return 690;
        return nad(12500) ? 695 : 0;
    default:
        return 0;
    }
}

void TUchylkyOdlitku::Vypocet()
{
    CisloChyby = 0;
    Uchylka = 0;
    CisloChyby = KontrolaRozmeru(Jmenovity, Smerodatny, Pidx);
    if (CisloChyby != 0)
        return;
    presnost::ZachytitChybu(CisloChyby, TextChyby, [this] {
        Uchylka = [this] {
            const auto bunka
                = [this](const auto &Tabulka, const auto &Radky, const auto &Sloupce, double Od) {
                      return presnost::Bunka(Tabulka, Radky, Jmenovity, Sloupce, Smerodatny, Od);
                  };
            switch (Pidx) {
            case 0:
                return bunka(t::UchylkyStupen1, t::RadkyStupen1, t::SloupceStupen1, t::DolniMezStupen1);
            case 1:
                return bunka(t::UchylkyStupen2, t::RadkyStupen2, t::SloupceStupen2, t::DolniMezStupen2);
            case 2:
                return bunka(t::UchylkyStupen3, t::RadkyStupen3, t::SloupceStupen3, t::DolniMezStupen3);
            case 3:
                return bunka(t::UchylkyStupen4, t::RadkyStupen4, t::SloupceStupen4, t::DolniMezStupen4);
            case 4:
                return bunka(t::UchylkyStupen5, t::RadkyStupen5, t::SloupceStupen5, t::DolniMezStupen5);
            case 5:
                return bunka(t::UchylkyStupen6, t::RadkyStupen6, t::SloupceStupen6, t::DolniMezStupen6);
            default:
                return 0.0;
            }
        }();
    });
}

} // namespace csn014470
