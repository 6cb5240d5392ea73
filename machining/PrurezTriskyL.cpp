// The chip cross-section sheet: its layout, built from the row tables below, and its bindings.
#include "machining/PrurezTriskyL.h"

#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListPrurezTrisky, TOblast::Obrabeni, 3, "tsPrurezTrisky");

namespace {

// One help context serves the numeric rows, the hole type and the list of cutting edges alike.
constexpr int Kontext = 1210;

using V = TVelicinaPT;
using J = TJednotkaPole;
using L = TListPrurezTrisky;

// Ties a quantity to the description of its row. The quantity becomes the index in FRadky, while
// the place in the table gives the place on the page.
struct TRadek
{
    V Velicina;
    TPopisRadku Popis;
};

// The numeric rows of each sub-page, top to bottom. Drilling has the hole type above them and
// the number of cutting edges (a list, built apart) before the cross-section.
const QList<TRadek> &Radky(int Podlist)
{
    // The tables are built on the first call and kept, so the returned reference stays valid and
    // calling Radky inside a loop copies nothing.
    static const QList<TRadek> soustruzeni = {
        { V::Hloubka,
            { "bbPruTriskySoHloubka", "Hloubka řezu", "jvcePruTriskySoHloubka", "sbPruTriskySoHloubka", "mm",
                J::Milimetr } },
        { V::PosuvOt,
            { "bbPruTriskySoPosuvOt", "Posuv na otáčku", "jvcePruTriskySoPosuvOt", "sbPruTriskySoPosuvOt",
                "mm/U", J::Milimetr } },
        { V::Prurez,
            { "bbPruTriskySoPrurez", "Průřez třísky", "jvcePruTriskySoPrurez", "sbPruTriskySoPrurez", "mm²",
                J::MilimetrCtverecny } },
    };
    // The order here is the order on the page. Code elsewhere finds a row by its quantity, so
    // moving an entry changes only the layout.
    static const QList<TRadek> frezovani = {
        { V::Prumer,
            { "bbPruTriskyFrPrumer", "Průměr frézy", "jvcePruTriskyFrPrumer", "sbPruTriskyFrPrumer", "mm",
                J::Milimetr } },
        { V::Hloubka,
            { "bbPruTriskyFrHloubka", "Hloubka řezu", "jvcePruTriskyFrHloubka", "sbPruTriskyFrHloubka", "mm",
                J::Milimetr } },
        { V::Sirka,
            { "bbPruTriskyFrSirka", "Šířka řezu", "jvcePruTriskyFrSirka", "sbPruTriskyFrSirka", "mm",
                J::Milimetr } },
        { V::PosuvZ,
            { "bbPruTriskyFrPosuvZ", "Posuv na zub", "jvcePruTriskyFrPosuvZ", "sbPruTriskyFrPosuvZ", "mm/z",
                J::Milimetr } },
        { V::Prurez,
            { "bbPruTriskyFrPrurez", "Průřez třísky", "jvcePruTriskyFrPrurez", "sbPruTriskyFrPrurez", "mm²",
                J::MilimetrCtverecny } },
    };
    // The order matters beyond the layout: VytvoritPodlist puts the first three rows above the
    // cutting edges and takes the fourth as the cross-section. A row added or moved here needs the
    // split there changed too.
    static const QList<TRadek> vrtani = {
        { V::Prumer,
            { "bbPruTriskyVrPrumer", "Průměr vrtáku", "jvcePruTriskyVrPrumer", "sbPruTriskyVrPrumer", "mm",
                J::Milimetr } },
        { V::Predvrtany,
            { "bbPruTriskyVrPredvrtany", "Předvrt. průměr", "jvcePruTriskyVrPredvrtany",
                "sbPruTriskyVrPredvrtany", "mm", J::Milimetr } },
        { V::PosuvOt,
            { "bbPruTriskyVrPosuvOt", "Posuv na otáčku", "jvcePruTriskyVrPosuvOt", "sbPruTriskyVrPosuvOt",
                "mm/U", J::Milimetr } },
        { V::Prurez,
            { "bbPruTriskyVrPrurez", "Průřez třísky", "jvcePruTriskyVrPrurez", "sbPruTriskyVrPrurez", "mm²",
                J::MilimetrCtverecny } },
    };
    switch (Podlist) {
    case L::Frezovani:
        return frezovani;
    case L::Vrtani:
        return vrtani;
    // Any other number gives the turning rows, so the function returns a valid table for every
    // input.
    default:
        return soustruzeni;
    }
}

// The object name and the caption of a sub-page. The caption holds accented letters and is read as
// UTF-8, the name as Latin-1.
struct TPodlistInfo
{
    const char *List;
    const char *Titulek;
};

// Indexed by the sub-page number, so the order must match the constants Soustruzeni, Frezovani and
// Vrtani.
const TPodlistInfo Podlisty[3] = {
    { "tsPruTriskySoustruzeni", "Soustružení" },
    { "tsPruTriskyFrezovani", "Frézování" },
    { "tsPruTriskyVrtani", "Vrtání" },
};

// Makes a label with its object name and tag. The parent owns it, so callers keep the pointer
// without deleting it.
QLabel *Popisek(QWidget *rodic, const char *nazev, const QString &text, int tag)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(QLatin1String(nazev));
    platform::setTag(popisek, tag);
    return popisek;
}

} // namespace

