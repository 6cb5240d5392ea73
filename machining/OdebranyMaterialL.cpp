// The removed-material sheet: its layout, built from the row tables below, and its bindings.
#include "machining/OdebranyMaterialL.h"

#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "machining/Obrabeni.h"
#include "machining/SeznamNaStrance.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/Tag.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListOdebranyMaterial, TOblast::Obrabeni, 1, "tsOdebranyMaterial");

namespace {

// Turning and drilling carry the page's help topic; the milling sub-page has none.
constexpr int Kontext = 1204;

using V = TVelicinaOM;
using J = TJednotkaPole;
using L = TListOdebranyMaterial;

// Ties a quantity to the description of its row. The quantity later serves as the index into
// FRadky, while the position in the list decides where the row stands on the sub-page.
struct TRadek
{
    V Velicina;
    TPopisRadku Popis;
};

// The rows of each sub-page, top to bottom; also the rows of the report.
const QList<TRadek> &Radky(int Podlist)
{
    // The cutting speed has to stay first, because VytvoritPodlist puts the optimisation button
    // into grid row 0. The volume names no TJednotkaPole, so that member is left at its default,
    // and its unit control is named "lbl" instead of "sb".
    static const QList<TRadek> soustruzeni = {
        { V::Rezna,
            { "bbOdebMatSoRezna", "Řezná rychlost", "jvceOdebMatSoRezna", "sbOdebMatSoRezna", "m/min",
                J::MetrZaMinutu } },
        { V::Hloubka,
            { "bbOdebMatSoHloubka", "Hloubka řezu", "jvceOdebMatSoHloubka", "sbOdebMatSoHloubka", "mm",
                J::Milimetr } },
        { V::PosuvOt,
            { "bbOdebMatSoPosuvOt", "Posuv na otáčku", "jvceOdebMatSoPosuvOt", "sbOdebMatSoPosuvOt", "mm/U",
                J::Milimetr } },
        { V::Objem, { "bbOdebMatSoObjem", "Objem", "jvceOdebMatSoObjem", "lblOdebMatSoObjem", "cm³/min" } },
    };
    // Milling has neither a cutting speed nor a feed per revolution, the two fields the list of
    // cutting data is built on. This agrees with Seznam being false for it in Podlisty.
    static const QList<TRadek> frezovani = {
        { V::Sirka,
            { "bbOdebMatFrSirka", "Šířka řezu", "jvceOdebMatFrSirka", "sbOdebMatFrSirka", "mm",
                J::Milimetr } },
        { V::Hloubka,
            { "bbOdebMatFrHloubka", "Hloubka řezu", "jvceOdebMatFrHloubka", "sbOdebMatFrHloubka", "mm",
                J::Milimetr } },
        { V::PosuvMin,
            { "bbOdebMatFrPosuvMin", "Posuv za minutu", "jvceOdebMatFrPosuvMin", "sbOdebMatFrPosuvMin",
                "mm/min", J::MilimetrZaMinutu } },
        { V::Objem, { "bbOdebMatFrObjem", "Objem", "jvceOdebMatFrObjem", "lblOdebMatFrObjem", "cm³/min" } },
    };
    // Drilling is the only sub-page with both feeds, which makes five rows instead of four. The
    // cutting speed must stay first here too, for the optimisation button.
    static const QList<TRadek> vrtani = {
        { V::Rezna,
            { "bbOdebMatVrRezna", "Řezná rychlost", "jvceOdebMatVrRezna", "sbOdebMatVrRezna", "m/min",
                J::MetrZaMinutu } },
        { V::Prumer,
            { "bbOdebMatVrPrumer", "Průměr vrtáku", "jvceOdebMatVrPrumer", "sbOdebMatVrPrumer", "mm",
                J::Milimetr } },
        { V::PosuvOt,
            { "bbOdebMatVrPosuvOt", "Posuv na otáčku", "jvceOdebMatVrPosuvOt", "sbOdebMatVrPosuvOt", "mm/U",
                J::Milimetr } },
        { V::PosuvMin,
            { "bbOdebMatVrPosuvMin", "Posuv za minutu", "jvceOdebMatVrPosuvMin", "sbOdebMatVrPosuvMin",
                "mm/min", J::MilimetrZaMinutu } },
        { V::Objem, { "bbOdebMatVrObjem", "Objem", "jvceOdebMatVrObjem", "lblOdebMatVrObjem", "cm³/min" } },
    };
    // Any number other than Frezovani or Vrtani gives the turning rows, so no call fails on a bad
    // index. The lists are static, so the returned reference stays valid after the call.
    switch (Podlist) {
    case L::Frezovani:
        return frezovani;
    case L::Vrtani:
        return vrtani;
    default:
        return soustruzeni;
    }
}

// Describes what differs between the sub-pages apart from their rows, so that VytvoritPodlist can
// build all three with the same code.
struct TPodlistInfo
{
    const char *List;
    const char *Titulek;
    const char *Kod; // in the names of the controls: "OdebMat" + So, Fr, Vr
    bool Seznam; // with the optimisation button and the list of cutting data
};

// Indexed by the sub-page number, so the order must agree with Soustruzeni, Frezovani and Vrtani,
// which also index FPodlisty, FRadky, FSeznamy and FOptim. Setting Seznam to true requires rows
// for Rezna and PosuvOt in Radky and an entry in ObsluhyPodlistu.
const TPodlistInfo Podlisty[3] = {
    { "tsOdebMatSoustruzeni", "Soustružení", "So", true },
    { "tsOdebMatFrezovani", "Frézování", "Fr", false },
    { "tsOdebMatVrtani", "Vrtání", "Vr", true },
};

// Makes a named and tagged label. It is a child of rodic, so Qt deletes it together with that
// widget. The name is read as Latin-1 and should therefore stay plain ASCII.
QLabel *Popisek(QWidget *rodic, const char *nazev, const QString &text, int tag)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(QLatin1String(nazev));
    platform::setTag(popisek, tag);
    return popisek;
}

} // namespace

