// The chip-thickness sheet: its layout, built from the row tables below, and its bindings.
#include "machining/chip_thickness/TloustkaTriskyL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "machining/Obrabeni.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

PELVANT_LIST(TListTloustkaTrisky, TOblast::Obrabeni, 4, "tsTloustkaTrisky");

namespace {

// Shared by the selectors, their captions and the numeric rows, so the whole sheet leads to one
// help context.
constexpr int Kontext = 1212;

using V = TVelicinaTT;
using J = TJednotkaPole;
using L = TListTloustkaTrisky;

using TPopisPodlistu = TListTloustkaTrisky::TPopisPodlistu;

// The sub-pages and their numeric rows, top to bottom, below the sub-page's selectors. A caption
// named "lbl..." is a label: the quantity is never computed on that sub-page.
const QList<TPopisPodlistu> &Podlisty()
{
    // The order of the three entries must follow Soustruzeni, Frezovani and Vrtani (0, 1, 2),
    // because VytvoritPodlist() uses the sub-page number as the index. The order of the rows
    // inside an entry only sets their place on the page; the handlers find a row by its quantity.
    // A quantity that an entry leaves out has no field on that sub-page. Being local and static,
    // the table is built at the first call and then shared.
    static const QList<TPopisPodlistu> tabulka = {
        { "tsTloTriskySoustruzeni", "Soustružení",
            {
                { V::Nastaveni,
                    { "bbTloTriskySoNastaveni", "Úhel nastavení", "jvceTloTriskySoNastaveni",
                        "sbTloTriskySoNastaveni", "°", J::Stupen } },
                { V::PosuvOt,
                    { "bbTloTriskySoPosuvOt", "Posuv na otáčku", "jvceTloTriskySoPosuvOt",
                        "sbTloTriskySoPosuvOt", "mm/U", J::Milimetr } },
                { V::Prumer,
                    { "lblTloTriskySoPrumer", "Průměr destičky", "jvceTloTriskySoPrumer",
                        "sbTloTriskySoPrumer", "mm", J::Milimetr } },
                { V::Hloubka,
                    { "lblTloTriskySoHloubka", "Hloubka řezu", "jvceTloTriskySoHloubka",
                        "sbTloTriskySoHloubka", "mm", J::Milimetr } },
                { V::Maximalni,
                    { "bbTloTriskySoMaximalni", "Maxim. tloušťka", "jvceTloTriskySoMaximalni",
                        "sbTloTriskySoMaximalni", "mm", J::Milimetr } },
            } },
        { "tsTloTriskyFrezovani", "Frézování",
            {
                { V::Nastaveni,
                    { "bbTloTriskyFrNastaveni", "Úhel nastavení", "jvceTloTriskyFrNastaveni",
                        "sbTloTriskyFrNastaveni", "°", J::Stupen } },
                { V::Freza,
                    { "bbTloTriskyFrFreza", "Průměr frézy", "jvceTloTriskyFrFreza", "sbTloTriskyFrFreza",
                        "mm", J::Milimetr } },
                { V::PosuvZ,
                    { "bbTloTriskyFrPosuvZ", "Posuv na zub", "jvceTloTriskyFrPosuvZ", "sbTloTriskyFrPosuvZ",
                        "mm/z", J::Milimetr } },
                { V::Prumer,
                    { "lblTloTriskyFrPrumer", "Průměr destičky", "jvceTloTriskyFrPrumer",
                        "sbTloTriskyFrPrumer", "mm", J::Milimetr } },
                { V::Hloubka,
                    { "bbTloTriskyFrHloubka", "Hloubka řezu", "jvceTloTriskyFrHloubka",
                        "sbTloTriskyFrHloubka", "mm", J::Milimetr } },
                { V::Sirka,
                    { "bbTloTriskyFrSirka", "Šířka řezu", "jvceTloTriskyFrSirka", "sbTloTriskyFrSirka", "mm",
                        J::Milimetr } },
                { V::Maximalni,
                    { "bbTloTriskyFrMaximalni", "Maxim. tloušťka", "jvceTloTriskyFrMaximalni",
                        "sbTloTriskyFrMaximalni", "mm", J::Milimetr } },
                { V::Stredni,
                    { "bbTloTriskyFrStredni", "Střední tloušťka", "jvceTloTriskyFrStredni",
                        "sbTloTriskyFrStredni", "mm", J::Milimetr } },
            } },
        { "tsTloTriskyVrtani", "Vrtání",
            {
                { V::Spicka,
                    { "bbTloTriskyVrSpicka", "Úhel špičky", "jvceTloTriskyVrSpicka", "sbTloTriskyVrSpicka",
                        "°", J::Stupen } },
                { V::PosuvOt,
                    { "bbTloTriskyVrPosuvOt", "Posuv na otáčku", "jvceTloTriskyVrPosuvOt",
                        "sbTloTriskyVrPosuvOt", "mm/U", J::Milimetr } },
                { V::Maximalni,
                    { "bbTloTriskyVrMaximalni", "Maxim. tloušťka", "jvceTloTriskyVrMaximalni",
                        "sbTloTriskyVrMaximalni", "mm", J::Milimetr } },
            } },
    };
    return tabulka;
}

// Builds the insert selector for turning and for milling alike. The position of an entry is its
// meaning: Situace() adds the index to the enum and the handlers compare it with 0 and 1, so the
// two entries must stay in this order.
platform::ComboBox *TypDesticky(QWidget *Rodic, const char *Nazev)
{
    auto *seznam = new platform::ComboBox(Rodic);
    seznam->setObjectName(QLatin1String(Nazev));
    platform::setTag(seznam, -1);
    seznam->setItems({ QStringLiteral("C, D, S, T, V, W, ..."), QStringLiteral("R") });
    // Starts on the straight-edged insert, so that a valid choice exists before the user touches
    // the list.
    seznam->setItemIndex(0);
    // The first entry is much longer than "R"; the width follows the contents so that it can be
    // read in full.
    seznam->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    napoveda::NastavitKontext(seznam, Kontext);
    return seznam;
}

} // namespace