// Builds the sheet from top to bottom: the page control with its three sub-pages, then the hint
// row. Propojit comes last because it connects controls that exist only by then, and because the
// starting choices set during the build must not run the change handlers.
TListPrurezTrisky::TListPrurezTrisky()
{
    setObjectName(QStringLiteral("tsPrurezTrisky"));
    platform::setTag(this, -1);
    setCaption(QStringLiteral("Průřez třísky"));

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(10, 10, 10, 6);
    rozvrzeni->setSpacing(6);

    pcPrurezTrisky = new platform::PageControl(this);
    pcPrurezTrisky->setObjectName(QStringLiteral("pcPrurezTrisky"));
    rozvrzeni->addWidget(pcPrurezTrisky, 1);
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    // The named members point to the same sheets as FPodlisty; they are further names, not further
    // pages.
    tsPruTriskySoustruzeni = FPodlisty[Soustruzeni];
    tsPruTriskyFrezovani = FPodlisty[Frezovani];
    tsPruTriskyVrtani = FPodlisty[Vrtani];

    // The hint beside the page's icon; the row keeps its height, so showing the hint moves
    // nothing.
    auto *spodek = new QHBoxLayout;
    spodek->setContentsMargins(2, 0, 2, 0);
    lblPruTriskyVyplnit
        = Popisek(this, "lblPruTriskyVyplnit", QStringLiteral("Potřebná pole pro vyplnění:"), 1004);
    lblPruTriskyVyplnit->setStyleSheet(QStringLiteral("color: gray; font-weight: bold;"));
    lblPruTriskyCoVyplnit = Popisek(this, "lblPruTriskyCoVyplnit", QString(), 0);
    lblPruTriskyCoVyplnit->setStyleSheet(QStringLiteral("color: gray;"));
    imgPrurezTrisky = new QLabel(this);
    imgPrurezTrisky->setObjectName(QStringLiteral("imgPrurezTrisky"));
    imgPrurezTrisky->setPixmap(QIcon(QStringLiteral(":/machining/art/prurez_trisky.svg")).pixmap(32, 32));
    imgPrurezTrisky->setFixedSize(32, 32);
    spodek->addWidget(lblPruTriskyVyplnit);
    // The stretch gives this label the spare width and keeps the icon at the right edge, however
    // short the text is.
    spodek->addWidget(lblPruTriskyCoVyplnit, 1);
    spodek->addWidget(imgPrurezTrisky, 0, Qt::AlignRight);
    rozvrzeni->addLayout(spodek);
    // The helper receives both labels, so it can be made only after them, and the first hiding of
    // the hint follows it.
    FNapoveda = std::make_unique<TNapovedaVstupu>(lblPruTriskyVyplnit, lblPruTriskyCoVyplnit);
    SkrytCoVyplnitPruTrisky();

    Propojit();
}

