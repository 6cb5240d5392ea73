// The surface-quality sheet: its layout, its formula variants and its bindings.
#include "machining/surface_quality/JakostPovrchuL.h"

#include "frame/KontextNapovedy.h"
#include "frame/Nastaveni.h"
#include "frame/Obrazky.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "machining/Obrabeni.h"
#include "machining/surface_quality/GrafJakosti.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListJakostPovrchu, TOblast::Obrabeni, 6, "tsJakostPovrchu");

namespace {

// Help context shared by the turning and milling rows, the milling-kind group, the tooth label,
// both conversion boxes with everything in them, and the comparison and accuracy lists. The
// marking list is the exception: it is placed with 0 and gets no context.
constexpr int Kontext = 1214;

using V = TVelicinaJP;
using J = TJednotkaPole;
using L = TListJakostPovrchu;

using TRadek = TListJakostPovrchu::TRadek;
using TPopisPodlistu = TListJakostPovrchu::TPopisPodlistu;
using varianty::Bit;

// The sub-pages; turning and milling with their rows, top to bottom, also the order of the
// report rows.
const QList<TPopisPodlistu> &Podlisty()
{
    // The position of an entry is its meaning: callers index this table with Soustruzeni,
    // Frezovani, Prepocty, Porovnani, Presnosti and Znaceni, so an entry moved or inserted here
    // must move in those constants too. An empty row list marks a sub-page whose widgets are built
    // by hand. The tooth count is the one row with neither a unit button name nor a unit, and its
    // field is reached through Spin() where the others use Cislo(). The table is a function-local
    // static, so the returned reference stays valid for the whole run.
    static const QList<TPopisPodlistu> tabulka = {
        { "tsJakPovSoustruzeni", "Soustružení",
            {
                { V::Polomer,
                    { "bbJakPovSoPolomer", "Poloměr špičky", "jvceJakPovSoPolomer", "sbJakPovSoPolomer", "mm",
                        J::Milimetr } },
                { V::PosuvOt,
                    { "bbJakPovSoPosuvOt", "Posuv na otáčku", "jvceJakPovSoPosuvOt", "sbJakPovSoPosuvOt",
                        "mm/U", J::Milimetr } },
                { V::Vyska,
                    { "bbJakPovSoVyska", "Výška Rmax", "jvceJakPovSoVyska", "sbJakPovSoVyska", "µm",
                        J::Mikrometr } },
                { V::Uchylka,
                    { "bbJakPovSoUchylka", "Úchylka Ra", "jvceJakPovSoUchylka", "sbJakPovSoUchylka", "µm",
                        J::Mikrometr } },
            } },
        { "tsJakPovFrezovani", "Frézování",
            {
                { V::Prumer,
                    { "bbJakPovFrPrumer", "Průměr frézy", "jvceJakPovFrPrumer", "sbJakPovFrPrumer", "mm",
                        J::Milimetr } },
                { V::Bocni,
                    { "bbJakPovFrBocni", "Boční přesazení", "jvceJakPovFrBocni", "sbJakPovFrBocni", "mm",
                        J::Milimetr } },
                { V::PosuvZ,
                    { "bbJakPovFrPosuvZ", "Posuv na zub", "jvceJakPovFrPosuvZ", "sbJakPovFrPosuvZ", "mm/z",
                        J::Milimetr } },
                { V::Zubu, { "bbJakPovFrZubu", "Počet zubů", "jvseJakPovFrZubu", nullptr, "" } },
                { V::Vyska,
                    { "bbJakPovFrVyska", "Výška Rmax", "jvceJakPovFrVyska", "sbJakPovFrVyska", "µm",
                        J::Mikrometr } },
            } },
        { "tsJakPovPrepocty", "Přepočty", {} },
        { "tsJakPovPorovnani", "Porovnání", {} },
        { "tsJakPovPresnosti", "Přesnosti", {} },
        { "tsJakPovZnaceni", "Značení", {} },
    };
    return tabulka;
}

// Makes a numeric field for the conversions sub-page; the fields of turning and milling come from
// PridatRadky instead. The display format shows at most three decimals, while the field itself is
// allowed the maximum number, so the text on screen can be shorter than the value: 0.01234 shows
// as 0.012.
platform::NumericEdit *Cislo(QWidget *rodic, const QString &nazev)
{
    auto *pole = new platform::NumericEdit(rodic);
    pole->setObjectName(nazev);
    pole->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    pole->setDisplayFormat(QStringLiteral(",0.###"));
    pole->setMinimumWidth(110);
    hlavni::SvazatFokus(pole);
    return pole;
}

// The caption is decoded as UTF-8 and may carry accents; the object name is decoded as Latin-1, so
// it has to stay plain ASCII to come out as written.
platform::ResultButton *NoveTlacitko(QWidget *rodic, const char *nazev, const char *titulek)
{
    auto *tlacitko = new platform::ResultButton(QString::fromUtf8(titulek), rodic);
    tlacitko->setObjectName(QLatin1String(nazev));
    platform::setTag(tlacitko, -1);
    tlacitko->setMinimumWidth(60);
    return tlacitko;
}

// Builds a report list from pairs of caption and width in pixels. The first column, which holds
// the row's caption, is aligned left and the value columns right.
platform::ListView *Seznam(
    QWidget *rodic, const char *nazev, const QList<std::pair<const char *, int>> &Sloupce)
{
    auto *seznam = TKostraListu::NovyPrvek<platform::ListView>(rodic, nazev, -1);
    for (int i = 0; i < Sloupce.size(); ++i)
        seznam->addColumn(QString::fromUtf8(Sloupce[i].first), Sloupce[i].second,
            i == 0 ? Qt::AlignLeft : Qt::AlignRight, -1);
    // The row colouring belongs to the main window, so a list made while there is none simply goes
    // without it.
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(seznam);
    return seznam;
}

} // namespace

