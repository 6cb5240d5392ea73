// The chip-thickness sheet: its layout, built from the row tables below, and its bindings.
#include "machining/TloustkaTriskyL.h"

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
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListTloustkaTrisky, TOblast::Obrabeni, 4, "tsTloustkaTrisky");

namespace {

// The rows and selectors of all sub-pages share this help context, so a new control on the sheet
// should be given it as well.
constexpr int Kontext = 1212;

using V = TVelicinaTT;
using J = TJednotkaPole;
using L = TListTloustkaTrisky;

// Ties a quantity to the description of its row. The quantity decides where the built row is
// stored in FRadky, while the position in the list decides where it appears on screen.
struct TRadek
{
    V Velicina;
    // A caption named "lbl..." is a label: the quantity is never computed on that sub-page.
    TPopisRadku Popis;
};

// The numeric rows of each sub-page, top to bottom, below the sub-page's selectors.
const QList<TRadek> &Radky(int Podlist)
{
    // Built on the first call and returned by reference, so the lists stay valid for the whole
    // run. A row named "bb..." becomes a result button and needs an entry in Obsluhy to react to
    // it; here the insert diameter and the depth of cut are inputs only.
    static const QList<TRadek> soustruzeni = {
        { V::Nastaveni,
            { "bbTloTriskySoNastaveni", "Úhel nastavení", "jvceTloTriskySoNastaveni",
                "sbTloTriskySoNastaveni", "°", J::Stupen } },
        { V::PosuvOt,
            { "bbTloTriskySoPosuvOt", "Posuv na otáčku", "jvceTloTriskySoPosuvOt", "sbTloTriskySoPosuvOt",
                "mm/U", J::Milimetr } },
        { V::Prumer,
            { "lblTloTriskySoPrumer", "Průměr destičky", "jvceTloTriskySoPrumer", "sbTloTriskySoPrumer", "mm",
                J::Milimetr } },
        { V::Hloubka,
            { "lblTloTriskySoHloubka", "Hloubka řezu", "jvceTloTriskySoHloubka", "sbTloTriskySoHloubka", "mm",
                J::Milimetr } },
        { V::Maximalni,
            { "bbTloTriskySoMaximalni", "Maxim. tloušťka", "jvceTloTriskySoMaximalni",
                "sbTloTriskySoMaximalni", "mm", J::Milimetr } },
    };
    // Milling takes its feed per tooth and adds the cutter diameter, the width of cut and the mean
    // thickness. Only the insert diameter is a plain label here.
    static const QList<TRadek> frezovani = {
        { V::Nastaveni,
            { "bbTloTriskyFrNastaveni", "Úhel nastavení", "jvceTloTriskyFrNastaveni",
                "sbTloTriskyFrNastaveni", "°", J::Stupen } },
        { V::Freza,
            { "bbTloTriskyFrFreza", "Průměr frézy", "jvceTloTriskyFrFreza", "sbTloTriskyFrFreza", "mm",
                J::Milimetr } },
        { V::PosuvZ,
            { "bbTloTriskyFrPosuvZ", "Posuv na zub", "jvceTloTriskyFrPosuvZ", "sbTloTriskyFrPosuvZ", "mm/z",
                J::Milimetr } },
        { V::Prumer,
            { "lblTloTriskyFrPrumer", "Průměr destičky", "jvceTloTriskyFrPrumer", "sbTloTriskyFrPrumer", "mm",
                J::Milimetr } },
        { V::Hloubka,
            { "bbTloTriskyFrHloubka", "Hloubka řezu", "jvceTloTriskyFrHloubka", "sbTloTriskyFrHloubka", "mm",
                J::Milimetr } },
        { V::Sirka,
            { "bbTloTriskyFrSirka", "Šířka řezu", "jvceTloTriskyFrSirka", "sbTloTriskyFrSirka", "mm",
                J::Milimetr } },
        { V::Maximalni,
            { "bbTloTriskyFrMaximalni", "Maxim. tloušťka", "jvceTloTriskyFrMaximalni",
                "sbTloTriskyFrMaximalni", "mm", J::Milimetr } },
        { V::Stredni,
            { "bbTloTriskyFrStredni", "Střední tloušťka", "jvceTloTriskyFrStredni", "sbTloTriskyFrStredni",
                "mm", J::Milimetr } },
    };
    // Drilling has no insert, so it has neither a diameter nor a depth row, and the point angle
    // takes the place of the setting angle. All three quantities can be computed.
    static const QList<TRadek> vrtani = {
        { V::Spicka,
            { "bbTloTriskyVrSpicka", "Úhel špičky", "jvceTloTriskyVrSpicka", "sbTloTriskyVrSpicka", "°",
                J::Stupen } },
        { V::PosuvOt,
            { "bbTloTriskyVrPosuvOt", "Posuv na otáčku", "jvceTloTriskyVrPosuvOt", "sbTloTriskyVrPosuvOt",
                "mm/U", J::Milimetr } },
        { V::Maximalni,
            { "bbTloTriskyVrMaximalni", "Maxim. tloušťka", "jvceTloTriskyVrMaximalni",
                "sbTloTriskyVrMaximalni", "mm", J::Milimetr } },
    };
    switch (Podlist) {
    case L::Frezovani:
        return frezovani;
    case L::Vrtani:
        return vrtani;
    // Turning also serves as the answer for an index that is no sub-page.
    default:
        return soustruzeni;
    }
}

struct TPodlistInfo
{
    const char *List;
    const char *Titulek;
};

// VytvoritPodlist indexes this table with the sub-page number, so its order has to follow the
// constants Soustruzeni, Frezovani and Vrtani.
const TPodlistInfo Podlisty[3] = {
    { "tsTloTriskySoustruzeni", "Soustružení" },
    { "tsTloTriskyFrezovani", "Frézování" },
    { "tsTloTriskyVrtani", "Vrtání" },
};

// The parent widget owns the label, so callers keep plain pointers and delete nothing.
QLabel *NovyPopisek(QWidget *rodic, const char *nazev, const QString &text, int tag)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(QLatin1String(nazev));
    platform::setTag(popisek, tag);
    return popisek;
}