// Builds the sheet from top to bottom: the page control with its three sub-pages, then the hint
// line. The signals are connected last, when every control they refer to exists.
TListOdebranyMaterial::TListOdebranyMaterial()
{
    setObjectName(QStringLiteral("tsOdebranyMaterial"));
    platform::setTag(this, -1);
    setCaption(QStringLiteral("Odebraný materiál"));

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(10, 10, 10, 6);
    rozvrzeni->setSpacing(6);

    pcOdebranyMaterial = new platform::PageControl(this);
    pcOdebranyMaterial->setObjectName(QStringLiteral("pcOdebranyMaterial"));
    rozvrzeni->addWidget(pcOdebranyMaterial, 1);
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    // The named members are second pointers to what VytvoritPodlist stored in the arrays, so they
    // can be set only after the loop. Milling gets no list and no optimisation button here,
    // because its places in FSeznamy and FOptim are not filled.
    tsOdebMatSoustruzeni = FPodlisty[Soustruzeni];
    tsOdebMatFrezovani = FPodlisty[Frezovani];
    tsOdebMatVrtani = FPodlisty[Vrtani];
    lvOdebMatSo = FSeznamy[Soustruzeni]->Seznam();
    lvOdebMatVr = FSeznamy[Vrtani]->Seznam();
    sbOdebMatSoOptim = FOptim[Soustruzeni];
    sbOdebMatVrOptim = FOptim[Vrtani];

    // The hint area keeps its height, so showing the hint moves nothing.
    auto *napoveda = new QWidget(this);
    napoveda->setObjectName(QStringLiteral("pnlOdebMatNapoveda"));
    napoveda->setFixedHeight(22);
    auto *radekNapovedy = new QHBoxLayout(napoveda);
    radekNapovedy->setContentsMargins(2, 0, 2, 0);
    lblOdebMatVyplnit
        = Popisek(napoveda, "lblOdebMatVyplnit", QStringLiteral("Potřebná pole pro vyplnění:"), 1004);
    lblOdebMatVyplnit->setStyleSheet(QStringLiteral("color: gray; font-weight: bold;"));
    lblOdebMatCoVyplnit = Popisek(napoveda, "lblOdebMatCoVyplnit", QString(), 0);
    lblOdebMatCoVyplnit->setStyleSheet(QStringLiteral("color: gray;"));
    radekNapovedy->addWidget(lblOdebMatVyplnit);
    radekNapovedy->addWidget(lblOdebMatCoVyplnit, 1);
    rozvrzeni->addWidget(napoveda);
    // The helper is given both labels, so they have to be created before it.
    FNapoveda = std::make_unique<TNapovedaVstupu>(lblOdebMatVyplnit, lblOdebMatCoVyplnit);
    SkrytCoVyplnitOdebMat();

    // Connecting at the end also means that values written while the controls are being built do
    // not reach OdebranyMaterialChange.
    Propojit();
}