// Each row names the result, the situation it serves, the number of the formula and the inputs
// that formula needs. Numbers are unique within a quantity across turning and milling, which is
// why Rmax has 1 in turning and 2 to 5 for the four milling kinds. With climb milling chosen, Rmax
// is therefore variant 3 and needs diameter, feed per tooth and tooth count. A quantity with no
// row for a situation cannot be computed there: the feed per tooth is a result in general milling
// only, the side step only with a ball-end cutter.
const QList<varianty::TVariantaVelicin<TVelicinaJP>> &VariantyJakostiPovrchu()
{
    constexpr quint32 So = Bit(sjpSoustruzeni), F0 = Bit(sjpObecne), F1 = Bit(sjpSousledne),
                      F2 = Bit(sjpNesousledne), F3 = Bit(sjpKulova);
    // The turning rows are inverses of one another: a radius of 0.8 mm and a feed of 0.2 mm give
    // Rmax = 0.04 / 6.4 = 0.00625 mm, or 6.25 µm, and that height with the same radius gives back
    // √(8 × 0.8 × 0.00625) = 0.2 mm. Ra has no such inverse here; it appears as a result and in no
    // input list.
    static const QList<varianty::TVariantaVelicin<V>> tabulka = {
        { V::Polomer, So, 1, { V::PosuvOt, V::Vyska } },
        { V::PosuvOt, So, 1, { V::Polomer, V::Vyska } },
        { V::Vyska, So, 1, { V::Polomer, V::PosuvOt } },
        { V::Uchylka, So, 1, { V::Polomer, V::PosuvOt } },
        { V::Prumer, F0, 1, { V::PosuvZ, V::Vyska } },
        { V::Prumer, F1, 2, { V::PosuvZ, V::Zubu, V::Vyska } },
        { V::Prumer, F2, 3, { V::PosuvZ, V::Zubu, V::Vyska } },
        { V::Bocni, F3, 1, { V::Prumer, V::Vyska } },
        { V::PosuvZ, F0, 1, { V::Prumer, V::Vyska } },
        { V::Zubu, F1, 1, { V::Prumer, V::PosuvZ, V::Vyska } },
        { V::Zubu, F2, 2, { V::Prumer, V::PosuvZ, V::Vyska } },
        { V::Vyska, F0, 2, { V::Prumer, V::PosuvZ } },
        { V::Vyska, F1, 3, { V::Prumer, V::PosuvZ, V::Zubu } },
        { V::Vyska, F2, 4, { V::Prumer, V::PosuvZ, V::Zubu } },
        { V::Vyska, F3, 5, { V::Prumer, V::Bocni } },
    };
    return tabulka;
}

