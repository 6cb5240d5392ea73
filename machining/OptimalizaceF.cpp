/*
 * Runs the dialog that corrects a cutting speed by two factors, one picked from a tool life table
 * and one from a hardness table. Each show reads both tables again through NactiTabulku, which
 * writes every factor as text with the decimal separator of convar::FormatCisel. The apply button
 * parses the chosen texts in that same format and leaves their product in fFaktor. Optimalizovat
 * opens the one shared dialog and reads fFaktor only after it was accepted, so a product left from
 * an earlier use is not applied on cancel.
 */
#include "machining/OptimalizaceF.h"

#include "frame/DataModul.h"
#include "frame/Hlaseni.h"
#include "frame/HlavniRozhrani.h"
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/ObrazkyMaterialu.h"
#include "frame/SouborSeznamu.h"
#include "frame/Vlastnosti.h"
#include "frame/convar.h"
#include "machining/DeleneCislo.h"
#include "platform/Exception.h"
#include "platform/ListFile.h"
#include "platform/Modal.h"
#include "platform/NumberText.h"
#include "platform/widgets/Colors.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

TFormOptimalizace *FormOptimalizace = nullptr;

namespace {

// Builds both lists alike, with the caption in column 0 and the factor in the next one, which is
// subItem(0) of a row. NactiTabulku and btnPouzitClick rely on that layout.
platform::ListView *Seznam(QGroupBox *skupina, const char *nazev, const QString &titulek)
{
    auto *seznam = new platform::ListView(skupina);
    seznam->setObjectName(QLatin1String(nazev));
    platform::setTag(seznam, -1);
    seznam->addColumn(titulek, 150, Qt::AlignLeft, -1);
    seznam->addColumn(QStringLiteral("Faktor"), 70, Qt::AlignRight, -1);
    seznam->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    seznam->setGroupView(true);
    auto *rozvrzeni = new QVBoxLayout(skupina);
    rozvrzeni->addWidget(seznam);
    return seznam;
}

// The picture of a hardness group: both cast irons show the cast-iron picture; no group, none.
int ObrazekTvrdosti(int Skupina)
{
    // Group 3 takes picture 2; the other groups, and -1 for none, pass through unchanged.
    return Skupina == 3 ? 2 : Skupina;
}

QChar Oddelovac()
{
    // The separator arrives as a string that may be empty, while Spojit is given a single
    // character; the point stands in for an empty one.
    const QString s = convar::FormatCisel.decimalPoint();
    return s.isEmpty() ? QLatin1Char('.') : s.front();
}

// Reads a factor table by bare name into the list: the row's caption from element Titulek, the
// factor from "FaktorC" and "FaktorD", the group from "Typ" through Skupina (-1: none) and the
// picture through Obrazek. A missing table shows its box and leaves the list; one that cannot
// be read empties the list and throws its message.
void NactiTabulku(platform::ListView *Seznam, const QString &Soubor, const QString &Titulek,
    const std::function<int(const QString &)> &Skupina, const std::function<int(int)> &Obrazek)
{
    using platform::ListFile::Status;
    QList<platform::ListRow> radky;
    QString hlaseni;
    const Status stav = SouborSeznamu::Nacist(Soubor, radky, hlaseni);
    // This leaves before clearItems, so the rows of the last successful reading remain and can
    // still be chosen.
    if (stav == Status::Missing) {
        Hlaseni.Dialog(tdChyba, hlaseni, convar::rsCHYBA, 0);
        return;
    }
    Seznam->beginUpdate();
    Seznam->clearItems();
    for (const platform::ListRow &p : radky) {
        // The group number does two jobs: it places the row under its header and, through Obrazek,
        // picks its picture.
        const int skupina = Skupina(p.text(u"Typ"));
        Seznam->addItem(p.text(Titulek),
            { DeleneCislo::Spojit(p.text(u"FaktorC"), p.text(u"FaktorD"), Oddelovac()) }, Obrazek(skupina),
            skupina);
    }
    Seznam->endUpdate();
    // Thrown only after endUpdate, so that the list is not left in the middle of an update.
    // FormShow catches it and adds the code of the step.
    if (stav == Status::Unreadable)
        throw platform::Exception(hlaseni);
}

} // namespace

