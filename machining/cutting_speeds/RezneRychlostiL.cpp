// The cutting-speed sheet: its layout, built from the row tables below, and its bindings.
#include "machining/cutting_speeds/RezneRychlostiL.h"

#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "machining/OptimalizaceF.h"
#include "machining/SeznamNaStrance.h"
#include "platform/widgets/PageControl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

PELVANT_LIST(TListRezneRychlosti, TOblast::Obrabeni, 0, "tsRezneRychlosti");

namespace {

constexpr int Kontext = 1202;

using V = TVelicinaRR;
using J = TJednotkaPole;
using TPopisPodlistu = TListRezneRychlosti::TPopisPodlistu;

// The sub-pages and their rows, top to bottom.
const QList<TPopisPodlistu> &Podlisty()
{
    static const QList<TPopisPodlistu> tabulka = {
        { "tsRezRychSoustruzeni", "Soustružení",
            {
                { V::Prumer,
                    { "bbRezRychSoPrumer", "Průměr obrobku", "jvceRezRychSoPrumer", "sbRezRychSoPrumer", "mm",
                        J::Milimetr } },
                { V::Rezna,
                    { "bbRezRychSoRezna", "Řezná rychlost", "jvceRezRychSoRezna", "sbRezRychSoRezna", "m/min",
                        J::MetrZaMinutu } },
                { V::Otacky,
                    { "bbRezRychSoOtacky", "Otáčky vřetena", "jvceRezRychSoOtacky", "lblRezRychSoOtacky",
                        "1/min" } },
                { V::PosuvOt,
                    { "bbRezRychSoPosuvOt", "Posuv na otáčku", "jvceRezRychSoPosuvOt", "sbRezRychSoPosuvOt",
                        "mm/U", J::Milimetr } },
                { V::PosuvMin,
                    { "bbRezRychSoPosuvMin", "Posuv za minutu", "jvceRezRychSoPosuvMin",
                        "sbRezRychSoPosuvMin", "mm/min", J::MilimetrZaMinutu } },
            } },
        { "tsRezRychFrezovani", "Frézování",
            {
                { V::Prumer,
                    { "bbRezRychFrPrumer", "Průměr frézy", "jvceRezRychFrPrumer", "sbRezRychFrPrumer", "mm",
                        J::Milimetr } },
                { V::Rezna,
                    { "bbRezRychFrRezna", "Řezná rychlost", "jvceRezRychFrRezna", "sbRezRychFrRezna", "m/min",
                        J::MetrZaMinutu } },
                { V::Otacky,
                    { "bbRezRychFrOtacky", "Otáčky vřetena", "jvceRezRychFrOtacky", "lblRezRychFrOtacky",
                        "1/min" } },
                { V::Zubu, { "bbRezRychFrZubu", "Počet zubů", "jvseRezRychFrZubu", nullptr, "" } },
                { V::PosuvZ,
                    { "bbRezRychFrPosuvZ", "Posuv na zub", "jvceRezRychFrPosuvZ", "sbRezRychFrPosuvZ", "mm/z",
                        J::Milimetr } },
                { V::PosuvOt,
                    { "bbRezRychFrPosuvOt", "Posuv na otáčku", "jvceRezRychFrPosuvOt", "sbRezRychFrPosuvOt",
                        "mm/U", J::Milimetr } },
                { V::PosuvMin,
                    { "bbRezRychFrPosuvMin", "Posuv za minutu", "jvceRezRychFrPosuvMin",
                        "sbRezRychFrPosuvMin", "mm/min", J::MilimetrZaMinutu } },
            } },
        { "tsRezRychVrtani", "Vrtání",
            {
                { V::Prumer,
                    { "bbRezRychVrPrumer", "Průměr vrtáku", "jvceRezRychVrPrumer", "sbRezRychVrPrumer", "mm",
                        J::Milimetr } },
                { V::Rezna,
                    { "bbRezRychVrRezna", "Řezná rychlost", "jvceRezRychVrRezna", "sbRezRychVrRezna", "m/min",
                        J::MetrZaMinutu } },
                { V::Otacky,
                    { "bbRezRychVrOtacky", "Otáčky vřetena", "jvceRezRychVrOtacky", "lblRezRychVrOtacky",
                        "1/min" } },
                { V::PosuvOt,
                    { "bbRezRychVrPosuvOt", "Posuv na otáčku", "jvceRezRychVrPosuvOt", "sbRezRychVrPosuvOt",
                        "mm/U", J::Milimetr } },
                { V::PosuvMin,
                    { "bbRezRychVrPosuvMin", "Posuv za minutu", "jvceRezRychVrPosuvMin",
                        "sbRezRychVrPosuvMin", "mm/min", J::MilimetrZaMinutu } },
            } },
    };
    return tabulka;
}

// In the names of the lists and optimisation buttons: "RezRych" + the sub-page's code.
const char *const Kody[3] = { "So", "Fr", "Vr" };

} // namespace

