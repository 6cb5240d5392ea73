// The bar-mass sheet: its layout, built from the row tables below, and its bindings.
#include "tables/bar_masses/HmotnostiMaterialuL.h"

#include "frame/KontextNapovedy.h"
#include "frame/Obrazky.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"
#include "tables/Prehledy.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListHmotnostiMaterialu, TOblast::Prehledy, 11, "tsHmotnostiMaterialu");

namespace {

constexpr int Kontext = 1622;

using V = TVelicinaHm;
using J = TJednotkaPole;
using L = TListHmotnostiMaterialu;
using TRadek = L::TRadek;

// The dimension pages, in kind order, each with its rows.
struct TRozmery
{
    const char *List;
    const char *Titulek;
    QList<TRadek> Radky;
};

const QList<TRozmery> &StrankyRozmeru()
{
    static const QList<TRozmery> stranky = {
        { "tsHmTycKruhova", "Tyč kruhová",
            { { V::KruhovaD,
                { "bbHmTycKruhovaD", "Průměr tyče", "jvceHmTycKruhovaD", "sbHmTycKruhovaD", "mm",
                    J::Milimetr } } } },
        { "tsHmTycCtvercova", "Tyč čtvercová",
            { { V::CtvercovaA,
                { "bbHmTycCtvercovaA", "Jmenovitá strana", "jvceHmTycCtvercovaA", "sbHmTycCtvercovaA", "mm",
                    J::Milimetr } } } },
        { "tsHmTycPlocha", "Tyč plochá",
            { { V::PlochaB,
                  { "bbHmTycPlochaB", "Jmenovitá šířka", "jvceHmTycPlochaB", "sbHmTycPlochaB", "mm",
                      J::Milimetr } },
                { V::PlochaH,
                    { "bbHmTycPlochaH", "Jmenovitá tloušťka", "jvceHmTycPlochaH", "sbHmTycPlochaH", "mm",
                        J::Milimetr } } } },
        { "tsHmTycSestihranna", "Tyč šestihranná",
            { { V::SestihrannaS,
                { "bbHmTycSestihrannaS", "Vzdálenost stěn", "jvceHmTycSestihrannaS", "sbHmTycSestihrannaS",
                    "mm", J::Milimetr } } } },
        { "tsHmTycTrojuhelmikova", "Tyč trojúhelníková",
            { { V::TrojuhelnikovaB,
                { "bbHmTycTrjuhelnikovaB", "Jmenovitá strana", "jvceHmTycTrjuhelnikovaB",
                    "sbHmTycTrjuhelnikovaB", "mm", J::Milimetr } } } },
    };
    return stranky;
}

const QList<TRadek> Hustota = {
    { V::Hustota,
        { "lblMhHustota", "Hustota materiálu", "jvceHmHustota", "sbHmHustota", "kg/m³",
            J::KilogramMetrKrychlovy } },
};
const QList<TRadek> DelkaAHmotnost = {
    { V::TycL, { "bbHmTycL", "Délka tyče", "jvceHmTycL", "sbHmTycL", "mm", J::Milimetr } },
    { V::Hmotnost, { "bbHmHmotnost", "Hmotnost polotovaru", "jvceHmHmotnost", "lblHmHmotnost", "kg" } },
};

platform::ComboBox *Seznam(QWidget *Rodic, const char *Nazev)
{
    auto *seznam = new platform::ComboBox(Rodic);
    seznam->setObjectName(QLatin1String(Nazev));
    seznam->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    seznam->setMinimumContentsLength(24);
    hlavni::SvazatFokus(seznam);
    napoveda::NastavitKontext(seznam, Kontext);
    return seznam;
}

QGroupBox *Ramec(QWidget *Rodic, const char *Nazev, const char *Titulek)
{
    auto *ramec = new QGroupBox(QString::fromUtf8(Titulek), Rodic);
    ramec->setObjectName(QLatin1String(Nazev));
    platform::setTag(ramec, -1);
    return ramec;
}

} // namespace