// The order matters. The sub-pages are created in the order of Podlisty(), and Propojit() comes
// last because it dereferences the fields, buttons, lists and pictures the earlier steps create.
// Values set while building, such as the starting tooth count, therefore do not run
// JakostPovrchuChange, which is connected only there.
TListJakostPovrchu::TListJakostPovrchu()
    : TListVelicin("tsJakostPovrchu", "Jakost povrchu", "pcJakostPovrchu")
{
    pcJakostPovrchu = Stranky();
    VytvoritSoustruzeniFrezovani();
    VytvoritPrepocty();
    VytvoritSeznamy();
    VytvoritNapovedu(QStringLiteral("JakPov"), lblJakPovVyplnit, lblJakPovCoVyplnit);
    imgJakostPovrchu = PridatIkonu(QStringLiteral("imgJakostPovrchu"),
        QStringLiteral(":/machining/surface_quality/art/jakost_povrchu.svg"));
    Propojit();
}

// Both sub-pages take their rows from the same table and the same PridatRadky call; only what
// surrounds the rows differs. Turning gets a picture beside them, milling a choice of kind above
// them and a label next to the tooth count.
void TListJakostPovrchu::VytvoritSoustruzeniFrezovani()
{
    for (const int p : { Soustruzeni, Frezovani }) {
        const TPopisPodlistu &popis = Podlisty()[p];
        const TPodlist s = PridatPodlist(popis);
        (p == Soustruzeni ? tsJakPovSoustruzeni : tsJakPovFrezovani) = s.List;
        // The milling kind across the sub-page, the rows (and the picture) below it.
        if (p == Frezovani) {
            // The order of these captions is part of the logic: Situace() adds the chosen index to
            // sjpObecne, so the captions must follow the order of the situation constants. A
            // swapped pair would offer one kind of milling and compute another.
            rgpJakPovFrDruh = NovaVolba(s.List, "rgpJakPovFrDruh", "Druh frézování",
                { QStringLiteral("Obecné"), QStringLiteral("Sousledné"), QStringLiteral("Nesousledné"),
                    QStringLiteral("Kulovou frézou") },
                Kontext);
            s.Nahore->addWidget(rgpJakPovFrDruh);
        }
        // The rows have to exist before the Radek(p, …) calls below can look them up.
        PridatRadky(p, s, 0, popis.Radky, Kontext);

        if (p == Soustruzeni) {
            // Ra is a result only: read-only, in the read-only colour.
            platform::NumericEdit *ra = Radek(p, V::Uchylka).Cislo();
            ra->setReadOnly(true);
            Nastaveni.BarvaPozadi(ra, convar::JenProCteni);
            imgJakostiPovrchu = TKostraListu::NovyPrvek<PictureBox>(s.List, "imgJakostiPovrchu", -1);
            imgJakostiPovrchu->setMinimumSize(300, 248);
            imgJakostiPovrchu->setCursor(Qt::PointingHandCursor);
            Vlastnosti::setHint(
                imgJakostiPovrchu, QStringLiteral("Dvojklikem zobrazíte obrázek ve vlastním okně"));
            s.Vedle->addWidget(imgJakostiPovrchu, 1);
        } else {
            // A cutter has at least one tooth: a count below it is no count.
            Radek(p, V::Zubu).Spin()->setMinValue(1);
            Radek(p, V::Zubu).Spin()->setValue(4);
            lblJakPovFrZubu
                = PopisekZaokrouhleni(s.List, QStringLiteral("lblJakPovFrZubu"), Radek(p, V::Zubu).Spin());
            napoveda::NastavitKontext(lblJakPovFrZubu, Kontext);
            // RadekMrizky finds the grid row of the tooth count, so the label stays beside its
            // field even if rows are added to or moved in the table.
            s.Mrizka->addWidget(lblJakPovFrZubu, RadekMrizky(p, V::Zubu), 2);
            s.Vedle->addStretch(1);
        }
    }
}

