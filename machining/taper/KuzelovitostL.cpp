// The taper sheet: its layout, its formula variants and its bindings.
#include "machining/taper/KuzelovitostL.h"

#include "frame/KontextNapovedy.h"
#include "frame/Nastaveni.h"
#include "frame/Obrazky.h"
#include "frame/RegistrListu.h"
#include "frame/Vlastnosti.h"
#include "machining/Obrabeni.h"
#include "machining/taper/Kuzelovitost.h"
#include "platform/NumberText.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/Tag.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

// Builds the taper sheet on the shared frame of quantity sheets. The constructor lays out the
// calculation sub-page, then the overview, and connects the signals last, because the connections
// need the widgets made before. The numeric rows come from two tables that enclose a hand-built
// taper row, and one grid row index runs through all three parts. The variant table ties each
// result to its inputs by the numbers that the model's methods take as CisloVypoctu.
PELVANT_LIST(TListKuzelovitost, TOblast::Obrabeni, 7, "tsKuzelovitost");

namespace {

constexpr int Kontext = 1216;

using V = TVelicinaKZ;
using J = TJednotkaPole;
using L = TListKuzelovitost;
using varianty::Bit;

// The rows with a numeric field, top to bottom: above the taper and below it. Each result
// button has the colour of its kind of quantity, which a bar left of it repeats.
struct TRadekBarvy
{
    L::TRadek Radek;
    QColor Barva;
};
// Green for diameters, navy for lengths, purple for angles. The colours must stay above Nahore and
// Dole: objects at namespace scope are initialised in the order they are written, and both tables
// copy these colours while they are being built.
const QColor Prumery(0x00, 0x80, 0x00), Delky(0x00, 0x00, 0x80), Uhly(0x80, 0x00, 0x80);
const QList<TRadekBarvy> Nahore = {
    { { V::Velky, { "bbKuzelVelky", "Velký průměr", "jvceKuzelVelky", "sbKuzelVelky", "mm", J::Milimetr } },
        Prumery },
    { { V::Maly, { "bbKuzelMaly", "Malý průměr", "jvceKuzelMaly", "sbKuzelMaly", "mm", J::Milimetr } },
        Prumery },
    { { V::Delka, { "bbKuzelDelka", "Délka", "jvceKuzelDelka", "sbKuzelDelka", "mm", J::Milimetr } }, Delky },
    { { V::Sklon, { "bbKuzelSklon", "Délka sklonu", "jvceKuzelSklon", "sbKuzelSklon", "mm", J::Milimetr } },
        Delky },
};
// The order here is the order on the sheet. VytvoritSoustruzeni starts these rows one grid row
// below the taper, and Veliciny repeats the same sequence by hand, so a moved or added row has to
// be changed there too.
const QList<TRadekBarvy> Dole = {
    { { V::UhelKuzelu,
          { "bbKuzelUhelKuzelu", "Úhel kuželu", "jvceKuzelUhelKuzelu", "sbKuzelUhelKuzelu", "°",
              J::Stupen } },
        Uhly },
    { { V::UhelSklonu,
          { "bbKuzelUhelSklonu", "Úhel sklonu", "jvceKuzelUhelSklonu", "sbKuzelUhelSklonu", "°",
              J::Stupen } },
        Uhly },
};

// The named handlers of the result buttons, by quantity.
const QList<L::TObsluhy<L>> Obsluhy = {
    { L::Soustruzeni, V::Velky, &L::bbKuzelVelkyClick, &L::bbKuzelVelkyMouseMove },
    { L::Soustruzeni, V::Maly, &L::bbKuzelMalyClick, &L::bbKuzelMalyMouseMove },
    { L::Soustruzeni, V::Delka, &L::bbKuzelDelkaClick, &L::bbKuzelDelkaMouseMove },
    { L::Soustruzeni, V::Sklon, &L::bbKuzelSklonClick, &L::bbKuzelSklonMouseMove },
    { L::Soustruzeni, V::Kuzelovitost, &L::bbKuzelKuzelovitostClick, &L::bbKuzelKuzelovitostMouseMove },
    { L::Soustruzeni, V::UhelKuzelu, &L::bbKuzelUhelKuzeluClick, &L::bbKuzelUhelKuzeluMouseMove },
    { L::Soustruzeni, V::UhelSklonu, &L::bbKuzelUhelSklonuClick, &L::bbKuzelUhelSklonuMouseMove },
};

// The result button of a grid cell in the colour Barva, with a thin bar of it on its left.
void Obarvit(QGridLayout *Mrizka, int Radek, platform::ResultButton *Tlacitko, const QColor &Barva)
{
    // Works on a copy of the button's palette and replaces the text colour only, so the other
    // roles keep what the button already had.
    QPalette paleta = Tlacitko->palette();
    paleta.setColor(QPalette::ButtonText, Barva);
    Tlacitko->setPalette(paleta);
    auto *obal = new QWidget(Tlacitko->parentWidget());
    auto *vodorovne = new QHBoxLayout(obal);
    vodorovne->setContentsMargins(0, 0, 0, 0);
    vodorovne->setSpacing(3);
    auto *pruh = new QFrame(obal);
    pruh->setFixedWidth(4);
    // The taper's button, black, has an empty place for the bar, so the buttons stay aligned.
    pruh->setAutoFillBackground(Barva != Qt::black);
    // Window is the role an automatically filled background is painted with, so this colour shows
    // only where the fill was switched on above.
    QPalette barva = pruh->palette();
    barva.setColor(QPalette::Window, Barva);
    pruh->setPalette(barva);
    // The button has to be in the grid already when this runs. It leaves its cell first because a
    // widget belongs to one layout at a time; the wrapper with the bar and the button then takes
    // over the same cell in column 0. Adding the button to the wrapper's layout also makes the
    // wrapper its parent.
    Mrizka->removeWidget(Tlacitko);
    vodorovne->addWidget(pruh);
    vodorovne->addWidget(Tlacitko, 1);
    Mrizka->addWidget(obal, Radek, 0);
}

} // namespace