// Builds one sub-page and records its controls in FRadky under sub-page and quantity, where the
// accessors and Propojit find them. Turning and milling are a plain run of rows; drilling puts two
// choice controls between its rows and is laid out by hand.
void TListPrurezTrisky::VytvoritPodlist(int Podlist)
{
    const TPodlistInfo &info = Podlisty[Podlist];
    platform::TabSheet *list
        = pcPrurezTrisky->addPage(QLatin1String(info.List), QString::fromUtf8(info.Titulek));
    platform::setTag(list, -1);
    FPodlisty[Podlist] = list;

    auto *rozvrzeni = new QVBoxLayout(list);
    rozvrzeni->setContentsMargins(8, 12, 8, 8);
    auto *mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(8);
    mrizka->setVerticalSpacing(6);
    // Column 2 keeps at least 50 pixels, whatever its cells hold.
    mrizka->setColumnMinimumWidth(2, 50);
    rozvrzeni->addLayout(mrizka);
    // The stretch below the grid takes the spare height, so the rows stay together at the top.
    rozvrzeni->addStretch(1);

    // Holds the descriptions alone, in the order of Radky, so that index i means the same row in
    // both lists.
    QList<TPopisRadku> popisy;
    for (const TRadek &r : Radky(Podlist))
        popisy.append(r.Popis);
    if (Podlist != Vrtani) {
        // The rows come back as a list matched by position: entry i belongs to the quantity of
        // entry i in Radky. On the milling page entry 3 is PosuvZ and is stored under that
        // quantity.
        const QList<TRadekVeliciny> radky = VytvoritRadky(list, mrizka, 0, popisy, Kontext);
        for (int i = 0; i < radky.size(); ++i)
            FRadky[Podlist][static_cast<int>(Radky(Podlist)[i].Velicina)] = radky[i];
        // Nothing computes the milling cutter's diameter or the depth.
        if (Podlist == Frezovani) {
            // The two buttons are disabled but still exist, as Propojit connects a button for each
            // entry of Obsluhy.
            Tlacitko(Frezovani, V::Prumer)->setEnabled(false);
            Tlacitko(Frezovani, V::Hloubka)->setEnabled(false);
        }
        mrizka->setColumnStretch(3, 1);
        return;
    }

    // Drilling: the hole type, diameters and feed, the cutting edges, the cross-section.
    rgpPruTriskyVrOtvor = new platform::RadioGroup(list);
    rgpPruTriskyVrOtvor->setObjectName(QStringLiteral("rgpPruTriskyVrOtvor"));
    platform::setTag(rgpPruTriskyVrOtvor, -1);
    rgpPruTriskyVrOtvor->setCaption(QStringLiteral("Typ vrtaného otvoru"));
    rgpPruTriskyVrOtvor->setColumns(2);
    rgpPruTriskyVrOtvor->setItems({ QStringLiteral("Plný"), QStringLiteral("Předvrtaný") });
    // Sets the full hole as the start, so Situace has a valid answer from the beginning. Propojit
    // has not run yet, so the click handler is not called.
    rgpPruTriskyVrOtvor->setItemIndex(0);
    napoveda::NastavitKontext(rgpPruTriskyVrOtvor, Kontext);
    // The group takes grid row 0 across three columns; the numeric rows therefore start at row 1.
    mrizka->addWidget(rgpPruTriskyVrOtvor, 0, 0, 1, 3);

    // The three descriptions from index 0 fill grid rows 1 to 3. Row 4 is left for the cutting
    // edges and row 5 for the cross-section.
    const QList<TRadekVeliciny> horni = VytvoritRadky(list, mrizka, 1, popisy.mid(0, 3), Kontext);
    for (int i = 0; i < horni.size(); ++i)
        FRadky[Vrtani][static_cast<int>(Radky(Vrtani)[i].Velicina)] = horni[i];

    lblPruTriskyVrZubu = Popisek(list, "lblPruTriskyVrZubu", QStringLiteral("Počet zubů"), -1);
    lblPruTriskyVrZubu->setContentsMargins(6, 0, 0, 0);
    cbxPruTriskyVrZubu = new platform::ComboBox(list);
    cbxPruTriskyVrZubu->setObjectName(QStringLiteral("cbxPruTriskyVrZubu"));
    platform::setTag(cbxPruTriskyVrZubu, -1);
    cbxPruTriskyVrZubu->setItems({ QStringLiteral("1"), QStringLiteral("2") });
    // Index 1 is the item "2", the starting number of cutting edges. The same index is restored in
    // Propojit when the choice gets lost.
    cbxPruTriskyVrZubu->setItemIndex(1);
    for (QWidget *w :
        { static_cast<QWidget *>(lblPruTriskyVrZubu), static_cast<QWidget *>(cbxPruTriskyVrZubu) })
        napoveda::NastavitKontext(w, Kontext);
    mrizka->addWidget(lblPruTriskyVrZubu, 4, 0);
    mrizka->addWidget(cbxPruTriskyVrZubu, 4, 1);
    // Only the field is recorded: this row has a plain label instead of a result button, which is
    // why Titulek treats it apart.
    FRadky[Vrtani][static_cast<int>(V::Zubu)].Pole = cbxPruTriskyVrZubu;

    const QList<TRadekVeliciny> dolni = VytvoritRadky(list, mrizka, 5, popisy.mid(3), Kontext);
    // mid(3) leaves a single description, the cross-section. value(0) gives an empty entry if no
    // row came back, where an index would read past the end.
    FRadky[Vrtani][static_cast<int>(V::Prurez)] = dolni.value(0);
    mrizka->setColumnStretch(3, 1);
}

