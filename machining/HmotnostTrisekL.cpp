// The chip-mass sheet: its layout, built from the row tables below, and its bindings.
#include "machining/HmotnostTrisekL.h"

#include "frame/HlavniRozhrani.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/Tag.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListHmotnostTrisek, TOblast::Obrabeni, 2, "tsHmotnostTrisek");

namespace {

constexpr int Kontext = 1206;

using V = TVelicinaHT;
using J = TJednotkaPole;
using L = TListHmotnostTrisek;

struct TRadek
{
    V Velicina;
    TPopisRadku Popis;
};

// The rows above the material list and below it, top to bottom.
const QList<TRadek> RozmeryObrobku = {
    { V::Vnejsi,
        { "bbHmoTrisekSoVnejsi", "Vnější průměr", "jvceHmoTrisekSoVnejsi", "sbHmoTrisekSoVnejsi", "mm",
            J::Milimetr } },
    { V::Vnitrni,
        { "bbHmoTrisekSoVnitrni", "Vnitřní průměr", "jvceHmoTrisekSoVnitrni", "sbHmoTrisekSoVnitrni", "mm",
            J::Milimetr } },
    { V::Delka,
        { "bbHmoTrisekSoDelka", "Délka", "jvceHmoTrisekSoDelka", "sbHmoTrisekSoDelka", "mm", J::Milimetr } },
    { V::Hloubka,
        { "bbHmoTrisekSoHloubka", "Hloubka řezu", "jvceHmoTrisekSoHloubka", "sbHmoTrisekSoHloubka", "mm",
            J::Milimetr } },
};
const QList<TRadek> MaterialTrisek = {
    { V::Hustota,
        { "bbHmoTrisekSoHustota", "Hustota", "jvceHmoTrisekSoHustota", "sbHmoTrisekSoHustota", "kg/m³",
            J::KilogramMetrKrychlovy } },
    { V::Hmotnost,
        { "bbHmoTrisekSoHmotnost", "Hmotnost třísek", "jvceHmoTrisekSoHmotnost", "sbHmoTrisekSoHmotnost",
            "kg", J::Kilogram } },
};

QLabel *Popisek(QWidget *rodic, const char *nazev, const QString &text, int tag)
{
    auto *popisek = new QLabel(text, rodic);
    popisek->setObjectName(QLatin1String(nazev));
    platform::setTag(popisek, tag);
    return popisek;
}

} // namespace

TListHmotnostTrisek::TListHmotnostTrisek()
{
    setObjectName(QStringLiteral("tsHmotnostTrisek"));
    platform::setTag(this, -1);
    setCaption(QStringLiteral("Hmotnost třísek"));

    auto *rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(10, 10, 10, 6);
    rozvrzeni->setSpacing(6);

    pcHmotnostTrisek = new platform::PageControl(this);
    pcHmotnostTrisek->setObjectName(QStringLiteral("pcHmotnostTrisek"));
    rozvrzeni->addWidget(pcHmotnostTrisek, 1);
    VytvoritPodlist();

    // The hint area keeps its height, so showing the hint moves nothing.
    auto *napoveda = new QWidget(this);
    napoveda->setObjectName(QStringLiteral("pnlHmoTrisekNapoveda"));
    napoveda->setFixedHeight(22);
    auto *radekNapovedy = new QHBoxLayout(napoveda);
    radekNapovedy->setContentsMargins(2, 0, 2, 0);
    lblHmoTrisekVyplnit
        = Popisek(napoveda, "lblHmoTrisekVyplnit", QStringLiteral("Potřebná pole pro vyplnění:"), 1004);
    lblHmoTrisekVyplnit->setStyleSheet(QStringLiteral("color: gray; font-weight: bold;"));
    lblHmoTrisekCoVyplnit = Popisek(napoveda, "lblHmoTrisekCoVyplnit", QString(), 0);
    lblHmoTrisekCoVyplnit->setStyleSheet(QStringLiteral("color: gray;"));
    radekNapovedy->addWidget(lblHmoTrisekVyplnit);
    radekNapovedy->addWidget(lblHmoTrisekCoVyplnit, 1);
    rozvrzeni->addWidget(napoveda);
    FNapoveda = std::make_unique<TNapovedaVstupu>(lblHmoTrisekVyplnit, lblHmoTrisekCoVyplnit);
    SkrytCoVyplnitHmoTrisek();

    Propojit();
}