// A row whose caption is a label: label, numeric field and unit button, set up as the
// result-button rows are.
TRadekVeliciny RadekPopisku(
    QWidget *Rodic, QGridLayout *Mrizka, int Radek, const TPopisRadku &Popis, QLabel *&Popisek)
{
    // For such a row the Tlacitko text of the description holds the label's object name. The label
    // goes back through the reference parameter and the returned row gets no button, which is how
    // later code tells the two kinds of row apart.
    Popisek = NovyPopisek(Rodic, Popis.Tlacitko, QString::fromUtf8(Popis.Titulek), -1);
    Popisek->setContentsMargins(6, 0, 0, 0);

    TRadekVeliciny r;
    auto *cislo = new platform::NumericEdit(Rodic);
    cislo->setObjectName(QLatin1String(Popis.Pole));
    // The field keeps as many places as NumericEdit allows, while the display mask shows three at
    // most: 0.12345 is shown as 0.123 without the value being cut to that.
    cislo->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    cislo->setDisplayFormat(QStringLiteral(",0.###"));
    cislo->setMinimumWidth(120);
    hlavni::SvazatFokus(cislo);
    r.Pole = cislo;

    r.JednotkaTlacitko = new QToolButton(Rodic);
    r.JednotkaTlacitko->setObjectName(QLatin1String(Popis.JednotkaNazev));
    r.JednotkaTlacitko->setText(QString::fromUtf8(Popis.Jednotka));
    r.JednotkaTlacitko->setAutoRaise(true);
    // Without focus, a click on the unit leaves the cursor in the field being edited, and the Tab
    // key passes from number to number.
    r.JednotkaTlacitko->setFocusPolicy(Qt::NoFocus);
    // A description without a conversion still gets its unit button, but nothing is bound to it.
    if (Popis.Konverze)
        hlavni::SvazatJednotku(r.JednotkaTlacitko, cislo, *Popis.Konverze);

    Mrizka->addWidget(Popisek, Radek, 0);
    Mrizka->addWidget(cislo, Radek, 1);
    Mrizka->addWidget(r.JednotkaTlacitko, Radek, 2, Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget *w : { static_cast<QWidget *>(Popisek), r.Pole, r.JednotkaPrvek() })
        napoveda::NastavitKontext(w, Kontext);
    return r;
}