// Adds one sub-page and records its controls under the sub-page number: the rows in FRadky and,
// where Seznam is set, the optimisation button in FOptim and the list in FSeznamy. The other
// methods find the controls through these arrays.
void TListOdebranyMaterial::VytvoritPodlist(int Podlist)
{
    const TPodlistInfo &info = Podlisty[Podlist];
    platform::TabSheet *list
        = pcOdebranyMaterial->addPage(QLatin1String(info.List), QString::fromUtf8(info.Titulek));
    platform::setTag(list, -1);
    FPodlisty[Podlist] = list;
    const int kontext = info.Seznam ? Kontext : 0;

    auto *rozvrzeni = new QHBoxLayout(list);
    rozvrzeni->setContentsMargins(8, 12, 8, 8);
    rozvrzeni->setSpacing(14);

    auto *mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(8);
    mrizka->setVerticalSpacing(6);
    // VytvoritRadky takes only the descriptions, so the quantities are left out here and matched
    // again by position below.
    QList<TPopisRadku> popisy;
    for (const TRadek &r : Radky(Podlist))
        popisy.append(r.Popis);
    const QList<TRadekVeliciny> radky = VytvoritRadky(list, mrizka, 0, popisy, kontext);
    // Row i belongs to description i, but it is stored under its quantity. On turning, i = 2 is
    // the feed per revolution, so the third row goes to FRadky[Soustruzeni][PosuvOt]. Quantities
    // the sub-page lacks keep an untouched entry.
    for (int i = 0; i < radky.size(); ++i)
        FRadky[Podlist][static_cast<int>(Radky(Podlist)[i].Velicina)] = radky[i];
    mrizka->setColumnMinimumWidth(2, 50);
    // The empty grid row below the last one takes the spare height and keeps the rows together at
    // the top. With the four rows 0 to 3 of turning, it is row 4 that stretches.
    mrizka->setRowStretch(static_cast<int>(radky.size()), 1);
    rozvrzeni->addLayout(mrizka);

    if (!info.Seznam) {
        // Milling has no list: the rows keep the width they have on the other sub-pages.
        rozvrzeni->addStretch(1);
        // Leaving here means that FOptim and FSeznamy get nothing for milling, so code that uses
        // them must keep to turning and drilling.
        return;
    }
    // Turning gives "OdebMatSo", from which the button's name "sbOdebMatSoOptim" is made. The list
    // receives the same code.
    const QString kod = QStringLiteral("OdebMat") + QLatin1String(info.Kod);
    auto *optim = new QToolButton(list);
    optim->setObjectName(QStringLiteral("sb%1Optim").arg(kod));
    platform::setTag(optim, -1);
    optim->setIcon(QIcon(QStringLiteral(":/machining/art/optimalizace.svg")));
    optim->setIconSize(QSize(16, 16));
    optim->setAutoRaise(true);
    // A click on the button leaves the keyboard focus in the field the user was editing.
    optim->setFocusPolicy(Qt::NoFocus);
    Vlastnosti::setHint(optim, QStringLiteral("Optimalizační tabulka"));
    napoveda::NastavitKontext(optim, Kontext);
    mrizka->addWidget(optim, 0, 3); // beside the cutting speed, the first row of both
    FOptim[Podlist] = optim;

    // The list is handed the number fields of the cutting speed and the feed per revolution, so it
    // can be created only after FRadky has been filled for this sub-page.
    FSeznamy[Podlist] = new TSeznamNaStrance(Disciplina(Podlist), kod, false,
        FRadky[Podlist][static_cast<int>(V::Rezna)].Cislo(),
        FRadky[Podlist][static_cast<int>(V::PosuvOt)].Cislo(), Kontext, list);
    rozvrzeni->addWidget(FSeznamy[Podlist]->Panel(), 1);
}