// A row holds the result, the situation mask, the variant number and the inputs. The number must
// agree with the list at the matching method in Kuzelovitost.h: D as variant 3 needs d, L and α,
// just as VypocetPrumerVelky describes its 3. Order counts as well: with d, L, C and l all filled
// in, variant 1 of D (from C) stands before variant 2 (from l).
const QList<varianty::TVariantaVelicin<TVelicinaKZ>> &VariantyKuzelovitosti()
{
    // Bit 0 corresponds to the index Soustruzeni, the one situation that the rows and the button
    // handlers are registered under.
    constexpr quint32 S = Bit(0);
    static const QList<varianty::TVariantaVelicin<V>> tabulka = {
        { V::Velky, S, 1, { V::Maly, V::Delka, V::Kuzelovitost } },
        { V::Velky, S, 2, { V::Maly, V::Delka, V::Sklon } },
        { V::Velky, S, 3, { V::Maly, V::Delka, V::UhelKuzelu } },
        { V::Velky, S, 4, { V::Maly, V::Delka, V::UhelSklonu } },
        { V::Velky, S, 5, { V::Maly, V::Sklon, V::UhelKuzelu } },
        { V::Velky, S, 6, { V::Maly, V::Sklon, V::UhelSklonu } },
        { V::Maly, S, 1, { V::Velky, V::Delka, V::Kuzelovitost } },
        { V::Maly, S, 2, { V::Velky, V::Delka, V::Sklon } },
        { V::Maly, S, 3, { V::Velky, V::Delka, V::UhelKuzelu } },
        { V::Maly, S, 4, { V::Velky, V::Delka, V::UhelSklonu } },
        { V::Maly, S, 5, { V::Velky, V::Sklon, V::UhelKuzelu } },
        { V::Maly, S, 6, { V::Velky, V::Sklon, V::UhelSklonu } },
        { V::Delka, S, 1, { V::Velky, V::Maly, V::Kuzelovitost } },
        { V::Delka, S, 2, { V::Velky, V::Maly, V::Sklon } },
        { V::Delka, S, 3, { V::Velky, V::Maly, V::UhelKuzelu } },
        { V::Delka, S, 4, { V::Velky, V::Maly, V::UhelSklonu } },
        { V::Sklon, S, 1, { V::Velky, V::Maly, V::Delka } },
        { V::Sklon, S, 2, { V::Velky, V::Maly, V::UhelKuzelu } },
        { V::Sklon, S, 3, { V::Velky, V::Maly, V::UhelSklonu } },
        { V::Kuzelovitost, S, 1, { V::Velky, V::Maly, V::Delka } },
        { V::Kuzelovitost, S, 2, { V::UhelKuzelu } },
        { V::Kuzelovitost, S, 3, { V::UhelSklonu } },
        { V::UhelKuzelu, S, 1, { V::Kuzelovitost } },
        { V::UhelKuzelu, S, 2, { V::UhelSklonu } },
        { V::UhelKuzelu, S, 3, { V::Velky, V::Maly, V::Delka } },
        { V::UhelKuzelu, S, 4, { V::Velky, V::Maly, V::Sklon } },
        { V::UhelSklonu, S, 1, { V::Kuzelovitost } },
        { V::UhelSklonu, S, 2, { V::UhelKuzelu } },
        { V::UhelSklonu, S, 3, { V::Velky, V::Maly, V::Delka } },
        { V::UhelSklonu, S, 4, { V::Velky, V::Maly, V::Sklon } },
    };
    // The table is built on the first call and lives until the program ends, so callers may keep
    // the reference.
    return tabulka;
}