platform::ComboBox *TypDesticky(QWidget *Rodic, const char *Nazev)
{
    auto *seznam = new platform::ComboBox(Rodic);
    seznam->setObjectName(QLatin1String(Nazev));
    platform::setTag(seznam, -1);
    // Situace adds the item index to a base value, so the order matters: 0 is the group of
    // lettered shapes and 1 is the round insert.
    seznam->setItems({ QStringLiteral("C, D, S, T, V, W, ..."), QStringLiteral("R") });
    // A choice made from the start means that Situace has a valid case before the user touches the
    // list.
    seznam->setItemIndex(0);
    seznam->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    napoveda::NastavitKontext(seznam, Kontext);
    return seznam;
}

} // namespace

// The order of the steps matters. The sub-pages come first, then the hint labels and the helper
// that uses them, and Propojit comes last, because it needs the finished rows and because the
// starting values set during construction should not run the change handlers.
TListTloustkaTrisky::TListTloustkaTrisky()
{
    setObjectName(QStringLiteral("tsTloustkaTrisky"));
    platform::setTag(this, -1);
    setCaption(QStringLiteral("Tloušťka třísky"));

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(10, 10, 10, 6);
    rozvrzeni->setSpacing(6);

    pcTloustkaTrisky = new platform::PageControl(this);
    pcTloustkaTrisky->setObjectName(QStringLiteral("pcTloustkaTrisky"));
    rozvrzeni->addWidget(pcTloustkaTrisky, 1);
    for (int p = 0; p < 3; ++p)
        VytvoritPodlist(p);
    // The named pointers are second names for the entries of FPodlisty, so they can be set only
    // after the loop has filled it.
    tsTloTriskySoustruzeni = FPodlisty[Soustruzeni];
    tsTloTriskyFrezovani = FPodlisty[Frezovani];
    tsTloTriskyVrtani = FPodlisty[Vrtani];

    // The hint beside the page's picture; the row keeps its height, so showing the hint moves
    // nothing.
    auto *spodek = new QHBoxLayout;
    spodek->setContentsMargins(2, 0, 2, 0);
    lblTloTriskyVyplnit
        = NovyPopisek(this, "lblTloTriskyVyplnit", QStringLiteral("Potřebná pole pro vyplnění:"), 1004);
    lblTloTriskyVyplnit->setStyleSheet(QStringLiteral("color: gray; font-weight: bold;"));
    lblTloTriskyCoVyplnit = NovyPopisek(this, "lblTloTriskyCoVyplnit", QString(), 0);
    lblTloTriskyCoVyplnit->setStyleSheet(QStringLiteral("color: gray;"));
    imgTloustkaTrisky = new QLabel(this);
    imgTloustkaTrisky->setObjectName(QStringLiteral("imgTloustkaTrisky"));
    imgTloustkaTrisky->setPixmap(QIcon(QStringLiteral(":/machining/art/tloustka_trisky.svg")).pixmap(32, 32));
    imgTloustkaTrisky->setFixedSize(32, 32);
    spodek->addWidget(lblTloTriskyVyplnit);
    spodek->addWidget(lblTloTriskyCoVyplnit, 1);
    spodek->addWidget(imgTloustkaTrisky, 0, Qt::AlignRight);
    rozvrzeni->addLayout(spodek);
    // The helper takes both hint labels and so has to follow them. The call after it puts the hint
    // in its resting state through the same method that the callback registered in Propojit uses.
    FNapoveda = std::make_unique<TNapovedaVstupu>(lblTloTriskyVyplnit, lblTloTriskyCoVyplnit);
    SkrytCoVyplnitTloTrisky();

    Propojit();
}