// Gives nullptr for a sub-page outside 0 to 2. The quantity itself is not checked against the rows
// of the sub-page, so ask only for those Veliciny returns.
platform::ResultButton *TListOdebranyMaterial::Tlacitko(int Podlist, TVelicinaOM V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Tlacitko : nullptr;
}

QWidget *TListOdebranyMaterial::Pole(int Podlist, TVelicinaOM V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Pole : nullptr;
}

// Outside the three sub-pages the unit is an empty string, in line with the nullptr of Tlacitko
// and Pole.
QString TListOdebranyMaterial::Jednotka(int Podlist, TVelicinaOM V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Jednotka() : QString();
}

// Lists the quantities in the order of the rows on screen, taken from the same table the sub-page
// is built from, so the two cannot drift apart.
QList<TVelicinaOM> TListOdebranyMaterial::Veliciny(int Podlist)
{
    QList<TVelicinaOM> veliciny;
    for (const TRadek &r : Radky(Podlist))
        veliciny.append(r.Velicina);
    return veliciny;
}

int TListOdebranyMaterial::AktivniPodlist() const
{
    // The page control may report no active page as a negative index. The bounds turn -1 into 0,
    // so the result can always index the arrays of three.
    return qBound(0, pcOdebranyMaterial->activePageIndex(), 2);
}

// Falls back to turning for an unknown number, just as Radky does, so the rows and the discipline
// agree.
TDisciplina TListOdebranyMaterial::Disciplina(int Podlist)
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

// The named handlers of the result buttons, by sub-page and quantity.
struct TObsluhy
{
    int Podlist;
    V Velicina;
    // Pointers to member functions let Propojit connect all buttons in one loop while each button
    // keeps its own named handler.
    void (L::*Click)();
    void (L::*MouseMove)();
};

// Each pair must have a row in Radky, because Propojit uses the button found under it without a
// null check. A row added there needs an entry here as well, otherwise its button does nothing
// when pressed.
const TObsluhy Obsluhy[] = {
    { L::Soustruzeni, V::Rezna, &L::bbOdebMatSoReznaClick, &L::bbOdebMatSoReznaMouseMove },
    { L::Soustruzeni, V::Hloubka, &L::bbOdebMatSoHloubkaClick, &L::bbOdebMatSoHloubkaMouseMove },
    { L::Soustruzeni, V::PosuvOt, &L::bbOdebMatSoPosuvOtClick, &L::bbOdebMatSoPosuvOtMouseMove },
    { L::Soustruzeni, V::Objem, &L::bbOdebMatSoObjemClick, &L::bbOdebMatSoObjemMouseMove },
    { L::Frezovani, V::Sirka, &L::bbOdebMatFrSirkaClick, &L::bbOdebMatFrSirkaMouseMove },
    { L::Frezovani, V::Hloubka, &L::bbOdebMatFrHloubkaClick, &L::bbOdebMatFrHloubkaMouseMove },
    { L::Frezovani, V::PosuvMin, &L::bbOdebMatFrPosuvMinClick, &L::bbOdebMatFrPosuvMinMouseMove },
    { L::Frezovani, V::Objem, &L::bbOdebMatFrObjemClick, &L::bbOdebMatFrObjemMouseMove },
    { L::Vrtani, V::Rezna, &L::bbOdebMatVrReznaClick, &L::bbOdebMatVrReznaMouseMove },
    { L::Vrtani, V::Prumer, &L::bbOdebMatVrPrumerClick, &L::bbOdebMatVrPrumerMouseMove },
    { L::Vrtani, V::PosuvOt, &L::bbOdebMatVrPosuvOtClick, &L::bbOdebMatVrPosuvOtMouseMove },
    { L::Vrtani, V::PosuvMin, &L::bbOdebMatVrPosuvMinClick, &L::bbOdebMatVrPosuvMinMouseMove },
    { L::Vrtani, V::Objem, &L::bbOdebMatVrObjemClick, &L::bbOdebMatVrObjemMouseMove },
};

