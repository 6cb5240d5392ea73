#include "tables/quantity_symbols/ZnackyVelicinL.h"

#include "frame/DataModul.h"
#include "frame/KontextNapovedy.h"
#include "frame/KostraPaneluSeznamu.h"
#include "frame/MoznostiF.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/Tag.h"
#include "tables/SeznamPrehledu.h"
#include "tables/SeznamUprav.h"
#include "tables/quantity_symbols/Veliciny.h"

#include <QAction>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

PELVANT_LIST(TListZnackyVelicin, TOblast::Prehledy, 9, "tsZnackyVelicin");

namespace {

constexpr int Kontext = 1620;

QRadioButton *Volba(QWidget *Rodic, const char *Nazev, const char *Titulek)
{
    auto *volba = new QRadioButton(QString::fromUtf8(Titulek), Rodic);
    volba->setObjectName(QLatin1String(Nazev));
    platform::setTag(volba, -1);
    napoveda::NastavitKontext(volba, Kontext);
    return volba;
}

} // namespace

TListZnackyVelicin::TListZnackyVelicin()
    : TKostraListu("tsZnackyVelicin", "Značky veličin", nullptr)
{
    auto *volby = new QWidget(this);
    volby->setObjectName(QStringLiteral("pnlZnackyVelicinVolba"));
    auto *radek = new QHBoxLayout(volby);
    rbtZnackyVelicinMechanika = Volba(volby, "rbtZnackyVelicinMechanika", "Mechanické veličiny");
    rbtZnackyVelicinElektrotechnika
        = Volba(volby, "rbtZnackyVelicinElektrotechnika", "Elektrotechnické veličiny");
    rbtZnackyVelicinMechanika->setChecked(true);
    radek->addWidget(rbtZnackyVelicinMechanika);
    radek->addWidget(rbtZnackyVelicinElektrotechnika);
    radek->addStretch(1);
    static_cast<QVBoxLayout *>(layout())->addWidget(volby);

    const TKostraPaneluSeznamu kostra = VytvoritPanelSeznamu(QStringLiteral("ZnackyVelicin"), this);
    const seznamy::TAkceUprav akce = seznamy::PridatAkceUprav(kostra.Lista, "ZnackyVelicin");
    aZnackyVelicinPridat = akce.Pridat;
    aZnackyVelicinUpravit = akce.Upravit;
    aZnackyVelicinSmazat = akce.Smazat;

    lvZnackyVelicin = prehledy::NovySeznam(kostra.Panel, "lvZnackyVelicin", Kontext,
        { { "Značka", 100 }, { "Veličina", 330 }, { "Jednotka", 150 } });
    // Rows of one line of text: placing a row in a long list does not measure the rows above.
    lvZnackyVelicin->setUniformRowHeights(true);
    if (dm)
        lvZnackyVelicin->setSmallImages(dm->ilHlavniMenu);
    kostra.Rozvrzeni->addWidget(lvZnackyVelicin, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(kostra.Panel, 1);

    // Only a change of the choice switches: choosing the chosen button again does nothing.
    connect(rbtZnackyVelicinMechanika, &QRadioButton::toggled, this, [this](bool Zvoleno) {
        if (Zvoleno)
            rbtZnackyVelicinMechanikaClick();
    });
    connect(rbtZnackyVelicinElektrotechnika, &QRadioButton::toggled, this, [this](bool Zvoleno) {
        if (Zvoleno)
            rbtZnackyVelicinElektrotechnikaClick();
    });
    connect(
        aZnackyVelicinPridat, &QAction::triggered, this, &TListZnackyVelicin::aZnackyVelicinPridatExecute);
    connect(
        aZnackyVelicinUpravit, &QAction::triggered, this, &TListZnackyVelicin::aZnackyVelicinUpravitExecute);
    connect(
        aZnackyVelicinSmazat, &QAction::triggered, this, &TListZnackyVelicin::aZnackyVelicinSmazatExecute);
    connect(lvZnackyVelicin, &platform::ListView::columnClicked, this,
        &TListZnackyVelicin::lvZnackyVelicinColumnClick);
    connect(lvZnackyVelicin, &platform::ListView::listItemDoubleClicked, this,
        &TListZnackyVelicin::aZnackyVelicinUpravitExecute);

    hlavni::RegistrovatOtevreni(
        QStringLiteral("aZnackyVelicin"), this, [this](QObject *Sender) { aZnackyVelicinExecute(Sender); });
    hlavni::RegistrovatOpusteni(this, [this] { tsZnackyVelicinExit(); });
    hlavni::RegistrovatSeznam(this, hlavni::TPoradiSeznamu::ZnackyVelicin,
        hlavni::Seznam(QLatin1String(Veliciny::SouborMechanika), Veliciny::ZnackyVelicin()));
    // Confirmed options read the showing list again, unless it has unsaved changes.
    moznosti::RegistrovatObnovu(this, [this] {
        if (isVisible() && Veliciny::ZnackyVelicin().Ulozeno())
            Nacist(VybranySoubor());
    });
}

QString TListZnackyVelicin::VybranySoubor() const
{
    return QLatin1String(
        rbtZnackyVelicinMechanika->isChecked() ? Veliciny::SouborMechanika : Veliciny::SouborElektrotechnika);
}

void TListZnackyVelicin::Zobrazit(int Vybrany)
{
    seznamy::Zobrazit(lvZnackyVelicin, Veliciny::ZnackyVelicin().Radky(), Vybrany);
}