TListKuzelovitost::TListKuzelovitost()
    : TListVelicin("tsKuzelovitost", "Kuželovitost", "pcKuzelovitost")
{
    pcKuzelovitost = Stranky();
    // The sub-pages are created in the order of the constants Soustruzeni = 0 and Prehled = 1;
    // swapping the two calls would make those indices point to the wrong pages. Both must exist
    // before the overview is made active.
    VytvoritSoustruzeni();
    VytvoritPrehled();
    pcKuzelovitost->setActivePageIndex(Prehled);
    VytvoritNapovedu(QStringLiteral("Kuzel"), lblKuzelVyplnit, lblKuzelCoVyplnit);
    napoveda::NastavitKontext(lblKuzelCoVyplnit, Kontext);
    imgKuzelovitost = PridatIkonu(
        QStringLiteral("imgKuzelovitost"), QStringLiteral(":/machining/taper/art/kuzelovitost.svg"));
    Propojit();
}

QList<TVelicinaKZ> TListKuzelovitost::Veliciny()
{
    return { V::Velky, V::Maly, V::Delka, V::Sklon, V::Kuzelovitost, V::UhelKuzelu, V::UhelSklonu };
}

void TListKuzelovitost::VytvoritSoustruzeni()
{
    const TPodlist s = PridatPodlist("tsKuzelSoustruzeni", "Soustružení");
    tsKuzelSoustruzeni = s.List;
    // Strips the colours, since PridatRadky takes plain rows; the colours are applied further
    // down, once the buttons exist.
    const auto radky = [](const QList<TRadekBarvy> &Radky) {
        QList<TRadek> r;
        for (const TRadekBarvy &b : Radky)
            r.append(b.Radek);
        return r;
    };
    // The returned value serves as the next free grid row: the taper is placed there and the rows
    // of Dole start at kuzel + 1.
    const int kuzel = PridatRadky(Soustruzeni, s, 0, radky(Nahore), Kontext);

    // The taper: its button, the editable list of designations, "=" and the ratio.
    TRadekVeliciny c;
    // This row is put together by hand because its field is an editable list and not a numeric
    // field like those of the two tables.
    c.Tlacitko = new platform::ResultButton(QStringLiteral("Kuželovitost"), s.List);
    c.Tlacitko->setObjectName(QStringLiteral("bbKuzelKuzelovitost"));
    platform::setTag(c.Tlacitko, -1);
    c.Tlacitko->setMinimumWidth(130);
    hlavni::SvazatVysledek(c.Tlacitko);
    cbxKuzelKuzelovitost = new platform::ComboBox(s.List);
    cbxKuzelKuzelovitost->setObjectName(QStringLiteral("cbxKuzelKuzelovitost"));
    platform::setTag(cbxKuzelKuzelovitost, -1);
    // Must precede the call that removes the completer: Qt creates a default completer when a
    // combo box becomes editable and ignores setCompleter on one that is not. Left in place, it
    // could extend a typed "1:2" to a listed "1:20". NoInsert keeps Enter from adding the typed
    // text to the list.
    cbxKuzelKuzelovitost->setEditable(true);
    cbxKuzelKuzelovitost->setInsertPolicy(QComboBox::NoInsert);
    cbxKuzelKuzelovitost->setCompleter(nullptr);
    // A typed taper stands among the listed ones by its ratio: a designation's, or a plain C.
    cbxKuzelKuzelovitost->setOrderKey([](const QString &Text) -> std::optional<double> {
        // "1:20" gives 0.05 and "30°" gives 2·tan(15°), about 0.536. A plain "0,05" yields nothing
        // here and is read below, where it gets the same key as "1:20".
        if (const std::optional<double> c = Kuzelovitost::TKuzelovitost::PomerOznaceni(Text))
            return c;
        double c = 0;
        // The comma is turned into a point and the text read in the C locale, so both separators
        // work whatever the user's number format. Zero, a negative number or a text that is no
        // number gets no key.
        return platform::tryStringToFloat(QString(Text).replace(u',', u'.'), c, QLocale::c()) && c > 0
            ? std::optional(c)
            : std::nullopt;
    });
    cbxKuzelKuzelovitost->setMinimumWidth(120);
    c.Pole = cbxKuzelKuzelovitost;
    lblKuzelKuzelovitostR
        = NovyPopisek(s.List, QStringLiteral("lblKuzelKuzelovitostR"), QStringLiteral("="), 0);
    // Hidden from the start, as there is no ratio to show yet; ZobrazitPomer decides about it from
    // then on.
    lblKuzelKuzelovitostR->hide();
    // However long the ratio, it asks its row for no more room than its shortest form.
    lblKuzelKuzelovitost = NovyPrvek<platform::NumberLabel>(s.List, "lblKuzelKuzelovitost", 0);
    auto *pomer = new QHBoxLayout;
    pomer->setContentsMargins(4, 0, 0, 0);
    pomer->addWidget(lblKuzelKuzelovitostR);
    pomer->addWidget(lblKuzelKuzelovitost, 1);
    s.Mrizka->addWidget(c.Tlacitko, kuzel, 0);
    s.Mrizka->addWidget(cbxKuzelKuzelovitost, kuzel, 1);
    // Spans columns 2 and 3, so the "=" and the ratio share the room to the right of the list.
    s.Mrizka->addLayout(pomer, kuzel, 2, 1, 2);
    // The casts give the braced list a single element type; with four different pointer types the
    // loop would not compile.
    for (QWidget *w : { static_cast<QWidget *>(c.Tlacitko), static_cast<QWidget *>(cbxKuzelKuzelovitost),
             static_cast<QWidget *>(lblKuzelKuzelovitostR), static_cast<QWidget *>(lblKuzelKuzelovitost) })
        napoveda::NastavitKontext(w, Kontext);
    PridatRadek(Soustruzeni, V::Kuzelovitost, c, kuzel);
    PridatRadky(Soustruzeni, s, kuzel + 1, radky(Dole), Kontext);

    // Runs only after all rows are registered, because the grid row and the button are looked up
    // by quantity.
    for (const QList<TRadekBarvy> *cast : { &Nahore, &Dole }) {
        for (const TRadekBarvy &b : *cast)
            Obarvit(
                s.Mrizka, RadekMrizky(Soustruzeni, b.Radek.Velicina), Tlacitko(b.Radek.Velicina), b.Barva);
    }
    Obarvit(s.Mrizka, kuzel, c.Tlacitko, Qt::black);

    imgKuzelovitosti = new PictureBox(s.List);
    imgKuzelovitosti->setObjectName(QStringLiteral("imgKuzelovitosti"));
    platform::setTag(imgKuzelovitosti, -1);
    imgKuzelovitosti->setMinimumSize(300, 248);
    imgKuzelovitosti->setCursor(Qt::PointingHandCursor);
    Vlastnosti::setHint(imgKuzelovitosti, QStringLiteral("Dvojklikem zobrazíte obrázek ve vlastním okně"));
    napoveda::NastavitKontext(imgKuzelovitosti, Kontext);
    s.Vedle->addWidget(imgKuzelovitosti, 1);
}