// Fills one page from top to bottom with a single running row number. On milling the cutter group
// takes row 0, the insert type row 1 and the eight numeric rows 2 to 9; turning starts its numbers
// at row 1 and drilling at row 0.
void TListTloustkaTrisky::VytvoritPodlist(int Podlist)
{
    const TPodlistInfo &info = Podlisty[Podlist];
    platform::TabSheet *list
        = pcTloustkaTrisky->addPage(QLatin1String(info.List), QString::fromUtf8(info.Titulek));
    platform::setTag(list, -1);
    FPodlisty[Podlist] = list;

    auto *rozvrzeni = new QVBoxLayout(list);
    rozvrzeni->setContentsMargins(8, 12, 8, 8);
    auto *mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(8);
    mrizka->setVerticalSpacing(6);
    // Column 2 holds the units, and its minimum width evens out short ones such as "°". The empty
    // column 3 takes up the spare width, so the fields do not stretch with the window.
    mrizka->setColumnMinimumWidth(2, 50);
    mrizka->setColumnStretch(3, 1);
    rozvrzeni->addLayout(mrizka);
    rozvrzeni->addStretch(1);

    int radek = 0;
    if (Podlist == Frezovani) {
        rgpTloTriskyFrFreza = new platform::RadioGroup(list);
        rgpTloTriskyFrFreza->setObjectName(QStringLiteral("rgpTloTriskyFrFreza"));
        platform::setTag(rgpTloTriskyFrFreza, -1);
        rgpTloTriskyFrFreza->setCaption(QStringLiteral("Typ frézy"));
        rgpTloTriskyFrFreza->setColumns(2);
        // Situace counts with these positions too: 0 is the cylindrical cutter and 1 the face
        // cutter.
        rgpTloTriskyFrFreza->setItems({ QStringLiteral("Válcová"), QStringLiteral("Čelní") });
        rgpTloTriskyFrFreza->setItemIndex(0);
        napoveda::NastavitKontext(rgpTloTriskyFrFreza, Kontext);
        // The group spans the caption, field and unit columns, and the increment moves the next
        // control below it.
        mrizka->addWidget(rgpTloTriskyFrFreza, radek++, 0, 1, 3);
    }
    // Drilling is skipped because it has no insert type. For the other two, the flag picks the
    // object names and the members that receive the controls.
    if (Podlist != Vrtani) {
        const bool so = Podlist == Soustruzeni;
        QLabel *popisek = NovyPopisek(list, so ? "lblTloTriskySoTypDesticky" : "lblTloTriskyFrTypDesticky",
            QStringLiteral("Typ destičky"), -1);
        popisek->setContentsMargins(6, 0, 0, 0);
        napoveda::NastavitKontext(popisek, Kontext);
        platform::ComboBox *seznam
            = TypDesticky(list, so ? "cbxTloTriskySoTypDesticky" : "cbxTloTriskyFrTypDesticky");
        mrizka->addWidget(popisek, radek, 0);
        mrizka->addWidget(seznam, radek++, 1);
        (so ? lblTloTriskySoTypDesticky : lblTloTriskyFrTypDesticky) = popisek;
        (so ? cbxTloTriskySoTypDesticky : cbxTloTriskyFrTypDesticky) = seznam;
    }

    for (const TRadek &r : Radky(Podlist)) {
        const int v = static_cast<int>(r.Velicina);
        // The prefix of the caption's name alone decides which kind of row is built, so renaming a
        // control in the tables from "lbl" to "bb" changes its behaviour.
        if (QLatin1String(r.Popis.Tlacitko).startsWith(QLatin1String("lbl")))
            FRadky[Podlist][v] = RadekPopisku(list, mrizka, radek, r.Popis, FPopisky[Podlist][v]);
        else
            FRadky[Podlist][v] = VytvoritRadky(list, mrizka, radek, { r.Popis }, Kontext).value(0);
        ++radek;
    }
}

platform::ResultButton *TListTloustkaTrisky::Tlacitko(int Podlist, TVelicinaTT V) const
{
    // Gives null for a sub-page out of range and also for a quantity shown with a label or not
    // shown at all, so callers have to test the result. The quantity itself is not checked.
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Tlacitko : nullptr;
}

QLabel *TListTloustkaTrisky::Popisek(int Podlist, TVelicinaTT V) const
{
    return Podlist >= 0 && Podlist < 3 ? FPopisky[Podlist][static_cast<int>(V)] : nullptr;
}

QWidget *TListTloustkaTrisky::Pole(int Podlist, TVelicinaTT V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Pole : nullptr;
}

QString TListTloustkaTrisky::Jednotka(int Podlist, TVelicinaTT V) const
{
    return Podlist >= 0 && Podlist < 3 ? FRadky[Podlist][static_cast<int>(V)].Jednotka() : QString();
}

// Tries the button first and the label second, since a row has one or the other. Turning gives
// "Průměr destičky" for the insert diameter from its label; drilling has no such row and gives an
// empty text.
QString TListTloustkaTrisky::Titulek(int Podlist, TVelicinaTT V) const
{
    if (const platform::ResultButton *tlacitko = Tlacitko(Podlist, V))
        return tlacitko->text();
    if (const QLabel *popisek = Popisek(Podlist, V))
        return popisek->text();
    return {};
}

int TListTloustkaTrisky::AktivniPodlist() const
{
    // With no active page the index is -1, which becomes 0, so the result can index the sub-page
    // arrays directly.
    return qBound(0, pcTloustkaTrisky->activePageIndex(), 2);
}

