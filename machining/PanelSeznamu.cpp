/*
 * Builds a tool bar with three actions above a list view and keeps its rows in step with a list
 * held elsewhere. The constructor makes the controls; a derived class then calls Sledovat, which
 * ties the list's change signals to the private row methods and shows the rows. Row text is not
 * kept apart from the view: the methods that write rows ask the derived class through Radek. An
 * index in a signal is also the row's index in the view, so rows and data must keep the same
 * order. Static helpers raise messages and fill a page's number fields.
 */
#include "machining/PanelSeznamu.h"

#include "frame/DataModul.h"
#include "frame/Hlaseni.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/KostraPaneluSeznamu.h"
#include "frame/SouborSeznamu.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "machining/UzivatelskySeznam.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ObrazekPridat = 21;
constexpr int ObrazekUpravit = 22;
constexpr int ObrazekSmazat = 23;

// Makes one action owned by the tool bar, so it is destroyed with the bar. Without the data module
// it gets no picture yet; NastavitObrazky adds it later.
QAction *Akce(
    QToolBar *lista, const QString &nazev, const QString &titulek, const QString &napoveda, int obrazek)
{
    auto *akce = new QAction(titulek, lista);
    akce->setObjectName(nazev);
    platform::setTag(akce, -1);
    Vlastnosti::setHint(akce, napoveda);
    if (dm)
        akce->setIcon(dm->ilHlavniMenu->icon(obrazek));
    lista->addAction(akce);
    return akce;
}

} // namespace

TPanelSeznamu::TPanelSeznamu(
    const TNazvySeznamu &Nazvy, const QList<TSloupecSeznamu> &Sloupce, int Kontext, QWidget *Rodic)
    : QObject(Rodic)
{
    // The panel's code is the list view's name without its "lv": "lvRezRychSo" gives "RezRychSo".
    // A name with another start is used whole.
    const QString kod = Nazvy.Seznam.startsWith(QLatin1String("lv")) ? Nazvy.Seznam.mid(2) : Nazvy.Seznam;
    const TKostraPaneluSeznamu kostra = VytvoritPanelSeznamu(kod, Rodic);
    FPanel = kostra.Panel;
    FLista = kostra.Lista;
    QVBoxLayout *rozvrzeni = kostra.Rozvrzeni;
    FPridat = Akce(FLista, Nazvy.Pridat, QStringLiteral("Přidat..."),
        QStringLiteral("Přidá do seznamu další položku"), ObrazekPridat);
    FUpravit = Akce(FLista, Nazvy.Upravit, QStringLiteral("Upravit..."),
        QStringLiteral("Upraví vybranou položku seznamu"), ObrazekUpravit);
    FSmazat = Akce(FLista, Nazvy.Smazat, QStringLiteral("Smazat"),
        QStringLiteral("Smaže vybranou položku ze seznamu"), ObrazekSmazat);

    FSeznam = new platform::ListView(FPanel);
    FSeznam->setObjectName(Nazvy.Seznam);
    platform::setTag(FSeznam, -1);
    // Rows of one line of text: placing a row in a long list does not measure the rows above.
    FSeznam->setUniformRowHeights(true);
    int sirka = 0;
    for (const TSloupecSeznamu &s : Sloupce) {
        // A number column is never narrower than its heading.
        const int potreba = FSeznam->fontMetrics().horizontalAdvance(s.Nadpis) + 20;
        // With positive widths the sum is 0 only at the first column, which keeps its given width.
        // For widths 120 and 40 and a second heading 50 pixels wide, the columns become 120 and
        // max(40, 70) = 70; the sum 190, being under 300, is then the view's minimum width.
        const int sirkaSloupce = sirka == 0 ? s.Sirka : std::max(s.Sirka, potreba);
        FSeznam->addColumn(s.Nadpis, sirkaSloupce, s.Zarovnani, -1);
        sirka += sirkaSloupce;
    }
    // The description takes the width the numbers leave.
    FSeznam->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    FSeznam->setMinimumWidth(std::min(sirka, 300));
    rozvrzeni->addWidget(FSeznam, 1);
    for (QObject *o : { static_cast<QObject *>(FSeznam), static_cast<QObject *>(FLista) })
        napoveda::NastavitKontext(o, Kontext);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(FSeznam);
}

