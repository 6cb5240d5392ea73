/*
 * Builds the material comparison sheet and fills its list view from the rows of PorMat. The
 * constructor creates the tool bar actions, the columns and the groups, then connects the handlers
 * and registers opening, leaving and saving with the main window. Zobrazit rebuilds the view from
 * the list, while PridatRadek adds a single row. The handlers use an item's index in the view as
 * the row's index in PorMat, so both must hold the same rows in the same order.
 */
#include "tables/material_comparison/PorovnaniMaterialuL.h"

#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/KostraPaneluSeznamu.h"
#include "frame/ObrazkyMaterialu.h"
#include "frame/RegistrListu.h"
#include "frame/SouborSeznamu.h"
#include "libs/outside/materialy/materialy.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Tag.h"
#include "tables/SeznamUprav.h"
#include "tables/material_comparison/PorovnaniMat.h"
#include "tables/material_comparison/VlajkyPorMat.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

PELVANT_LIST(TListPorovnaniMaterialu, TOblast::Prevody, 1, "tsPorovnaniMaterialu");

namespace {

constexpr int Kontext = 1558;

// Pictures of the tool bar in the main menu's list.
constexpr int ObrazekPridat = 21;
constexpr int ObrazekUpravit = 22;
constexpr int ObrazekSmazat = 23;
constexpr int ObrazekNajit = 38;

// The five groups in the order of their letters P, M, K, N, S.
const char *const Skupiny[]
    = { "Ocel", "Korozivzdorná ocel", "Litina", "Neželezné kovy", "Superslitiny a titan" };

} // namespace

void NaplnSkupiny(platform::ComboBox *Seznam)
{
    QStringList klice;
    SkupinyMaterialu(klice);
    // The pictures are filled before the loop takes its icons from them. Without dm the entries
    // are still added, with empty icons.
    if (dm)
        ObrazkyMaterialu::Naplnit(dm->ilRezneMaterialy);
    // Clearing and refilling would otherwise signal changes of the chosen entry; the block lasts
    // until the function returns.
    const QSignalBlocker ticho(Seznam);
    Seznam->clear();
    for (int i = 0; i < klice.size(); ++i) {
        const QString text = JazykXML.Retezec(QStringLiteral("FormPorMatData"), klice[i]);
        // Picture i belongs to key i, so the picture list must follow the order in which
        // SkupinyMaterialu gives the keys.
        Seznam->addItem(dm ? dm->ilRezneMaterialy->icon(i) : QIcon(), text);
    }
}