TListRezneRychlosti::TListRezneRychlosti()
    : TListVelicin("tsRezneRychlosti", "Řezné rychlosti", "pcRezneRychlosti")
{
    pcRezneRychlosti = Stranky();
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    tsRezRychSoustruzeni = FPodlisty[Soustruzeni];
    tsRezRychFrezovani = FPodlisty[Frezovani];
    tsRezRychVrtani = FPodlisty[Vrtani];
    lvRezRychSo = FSeznamy[Soustruzeni]->Seznam();
    lvRezRychFr = FSeznamy[Frezovani]->Seznam();
    lvRezRychVr = FSeznamy[Vrtani]->Seznam();
    sbRezRychSoOptim = FOptim[Soustruzeni];
    sbRezRychFrOptim = FOptim[Frezovani];
    sbRezRychVrOptim = FOptim[Vrtani];
    VytvoritNapovedu(QStringLiteral("RezRych"), lblRezRychVyplnit, lblRezRychCoVyplnit);
    Propojit();
}

void TListRezneRychlosti::VytvoritPodlist(int Podlist)
{
    const TPopisPodlistu &popis = Podlisty()[Podlist];
    const TPodlist p = PridatPodlist(popis);
    FPodlisty[Podlist] = p.List;
    PridatRadky(Podlist, p, 0, popis.Radky, Kontext);

    const QString kod = QStringLiteral("RezRych") + QLatin1String(Kody[Podlist]);
    FOptim[Podlist] = TlacitkoOptimalizace(p.List, QStringLiteral("sb%1Optim").arg(kod), Kontext);
    p.Mrizka->addWidget(FOptim[Podlist], RadekMrizky(Podlist, V::Rezna), 3);

    if (Podlist == Frezovani) {
        // A cutter has at least one tooth: a count below it is no count.
        Radek(Podlist, V::Zubu).Spin()->setMinValue(1);
        Radek(Podlist, V::Zubu).Spin()->setValue(4);
        lblRezRychFrZubu
            = PopisekZaokrouhleni(p.List, QStringLiteral("lblRezRychFrZubu"), Radek(Podlist, V::Zubu).Spin());
        p.Mrizka->addWidget(lblRezRychFrZubu, RadekMrizky(Podlist, V::Zubu), 2);
        PriUdalosti(
            lblRezRychFrZubu, { QEvent::MouseMove, QEvent::Enter }, [this] { lblRezRychFrZubuMouseMove(); });
    }

    FSeznamy[Podlist] = new TSeznamNaStrance(DisciplinaPodlistu(Podlist), kod, Podlist == Frezovani,
        Radek(Podlist, V::Rezna).Cislo(),
        Radek(Podlist, Podlist == Frezovani ? V::PosuvZ : V::PosuvOt).Cislo(), Kontext, p.List);
    p.Vedle->addWidget(FSeznamy[Podlist]->Panel(), 1);
}

