// Time of one model calculation: the median over many calls of a few typical methods of the
// machining, triangle and figure models, and the worst ones the program allows: the pass loop at 100 000
// passes, the largest tap-drill list, the drill table and a pitch circle of 9999 holes.
#include "machining/chip_thickness/TloTrisky.h"
#include "machining/cutting_power/Vykon.h"
#include "machining/cutting_speeds/RezRychlosti.h"
#include "machining/drill_point/SpickaVrtaku.h"
#include "machining/hole_patterns/PravidelneOtvory.h"
#include "machining/machining_time/CasObr.h"
#include "machining/pre_drilling/PredvrtaniOtvoru.h"
#include "machining/surface_quality/JakostPovrchu.h"
#include "machining/taper/Kuzelovitost.h"
#include "mathematics/circle/Kruh.h"
#include "mathematics/cuboid/Hranol.h"
#include "mathematics/cylinder/Valec.h"
#include "mathematics/ellipse/Elipsa.h"
#include "mathematics/sphere/Koule.h"
#include "mathematics/triangle/Trojuhelnik.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Median of Opakovani timings of Pocet calls each, in microseconds per call.
double Median(const std::function<void()> &Vypocet, int Pocet, int Opakovani = 15)
{
    std::vector<double> casy;
    for (int o = 0; o < Opakovani; ++o) {
        const auto zacatek = std::chrono::steady_clock::now();
        for (int i = 0; i < Pocet; ++i)
            Vypocet();
        const std::chrono::duration<double, std::micro> trvani = std::chrono::steady_clock::now() - zacatek;
        casy.push_back(trvani.count() / Pocet);
    }
    std::nth_element(casy.begin(), casy.begin() + casy.size() / 2, casy.end());
    return casy[casy.size() / 2];
}

void Vypis(const char *Nazev, double Mikrosekundy)
{
    std::printf("%-52s %10.3f us\n", Nazev, Mikrosekundy);
}

} // namespace

int main()
{
    RezRychlosti::TRezneRychlosti rr;
    Vypis("cutting speed from diameter and spindle speed",
        Median(
            [&] {
                rr.Prumer = 50;
                rr.Otacky = 800;
                rr.VypocetReznaRychlost(odSoustruzeni, 1);
            },
            100000));

    TloTrisky::TTloustkaTrisky tt;
    Vypis("maximum chip thickness of turning",
        Median(
            [&] {
                tt.UhelNastaveni = 45;
                tt.PosuvNaOtacku = 0.3;
                tt.VypocetTloustkaMaximalni(odSoustruzeni, 1);
            },
            100000));

    JakostPovrchu::TJakostPovrchu jp;
    Vypis("Rz from five peaks and five valleys",
        Median([&] { jp.VypocetVyskaRzV(10, 11, 12, 13, 14, 1, 2, 3, 4, 5); }, 100000));

    CasObr::TCasObrabeni co;
    auto smycka = [&](double Hloubka) {
        co.PrumerVelky = 50;
        co.PrumerMaly = 40;
        co.Delka = 100;
        co.HloubkaRezu = Hloubka;
        co.ReznaRychlost = 157;
        co.PosuvNaOtacku = 0.2;
        co.VypocetCasObrabeni(odSoustruzeni, 1);
    };
    Vypis("pass loop of turning at constant speed, 3 passes", Median([&] { smycka(2); }, 10000));
    Vypis("pass loop of turning at constant speed, 99 999 passes", Median([&] { smycka(5.0 / 99999); }, 3));

    Vykon::TVykon vy;
    Vypis("milling power with the setting-angle factor",
        Median(
            [&] {
                vy.HloubkaRezu = 2;
                vy.SirkaRezu = 20;
                vy.PosuvZaMinutu = 200;
                vy.MernyOdpor = 2000;
                vy.Ucinnost = 0.8;
                vy.UhelNastIdx = 4;
                vy.VypocetVykon(odFrezovani, 2);
            },
            100000));

    Vypis("taper designation \"1:19,212\" read",
        Median(
            [] { Kuzelovitost::TKuzelovitost::PrepocetKuzelovitosti(QStringLiteral("1:19,212")); }, 100000));

    Vypis("metric tap-drill list, 380 rows as text",
        Median([] { PredvrtaniOtvoru::TPredvrtaniOtvoru::SestavitSeznam(PredvrtaniOtvoru::tzM); }, 100));

    Vypis("drill table, 212 rows at 118 degrees",
        Median([] { SpickaVrtaku::TSpickaVrtaku::Tabulka(118); }, 1000));

    PravidelneOtvory::TPravidelneOtvory po;
    QList<PravidelneOtvory::TOtvor> otvory;
    Vypis("pitch circle of 9999 holes",
        Median(
            [&] {
                po.PocetOtvoru = 9999;
                po.PrumerKruznice = 100;
                po.PrvniUhel = 0;
                po.VypocetSouradnice(PravidelneOtvory::dotKruznice, otvory);
            },
            10));
    Trojuhelnik::TTrojuhelnik tr;
    tr.StranaA = 3;
    tr.StranaB = 4;
    tr.StranaC = 5;
    tr.UhelA = 36.87;
    Vypis("triangle side c by the law of cosines",
        Median([&] { tr.VypocetStranaC(Trojuhelnik::trtObecny, 24); }, 100000));
    Vypis("triangle alpha through the goniometric model",
        Median([&] { tr.VypocetUhelA(Trojuhelnik::trtPravouhly, 1); }, 100000));
    Vypis("triangle area by Heron's formula",
        Median([&] { tr.VypocetObsah(Trojuhelnik::trtObecny, 3); }, 100000));

    // The figures' slowest formulas: an inverse cosine, the cube roots through ln and exp, the
    // hollow cylinder's quadratic and the ellipse's square root.
    Kruh::TKruh kr;
    kr.Prumer = 10;
    kr.Tetiva = 8;
    Vypis("circular segment: angle from D and chord",
        Median([&] { kr.VypocetUhel(Kruh::krtUsec, 7); }, 100000));
    Koule::TKoule ko;
    ko.Objem = 523.5987755982989;
    Vypis("sphere: D from the volume", Median([&] { ko.VypocetPrumer(Koule::kutCela, 2); }, 100000));
    Hranol::THranol hr;
    hr.Objem = 27;
    Vypis("cube: edge from the volume", Median([&] { hr.VypocetStranaA(Hranol::hrtKrychle, 3); }, 100000));
    Valec::TValec va;
    va.Prumer = 40;
    va.Vyska = 10;
    va.ObsahPlaste = 1884.9555921538758;
    Vypis("hollow cylinder: r from D, h and the lateral area",
        Median([&] { va.VypocetPolomerVnitrni(Valec::vatDuty, 4); }, 100000));
    Elipsa::TElipsa el;
    el.PoloosaHlavni = 10;
    el.PoloosaVedlejsi = 5;
    Vypis("ellipse: perimeter from the semi-axes", Median([&] { el.VypocetObvod(2); }, 100000));
    return 0;
}
