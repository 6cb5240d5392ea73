// The cutting-speed sheet: its layout, built from the row tables below, and its bindings.
#include "machining/RezneRychlostiL.h"

#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "machining/SeznamNaStrance.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "platform/widgets/Tag.h"

#include "frame/Vlastnosti.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListRezneRychlosti, TOblast::Obrabeni, 0, "tsRezneRychlosti");

namespace {

// One help context serves the rows, the optimisation buttons and the list panels of the three
// sub-pages.
constexpr int Kontext = 1202;

using V = TVelicinaRR;
using J = TJednotkaPole;

// Ties a quantity to the description of its row. FRadky is indexed by the quantity, the grid by
// the place in the table.
struct TRadek
{
    V Velicina;
    TPopisRadku Popis;
};

// The rows of each sub-page, top to bottom.
const QList<TRadek> &Radky(int Podlist)
{
    // Built on the first call and kept, so the returned reference stays valid for the callers that
    // hold it.
    static const QList<TRadek> soustruzeni = {
        { V::Prumer,
            { "bbRezRychSoPrumer", "Průměr obrobku", "jvceRezRychSoPrumer", "sbRezRychSoPrumer", "mm",
                J::Milimetr } },
        { V::Rezna,
            { "bbRezRychSoRezna", "Řezná rychlost", "jvceRezRychSoRezna", "sbRezRychSoRezna", "m/min",
                J::MetrZaMinutu } },
        { V::Otacky,
            { "bbRezRychSoOtacky", "Otáčky vřetena", "jvceRezRychSoOtacky", "lblRezRychSoOtacky", "1/min" } },
        { V::PosuvOt,
            { "bbRezRychSoPosuvOt", "Posuv na otáčku", "jvceRezRychSoPosuvOt", "sbRezRychSoPosuvOt", "mm/U",
                J::Milimetr } },
        { V::PosuvMin,
            { "bbRezRychSoPosuvMin", "Posuv za minutu", "jvceRezRychSoPosuvMin", "sbRezRychSoPosuvMin",
                "mm/min", J::MilimetrZaMinutu } },
    };
    // The tooth count is a plain number: its row has no unit control name and an empty unit, which
    // leaves the unit's place free for the "≈" label.
    static const QList<TRadek> frezovani = {
        { V::Prumer,
            { "bbRezRychFrPrumer", "Průměr frézy", "jvceRezRychFrPrumer", "sbRezRychFrPrumer", "mm",
                J::Milimetr } },
        { V::Rezna,
            { "bbRezRychFrRezna", "Řezná rychlost", "jvceRezRychFrRezna", "sbRezRychFrRezna", "m/min",
                J::MetrZaMinutu } },
        { V::Otacky,
            { "bbRezRychFrOtacky", "Otáčky vřetena", "jvceRezRychFrOtacky", "lblRezRychFrOtacky", "1/min" } },
        { V::Zubu, { "bbRezRychFrZubu", "Počet zubů", "jvseRezRychFrZubu", nullptr, "" } },
        { V::PosuvZ,
            { "bbRezRychFrPosuvZ", "Posuv na zub", "jvceRezRychFrPosuvZ", "sbRezRychFrPosuvZ", "mm/z",
                J::Milimetr } },
        { V::PosuvOt,
            { "bbRezRychFrPosuvOt", "Posuv na otáčku", "jvceRezRychFrPosuvOt", "sbRezRychFrPosuvOt", "mm/U",
                J::Milimetr } },
        { V::PosuvMin,
            { "bbRezRychFrPosuvMin", "Posuv za minutu", "jvceRezRychFrPosuvMin", "sbRezRychFrPosuvMin",
                "mm/min", J::MilimetrZaMinutu } },
    };
    // Drilling has the same five quantities as turning, in the same order, with control names of
    // its own.
    static const QList<TRadek> vrtani = {
        { V::Prumer,
            { "bbRezRychVrPrumer", "Průměr vrtáku", "jvceRezRychVrPrumer", "sbRezRychVrPrumer", "mm",
                J::Milimetr } },
        { V::Rezna,
            { "bbRezRychVrRezna", "Řezná rychlost", "jvceRezRychVrRezna", "sbRezRychVrRezna", "m/min",
                J::MetrZaMinutu } },
        { V::Otacky,
            { "bbRezRychVrOtacky", "Otáčky vřetena", "jvceRezRychVrOtacky", "lblRezRychVrOtacky", "1/min" } },
        { V::PosuvOt,
            { "bbRezRychVrPosuvOt", "Posuv na otáčku", "jvceRezRychVrPosuvOt", "sbRezRychVrPosuvOt", "mm/U",
                J::Milimetr } },
        { V::PosuvMin,
            { "bbRezRychVrPosuvMin", "Posuv za minutu", "jvceRezRychVrPosuvMin", "sbRezRychVrPosuvMin",
                "mm/min", J::MilimetrZaMinutu } },
    };
    switch (Podlist) {
    case TListRezneRychlosti::Frezovani:
        return frezovani;
    case TListRezneRychlosti::Vrtani:
        return vrtani;
    // Any other number gives the turning rows, so there is a table for every input.
    default:
        return soustruzeni;
    }
}

// The grid row of quantity Velicina on a sub-page.
int RadekVeliciny(int Podlist, V Velicina)
{
    // Searches the table instead of using a fixed number, so controls placed beside a row follow
    // it when the table changes. In the milling table Zubu is found at 3, after Prumer, Rezna and
    // Otacky.
    const QList<TRadek> &radky = Radky(Podlist);
    for (int i = 0; i < radky.size(); ++i) {
        if (radky[i].Velicina == Velicina)
            return i;
    }
    // The sub-page has no such row, as with Zubu for turning. Callers pass the result straight to
    // the grid, so they must ask for a quantity the sub-page has.
    return -1;
}

struct TPodlistInfo
{
    const char *List;
    const char *Titulek;
    const char *Kod; // in the names of the controls: "RezRych" + So, Fr, Vr
};

// Indexed by the sub-page number, so the order must match the constants Soustruzeni, Frezovani and
// Vrtani.
const TPodlistInfo Podlisty[3] = {
    { "tsRezRychSoustruzeni", "Soustružení", "So" },
    { "tsRezRychFrezovani", "Frézování", "Fr" },
    { "tsRezRychVrtani", "Vrtání", "Vr" },
};

// Runs a handler while the mouse moves over a control (a label has no such signal).
class TPohybMysi : public QObject
{
public:
    // The watched control is also the parent, so the filter is deleted together with it and needs
    // no owner elsewhere.
    TPohybMysi(QWidget *Prvek, std::function<void()> Obsluha)
        : QObject(Prvek)
        , FObsluha(std::move(Obsluha))
    {
        // Without tracking, Qt sends move events only while a mouse button is held down.
        Prvek->setMouseTracking(true);
        Prvek->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Enter is included so that the handler also runs when the pointer arrives and then rests.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            FObsluha();
        // False passes the event on, so the control still handles it as usual.
        return false;
    }

private:
    // Runs on the control's events, so whatever it captures must live at least as long as the
    // control.
    std::function<void()> FObsluha;
};

// Makes a label with its object name and tag; the parent owns it.
QLabel *Popisek(QWidget *rodic, const char *nazev, const QString &text, int tag)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(QLatin1String(nazev));
    platform::setTag(popisek, tag);
    return popisek;
}

} // namespace