namespace {

// True when the sheet is on screen whenever its window is: it and every sheet above it are
// the active pages of their page controls.
bool NaObrazovce(const QWidget *List)
{
    for (const QWidget *w = List; w; w = w->parentWidget()) {
        const auto *sheet = qobject_cast<const platform::TabSheet *>(w);
        if (sheet && sheet->pageControl() && sheet->pageControl()->activePage() != sheet)
            return false;
    }
    return true;
}

// The named handlers of the result buttons, by sub-page and quantity.
using L = TListRezneRychlosti;
const QList<L::TObsluhy<L>> Obsluhy = {
    { L::Soustruzeni, V::Prumer, &L::bbRezRychSoPrumerClick, &L::bbRezRychSoPrumerMouseMove },
    { L::Soustruzeni, V::Rezna, &L::bbRezRychSoReznaClick, &L::bbRezRychSoReznaMouseMove },
    { L::Soustruzeni, V::Otacky, &L::bbRezRychSoOtackyClick, &L::bbRezRychSoOtackyMouseMove },
    { L::Soustruzeni, V::PosuvOt, &L::bbRezRychSoPosuvOtClick, &L::bbRezRychSoPosuvOtMouseMove },
    { L::Soustruzeni, V::PosuvMin, &L::bbRezRychSoPosuvMinClick, &L::bbRezRychSoPosuvMinMouseMove },
    { L::Frezovani, V::Prumer, &L::bbRezRychFrPrumerClick, &L::bbRezRychFrPrumerMouseMove },
    { L::Frezovani, V::Rezna, &L::bbRezRychFrReznaClick, &L::bbRezRychFrReznaMouseMove },
    { L::Frezovani, V::Otacky, &L::bbRezRychFrOtackyClick, &L::bbRezRychFrOtackyMouseMove },
    { L::Frezovani, V::Zubu, &L::bbRezRychFrZubuClick, &L::bbRezRychFrZubuMouseMove },
    { L::Frezovani, V::PosuvZ, &L::bbRezRychFrPosuvZClick, &L::bbRezRychFrPosuvZMouseMove },
    { L::Frezovani, V::PosuvOt, &L::bbRezRychFrPosuvOtClick, &L::bbRezRychFrPosuvOtMouseMove },
    { L::Frezovani, V::PosuvMin, &L::bbRezRychFrPosuvMinClick, &L::bbRezRychFrPosuvMinMouseMove },
    { L::Vrtani, V::Prumer, &L::bbRezRychVrPrumerClick, &L::bbRezRychVrPrumerMouseMove },
    { L::Vrtani, V::Rezna, &L::bbRezRychVrReznaClick, &L::bbRezRychVrReznaMouseMove },
    { L::Vrtani, V::Otacky, &L::bbRezRychVrOtackyClick, &L::bbRezRychVrOtackyMouseMove },
    { L::Vrtani, V::PosuvOt, &L::bbRezRychVrPosuvOtClick, &L::bbRezRychVrPosuvOtMouseMove },
    { L::Vrtani, V::PosuvMin, &L::bbRezRychVrPosuvMinClick, &L::bbRezRychVrPosuvMinMouseMove },
};

// The handlers of each sub-page's list and optimisation button.
struct TObsluhyPodlistu
{
    void (L::*Pridat)();
    void (L::*Upravit)();
    void (L::*Smazat)();
    void (L::*SelectItem)(platform::ListItem *, bool);
    void (L::*Optim)();
    void (L::*Exit)();
};

const TObsluhyPodlistu ObsluhyPodlistu[3] = {
    { &L::aRezRychSoPridatExecute, &L::aRezRychSoUpravitExecute, &L::aRezRychSoSmazatExecute,
        &L::lvRezRychSoSelectItem, &L::sbRezRychSoOptimClick, &L::tsRezRychSoustruzeniExit },
    { &L::aRezRychFrPridatExecute, &L::aRezRychFrUpravitExecute, &L::aRezRychFrSmazatExecute,
        &L::lvRezRychFrSelectItem, &L::sbRezRychFrOptimClick, &L::tsRezRychFrezovaniExit },
    { &L::aRezRychVrPridatExecute, &L::aRezRychVrUpravitExecute, &L::aRezRychVrSmazatExecute,
        &L::lvRezRychVrSelectItem, &L::sbRezRychVrOptimClick, &L::tsRezRychVrtaniExit },
};

} // namespace

void TListRezneRychlosti::Propojit()
{
    PropojitTlacitka(Obsluhy);
    PropojitPole(&L::RezneRychlostiChange);
    for (int p = 0; p < 3; ++p) {
        const TObsluhyPodlistu &o = ObsluhyPodlistu[p];
        FSeznamy[p]->Propojit(this, o.Pridat, o.Upravit, o.Smazat, o.SelectItem);
        connect(FOptim[p], &QToolButton::clicked, this, o.Optim);
        hlavni::RegistrovatOpusteni(FPodlisty[p], [this, exit = o.Exit] { (this->*exit)(); });
    }
    hlavni::SledovatOpusteni(pcRezneRychlosti);
    // A result belongs to its sub-page; the list of the new sub-page is read when it is shown.
    VysledekPodlistu(Obrabeni::StrankaRezneRychlosti.SpravnyVysledek);
    connect(pcRezneRychlosti, &platform::PageControl::activePageChanged, this, [this](int Index) {
        if (NaObrazovce(this))
            PodlistShow(Index);
    });
    RegistrovatPrikaz("aRezneRychlosti", "A01", &L::aRezneRychlostiExecute, &L::SkrytCoVyplnitRezRych);
}