TListHmotnostiMaterialu::TListHmotnostiMaterialu()
    : TListVelicin("tsHmotnostiMaterialu", "Hmotnosti materiálů", nullptr)
{
    VytvoritObsah();
    VytvoritNapovedu(QStringLiteral("Hm"), lblHmVyplnit, lblHlaseniHmotnostiMaterialu,
        TNapovedaVstupu::TStyl::ZpravovyPopisek);
    lblHlaseniHmotnostiMaterialu->setObjectName(QStringLiteral("lblHlaseniHmotnostiMaterialu"));
    imgHmotnostiMaterialu = PridatIkonu(QStringLiteral("imgHmotnostiMaterialu"),
        QStringLiteral(":/tables/bar_masses/art/hmotnosti_materialu.svg"));
    Propojit();
}

void TListHmotnostiMaterialu::VytvoritObsah()
{
    const TPodlist p = PridatObsah();
    lblHmPolotovar
        = NovyPopisek(this, QStringLiteral("lblHmPolotovar"), QStringLiteral("Druh polotovaru"), -1);
    cbeHmPolotovar = Seznam(this, "cbeHmPolotovar");
    lblHmMaterial = NovyPopisek(this, QStringLiteral("lblHmMaterial"), QStringLiteral("Materiál"), -1);
    cbxHmMaterial = Seznam(this, "cbxHmMaterial");
    int radek = 0;
    for (auto [popisek, seznam] :
        { std::pair { lblHmPolotovar, cbeHmPolotovar }, { lblHmMaterial, cbxHmMaterial } }) {
        popisek->setContentsMargins(4, 0, 0, 0);
        napoveda::NastavitKontext(popisek, Kontext);
        p.Mrizka->addWidget(popisek, radek, 0);
        p.Mrizka->addWidget(seznam, radek++, 1, 1, 2);
    }
    radek = PridatRadky(0, p, radek, Hustota, Kontext);

    // The dimensions of the chosen kind: one page each, no tabs.
    pcHmRozmeryPolotovaru = new platform::PageControl(this);
    pcHmRozmeryPolotovaru->setObjectName(QStringLiteral("pcHmRozmeryPolotovaru"));
    pcHmRozmeryPolotovaru->setTabsVisible(false);
    for (const TRozmery &r : StrankyRozmeru()) {
        platform::TabSheet *stranka
            = pcHmRozmeryPolotovaru->addPage(QLatin1String(r.List), QString::fromUtf8(r.Titulek));
        auto *mrizka = new QGridLayout(stranka);
        mrizka->setContentsMargins(0, 0, 0, 0);
        mrizka->setColumnStretch(1, 1);
        PridatRadky(0, { stranka, nullptr, mrizka, nullptr }, 0, r.Radky, Kontext);
        mrizka->setRowStretch(2, 1);
    }
    p.Mrizka->addWidget(pcHmRozmeryPolotovaru, radek++, 0, 1, 3);
    pcHmRozmeryPolotovaru->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    radek = PridatRadky(0, p, radek, DelkaAHmotnost, Kontext);
    p.Mrizka->setRowStretch(radek, 1);

    // Beside the rows: the mass of one metre above the picture.
    gbHMInfo = Ramec(this, "gbHMInfo", "Doplňkové informace");
    auto *info = new QHBoxLayout(gbHMInfo);
    lblHmHmotnost1mP = NovyPopisek(
        gbHMInfo, QStringLiteral("lblHmHmotnost1mP"), QStringLiteral("Hmotnost délky 1 m:"), -1);
    lblHmHmotnost1m = NovyPrvek<platform::NumberLabel>(gbHMInfo, "lblHmHmotnost1m", 0);
    lblHmHmotnost1m->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont tucne = lblHmHmotnost1m->font();
    tucne.setBold(true);
    lblHmHmotnost1m->setFont(tucne);
    lblHmHmotnost1mJ = NovyPopisek(gbHMInfo, QStringLiteral("lblHmHmotnost1mJ"), QStringLiteral("kg"), 0);
    info->addWidget(lblHmHmotnost1mP);
    info->addWidget(lblHmHmotnost1m, 1);
    info->addWidget(lblHmHmotnost1mJ);

    gbHmObrazek = Ramec(this, "gbHmObrazek", "Obrázek");
    auto *obrazek = new QVBoxLayout(gbHmObrazek);
    imgHmPolotovary = new PictureBox(gbHmObrazek);
    imgHmPolotovary->setObjectName(QStringLiteral("imgHmPolotovary"));
    imgHmPolotovary->setProportional(true);
    imgHmPolotovary->setFixedSize(240, 240);
    obrazek->addWidget(imgHmPolotovary, 0, Qt::AlignCenter);

    auto *sloupec = new QVBoxLayout;
    sloupec->addWidget(gbHMInfo);
    sloupec->addWidget(gbHmObrazek);
    sloupec->addStretch(1);
    p.Vedle->addLayout(sloupec);
    p.Vedle->addStretch(1);
}