// Builds the page control with its three sub-pages and the hint below, then connects them.
// Propojit comes last: it needs the finished controls, and values set during the build, such as
// the tooth count, then do not run the change handler.
TListRezneRychlosti::TListRezneRychlosti()
{
    setObjectName(QStringLiteral("tsRezneRychlosti"));
    platform::setTag(this, -1);
    setCaption(QStringLiteral("Řezné rychlosti"));

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(10, 10, 10, 6);
    rozvrzeni->setSpacing(6);

    pcRezneRychlosti = new platform::PageControl(this);
    pcRezneRychlosti->setObjectName(QStringLiteral("pcRezneRychlosti"));
    rozvrzeni->addWidget(pcRezneRychlosti, 1);
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    // The named members repeat pointers held in the arrays, so these lines must follow the loop
    // that fills FPodlisty, FSeznamy and FOptim.
    tsRezRychSoustruzeni = FPodlisty[Soustruzeni];
    tsRezRychFrezovani = FPodlisty[Frezovani];
    tsRezRychVrtani = FPodlisty[Vrtani];
    lvRezRychSo = FSeznamy[Soustruzeni]->Seznam();
    lvRezRychFr = FSeznamy[Frezovani]->Seznam();
    lvRezRychVr = FSeznamy[Vrtani]->Seznam();
    sbRezRychSoOptim = FOptim[Soustruzeni];
    sbRezRychFrOptim = FOptim[Frezovani];
    sbRezRychVrOptim = FOptim[Vrtani];

    // The hint area keeps its height, so showing the hint moves nothing.
    auto *napoveda = new QWidget(this);
    napoveda->setObjectName(QStringLiteral("pnlRezRychNapoveda"));
    napoveda->setFixedHeight(22);
    auto *radekNapovedy = new QHBoxLayout(napoveda);
    radekNapovedy->setContentsMargins(2, 0, 2, 0);
    lblRezRychVyplnit
        = Popisek(napoveda, "lblRezRychVyplnit", QStringLiteral("Potřebná pole pro vyplnění:"), 1004);
    lblRezRychVyplnit->setStyleSheet(QStringLiteral("color: gray; font-weight: bold;"));
    lblRezRychCoVyplnit = Popisek(napoveda, "lblRezRychCoVyplnit", QString(), 0);
    lblRezRychCoVyplnit->setStyleSheet(QStringLiteral("color: gray;"));
    radekNapovedy->addWidget(lblRezRychVyplnit);
    radekNapovedy->addWidget(lblRezRychCoVyplnit, 1);
    rozvrzeni->addWidget(napoveda);
    // The helper receives both labels, so it can be made only after them, and the first hiding of
    // the hint follows it.
    FNapoveda = std::make_unique<TNapovedaVstupu>(lblRezRychVyplnit, lblRezRychCoVyplnit);
    SkrytCoVyplnitRezRych();

    Propojit();
}