// Turns the selectors of the active sub-page into one case number, or -1 when a selector has no
// valid choice. Drilling has no selectors and so a single case.
int TListTloustkaTrisky::Situace() const
{
    const auto platny = [](int Index) { return Index == 0 || Index == 1; };
    switch (AktivniPodlist()) {
    case Soustruzeni: {
        const int desticka = cbxTloTriskySoTypDesticky->itemIndex();
        return platny(desticka) ? SoPrima + desticka : -1;
    }
    case Frezovani: {
        const int freza = rgpTloTriskyFrFreza->itemIndex();
        const int desticka = cbxTloTriskyFrTypDesticky->itemIndex();
        // Two cutters times two inserts give four cases in a row: a face cutter (1) with a round
        // insert (1) is FrValcovaPrima + 3. The four constants have to keep this order without
        // gaps.
        return platny(freza) && platny(desticka) ? FrValcovaPrima + 2 * freza + desticka : -1;
    }
    default:
        return Vr;
    }
}

TDisciplina TListTloustkaTrisky::Disciplina(int Podlist)
{
    switch (Podlist) {
    case Frezovani:
        return odFrezovani;
    case Vrtani:
        return odVrtani;
    // An index that is no sub-page counts as turning, as it does in Radky.
    default:
        return odSoustruzeni;
    }
}

// Switches a whole row, so that caption, field and unit never differ in state. The caption is the
// button if the row has one and the label otherwise; a quantity missing from the sub-page has null
// pointers and nothing happens.
void TListTloustkaTrisky::PovolitRadek(int Podlist, TVelicinaTT V, bool Povolit)
{
    const TRadekVeliciny &r = FRadky[Podlist][static_cast<int>(V)];
    QWidget *titulek = r.Tlacitko ? static_cast<QWidget *>(r.Tlacitko) : Popisek(Podlist, V);
    for (QWidget *w : { titulek, r.Pole, r.JednotkaPrvek() }) {
        if (w)
            w->setEnabled(Povolit);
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

// These entries match the "bb..." rows of the tables one for one. Propojit uses the button of each
// entry without a test, so an entry for a label row would have nothing to connect.
const TObsluhy Obsluhy[] = {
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

// Meant to run once, at the end of the constructor; a second run would connect every handler
// twice.
void TListTloustkaTrisky::Propojit()
{
    for (const TObsluhy &o : Obsluhy) {
        const TRadekVeliciny &r = FRadky[o.Podlist][static_cast<int>(o.Velicina)];
        connect(r.Tlacitko, &QAbstractButton::clicked, this, o.Click);
        connect(r.Tlacitko, &platform::ResultButton::mouseMoved, this, o.MouseMove);
    }
    // Every numeric field runs the change handler, also when code writes it.
    for (const auto &podlist : FRadky) {
        for (const TRadekVeliciny &r : podlist) {
            // The arrays have a slot for quantities that a sub-page does not show, such as the
            // width of cut on drilling. Cislo() is null there and the slot is passed over.
            if (platform::NumericEdit *cislo = r.Cislo())
                connect(cislo, &platform::NumericEdit::changed, this, &L::TloustkaTriskyChange);
        }
    }
    // The lists' change events are the user's choices; the radio group's follows every change.
    connect(
        cbxTloTriskySoTypDesticky, &platform::ComboBox::changed, this, &L::cbxTloTriskySoTypDestickyChange);
    connect(
        cbxTloTriskyFrTypDesticky, &platform::ComboBox::changed, this, &L::cbxTloTriskyFrTypDestickyChange);
    // The starting choice was set before this connection, so building the sheet does not run the
    // handler.
    connect(rgpTloTriskyFrFreza, &platform::RadioGroup::itemIndexChanged, this, &L::rgpTloTriskyFrFrezaClick);
    // A result belongs to its sub-page.
    connect(pcTloustkaTrisky, &platform::PageControl::activePageChanged, this,
        [] { Obrabeni::StrankaTloustkaTrisky.SpravnyVysledek = false; });
    // The callback captures the sheet, which is also passed as the registration's object, and
    // forwards the sender to the opening handler.
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aTloustkaTrisky"), this, [this](QObject *Sender) { aTloustkaTriskyExecute(Sender); });
    hlavni::RegistrovatSkryti(QStringLiteral("A05"), this, [this] { SkrytCoVyplnitTloTrisky(); });
}