// Puts two boxes in a left column, the Rz of five peaks and five valleys above the Rz/Ra
// conversion, and gives the rest of the width to the graph. None of these fields is in Podlisty(),
// so the row helpers do not reach them and Propojit() connects them one by one.
void TListJakostPovrchu::VytvoritPrepocty()
{
    platform::TabSheet *list = tsJakPovPrepocty = NovyPodlist(Podlisty()[Prepocty]);
    auto *rozvrzeni = new QHBoxLayout(list);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    rozvrzeni->setSpacing(14);
    auto *vlevo = new QVBoxLayout;
    vlevo->setSpacing(10);

    gbxJakPovNerovnosti = TKostraListu::NovyPrvek<QGroupBox>(list, "gbxJakPovNerovnosti", -1);
    gbxJakPovNerovnosti->setTitle(QStringLiteral("Výška nerovností Rz (µm)"));
    auto *mrizka = new QGridLayout(gbxJakPovNerovnosti);
    mrizka->setHorizontalSpacing(8);
    mrizka->setVerticalSpacing(5);
    lblJakPovVystupky = NovyPopisek(
        gbxJakPovNerovnosti, QStringLiteral("lblJakPovVystupky"), QStringLiteral("Výstupky"), -1);
    lblJakPovVystupkyV = NovyPopisek(
        gbxJakPovNerovnosti, QStringLiteral("lblJakPovVystupkyV"), QStringLiteral("Nejvyšší"), -1);
    lblJakPovVystupkyN = NovyPopisek(
        gbxJakPovNerovnosti, QStringLiteral("lblJakPovVystupkyN"), QStringLiteral("Nejnižší"), -1);
    mrizka->addWidget(lblJakPovVystupky, 0, 0);
    mrizka->addWidget(lblJakPovVystupkyV, 0, 1, Qt::AlignHCenter);
    mrizka->addWidget(lblJakPovVystupkyN, 0, 2, Qt::AlignHCenter);
    // Array indexes run from 0 while object names and captions run from 1: element 0 is the field
    // jvceJakPovVysV1. Grid row 0 holds the column headings, so the pairs fill rows 1 to 5 and the
    // result goes to row 6. Another pair would need that row, the array sizes and the loops in
    // Propojit() changed together.
    for (int i = 0; i < 5; ++i) {
        const QString cislo = QString::number(i + 1);
        lblJakPovVystupkyCislo[i]
            = NovyPopisek(gbxJakPovNerovnosti, QStringLiteral("lblJakPovVystupky") + cislo, cislo, -1);
        jvceJakPovVysV[i] = Cislo(gbxJakPovNerovnosti, QStringLiteral("jvceJakPovVysV") + cislo);
        jvceJakPovVysN[i] = Cislo(gbxJakPovNerovnosti, QStringLiteral("jvceJakPovVysN") + cislo);
        // A height measured from the profile's lowest point may be 0.
        for (platform::NumericEdit *pole : { jvceJakPovVysV[i], jvceJakPovVysN[i] }) {
            pole->setRange(0, 10000);
            varianty::PovolitNulu(pole);
        }
        mrizka->addWidget(lblJakPovVystupkyCislo[i], i + 1, 0, Qt::AlignCenter);
        mrizka->addWidget(jvceJakPovVysV[i], i + 1, 1);
        mrizka->addWidget(jvceJakPovVysN[i], i + 1, 2);
    }
    bbJakPovVysRz = NoveTlacitko(gbxJakPovNerovnosti, "bbJakPovVysRz", "Rz");
    jvceJakPovVysRz = Cislo(gbxJakPovNerovnosti, QStringLiteral("jvceJakPovVysRz"));
    // Rz is only a result in this box. In the conversion box below, both fields stay editable,
    // because each is the input for the other's button.
    jvceJakPovVysRz->setReadOnly(true);
    mrizka->addWidget(bbJakPovVysRz, 6, 0);
    mrizka->addWidget(jvceJakPovVysRz, 6, 1);
    vlevo->addWidget(gbxJakPovNerovnosti);

    gbxJakPovPrepocet = TKostraListu::NovyPrvek<QGroupBox>(list, "gbxJakPovPrepocet", -1);
    gbxJakPovPrepocet->setTitle(QStringLiteral("Teoretický přepočet Rz/Ra (µm)"));
    auto *prepocet = new QGridLayout(gbxJakPovPrepocet);
    prepocet->setHorizontalSpacing(8);
    bbJakPovPrepRz = NoveTlacitko(gbxJakPovPrepocet, "bbJakPovPrepRz", "Rz");
    jvceJakPovPrepRz = Cislo(gbxJakPovPrepocet, QStringLiteral("jvceJakPovPrepRz"));
    bbJakPovPrepRa = NoveTlacitko(gbxJakPovPrepocet, "bbJakPovPrepRa", "Ra");
    jvceJakPovPrepRa = Cislo(gbxJakPovPrepocet, QStringLiteral("jvceJakPovPrepRa"));
    prepocet->addWidget(bbJakPovPrepRz, 0, 0);
    prepocet->addWidget(jvceJakPovPrepRz, 0, 1);
    prepocet->addWidget(bbJakPovPrepRa, 1, 0);
    prepocet->addWidget(jvceJakPovPrepRa, 1, 1);
    vlevo->addWidget(gbxJakPovPrepocet);
    vlevo->addStretch(1);
    rozvrzeni->addLayout(vlevo);

    // findChildren goes through all levels but leaves out the box it is called on, hence the
    // second loop for the two boxes themselves. It sees only widgets that already exist, so a
    // field added to either box must be created above this point to get the help context.
    for (QWidget *w :
        gbxJakPovNerovnosti->findChildren<QWidget *>() + gbxJakPovPrepocet->findChildren<QWidget *>())
        napoveda::NastavitKontext(w, Kontext);
    for (QWidget *w :
        { static_cast<QWidget *>(gbxJakPovNerovnosti), static_cast<QWidget *>(gbxJakPovPrepocet) })
        napoveda::NastavitKontext(w, Kontext);

    chJakostPovrchu = new TGrafJakosti(list);
    chJakostPovrchu->setObjectName(QStringLiteral("chJakostPovrchu"));
    chJakostPovrchu->setMinimumSize(300, 250);
    rozvrzeni->addWidget(chJakostPovrchu, 1);
}