// Builds one sub-page: the grid of quantities on the left, the list panel on the right. The rows
// are made first because the optimisation button, the tooth count and the list panel all use
// fields or positions that come from them.
void TListRezneRychlosti::VytvoritPodlist(int Podlist)
{
    const TPodlistInfo &info = Podlisty[Podlist];
    platform::TabSheet *list
        = pcRezneRychlosti->addPage(QLatin1String(info.List), QString::fromUtf8(info.Titulek));
    platform::setTag(list, -1);
    FPodlisty[Podlist] = list;

    auto *rozvrzeni = new QHBoxLayout(list);
    rozvrzeni->setContentsMargins(8, 12, 8, 8);
    rozvrzeni->setSpacing(14);

    auto *mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(8);
    mrizka->setVerticalSpacing(6);
    QList<TPopisRadku> popisy;
    for (const TRadek &r : Radky(Podlist))
        popisy.append(r.Popis);
    // The rows come back as a list matched by position: entry i belongs to the quantity of entry i
    // in Radky. For milling, entry 4 is PosuvZ and is stored under that quantity.
    const QList<TRadekVeliciny> radky = VytvoritRadky(list, mrizka, 0, popisy, Kontext);
    for (int i = 0; i < radky.size(); ++i)
        FRadky[Podlist][static_cast<int>(Radky(Podlist)[i].Velicina)] = radky[i];
    mrizka->setColumnMinimumWidth(2, 50);
    // The stretch goes to the empty row below the last one. Turning fills rows 0 to 4, so row 5
    // takes the spare height and the others stay together at the top.
    mrizka->setRowStretch(static_cast<int>(radky.size()), 1);

    // The code is the common stem of the control names: for milling it is "RezRychFr", which makes
    // the button "sbRezRychFrOptim". The list panel receives the same code.
    const QString kod = QStringLiteral("RezRych") + QLatin1String(info.Kod);
    auto *optim = new QToolButton(list);
    optim->setObjectName(QStringLiteral("sb%1Optim").arg(kod));
    platform::setTag(optim, -1);
    optim->setIcon(QIcon(QStringLiteral(":/machining/art/optimalizace.svg")));
    optim->setIconSize(QSize(16, 16));
    optim->setAutoRaise(true);
    // A click on the button leaves the keyboard focus where it was, for example in the field being
    // edited.
    optim->setFocusPolicy(Qt::NoFocus);
    Vlastnosti::setHint(optim, QStringLiteral("Optimalizační tabulka"));
    napoveda::NastavitKontext(optim, Kontext);
    // The button stands in the row of the cutting speed, grid row 1 in the present tables, one
    // column beyond the place of the units.
    mrizka->addWidget(optim, RadekVeliciny(Podlist, V::Rezna), 3);
    FOptim[Podlist] = optim;

    if (Podlist == Frezovani) {
        // Milling is the one sub-page with a Zubu row, so Spin is asked for only here.
        platform::SpinEdit *zubu = FRadky[Podlist][static_cast<int>(V::Zubu)].Spin();
        // Starts with four teeth. The change handler is not connected yet, so this does not count
        // as an edit.
        zubu->setValue(4);
        lblRezRychFrZubu = Popisek(list, "lblRezRychFrZubu", QStringLiteral("≈"), 0);
        QFont pismo = lblRezRychFrZubu->font();
        pismo.setBold(true);
        // Enlarges the sign in proportion to the inherited font: a size of 10 points becomes 14.
        pismo.setPointSizeF(pismo.pointSizeF() * 1.4);
        lblRezRychFrZubu->setFont(pismo);
        lblRezRychFrZubu->setContentsMargins(6, 0, 0, 0);
        // The sign starts hidden; nothing in the build shows it.
        lblRezRychFrZubu->hide();
        mrizka->addWidget(lblRezRychFrZubu, RadekVeliciny(Podlist, V::Zubu), 2);
        // The label owns the filter made here, so the pointer is not kept. The handler captures
        // the sheet, which holds the label through its sub-page.
        new TPohybMysi(lblRezRychFrZubu, [this] { lblRezRychFrZubuMouseMove(); });
    }
    rozvrzeni->addLayout(mrizka);

    // The panel is given the two number fields it works with: the cutting speed and a feed, which
    // is per tooth for milling and per revolution for turning and drilling. FRadky must be filled
    // before this, or the panel would get no fields.
    FSeznamy[Podlist] = new TSeznamNaStrance(Disciplina(Podlist), kod, Podlist == Frezovani,
        FRadky[Podlist][static_cast<int>(V::Rezna)].Cislo(),
        FRadky[Podlist][static_cast<int>(Podlist == Frezovani ? V::PosuvZ : V::PosuvOt)].Cislo(), Kontext,
        list);
    rozvrzeni->addWidget(FSeznamy[Podlist]->Panel(), 1);
}