void TPanelSeznamu::NastavitObrazky()
{
    // The first action stands for the three, as their pictures are set together; once it has one,
    // a repeated call changes nothing.
    if (!dm || !FPridat->icon().isNull())
        return;
    FPridat->setIcon(dm->ilHlavniMenu->icon(ObrazekPridat));
    FUpravit->setIcon(dm->ilHlavniMenu->icon(ObrazekUpravit));
    FSmazat->setIcon(dm->ilHlavniMenu->icon(ObrazekSmazat));
}

// The closing ZobrazitVse calls the derived class's PocetRadku and Radek at once, so this must not
// run from the base constructor.
void TPanelSeznamu::Sledovat(const TUzivatelskySeznam &Data)
{
    connect(&Data, &TUzivatelskySeznam::nacteno, this, &TPanelSeznamu::ZobrazitVse);
    connect(&Data, &TUzivatelskySeznam::pridano, this, &TPanelSeznamu::Vlozit);
    connect(&Data, &TUzivatelskySeznam::upraveno, this, &TPanelSeznamu::Prepsat);
    connect(&Data, &TUzivatelskySeznam::smazano, this, &TPanelSeznamu::Odebrat);
    ZobrazitVse();
}

void TPanelSeznamu::ZobrazitVse()
{
    // The program ends: the view stays as it is.
    if (SouborSeznamu::ZavreniPozadano())
        return;
    // The view's signals stay blocked until the method returns, so neither clearing nor selecting
    // again reaches a SelectItem handler.
    const QSignalBlocker ticho(FSeznam);
    const int vybrana = FSeznam->itemIndex();
    FSeznam->beginUpdate();
    FSeznam->clearItems();
    // A close stops it: the program ends.
    SouborSeznamu::TPruchod pruchod;
    for (int i = 0; i < PocetRadku() && pruchod.Dalsi(); ++i) {
        const auto [popis, sloupce] = Radek(i);
        FSeznam->addItem(popis, sloupce);
    }
    FSeznam->endUpdate();
    // The index was read before clearing. With index 4 selected before and 3 rows now, nothing is
    // selected again.
    if (vybrana >= 0 && vybrana < FSeznam->itemCount())
        FSeznam->setSelectedItem(FSeznam->item(vybrana));
}

void TPanelSeznamu::Vlozit(int Index)
{
    const auto [popis, sloupce] = Radek(Index);
    FSeznam->insertItem(Index, popis, sloupce);
}

void TPanelSeznamu::Prepsat(int Index)
{
    if (platform::ListItem *polozka = FSeznam->item(Index)) {
        const auto [popis, sloupce] = Radek(Index);
        polozka->setCaption(popis);
        polozka->setSubItems(sloupce);
    }
}

void TPanelSeznamu::Odebrat(int Index)
{
    FSeznam->removeItem(FSeznam->item(Index));
}

int TPanelSeznamu::VybranyRadek() const
{
    const int index = FSeznam->itemIndex();
    if (index < 0)
        Hlaseni.NeniVybrano();
    return index;
}

bool TPanelSeznamu::PotvrditSmazani()
{
    return Hlaseni.PotvrditSmazani();
}

void TPanelSeznamu::ZobrazitChybu(const QString &Text)
{
    Hlaseni.Dialog(tdChyba, Text, convar::rsCHYBA, 0);
}

void TPanelSeznamu::Vyplnit(const QList<TCisloRadku> &Cisla, bool Vybrana)
{
    // A number its field would refuse when typed (below zero, beyond its range) is none either.
    const auto necitelne = std::find_if(Cisla.begin(), Cisla.end(),
        [](const TCisloRadku &c) { return !c.Hodnota || (c.Pole && !c.Pole->takes(*c.Hodnota)); });
    for (const TCisloRadku &c : Cisla) {
        if (!c.Pole)
            continue;
        // One bad number decides for the whole row: 120 beside a text without a number empties
        // both fields. The search above has shown that each Hodnota is present, so it can be read
        // here.
        if (necitelne == Cisla.end())
            c.Pole->setValue(*c.Hodnota);
        else
            c.Pole->clear();
    }
    if (necitelne != Cisla.end() && Vybrana)
        ZobrazitChybu(
            JazykXML.Obecne("rsNEPLATNECISLO") + QStringLiteral(" \"") + necitelne->Text + QLatin1Char('"'));
}