// Only the empty list view is set up here; its rows come from the taper table when the lists are
// read. The columns follow the order of the texts in TRadekPrehledu.
void TListKuzelovitost::VytvoritPrehled()
{
    tsKuzelPrehled = NovyPodlist("tsKuzelPrehled", "Přehled");
    auto *rozvrzeni = new QVBoxLayout(tsKuzelPrehled);
    rozvrzeni->setContentsMargins(8, 8, 8, 8);
    lvKuzelovitost = new platform::ListView(tsKuzelPrehled);
    lvKuzelovitost->setObjectName(QStringLiteral("lvKuzelovitost"));
    platform::setTag(lvKuzelovitost, -1);
    // The angle columns are wide enough for the angle in degrees, minutes and seconds.
    const QList<std::pair<const char *, int>> sloupce = { { "Označení", 160 }, { "Kuželovitost (C)", 180 },
        { "Úhel kuželu (α)", 240 }, { "Úhel sklonu (α/2)", 240 } };
    // The titles hold Czech letters and α as UTF-8 bytes, so they have to be decoded as UTF-8.
    for (const auto &[titulek, sirka] : sloupce)
        lvKuzelovitost->addColumn(QString::fromUtf8(titulek), sirka, Qt::AlignLeft, -1);
    // Tapers given by their ratio, then those given by their angle; the groups have no headers.
    lvKuzelovitost->addGroup(0, QString());
    // The group numbers 0 and 1 are the values of TRadekPrehledu::Skupina and must change together
    // with them.
    lvKuzelovitost->addGroup(1, QString());
    lvKuzelovitost->setGroupView(true);
    // The main window may be absent; the list then simply goes without the row colouring.
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(lvKuzelovitost);
    napoveda::NastavitKontext(lvKuzelovitost, Kontext);
    rozvrzeni->addWidget(lvKuzelovitost);
}