// A sub-page number outside 0 to 2 gives null instead of reading beyond FRadky. The parameter V
// hides the alias V inside the accessors.
platform::ResultButton *TListRezneRychlosti::Tlacitko(int Podlist, TVelicinaRR V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Tlacitko : nullptr;
}

QWidget *TListRezneRychlosti::Pole(int Podlist, TVelicinaRR V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Pole : nullptr;
}

// Outside the three sub-pages the unit is an empty string, so callers get a usable text either
// way.
QString TListRezneRychlosti::Jednotka(int Podlist, TVelicinaRR V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Jednotka() : QString();
}

int TListRezneRychlosti::AktivniPodlist() const
{
    // Keeps the result usable as an array index: -1, when no page is active, becomes 0, and a
    // value above 2 becomes 2.
    return qBound(0, pcRezneRychlosti->activePageIndex(), 2);
}

// Also used while the sub-pages are built, so it depends on nothing but its argument. A number
// that names no sub-page counts as turning.
TDisciplina TListRezneRychlosti::Disciplina(int Podlist)
{
    switch (Podlist) {
    case Frezovani:
        return odFrezovani;
    case Vrtani:
        return odVrtani;
    default:
        return odSoustruzeni;
    }
}

namespace {

// True when the sheet is on screen whenever its window is: it and every sheet above it are
// the active pages of their page controls.
bool NaObrazovce(const QWidget *List)
{
    // Climbs from the sheet to the window through the parents. One inactive sheet on the way is
    // enough for false: a sheet that is active in its own page control still counts as hidden when
    // the page around that control is not active.
    for (const QWidget *w = List; w; w = w->parentWidget()) {
        // Parents that are not sheets, and sheets outside a page control, cannot hide anything by
        // page choice and are passed over.
        const auto *sheet = qobject_cast<const platform::TabSheet *>(w);
        if (sheet && sheet->pageControl() && sheet->pageControl()->activePage() != sheet)
            return false;
    }
    return true;
}

// The named handlers of the result buttons, by sub-page and quantity.
struct TObsluhy
{
    int Podlist;
    V Velicina;
    void (TListRezneRychlosti::*Click)();
    void (TListRezneRychlosti::*MouseMove)();
};

using L = TListRezneRychlosti;
// Each entry needs a row of the same sub-page and quantity in Radky, since Propojit takes the
// button from there. The 17 entries match the 5 + 7 + 5 rows. The order of the entries does not
// matter.
const TObsluhy Obsluhy[] = {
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
    // Runs when the sub-page is left; it is registered with the main window's module rather than
    // connected to a signal.
    void (L::*Exit)();
};

// Unlike Obsluhy, this table is read by position: entry p serves sub-page p, so the order must
// match Podlisty.
const TObsluhyPodlistu ObsluhyPodlistu[3] = {
    { &L::aRezRychSoPridatExecute, &L::aRezRychSoUpravitExecute, &L::aRezRychSoSmazatExecute,
        &L::lvRezRychSoSelectItem, &L::sbRezRychSoOptimClick, &L::tsRezRychSoustruzeniExit },
    { &L::aRezRychFrPridatExecute, &L::aRezRychFrUpravitExecute, &L::aRezRychFrSmazatExecute,
        &L::lvRezRychFrSelectItem, &L::sbRezRychFrOptimClick, &L::tsRezRychFrezovaniExit },
    { &L::aRezRychVrPridatExecute, &L::aRezRychVrUpravitExecute, &L::aRezRychVrSmazatExecute,
        &L::lvRezRychVrSelectItem, &L::sbRezRychVrOptimClick, &L::tsRezRychVrtaniExit },
};

} // namespace