void TListHmotnostTrisek::VytvoritPodlist()
{
    tsHmoTrisekSoustruzeni
        = pcHmotnostTrisek->addPage(QStringLiteral("tsHmoTrisekSoustruzeni"), QStringLiteral("Soustružení"));
    platform::TabSheet *list = tsHmoTrisekSoustruzeni;
    platform::setTag(list, -1);

    auto *rozvrzeni = new QHBoxLayout(list);
    rozvrzeni->setContentsMargins(8, 12, 8, 8);
    auto *mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(8);
    mrizka->setVerticalSpacing(6);

    rgpHmoTrisekSoDruh = new platform::RadioGroup(list);
    rgpHmoTrisekSoDruh->setObjectName(QStringLiteral("rgpHmoTrisekSoDruh"));
    platform::setTag(rgpHmoTrisekSoDruh, -1);
    rgpHmoTrisekSoDruh->setCaption(QStringLiteral("Druh soustružení"));
    rgpHmoTrisekSoDruh->setColumns(2);
    rgpHmoTrisekSoDruh->setItems({ QStringLiteral("Podélné"), QStringLiteral("Čelní") });
    rgpHmoTrisekSoDruh->setItemIndex(Podelne);
    napoveda::NastavitKontext(rgpHmoTrisekSoDruh, Kontext);
    mrizka->addWidget(rgpHmoTrisekSoDruh, 0, 0, 1, 3);

    const auto vytvorit = [&](const QList<TRadek> &Radky, int Prvni) {
        QList<TPopisRadku> popisy;
        for (const TRadek &r : Radky)
            popisy.append(r.Popis);
        const QList<TRadekVeliciny> radky = VytvoritRadky(list, mrizka, Prvni, popisy, Kontext);
        for (int i = 0; i < radky.size(); ++i)
            FRadky[static_cast<int>(Radky[i].Velicina)] = radky[i];
    };
    vytvorit(RozmeryObrobku, 1);
    const int radekMaterialu = 1 + static_cast<int>(RozmeryObrobku.size());
    lblHmoTrisekSoMaterial = Popisek(list, "lblHmoTrisekSoMaterial", QStringLiteral("Materiál"), -1);
    lblHmoTrisekSoMaterial->setContentsMargins(4, 0, 0, 0);
    cbxHmoTrisekSoMaterial = new platform::ComboBox(list);
    cbxHmoTrisekSoMaterial->setObjectName(QStringLiteral("cbxHmoTrisekSoMaterial"));
    cbxHmoTrisekSoMaterial->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbxHmoTrisekSoMaterial->setMinimumContentsLength(24);
    hlavni::SvazatFokus(cbxHmoTrisekSoMaterial);
    for (QWidget *w :
        { static_cast<QWidget *>(lblHmoTrisekSoMaterial), static_cast<QWidget *>(cbxHmoTrisekSoMaterial) })
        napoveda::NastavitKontext(w, Kontext);
    mrizka->addWidget(lblHmoTrisekSoMaterial, radekMaterialu, 0);
    mrizka->addWidget(cbxHmoTrisekSoMaterial, radekMaterialu, 1, 1, 2);
    vytvorit(MaterialTrisek, radekMaterialu + 1);

    mrizka->setColumnMinimumWidth(2, 50);
    mrizka->setRowStretch(radekMaterialu + 1 + static_cast<int>(MaterialTrisek.size()), 1);
    rozvrzeni->addLayout(mrizka);
    rozvrzeni->addStretch(1);
}

platform::ResultButton *TListHmotnostTrisek::Tlacitko(TVelicinaHT V) const
{
    return FRadky[static_cast<int>(V)].Tlacitko;
}

platform::NumericEdit *TListHmotnostTrisek::Pole(TVelicinaHT V) const
{
    return FRadky[static_cast<int>(V)].Cislo();
}

QString TListHmotnostTrisek::Jednotka(TVelicinaHT V) const
{
    return FRadky[static_cast<int>(V)].Jednotka();
}

QWidget *TListHmotnostTrisek::JednotkaPrvek(TVelicinaHT V) const
{
    return FRadky[static_cast<int>(V)].JednotkaPrvek();
}

int TListHmotnostTrisek::Druh() const
{
    return rgpHmoTrisekSoDruh->itemIndex();
}

void TListHmotnostTrisek::PovolitRadek(TVelicinaHT V, bool Povolit)
{
    const TRadekVeliciny &r = FRadky[static_cast<int>(V)];
    for (QWidget *w : { static_cast<QWidget *>(r.Tlacitko), r.Pole, r.JednotkaPrvek() })
        w->setEnabled(Povolit);
}

namespace {

// The named handlers of the result buttons, by quantity.
struct TObsluhy
{
    V Velicina;
    void (L::*Click)();
    void (L::*MouseMove)();
};

const TObsluhy Obsluhy[] = {
    { V::Vnejsi, &L::bbHmoTrisekSoVnejsiClick, &L::bbHmoTrisekSoVnejsiMouseMove },
    { V::Vnitrni, &L::bbHmoTrisekSoVnitrniClick, &L::bbHmoTrisekSoVnitrniMouseMove },
    { V::Delka, &L::bbHmoTrisekSoDelkaClick, &L::bbHmoTrisekSoDelkaMouseMove },
    { V::Hloubka, &L::bbHmoTrisekSoHloubkaClick, &L::bbHmoTrisekSoHloubkaMouseMove },
    { V::Hustota, &L::bbHmoTrisekSoHustotaClick, &L::bbHmoTrisekSoHustotaMouseMove },
    { V::Hmotnost, &L::bbHmoTrisekSoHmotnostClick, &L::bbHmoTrisekSoHmotnostMouseMove },
};

} // namespace

void TListHmotnostTrisek::Propojit()
{
    for (const TObsluhy &o : Obsluhy) {
        const TRadekVeliciny &r = FRadky[static_cast<int>(o.Velicina)];
        connect(r.Tlacitko, &QAbstractButton::clicked, this, o.Click);
        connect(r.Tlacitko, &platform::ResultButton::mouseMoved, this, o.MouseMove);
        // Every field runs its change handler, also when code writes it.
        if (o.Velicina == V::Hustota)
            connect(r.Cislo(), &platform::NumericEdit::changed, this, &L::jvceHmoTrisekSoHustotaChange);
        else
            connect(r.Cislo(), &platform::NumericEdit::changed, this, &L::HmotnostTrisekChange);
    }
    connect(cbxHmoTrisekSoMaterial, &platform::ComboBox::changed, this, &L::cbxHmoTrisekSoMaterialChange);
    connect(rgpHmoTrisekSoDruh, &platform::RadioGroup::itemIndexChanged, this, &L::rgpHmoTrisekSoDruhClick);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aHmotnostTrisek"), this, [this](QObject *Sender) { aHmotnostTrisekExecute(Sender); });
    hlavni::RegistrovatSkryti(QStringLiteral("A03"), this, [this] { SkrytCoVyplnitHmoTrisek(); });
}