// The handlers of the two sub-pages with a list and an optimisation button.
struct TObsluhyPodlistu
{
    int Podlist;
    void (L::*Pridat)();
    void (L::*Upravit)();
    void (L::*Smazat)();
    void (L::*SelectItem)(platform::ListItem *, bool);
    void (L::*Optim)();
    void (L::*Show)();
    void (L::*Exit)();
};

// Milling must not appear here: Propojit uses FSeznamy and FOptim of each entry directly, and they
// are not filled for that sub-page.
const TObsluhyPodlistu ObsluhyPodlistu[] = {
    { L::Soustruzeni, &L::aOdebMatSoPridatExecute, &L::aOdebMatSoUpravitExecute, &L::aOdebMatSoSmazatExecute,
        &L::lvOdebMatSoSelectItem, &L::sbOdebMatSoOptimClick, &L::tsOdebMatSoustruzeniShow,
        &L::tsOdebMatSoustruzeniExit },
    { L::Vrtani, &L::aOdebMatVrPridatExecute, &L::aOdebMatVrUpravitExecute, &L::aOdebMatVrSmazatExecute,
        &L::lvOdebMatVrSelectItem, &L::sbOdebMatVrOptimClick, &L::tsOdebMatVrtaniShow,
        &L::tsOdebMatVrtaniExit },
};

} // namespace

// Meant to run once, from the constructor. A second run would double the connections, and one
// press of a button would then call its handler twice.
void TListOdebranyMaterial::Propojit()
{
    for (const TObsluhy &o : Obsluhy) {
        const TRadekVeliciny &r = FRadky[o.Podlist][static_cast<int>(o.Velicina)];
        connect(r.Tlacitko, &QAbstractButton::clicked, this, o.Click);
        connect(r.Tlacitko, &platform::ResultButton::mouseMoved, this, o.MouseMove);
    }
    // Every field of the three sub-pages runs the change handler, also when code writes it.
    for (const auto &podlist : FRadky) {
        for (const TRadekVeliciny &r : podlist) {
            // The loop passes through all entries of FRadky, including those of quantities a
            // sub-page does not have, so an entry without a number field has to be skipped.
            if (platform::NumericEdit *cislo = r.Cislo())
                connect(cislo, &platform::NumericEdit::changed, this, &L::OdebranyMaterialChange);
        }
    }
    for (const TObsluhyPodlistu &o : ObsluhyPodlistu) {
        TSeznamNaStrance *seznam = FSeznamy[o.Podlist];
        connect(seznam->Pridat(), &QAction::triggered, this, o.Pridat);
        connect(seznam->Upravit(), &QAction::triggered, this, o.Upravit);
        connect(seznam->Smazat(), &QAction::triggered, this, o.Smazat);
        connect(seznam->Seznam(), &platform::ListView::selectItem, this, o.SelectItem);
        connect(FOptim[o.Podlist], &QToolButton::clicked, this, o.Optim);
        // The sub-page's show event: the sheet opened on it, or the user chose its tab.
        connect(FPodlisty[o.Podlist], &platform::TabSheet::shown, this, o.Show);
        // The registered callback takes no arguments, so the lambda carries the sheet and its own
        // copy of the handler pointer, which differs between turning and drilling.
        hlavni::RegistrovatOpusteni(FPodlisty[o.Podlist], [this, exit = o.Exit] { (this->*exit)(); });
    }
    // Watching starts once the exit handlers of turning and drilling are registered. Milling
    // registers none.
    hlavni::SledovatOpusteni(pcOdebranyMaterial);
    // A result belongs to its sub-page.
    connect(pcOdebranyMaterial, &platform::PageControl::activePageChanged, this,
        [] { Obrabeni::StrankaOdebranyMaterial.SpravnyVysledek = false; });
    // Opening is registered under the name of the action, while hiding the hint below goes by the
    // calculation's code, A02.
    hlavni::RegistrovatOtevreni(QStringLiteral("aOdebranyMaterial"), this,
        [this](QObject *Sender) { aOdebranyMaterialExecute(Sender); });
    hlavni::RegistrovatSkryti(QStringLiteral("A02"), this, [this] { SkrytCoVyplnitOdebMat(); });
}