void TListKuzelovitost::Propojit()
{
    PropojitTlacitka(Obsluhy);
    PropojitPole(&L::KuzelovitostChange);
    connect(cbxKuzelKuzelovitost, &platform::ComboBox::changed, this, &L::cbxKuzelKuzelovitostChange);
    // Kept apart from the change handler, which leaves the labels alone: the ratio follows the
    // text of the list even when a calculation has written it.
    Odvodit({ cbxKuzelKuzelovitost }, [this] { ZobrazitPomer(); });
    connect(cbxKuzelKuzelovitost, &platform::ComboBox::entered, this, [this] {
        if (THlavniRozhrani *okno = hlavni::Okno())
            okno->PrvekEnter(cbxKuzelKuzelovitost);
    });
    // The list passes itself as the sender, since the handler resets the background of whatever
    // control it is given.
    connect(cbxKuzelKuzelovitost, &platform::ComboBox::exited, this,
        [this] { cbxKuzelKuzelovitostExit(cbxKuzelKuzelovitost); });
    // Each typed character passes the sheet's filter before the list sees it.
    cbxKuzelKuzelovitost->installEventFilter(new FiltrKlaves(
        [this](QChar &Klavesa) { cbxKuzelKuzelovitostKeyPress(Klavesa); }, cbxKuzelKuzelovitost));
    // The picture reacts to a double click only, as its hint tells the user.
    PriUdalosti(imgKuzelovitosti, { QEvent::MouseButtonDblClick }, [this] { imgKuzelovitostiDblClick(); });
    VysledekPodlistu(Obrabeni::StrankaKuzelovitost.SpravnyVysledek);
    // Ties the command to the member that prepares and shows the sheet and to the one that hides
    // the hint of needed inputs.
    RegistrovatPrikaz("aKuzelovitost", "A08", &L::aKuzelovitostExecute, &L::SkrytCoVyplnitKuzel);
}