// A sub-page number outside 0 to 2 gives null instead of reading beyond FRadky. The parameter V
// hides the alias V inside these accessors, so the quantity's full type name is needed there.
platform::ResultButton *TListPrurezTrisky::Tlacitko(int Podlist, TVelicinaPT V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Tlacitko : nullptr;
}

QWidget *TListPrurezTrisky::Pole(int Podlist, TVelicinaPT V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Pole : nullptr;
}

QString TListPrurezTrisky::Jednotka(int Podlist, TVelicinaPT V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Jednotka() : QString();
}

// The caption of a row is read from the control that shows it. The cutting edges have their own
// label; other rows use the button, and without a button the result is empty.
QString TListPrurezTrisky::Titulek(int Podlist, TVelicinaPT V) const
{
    if (Podlist == Vrtani && V == TVelicinaPT::Zubu)
        return lblPruTriskyVrZubu->text();
    const platform::ResultButton *tlacitko = Tlacitko(Podlist, V);
    return tlacitko ? tlacitko->text() : QString();
}

int TListPrurezTrisky::AktivniPodlist() const
{
    // Keeps the result usable as an array index: -1, when no page is active, becomes 0, and a
    // value above 2 becomes 2.
    return qBound(0, pcPrurezTrisky->activePageIndex(), 2);
}

// Turning and milling return their sub-page number; drilling is split by the hole type. The two
// drilling values must therefore differ from the numbers of the other sub-pages. With no hole type
// chosen the result is -1, which callers must not use as an index.
int TListPrurezTrisky::Situace() const
{
    const int p = AktivniPodlist();
    if (p != Vrtani)
        return p;
    switch (rgpPruTriskyVrOtvor->itemIndex()) {
    case 0:
        return VrtaniPlny;
    case 1:
        return VrtaniPredvrtany;
    default:
        return -1;
    }
}

// Turning is also the answer for a number that names no sub-page.
TDisciplina TListPrurezTrisky::Disciplina(int Podlist)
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
    void (L::*Click)();
    void (L::*MouseMove)();
};