// Creates the three reference lists with their columns and no rows. A loaded row supplies its
// caption for the first column and its cells for the rest, so the order of the columns here has to
// match the order of the cells: eight cells for the comparison list, eight for the accuracies.
void TListJakostPovrchu::VytvoritSeznamy()
{
    tsJakPovPorovnani = NovyPodlist(Podlisty()[Porovnani]);
    tsJakPovPresnosti = NovyPodlist(Podlisty()[Presnosti]);
    tsJakPovZnaceni = NovyPodlist(Podlisty()[Znaceni]);
    // Lets one list fill its sub-page; a context of 0 means that no help context is set.
    const auto umistit = [](platform::TabSheet *list, platform::ListView *seznam, int kontext) {
        auto *rozvrzeni = new QVBoxLayout(list);
        rozvrzeni->setContentsMargins(8, 8, 8, 8);
        rozvrzeni->addWidget(seznam);
        if (kontext)
            napoveda::NastavitKontext(seznam, kontext);
    };
    lvJakPovPorovnani = Seznam(tsJakPovPorovnani, "lvJakPovPorovnani",
        { { "DIN 3141", 90 }, { "Ra (µm)", 72 }, { "Rz (µm)", 72 }, { "Ry (µm)", 72 },
            { "Rt, Rmax (µm)", 96 }, { "RMS (µm)", 76 }, { "N", 44 }, { "CLA (µin)", 76 }, { "R", 44 } });
    umistit(tsJakPovPorovnani, lvJakPovPorovnani, Kontext);
    // The size range comes first, then one column for each grade from IT5 to IT12, all of the same
    // width.
    QList<std::pair<const char *, int>> presnosti = { { "Rozměr (přes - do)", 130 } };
    static const char *const stupne[8] = { "IT5 (µm)", "IT6 (µm)", "IT7 (µm)", "IT8 (µm)", "IT9 (µm)",
        "IT10 (µm)", "IT11 (µm)", "IT12 (µm)" };
    for (const char *stupen : stupne)
        presnosti.append({ stupen, 72 });
    lvJakPovPresnosti = Seznam(tsJakPovPresnosti, "lvJakPovPresnosti", presnosti);
    umistit(tsJakPovPresnosti, lvJakPovPresnosti, Kontext);
    lvJakPovZnaceni = Seznam(tsJakPovZnaceni, "lvJakPovZnaceni", { { "Značka", 560 } });
    // The numbers 0 and 1 are the group identifiers that a row's Skupina refers to, so they must
    // agree with the loaded data.
    lvJakPovZnaceni->addGroup(0, QStringLiteral("Grafické značky"));
    lvJakPovZnaceni->addGroup(1, QStringLiteral("Označení směru nerovností"));
    lvJakPovZnaceni->setGroupView(true);
    // A stretched section takes the full width of the view, so the 560 given above does not hold
    // as a fixed width.
    lvJakPovZnaceni->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    umistit(tsJakPovZnaceni, lvJakPovZnaceni, 0);
}