// Builds the sheet in order of dependence: the page control, the three sub-pages with their
// selectors and rows, the hint and the icon, and the connections at the end.
TListTloustkaTrisky::TListTloustkaTrisky()
    : TListVelicin("tsTloustkaTrisky", "Tloušťka třísky", "pcTloustkaTrisky")
{
    pcTloustkaTrisky = Stranky();
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    // The named members point to the same sheets as FPodlisty, which VytvoritPodlist() has just
    // filled; taken before the loop they would be null.
    tsTloTriskySoustruzeni = FPodlisty[Soustruzeni];
    tsTloTriskyFrezovani = FPodlisty[Frezovani];
    tsTloTriskyVrtani = FPodlisty[Vrtani];
    VytvoritNapovedu(QStringLiteral("TloTrisky"), lblTloTriskyVyplnit, lblTloTriskyCoVyplnit);
    imgTloustkaTrisky = PridatIkonu(QStringLiteral("imgTloustkaTrisky"),
        QStringLiteral(":/machining/chip_thickness/art/tloustka_trisky.svg"));
    // Must stay after the sub-pages are built: it connects the selectors, whose pointers have no
    // value until VytvoritPodlist() has set them.
    Propojit();
}

// Fills one sub-page from its table entry. The selectors take the top grid rows and the numeric
// rows follow, so they begin at row 1 on turning, row 2 on milling and row 0 on drilling.
void TListTloustkaTrisky::VytvoritPodlist(int Podlist)
{
    const TPopisPodlistu &popis = Podlisty()[Podlist];
    const TPodlist p = PridatPodlist(popis);
    FPodlisty[Podlist] = p.List;
    p.Vedle->addStretch(1);

    int radek = 0;
    // Only milling distinguishes cutter types. The group spans three grid columns, while the
    // insert selector below it uses two cells, one for the caption and one for the list.
    if (Podlist == Frezovani) {
        rgpTloTriskyFrFreza = NovaVolba(p.List, "rgpTloTriskyFrFreza", "Typ frézy",
            { QStringLiteral("Válcová"), QStringLiteral("Čelní") }, Kontext);
        p.Mrizka->addWidget(rgpTloTriskyFrFreza, radek++, 0, 1, 3);
    }
    // Drilling is described by its point angle and has no insert to choose, so its selector
    // members do not exist.
    if (Podlist != Vrtani) {
        // Turning and milling share this code and differ in object names and in the members that
        // receive the widgets. The conditional expressions on the left of the two assignments
        // below choose that member; Situace(), Propojit() and the change handlers reach the
        // selectors through it.
        const bool so = Podlist == Soustruzeni;
        QLabel *popisek = NovyPopisek(p.List,
            so ? QStringLiteral("lblTloTriskySoTypDesticky") : QStringLiteral("lblTloTriskyFrTypDesticky"),
            QStringLiteral("Typ destičky"), -1);
        popisek->setContentsMargins(6, 0, 0, 0);
        napoveda::NastavitKontext(popisek, Kontext);
        platform::ComboBox *seznam
            = TypDesticky(p.List, so ? "cbxTloTriskySoTypDesticky" : "cbxTloTriskyFrTypDesticky");
        p.Mrizka->addWidget(popisek, radek, 0);
        p.Mrizka->addWidget(seznam, radek++, 1);
        (so ? lblTloTriskySoTypDesticky : lblTloTriskyFrTypDesticky) = popisek;
        (so ? cbxTloTriskySoTypDesticky : cbxTloTriskyFrTypDesticky) = seznam;
    }
    // By now radek is the first free grid row below the selectors.
    PridatRadky(Podlist, p, radek, popis.Radky, Kontext);
}