// Connects the finished controls to the sheet's named handlers. It must run once, after the
// sub-pages are built: a second run would call the handlers twice for one event.
void TListRezneRychlosti::Propojit()
{
    for (const TObsluhy &o : Obsluhy) {
        const TRadekVeliciny &r = FRadky[o.Podlist][static_cast<int>(o.Velicina)];
        connect(r.Tlacitko, &QAbstractButton::clicked, this, o.Click);
        connect(r.Tlacitko, &platform::ResultButton::mouseMoved, this, o.MouseMove);
    }
    // Every field of the three sub-pages runs the change handler, also when code writes it.
    for (const auto &podlist : FRadky) {
        for (const TRadekVeliciny &r : podlist) {
            // A field is either numeric or a spin box, and the two types have separate signals, so
            // each is tried in turn. Entries for quantities the sub-page lacks give neither and
            // are skipped.
            if (platform::NumericEdit *cislo = r.Cislo())
                connect(cislo, &platform::NumericEdit::changed, this, &L::RezneRychlostiChange);
            else if (platform::SpinEdit *spin = r.Spin())
                connect(spin, &platform::SpinEdit::changed, this, &L::RezneRychlostiChange);
        }
    }
    // Joins each sub-page's list panel, optimisation button and leaving handler to the entry of
    // the same index.
    for (int p = 0; p < 3; ++p) {
        const TObsluhyPodlistu &o = ObsluhyPodlistu[p];
        TSeznamNaStrance *seznam = FSeznamy[p];
        connect(seznam->Pridat(), &QAction::triggered, this, o.Pridat);
        connect(seznam->Upravit(), &QAction::triggered, this, o.Upravit);
        connect(seznam->Smazat(), &QAction::triggered, this, o.Smazat);
        connect(seznam->Seznam(), &platform::ListView::selectItem, this, o.SelectItem);
        connect(FOptim[p], &QToolButton::clicked, this, o.Optim);
        // The function keeps its own copy of the member pointer and calls it on this sheet, so it
        // does not depend on the loop variables when the sub-page is left later.
        hlavni::RegistrovatOpusteni(FPodlisty[p], [this, exit = o.Exit] { (this->*exit)(); });
    }
    hlavni::SledovatOpusteni(pcRezneRychlosti);
    // A result belongs to its sub-page; the list of the new sub-page is read when it is shown.
    connect(pcRezneRychlosti, &platform::PageControl::activePageChanged, this, [this](int Index) {
        // Cleared on each change of sub-page, also while the sheet is hidden: a result computed
        // for turning must not pass as one for milling.
        Obrabeni::StrankaRezneRychlosti.SpravnyVysledek = false;
        // A change made by code while another sheet is in front does not read the list;
        // PodlistShow runs from here only for a sub-page that can be seen.
        if (NaObrazovce(this))
            PodlistShow(Index);
    });
    // The registered functions capture the sheet, so they may run only while it exists.
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aRezneRychlosti"), this, [this](QObject *Sender) { aRezneRychlostiExecute(Sender); });
    hlavni::RegistrovatSkryti(QStringLiteral("A01"), this, [this] { SkrytCoVyplnitRezRych(); });
}