// Each entry needs a row of the same sub-page and quantity in Radky, since Propojit takes the
// button from there. The twelve entries match the 3 + 5 + 4 numeric rows; the cutting edges are
// absent because they have no button.
const TObsluhy Obsluhy[] = {
    { L::Soustruzeni, V::Hloubka, &L::bbPruTriskySoHloubkaClick, &L::bbPruTriskySoHloubkaMouseMove },
    { L::Soustruzeni, V::PosuvOt, &L::bbPruTriskySoPosuvOtClick, &L::bbPruTriskySoPosuvOtMouseMove },
    { L::Soustruzeni, V::Prurez, &L::bbPruTriskySoPrurezClick, &L::bbPruTriskySoPrurezMouseMove },
    { L::Frezovani, V::Prumer, &L::bbPruTriskyFrPrumerClick, &L::bbPruTriskyFrPrumerMouseMove },
    { L::Frezovani, V::Hloubka, &L::bbPruTriskyFrHloubkaClick, &L::bbPruTriskyFrHloubkaMouseMove },
    { L::Frezovani, V::Sirka, &L::bbPruTriskyFrSirkaClick, &L::bbPruTriskyFrSirkaMouseMove },
    { L::Frezovani, V::PosuvZ, &L::bbPruTriskyFrPosuvZClick, &L::bbPruTriskyFrPosuvZMouseMove },
    { L::Frezovani, V::Prurez, &L::bbPruTriskyFrPrurezClick, &L::bbPruTriskyFrPrurezMouseMove },
    { L::Vrtani, V::Prumer, &L::bbPruTriskyVrPrumerClick, &L::bbPruTriskyVrPrumerMouseMove },
    { L::Vrtani, V::Predvrtany, &L::bbPruTriskyVrPredvrtanyClick, &L::bbPruTriskyVrPredvrtanyMouseMove },
    { L::Vrtani, V::PosuvOt, &L::bbPruTriskyVrPosuvOtClick, &L::bbPruTriskyVrPosuvOtMouseMove },
    { L::Vrtani, V::Prurez, &L::bbPruTriskyVrPrurezClick, &L::bbPruTriskyVrPrurezMouseMove },
};

} // namespace

// Connects the finished controls to the sheet's named handlers. It must run once, after the
// sub-pages are built: a second run would call the handlers twice for one event.
void TListPrurezTrisky::Propojit()
{
    for (const TObsluhy &o : Obsluhy) {
        const TRadekVeliciny &r = FRadky[o.Podlist][static_cast<int>(o.Velicina)];
        connect(r.Tlacitko, &QAbstractButton::clicked, this, o.Click);
        connect(r.Tlacitko, &platform::ResultButton::mouseMoved, this, o.MouseMove);
    }
    // Every numeric field runs the change handler, also when code writes it.
    for (const auto &podlist : FRadky) {
        for (const TRadekVeliciny &r : podlist) {
            // Entries without a numeric field are skipped: quantities the sub-page does not have,
            // and the cutting edges, whose list is connected below.
            if (platform::NumericEdit *cislo = r.Cislo())
                connect(cislo, &platform::NumericEdit::changed, this, &L::PrurezTriskyChange);
        }
    }
    // The list's change event is the user's choice. Code never leaves it without a choice: a
    // missing one would reach the model as an index of -1.
    connect(cbxPruTriskyVrZubu, &platform::ComboBox::changed, this, &L::PrurezTriskyChange);
    // currentIndexChanged also reports changes made by code. Setting index 1 raises the signal
    // again with 1, which fails the test, so the correction ends there. While fewer than two items
    // exist, index 1 is not available and the list is left alone.
    connect(cbxPruTriskyVrZubu, &QComboBox::currentIndexChanged, this, [this](int Index) {
        if (Index < 0 && cbxPruTriskyVrZubu->count() > 1)
            cbxPruTriskyVrZubu->setItemIndex(1);
    });
    connect(rgpPruTriskyVrOtvor, &platform::RadioGroup::itemIndexChanged, this, &L::rgpPruTriskyVrOtvorClick);
    // A result belongs to its sub-page.
    connect(pcPrurezTrisky, &platform::PageControl::activePageChanged, this,
        [] { Obrabeni::StrankaPrurezTrisky.SpravnyVysledek = false; });
    // The registered functions capture the sheet, so they may run only while it exists.
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aPrurezTrisky"), this, [this](QObject *Sender) { aPrurezTriskyExecute(Sender); });
    hlavni::RegistrovatSkryti(QStringLiteral("A04"), this, [this] { SkrytCoVyplnitPruTrisky(); });
}