// Turns the selector indexes into a TSituace value by arithmetic, so the enum must keep its order:
// round after straight, and the two face-cutter values after the two cylindrical ones. A face
// cutter (1) with a round insert (1) gives 2 + 2 * 1 + 1 = 5, FrCelniKulata.
int TListTloustkaTrisky::Situace() const
{
    // A selector without a choice reports -1. Adding that to the enum would land on a neighbouring
    // situation, so the index is checked first.
    const auto platny = [](int Index) { return Index == 0 || Index == 1; };
    switch (AktivniPodlist()) {
    case Soustruzeni: {
        const int desticka = cbxTloTriskySoTypDesticky->itemIndex();
        return platny(desticka) ? SoPrima + desticka : -1;
    }
    case Frezovani: {
        const int freza = rgpTloTriskyFrFreza->itemIndex();
        const int desticka = cbxTloTriskyFrTypDesticky->itemIndex();
        return platny(freza) && platny(desticka) ? FrValcovaPrima + 2 * freza + desticka : -1;
    }
    // Drilling has no selector that could be unset, so its situation is always valid.
    default:
        return Vr;
    }
}

namespace {

// The named handlers of the result buttons, by sub-page and quantity.
const QList<L::TObsluhy<L>> Obsluhy = {
    { L::Soustruzeni, V::Nastaveni, &L::bbTloTriskySoNastaveniClick, &L::bbTloTriskySoNastaveniMouseMove },
    { L::Soustruzeni, V::PosuvOt, &L::bbTloTriskySoPosuvOtClick, &L::bbTloTriskySoPosuvOtMouseMove },
    { L::Soustruzeni, V::Maximalni, &L::bbTloTriskySoMaximalniClick, &L::bbTloTriskySoMaximalniMouseMove },
    { L::Frezovani, V::Nastaveni, &L::bbTloTriskyFrNastaveniClick, &L::bbTloTriskyFrNastaveniMouseMove },
    { L::Frezovani, V::Freza, &L::bbTloTriskyFrFrezaClick, &L::bbTloTriskyFrFrezaMouseMove },
    { L::Frezovani, V::PosuvZ, &L::bbTloTriskyFrPosuvZClick, &L::bbTloTriskyFrPosuvZMouseMove },
    { L::Frezovani, V::Hloubka, &L::bbTloTriskyFrHloubkaClick, &L::bbTloTriskyFrHloubkaMouseMove },
    { L::Frezovani, V::Sirka, &L::bbTloTriskyFrSirkaClick, &L::bbTloTriskyFrSirkaMouseMove },
    { L::Frezovani, V::Maximalni, &L::bbTloTriskyFrMaximalniClick, &L::bbTloTriskyFrMaximalniMouseMove },
    { L::Frezovani, V::Stredni, &L::bbTloTriskyFrStredniClick, &L::bbTloTriskyFrStredniMouseMove },
    { L::Vrtani, V::Spicka, &L::bbTloTriskyVrSpickaClick, &L::bbTloTriskyVrSpickaMouseMove },
    { L::Vrtani, V::PosuvOt, &L::bbTloTriskyVrPosuvOtClick, &L::bbTloTriskyVrPosuvOtMouseMove },
    { L::Vrtani, V::Maximalni, &L::bbTloTriskyVrMaximalniClick, &L::bbTloTriskyVrMaximalniMouseMove },
};

} // namespace

// Connects the widgets to the handlers in the companion source file. The table above pairs each
// result button with its own click and mouse handler; quantities shown only as labels, such as the
// insert diameter, have no entry there.
void TListTloustkaTrisky::Propojit()
{
    PropojitTlacitka(Obsluhy);
    // One handler serves the numeric fields: whichever input changes, the shown result no longer
    // belongs to the inputs.
    PropojitPole(&L::TloustkaTriskyChange);
    // The lists' change events are the user's choices; the radio group's follows every change.
    PropojitVolbu(
        cbxTloTriskySoTypDesticky, &platform::ComboBox::changed, &L::cbxTloTriskySoTypDestickyChange);
    PropojitVolbu(
        cbxTloTriskyFrTypDesticky, &platform::ComboBox::changed, &L::cbxTloTriskyFrTypDestickyChange);
    PropojitVolbu(rgpTloTriskyFrFreza, &platform::RadioGroup::itemIndexChanged, &L::rgpTloTriskyFrFrezaClick);
    // This is the flag that TloustkaTriskyChange() clears as soon as an input or a selector
    // changes.
    VysledekPodlistu(Obrabeni::StrankaTloustkaTrisky.SpravnyVysledek);
    // What a button said of its quantity belongs to its sub-page.
    connect(pcTloustkaTrisky, &platform::PageControl::activePageChanged, this,
        [this] { Napoveda().Zprava(QString()); });
    // The action name and code must be the same pair that aTloustkaTriskyExecute() passes to
    // ZapnoutPrikaz().
    RegistrovatPrikaz("aTloustkaTrisky", "A05", &L::aTloustkaTriskyExecute, &L::SkrytCoVyplnitTloTrisky);
}