// Returns the quantities of a sub-page in row order. For the conversions and the lists it is
// empty, as they have no rows to compute.
QList<TVelicinaJP> TListJakostPovrchu::Veliciny(int Podlist)
{
    QList<TVelicinaJP> veliciny;
    if (Podlist == Soustruzeni || Podlist == Frezovani) {
        for (const TRadek &r : Podlisty()[Podlist].Radky)
            veliciny.append(r.Velicina);
    }
    return veliciny;
}

// Turns the sub-page and the milling choice into the situation whose bit selects rows of
// VariantyJakostiPovrchu(). Turning ignores the choice. In milling, index 0 gives sjpObecne and
// index 3 the situation three places after it; with nothing chosen (a negative index), or on
// another sub-page, the answer is sjpZadna.
TSituaceJP TListJakostPovrchu::Situace(int Podlist) const
{
    if (Podlist == Soustruzeni)
        return sjpSoustruzeni;
    const int druh = rgpJakPovFrDruh->itemIndex();
    if (Podlist == Frezovani && druh >= 0 && druh <= 3)
        return static_cast<TSituaceJP>(sjpObecne + druh);
    return sjpZadna;
}

namespace {

// The named handlers of the result buttons, by sub-page and quantity. Ra shows the hint of
// Rmax: both need the same inputs.
const QList<L::TObsluhy<L>> Obsluhy = {
    { L::Soustruzeni, V::Polomer, &L::bbJakPovSoPolomerClick, &L::bbJakPovSoPolomerMouseMove },
    { L::Soustruzeni, V::PosuvOt, &L::bbJakPovSoPosuvOtClick, &L::bbJakPovSoPosuvOtMouseMove },
    { L::Soustruzeni, V::Vyska, &L::bbJakPovSoVyskaClick, &L::bbJakPovSoVyskaMouseMove },
    { L::Soustruzeni, V::Uchylka, &L::bbJakPovSoUchylkaClick, &L::bbJakPovSoVyskaMouseMove },
    { L::Frezovani, V::Prumer, &L::bbJakPovFrPrumerClick, &L::bbJakPovFrPrumerMouseMove },
    { L::Frezovani, V::Bocni, &L::bbJakPovFrBocniClick, &L::bbJakPovFrBocniMouseMove },
    { L::Frezovani, V::PosuvZ, &L::bbJakPovFrPosuvZClick, &L::bbJakPovFrPosuvZMouseMove },
    { L::Frezovani, V::Zubu, &L::bbJakPovFrZubuClick, &L::bbJakPovFrZubuMouseMove },
    { L::Frezovani, V::Vyska, &L::bbJakPovFrVyskaClick, &L::bbJakPovFrVyskaMouseMove },
};

} // namespace

