#include "tables/si_units/JednotkySIL.h"

#include "frame/KontextNapovedy.h"
#include "frame/MoznostiF.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Tag.h"
#include "tables/SeznamPrehledu.h"
#include "tables/si_units/SIJednotky.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListJednotkySI, TOblast::Prehledy, 1, "tsJednotkySI");


namespace {

constexpr int Kontext = 1604;

// The column of the relations to other units and its design width; a value with its
// uncertainty runs wider, and the column takes the widest text shown.
constexpr int SloupecVztahu = 3;
constexpr int SirkaVztahu = 150;

QCheckBox *Volba(QWidget *Rodic, const char *Nazev, const char *Titulek)
{
    auto *volba = new QCheckBox(QString::fromUtf8(Titulek), Rodic);
    volba->setObjectName(QLatin1String(Nazev));
    platform::setTag(volba, -1);
    volba->setChecked(true);
    napoveda::NastavitKontext(volba, Kontext);
    return volba;
}

} // namespace

TListJednotkySI::TListJednotkySI()
    : TKostraListu("tsJednotkySI", "Jednotky SI", nullptr)
{
    gbJednotkySI = new QGroupBox(QStringLiteral("Skupiny jednotek SI"), this);
    gbJednotkySI->setObjectName(QStringLiteral("gbJednotkySI"));
    platform::setTag(gbJednotkySI, -1);
    chkJednotkySiVsechny = Volba(gbJednotkySI, "chkJednotkySiVsechny", "Všechny");
    Skupiny = { Volba(gbJednotkySI, "chkJednotkySiZakladni", "Základní jednotky SI"),
        Volba(gbJednotkySI, "chkJednotkySiDoplnkove",
            "Odvozené jednotky SI se zvláštními názvy, včetně doplňkových jednotek SI"),
        Volba(gbJednotkySI, "chkJednotkySiZdravi",
            "Odvozené jednotky SI se zvláštními názvy, povolené pro ochranu lidského zdraví"),
        Volba(gbJednotkySI, "chkJednotkySISpolu", "Jednotky užívané spolu s SI"),
        Volba(gbJednotkySI, "chkJednotkySiPokusne",
            "Jednotky užívané s SI, jejichž hodnoty v jednotkách SI byly získány pokusně") };
    auto *volby = new QVBoxLayout(gbJednotkySI);
    volby->addWidget(chkJednotkySiVsechny);
    for (QCheckBox *skupina : Skupiny)
        volby->addWidget(skupina);

    lvJednotkySI = prehledy::NovySeznam(this, "lvJednotkySI", Kontext,
        { { "Veličina", 210 }, { "Název", 160 }, { "Značka", 80 },
            { "Vztah k dalším jednotkám", SirkaVztahu }, { "Skupina", 0 } });
    lblSkupinaSI = NovyPopisek(
        this, QStringLiteral("lblSkupinaSI"), QStringLiteral("Skupina vybrané jednotky SI:"), -1);
    lblSkupinaSI->setStyleSheet(QStringLiteral("color: grey; font-weight: bold"));
    lblSkupinaSI->hide();
    lblVybranaSkupinaSI = NovyPopisek(this, QStringLiteral("lblVybranaSkupinaSI"), QString(), 0);
    lblVybranaSkupinaSI->setStyleSheet(QStringLiteral("color: grey"));

    auto *rozvrzeni = static_cast<QVBoxLayout *>(layout());
    rozvrzeni->addWidget(gbJednotkySI);
    rozvrzeni->addWidget(lvJednotkySI, 1);
    auto *vybrana = new QHBoxLayout;
    vybrana->addWidget(lblSkupinaSI);
    vybrana->addWidget(lblVybranaSkupinaSI, 1);
    rozvrzeni->addLayout(vybrana);

    // A tick changed from code runs the handler as a click does; setting the same state none.
    connect(chkJednotkySiVsechny, &QCheckBox::toggled, this, &TListJednotkySI::chkJednotkySiVsechnyClick);
    for (QCheckBox *skupina : Skupiny)
        connect(skupina, &QCheckBox::toggled, this, &TListJednotkySI::JednotkySiClick);
    connect(lvJednotkySI, &platform::ListView::selectItem, this, &TListJednotkySI::lvJednotkySISelectItem);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aJednotkySI"), this, [this](QObject *Sender) { aJednotkySIExecute(Sender); });
    // Confirmed options may change the language: the groups are read again.
    moznosti::RegistrovatObnovu(this, [this] {
        chkJednotkySiVsechnyClick();
        JednotkySiClick();
    });
}

bool TListJednotkySI::VsechnySkupiny() const
{
    return std::all_of(Skupiny.begin(), Skupiny.end(), [](const QCheckBox *s) { return s->isChecked(); });
}

void TListJednotkySI::aJednotkySIExecute(QObject *)
{
    ZapnoutPrikaz("aJednotkySI", "E02");
    chkJednotkySiVsechnyClick();
    JednotkySiClick();
    activate();
}

void TListJednotkySI::chkJednotkySiVsechnyClick()
{
    if (chkJednotkySiVsechny->isChecked())
        for (QCheckBox *skupina : Skupiny)
            skupina->setChecked(true);
    if (VsechnySkupiny())
        chkJednotkySiVsechny->setChecked(true);
}

void TListJednotkySI::JednotkySiClick()
{
    chkJednotkySiVsechny->setChecked(false);
    lvJednotkySI->clearItems();
    SIJednotky::JednotkySI.Skupina = 0;
    if (VsechnySkupiny())
        chkJednotkySiVsechny->setChecked(true);
    for (int i = 0; i < int(Skupiny.size()); ++i) {
        if (!Skupiny[i]->isChecked())
            continue;
        SIJednotky::JednotkySI.Skupina = static_cast<unsigned char>(i + 1);
        SIJednotky::JednotkySI.NaplnSeznam(lvJednotkySI);
    }
    lvJednotkySI->resizeColumnToContents(SloupecVztahu);
    if (lvJednotkySI->columnWidth(SloupecVztahu) < SirkaVztahu)
        lvJednotkySI->setColumnWidth(SloupecVztahu, SirkaVztahu);
}

void TListJednotkySI::lvJednotkySISelectItem(platform::ListItem *Item, bool Selected)
{
    if (Item && Selected) {
        lblSkupinaSI->show();
        bool cislo = false;
        const int skupina = Item->subItems().value(3).toInt(&cislo);
        if (cislo && skupina >= 1 && skupina <= 5)
            lblVybranaSkupinaSI->setText(Skupiny[skupina - 1]->text());
        return;
    }
    lblSkupinaSI->hide();
    lblVybranaSkupinaSI->clear();
}