int TListHmotnostiMaterialu::Druh() const
{
    return cbeHmPolotovar->itemIndex();
}

QList<TVelicinaHm> TListHmotnostiMaterialu::Rozmery(int Druh)
{
    if (Druh < 0 || Druh >= StrankyRozmeru().size())
        return {};
    QList<V> rozmery;
    for (const TRadek &r : StrankyRozmeru()[Druh].Radky)
        rozmery << r.Velicina;
    return rozmery;
}

namespace {

const QList<L::TObsluhy<L>> Obsluhy = {
    { 0, V::Hmotnost, &L::bbHmHmotnostClick, &L::bbHmHmotnostMouseMove },
    { 0, V::TycL, &L::bbHmTycLClick, &L::bbHmTycLMouseMove },
    { 0, V::KruhovaD, &L::bbHmTycKruhovaDClick, &L::bbHmTycKruhovaDMouseMove },
    { 0, V::CtvercovaA, &L::bbHmTycCtvercovaAClick, &L::bbHmTycCtvercovaAMouseMove },
    { 0, V::PlochaB, &L::bbHmTycPlochaBClick, &L::bbHmTycPlochaBMouseMove },
    { 0, V::PlochaH, &L::bbHmTycPlochaHClick, &L::bbHmTycPlochaHMouseMove },
    { 0, V::SestihrannaS, &L::bbHmTycSestihrannaSClick, &L::bbHmTycSestihrannaSMouseMove },
    { 0, V::TrojuhelnikovaB, &L::bbHmTycTrjuhelnikovaBClick, &L::bbHmTycTrjuhelnikovaBMouseMove },
};

} // namespace

void TListHmotnostiMaterialu::Propojit()
{
    PropojitTlacitka(Obsluhy);
    for (V v : { V::Hustota, V::KruhovaD, V::CtvercovaA, V::PlochaB, V::PlochaH, V::SestihrannaS,
             V::TrojuhelnikovaB, V::TycL, V::Hmotnost }) {
        platform::NumericEdit *pole = Pole(v);
        connect(
            pole, &platform::NumericEdit::changed, this, [this, pole] { HmotnostiMaterialuChange(pole); });
    }
    PropojitVolbu(cbeHmPolotovar, &platform::ComboBox::changed, &L::cbeHmPolotovarChange);
    // A dimension page shown from code is its kind's: the mass and the length take the formulas of
    // the cross-section whose dimensions are on screen.
    connect(pcHmRozmeryPolotovaru, &platform::PageControl::activePageChanged, this, [this](int Stranka) {
        if (Stranka != Druh())
            cbeHmPolotovar->choose(Stranka);
    });
    PropojitVolbu(cbxHmMaterial, &platform::ComboBox::changed, &L::cbxHmMaterialChange);
    RegistrovatPrikaz("aHmotnostiMaterialu", "E11", &L::aHmotnostiMaterialuExecute, &L::SkrytCoVyplnitHm);
}