TFormOptimalizace::TFormOptimalizace(QWidget *parent)
    : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormOptimalizace"));
    platform::setTag(this, -1);
    setWindowTitle(QStringLiteral("Optimalizace řezné rychlosti"));

    gbxTrvanlivost = new QGroupBox(QStringLiteral("Trvanlivost břitu"), this);
    gbxTrvanlivost->setObjectName(QStringLiteral("gbxTrvanlivost"));
    platform::setTag(gbxTrvanlivost, -1);
    lvTrvanlivost = Seznam(gbxTrvanlivost, "lvTrvanlivost", QStringLiteral("Doba obrábění (min.)"));
    lvTrvanlivost->addGroup(0, QStringLiteral("Běžné obrábění"));
    lvTrvanlivost->addGroup(1, QStringLiteral("Těžké hrubování"));

    gbxTvrdost = new QGroupBox(QStringLiteral("Tvrdost materiálu"), this);
    gbxTvrdost->setObjectName(QStringLiteral("gbxTvrdost"));
    platform::setTag(gbxTvrdost, -1);
    lvTvrdost = Seznam(gbxTvrdost, "lvTvrdost", QStringLiteral("Tvrdost (HB)"));
    lvTvrdost->addGroup(0, QStringLiteral("Ocel"));
    lvTvrdost->addGroup(1, QStringLiteral("Korozivzdorná ocel"));
    lvTvrdost->addGroup(2, QStringLiteral("Litina (šedá)"));
    lvTvrdost->addGroup(3, QStringLiteral("Litina (tvárná)"));
    // Without the data module the hardness list still works, only without pictures.
    if (dm) {
        // The data module's material pictures, drawn once for every list that shows them.
        ObrazkyMaterialu::Naplnit(dm->ilRezneMaterialy);
        lvTvrdost->setSmallImages(dm->ilRezneMaterialy);
        // The grouped view keeps each group's header item for the list's life, first in the
        // tree in the order of the groups; the header shows its material's picture.
        for (int i = 0; i < lvTvrdost->groupCount(); ++i) {
            QTreeWidgetItem *hlavicka = lvTvrdost->topLevelItem(i);
            // Items of type UserType are passed over, so only a group header gets the icon. The
            // group id, not the position, selects the picture: group 3 shows picture 2.
            if (hlavicka && hlavicka->type() != QTreeWidgetItem::UserType)
                hlavicka->setIcon(0, dm->ilRezneMaterialy->icon(ObrazekTvrdosti(lvTvrdost->groupIdAt(i))));
        }
    }

    btnPouzit = new QPushButton(QStringLiteral("Použít"), this);
    btnPouzit->setObjectName(QStringLiteral("btnPouzit"));
    btnStorno = new QPushButton(QStringLiteral("Storno"), this);
    btnStorno->setObjectName(QStringLiteral("btnStorno"));
    for (QPushButton *b : { btnPouzit, btnStorno })
        platform::setTag(b, -1);
    btnPouzit->setDefault(true);
    connect(btnPouzit, &QPushButton::clicked, this, &TFormOptimalizace::btnPouzitClick);
    connect(btnStorno, &QPushButton::clicked, this, &QDialog::reject);

    auto *hlavni = new QVBoxLayout(this);
    auto *seznamy = new QHBoxLayout;
    seznamy->addWidget(gbxTrvanlivost);
    seznamy->addWidget(gbxTvrdost);
    hlavni->addLayout(seznamy, 1);
    auto *tlacitka = new QHBoxLayout;
    tlacitka->addStretch(1);
    tlacitka->addWidget(btnPouzit);
    tlacitka->addWidget(btnStorno);
    hlavni->addLayout(tlacitka);
    resize(600, 460);
}