// Connects everything the constructor has built. Turning and milling go through the shared
// helpers, which work from the rows and the Obsluhy table; the conversions sub-page, the milling
// choice, the label and the picture are connected individually.
void TListJakostPovrchu::Propojit()
{
    PropojitTlacitka(Obsluhy);
    // The input fields of turning and milling and the peaks and valleys run the change
    // handler, also when code writes them; the read-only results have no change handler.
    PropojitPole(&L::JakostPovrchuChange);
    // The peaks and valleys belong to no row, so PropojitPole does not cover them.
    for (int i = 0; i < 5; ++i) {
        connect(jvceJakPovVysV[i], &platform::NumericEdit::changed, this, &L::JakostPovrchuChange);
        connect(jvceJakPovVysN[i], &platform::NumericEdit::changed, this, &L::JakostPovrchuChange);
    }
    // The read-only results are those of the inputs as they stand, or none: Ra of the turning
    // data, Rz of the peaks and valleys go when one of them changes.
    Vyprazdnovat({ Pole(Soustruzeni, V::Uchylka) },
        { Pole(Soustruzeni, V::Polomer), Pole(Soustruzeni, V::PosuvOt), Pole(Soustruzeni, V::Vyska) });
    // The two arrays are joined into one list of ten inputs, the pointer pairs marking the range
    // from the first element to one past the fifth. The 5 must follow the array size.
    Vyprazdnovat({ jvceJakPovVysRz },
        QList<QWidget *>(jvceJakPovVysV, jvceJakPovVysV + 5)
            + QList<QWidget *>(jvceJakPovVysN, jvceJakPovVysN + 5));
    // Each conversion field has its own change handler instead of the common one, since Rz and Ra
    // here are independent of the turning and milling data.
    connect(jvceJakPovPrepRz, &platform::NumericEdit::changed, this, &L::jvceJakPovPrepRzChange);
    connect(jvceJakPovPrepRa, &platform::NumericEdit::changed, this, &L::jvceJakPovPrepRaChange);
    connect(bbJakPovVysRz, &QAbstractButton::clicked, this, &L::bbJakPovVysRzClick);
    connect(bbJakPovPrepRz, &QAbstractButton::clicked, this, &L::bbJakPovPrepRzClick);
    connect(bbJakPovPrepRa, &QAbstractButton::clicked, this, &L::bbJakPovPrepRaClick);
    // The braced list compiles only while all its pairs have the same type, so the three
    // mouse-move handlers must keep the same signature.
    for (const auto &[tlacitko, obsluha] : { std::pair { bbJakPovVysRz, &L::bbJakPovVysRzMouseMove },
             std::pair { bbJakPovPrepRz, &L::bbJakPovPrepRzMouseMove },
             std::pair { bbJakPovPrepRa, &L::bbJakPovPrepRaMouseMove } }) {
        connect(tlacitko, &platform::ResultButton::mouseMoved, this, obsluha);
        hlavni::SvazatVysledek(tlacitko);
    }
    PropojitVolbu(rgpJakPovFrDruh, &platform::RadioGroup::itemIndexChanged, &L::rgpJakPovFrDruhClick);
    // A widget without mouse tracking gets move events only while a button is held, so Enter is
    // watched as well to react as soon as the pointer arrives.
    PriUdalosti(
        lblJakPovFrZubu, { QEvent::MouseMove, QEvent::Enter }, [this] { lblJakPovFrZubuMouseMove(); });
    PriUdalosti(imgJakostiPovrchu, { QEvent::MouseButtonDblClick }, [this] { imgJakostiPovrchuDblClick(); });
    VysledekPodlistu(Obrabeni::StrankaJakostPovrchu.SpravnyVysledek);
    // What a button said of its quantity belongs to its sub-page.
    connect(pcJakostPovrchu, &platform::PageControl::activePageChanged, this,
        [this] { Napoveda().Zprava(QString()); });
    RegistrovatPrikaz("aJakostPovrchu", "A07", &L::aJakostPovrchuExecute, &L::SkrytCoVyplnitJakPov);
}
