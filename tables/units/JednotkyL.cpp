// The units sheet: the kind tool bar, the unit list, the input and output fields, the bindings.
#include "tables/units/JednotkyL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "platform/NumberInput.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/GeneralNumberEdit.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"

#include <QAction>
#include <QActionGroup>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>

#include <iterator>

PELVANT_LIST(TListJednotky, TOblast::Prevody, 2, "tsJednotky");

namespace {

constexpr int Kontext = 1500;

// The kind actions in TDruhPrevodu order: name, design caption and picture.
const struct
{
    const char *Nazev;
    const char *Titulek;
    const char *Obrazek;
} Druhy[] = {
    { "aJednotkyRovinnyUhel", "Rovinný úhel", "uhel" },
    { "aJednotkyDelka", "Délka", "delka" },
    { "aJednotkyPlocha", "Plocha", "plocha" },
    { "aJednotkyObjem", "Objem", "objem" },
    { "aJednotkyCas", "Čas", "cas" },
    { "aJednotkyRychlost", "Rychlost", "rychlost" },
    { "aJednotkyHmotnost", "Hmotnost", "hmotnost" },
    { "aJednotkyPlosnaHustota", "Plošná hustota", "plosna_hustota" },
    { "aJednotkyObjemovaHustota", "Objemová hustota", "objemova_hustota" },
    { "aJednotkySila", "Síla", "sila" },
    { "aJednotkyTlak", "Tlak", "tlak" },
    { "aJednotkyEnergie", "Energie", "energie" },
    { "aJednotkyVykon", "Výkon", "vykon" },
    { "aJednotkyPametovaKapacita", "Paměťová kapacita", "pametova_kapacita" },
    { "aJednotkyTeplota", "Teplota", "teplota" },
};
static_assert(std::size(Druhy) == dpTeplota + 1);

QLabel *Popisek(QWidget *Rodic, const char *Nazev, const char *Text, int Tag)
{
    return TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString::fromUtf8(Text), Tag);
}

void Tucne(QWidget *Prvek)
{
    QFont pismo = Prvek->font();
    pismo.setBold(true);
    Prvek->setFont(pismo);
}

} // namespace

TListJednotky::TListJednotky()
    : TKostraListu("tsJednotky", "Jednotky", nullptr)
{
    VytvoritObsah();
    Propojit();
}

void TListJednotky::VytvoritListu()
{
    atbJednotky = new QToolBar(this);
    atbJednotky->setObjectName(QStringLiteral("atbJednotky"));
    atbJednotky->setIconSize(QSize(16, 16));
    atbJednotky->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The actions belong to the main window's list actions, like the other list tool bars'.
    QObject *vlastnik = hlavni::Okno() ? hlavni::Okno()->amPolozky() : this;
    agJednotky = new QActionGroup(vlastnik);
    agJednotky->setExclusive(true);
    for (const auto &druh : Druhy) {
        auto *akce
            = new QAction(QIcon(QStringLiteral(":/tables/units/art/%1.svg").arg(QLatin1String(druh.Obrazek))),
                QString::fromUtf8(druh.Titulek), vlastnik);
        akce->setObjectName(QLatin1String(druh.Nazev));
        akce->setCheckable(true);
        platform::setTag(akce, -1);
        agJednotky->addAction(akce);
        atbJednotky->addAction(akce);
        AkceDruhu.append(akce);
    }
}