void TFormOptimalizace::showEvent(QShowEvent *event)
{
    // Centred on the main window, which does not own the dialog.
    if (THlavniRozhrani *okno = hlavni::Okno(); okno && okno->Formular())
        move(okno->Formular()->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
    FormShow();
}

void TFormOptimalizace::FormShow()
{
    BarvenRadkuListView(lvTrvanlivost);
    BarvenRadkuListView(lvTvrdost);
    // Each step has its own code for the error box, and the try block stands inside the loop, so
    // an unreadable first table does not keep the second from loading.
    const std::pair<const char *, std::function<void()>> kroky[] = {
        { " 0816001:", [this] { NactiTrvanlivost(lvTrvanlivost); } },
        { " 0816002:", [this] { NactiTvrdost(lvTvrdost); } },
    };
    for (const auto &[kod, krok] : kroky) {
        try {
            krok();
        } catch (const platform::Exception &e) {
            Hlaseni.Dialog(tdChyba, convar::rsCHYBA + QLatin1String(kod) + QLatin1Char('\r') + e.message(),
                convar::rsCHYBA, 0);
        }
    }
}

void TFormOptimalizace::NactiTrvanlivost(platform::ListView *Seznam)
{
    NactiTabulku(
        Seznam, QStringLiteral("opt_trvanlivost.xml"), QStringLiteral("Min"),
        [](const QString &typ) {
            // The numbers returned must be the group ids added in the constructor. Any other text
            // gives -1, and the row belongs to no group.
            if (typ == QLatin1String("0"))
                return 0;
            if (typ == QLatin1String("1"))
                return 1;
            return -1;
        },
        [](int) { return -1; });
}

void TFormOptimalizace::NactiTvrdost(platform::ListView *Seznam)
{
    NactiTabulku(
        Seznam, QStringLiteral("opt_tvrdost.xml"), QStringLiteral("HB"),
        [](const QString &typ) {
            const QString typy[]
                = { QStringLiteral("P"), QStringLiteral("M"), QStringLiteral("K1"), QStringLiteral("K2") };
            // The position in the array is the group id, so its order must follow the addGroup
            // calls: "K1" gives 2 and "K2" gives 3, both shown with picture 2.
            for (int i = 0; i < 4; ++i) {
                if (typ == typy[i])
                    return i;
            }
            return -1;
        },
        ObrazekTvrdosti);
}

void TFormOptimalizace::BarvenRadkuListView(platform::ListView *Seznam)
{
    // Both the switch and the colour are passed each time, so turning the option off also reaches
    // a list that was coloured before.
    Seznam->setAlternateRowColors(convar::BarvitRadkySeznamu, platform::toQColor(convar::RadekSeznamu));
}

void TFormOptimalizace::btnPouzitClick()
{
    // Starting from 1 makes a list without a choice neutral: 1.2 chosen in one list alone gives
    // 1.2.
    double faktory[2] = { 1, 1 };
    const platform::ListView *seznamy[2] = { lvTrvanlivost, lvTvrdost };
    for (int i = 0; i < 2; ++i) {
        const platform::ListItem *vybrana = seznamy[i]->selectedItem();
        if (!vybrana)
            continue;
        const QString text = vybrana->subItem(0);
        // The text must be read with the format whose separator NactiTabulku used to write it. On
        // failure the method returns before fFaktor is touched, so the previous product stays.
        if (!platform::tryStringToFloat(text, faktory[i], convar::FormatCisel)) {
            Hlaseni.Dialog(tdChyba,
                JazykXML.Obecne("rsNEPLATNECISLO") + QStringLiteral(" \"") + text + QLatin1Char('"'),
                convar::rsCHYBA, 0);
            return;
        }
    }
    // Factors of 0.8 and 1.5, for example, give 1.2. The product must be stored before accept,
    // since the caller reads it once the dialog has closed.
    fFaktor = faktory[0] * faktory[1];
    accept();
}

QToolButton *TlacitkoOptimalizace(QWidget *Rodic, const QString &Nazev, int Kontext)
{
    auto *tlacitko = new QToolButton(Rodic);
    tlacitko->setObjectName(Nazev);
    platform::setTag(tlacitko, -1);
    tlacitko->setIcon(QIcon(QStringLiteral(":/machining/art/optimalizace.svg")));
    tlacitko->setIconSize(QSize(16, 16));
    tlacitko->setAutoRaise(true);
    // A click does not take the keyboard focus away from the field the user was in.
    tlacitko->setFocusPolicy(Qt::NoFocus);
    Vlastnosti::setHint(tlacitko, QStringLiteral("Optimalizační tabulka"));
    if (Kontext)
        napoveda::NastavitKontext(tlacitko, Kontext);
    return tlacitko;
}

void Optimalizovat(platform::NumericEdit *Rezna)
{
    // The dialog runs before the speed is looked at, so the tables can be opened with an empty
    // field too.
    if (!FormOptimalizace || platform::execDialog(*FormOptimalizace) != QDialog::Accepted)
        return;
    // Without a speed there is nothing to correct; the product goes in as typed.
    if (Rezna->isBlank() || !Rezna->holdsValue())
        return;
    // A speed of 200 with a factor of 1.2 is entered as 240. Each further use multiplies the value
    // then in the field, so corrections add up: the same factor again gives 288.
    Rezna->enterTyped(Rezna->value() * FormOptimalizace->fFaktor);
}