TListPorovnaniMaterialu::TListPorovnaniMaterialu()
    : TKostraListu("tsPorovnaniMaterialu", "Porovnání materiálů", nullptr)
{
    const TKostraPaneluSeznamu kostra = VytvoritPanelSeznamu(QStringLiteral("PorovnaniMaterialu"), this);
    aPorMatPridat = seznamy::NovaAkce(kostra.Lista, QStringLiteral("aPorMatPridat"), "&Přidat...",
        "Přidá do seznamu další materiál", ObrazekPridat);
    aPorMatUpravit = seznamy::NovaAkce(kostra.Lista, QStringLiteral("aPorMatUpravit"), "&Upravit...",
        "Upraví vybraný materiál seznamu", ObrazekUpravit);
    aPorMatSmazat = seznamy::NovaAkce(kostra.Lista, QStringLiteral("aPorMatSmazat"), "&Smazat",
        "Smaže vybraný materiál ze seznamu", ObrazekSmazat);
    kostra.Lista->addSeparator();
    aPorMatNajit = seznamy::NovaAkce(kostra.Lista, QStringLiteral("aPorMatNajit"), "&Najít...",
        "Vyhledá zadaný materiál", ObrazekNajit, 0);
    aPorMatNajit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    // Ctrl+F then acts only while the focus is in a widget holding the action or in one of its
    // children, which leaves the key free elsewhere in the window.
    aPorMatNajit->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    lvPorovnaniMaterialu = new platform::ListView(kostra.Panel);
    lvPorovnaniMaterialu->setObjectName(QStringLiteral("lvPorovnaniMaterialu"));
    platform::setTag(lvPorovnaniMaterialu, -1);
    // Columns are added in table order, so the number of a clicked column can go straight to
    // Seradit. The captions hold letters such as "Č" in UTF-8, hence fromUtf8.
    for (const PorovnaniMat::TSloupec &s : PorovnaniMat::Sloupce)
        lvPorovnaniMaterialu->addColumn(QString::fromUtf8(s.Nadpis), s.Sirka, Qt::AlignLeft, -1);
    // The group ids 0 to 4 are the numbers SkupinaTypu returns, which is how PridatRadek puts a
    // row under its heading.
    for (int i = 0; i < int(std::size(Skupiny)); ++i)
        lvPorovnaniMaterialu->addGroup(i, QString::fromUtf8(Skupiny[i]));
    lvPorovnaniMaterialu->setGroupView(true);
    // Rows of one line of text: placing a row in a long list does not measure the rows above.
    lvPorovnaniMaterialu->setUniformRowHeights(true);
    if (dm) {
        VlajkyPorMat::Naplnit(dm->ilPorMatVlajky);
        ObrazkyMaterialu::Naplnit(dm->ilRezneMaterialy);
        lvPorovnaniMaterialu->setSmallImages(dm->ilPorMatVlajky);
        for (int i = 0; i < lvPorovnaniMaterialu->groupCount(); ++i) {
            QTreeWidgetItem *hlavicka = lvPorovnaniMaterialu->topLevelItem(i);
            // The picture is chosen by the group's id, not by reading the heading's text, and
            // items of type UserType are passed over.
            if (hlavicka && hlavicka->type() != QTreeWidgetItem::UserType)
                hlavicka->setIcon(0, dm->ilRezneMaterialy->icon(lvPorovnaniMaterialu->groupIdAt(i)));
        }
    }
    // The header icons are set by column number, so this has to come after the columns are added.
    NastavitVlajky();
    kostra.Rozvrzeni->addWidget(lvPorovnaniMaterialu, 1);
    napoveda::NastavitKontext(lvPorovnaniMaterialu, Kontext);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(lvPorovnaniMaterialu);

    auto *pocet = new QHBoxLayout;
    lblPorMatPocetPolozek = NovyPopisek(
        kostra.Panel, QStringLiteral("lblPorMatPocetPolozek"), QStringLiteral("Počet položek:"), -1);
    lblPorMatPocet = NovyPopisek(kostra.Panel, QStringLiteral("lblPorMatPocet"), QStringLiteral("0"), 0);
    pocet->addWidget(lblPorMatPocetPolozek);
    pocet->addWidget(lblPorMatPocet);
    pocet->addStretch(1);
    kostra.Rozvrzeni->addLayout(pocet);
    // The cast is not checked at run time: the layout made by the base class has to be a
    // QVBoxLayout. The stretch of 1 lets the panel take the spare height.
    static_cast<QVBoxLayout *>(layout())->addWidget(kostra.Panel, 1);

    connect(aPorMatPridat, &QAction::triggered, this, &TListPorovnaniMaterialu::aPorMatPridatExecute);
    connect(aPorMatUpravit, &QAction::triggered, this, &TListPorovnaniMaterialu::aPorMatUpravitExecute);
    connect(aPorMatSmazat, &QAction::triggered, this, &TListPorovnaniMaterialu::aPorMatSmazatExecute);
    connect(aPorMatNajit, &QAction::triggered, this, &TListPorovnaniMaterialu::aPorMatNajitExecute);
    connect(lvPorovnaniMaterialu, &platform::ListView::columnClicked, this,
        &TListPorovnaniMaterialu::lvPorovnaniMaterialuColumnClick);
    // A double click runs the same handler as the edit action; the signal's arguments are dropped
    // because the handler works from the selected row.
    connect(lvPorovnaniMaterialu, &platform::ListView::listItemDoubleClicked, this,
        &TListPorovnaniMaterialu::aPorMatUpravitExecute);

    hlavni::RegistrovatOtevreni(QStringLiteral("aPorovnaniMaterialu"), this,
        [this](QObject *Sender) { aPorovnaniMaterialuExecute(Sender); });
    hlavni::RegistrovatOpusteni(this, [this] { tsPorovnaniMaterialuExit(); });
    // The main window gets the file name, the saved flag, the writing and the content. The writing
    // is UlozitSerazene rather than the handler for leaving the sheet, since that one catches the
    // exception and the caller would not learn of a failure.
    hlavni::RegistrovatSeznam(this, hlavni::TPoradiSeznamu::PorovnaniMaterialu,
        { QLatin1String(PorovnaniMat::Soubor), [] { return PorovnaniMat::PorMat().Ulozeno(); },
            [this] { UlozitSerazene(); }, [] { return PorovnaniMat::PorMat().Obsah(); } });
}