void TListJednotky::VytvoritObsah()
{
    const TPodlist p = PridatObsah();
    VytvoritListu();
    // The kinds in a column at the left: fifteen captions do not fit across the sheet.
    atbJednotky->setOrientation(Qt::Vertical);
    p.Vedle->insertWidget(0, atbJednotky, 0, Qt::AlignTop);

    lblJeVstup = Popisek(p.List, "lblJeVstup", "Vstupní hodnota", -1);
    jvceJeVstup = new platform::NumericEdit(p.List);
    jvceJeVstup->setObjectName(QStringLiteral("jvceJeVstup"));
    // Its own decimal places and format, which the options do not change.
    platform::setTag(jvceJeVstup, -3);
    jvceJeVstup->setNumberKind(platform::NumberKind::RealSigned);
    jvceJeVstup->setDecimalPlaces(platform::NumericEdit::MaxDecimalPlaces);
    jvceJeVstup->setDisplayFormat(QStringLiteral(",0.#########################"));
    jvceJeVstup->setValue(1);
    jvceJeVstup->setMinimumWidth(160);
    hlavni::SvazatFokus(jvceJeVstup);
    lblJeZnackaVstup = Popisek(p.List, "lblJeZnackaVstup", "", 0);

    lblJeJednotkaVystup = Popisek(p.List, "lblJeJednotkaVystup", "Výstupní jednotka", -1);
    cbxJeJednotkaVystup = new platform::ComboBox(p.List);
    cbxJeJednotkaVystup->setObjectName(QStringLiteral("cbxJeJednotkaVystup"));
    cbxJeJednotkaVystup->setEditable(false);
    hlavni::SvazatFokus(cbxJeJednotkaVystup);

    lblJeVystup = Popisek(p.List, "lblJeVystup", "Výstupní hodnota", -1);
    // The value as listed, in the general format: the field is as wide as its longest text.
    jvceJeVystup = new platform::GeneralNumberEdit(p.List);
    jvceJeVystup->setObjectName(QStringLiteral("jvceJeVystup"));
    jvceJeVystup->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Tucne(jvceJeVystup);
    lblJeZnackaVystup = Popisek(p.List, "lblJeZnackaVystup", "", 0);
    jvceJeVystupZaokr = new platform::NumericEdit(p.List);
    jvceJeVystupZaokr->setObjectName(QStringLiteral("jvceJeVystupZaokr"));
    jvceJeVystupZaokr->setReadOnly(true);
    Tucne(jvceJeVystupZaokr);
    lblJeZnackaVystupZaokr = Popisek(p.List, "lblJeZnackaVystupZaokr", "", 0);

    // The fields above the list, both at the right of the kinds.
    auto *m = new QGridLayout;
    m->setHorizontalSpacing(8);
    m->setVerticalSpacing(6);
    m->addWidget(lblJeVstup, 0, 0);
    m->addWidget(jvceJeVstup, 0, 1);
    m->addWidget(lblJeZnackaVstup, 0, 2);
    m->addWidget(lblJeJednotkaVystup, 1, 0);
    m->addWidget(cbxJeJednotkaVystup, 1, 1, 1, 2);
    m->addWidget(lblJeVystup, 2, 0);
    m->addWidget(jvceJeVystup, 2, 1);
    m->addWidget(lblJeZnackaVystup, 2, 2);
    m->addWidget(jvceJeVystupZaokr, 3, 1);
    m->addWidget(lblJeZnackaVystupZaokr, 3, 2);
    m->setColumnMinimumWidth(2, 60);
    m->setColumnStretch(3, 1);

    lvJednotky = new platform::ListView(p.List);
    lvJednotky->setObjectName(QStringLiteral("lvJednotky"));
    lvJednotky->addColumn(QStringLiteral("Jednotka"), 200, Qt::AlignLeft);
    lvJednotky->addColumn(QStringLiteral("Značka"), 100, Qt::AlignLeft);
    lvJednotky->addColumn(QStringLiteral("Hodnota"), 200, Qt::AlignLeft);
    if (THlavniRozhrani *okno = hlavni::Okno())
        okno->BarvenRadkuListView(lvJednotky);
    auto *sloupec = new QVBoxLayout;
    sloupec->addLayout(m);
    sloupec->addWidget(lvJednotky, 1);
    p.Vedle->addLayout(sloupec, 1);

    for (QWidget *w : std::initializer_list<QWidget *> {
             lvJednotky, jvceJeVstup, cbxJeJednotkaVystup, jvceJeVystup, jvceJeVystupZaokr })
        napoveda::NastavitKontext(w, Kontext);
}

void TListJednotky::Propojit()
{
    for (int i = 0; i < AkceDruhu.size(); ++i)
        connect(
            AkceDruhu[i], &QAction::triggered, this, [this, i] { DruhClick(static_cast<TDruhPrevodu>(i)); });
    connect(lvJednotky, &platform::ListView::changed, this, [this](platform::ListItem *Polozka) {
        if (Polozka)
            jvceJeVstupChange();
    });
    connect(jvceJeVstup, &platform::NumericEdit::changed, this, &TListJednotky::jvceJeVstupChange);
    PropojitVolbu(
        cbxJeJednotkaVystup, &platform::ComboBox::changed, &TListJednotky::cbxJeJednotkaVystupChange);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aJednotky"), this, [this](QObject *Sender) { aJednotkyExecute(Sender); });
}