void TListPorovnaniMaterialu::NastavitVlajky()
{
    QTreeWidgetItem *hlavicka = lvPorovnaniMaterialu->headerItem();
    // Starts at 1 because the group column has no flag, its Vlajka being -1.
    for (int k = 1; k < int(PorovnaniMat::Sloupce.size()); ++k)
        hlavicka->setIcon(k, VlajkyPorMat::Vlajka(PorovnaniMat::Sloupce[k].Vlajka));
}

platform::ListItem *TListPorovnaniMaterialu::PridatRadek(const PorovnaniMat::TRadekPorMat &Radek)
{
    // One number serves as group and as state picture. A Typ outside the five letters gives -1 for
    // both, so the row is still added.
    const int skupina = PorovnaniMat::SkupinaTypu(Radek.Typ);
    platform::ListItem *polozka = lvPorovnaniMaterialu->addItem(Radek.Typ, Radek.Oznaceni, -1, skupina);
    polozka->setStateIndex(skupina);
    return polozka;
}

void TListPorovnaniMaterialu::Zobrazit(int Vybrany)
{
    // The program ends: the view stays as it is.
    if (SouborSeznamu::ZavreniPozadano())
        return;
    const QList<PorovnaniMat::TRadekPorMat> &radky = PorovnaniMat::PorMat().Radky();
    {
        // Emptying and refilling the view would signal changes of selection row by row. The block
        // ends with this scope, so the selection made below is signalled normally.
        const QSignalBlocker ticho(lvPorovnaniMaterialu);
        lvPorovnaniMaterialu->beginUpdate();
        lvPorovnaniMaterialu->clearItems();
        // A close stops it: the program ends.
        SouborSeznamu::TPruchod pruchod;
        // Items are added in the order of the list, which keeps an item's index equal to its row's
        // index.
        for (const PorovnaniMat::TRadekPorMat &r : radky) {
            if (!pruchod.Dalsi())
                break;
            PridatRadek(r);
        }
        // Reached after a break as well, so each beginUpdate has its endUpdate.
        lvPorovnaniMaterialu->endUpdate();
    }
    // Vybrany is -1 when no row was followed, and after a stopped pass it may lie beyond the rows
    // that were added.
    if (Vybrany >= 0 && Vybrany < lvPorovnaniMaterialu->itemCount()) {
        platform::ListItem *polozka = lvPorovnaniMaterialu->item(Vybrany);
        lvPorovnaniMaterialu->setSelectedItem(polozka);
        lvPorovnaniMaterialu->scrollToItem(polozka);
    }
    // Counts the rows of the list, not the items that were added to the view.
    lblPorMatPocet->setText(QString::number(radky.size()));
}
