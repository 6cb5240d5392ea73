// The chip-mass sheet: its layout, built from the row tables below, and its bindings.
#include "machining/chip_mass/HmotnostTrisekL.h"

#include "machining/Obrabeni.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/RadioGroup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

PELVANT_LIST(TListHmotnostTrisek, TOblast::Obrabeni, 2, "tsHmotnostTrisek");

namespace {

constexpr int Kontext = 1206;

using V = TVelicinaHT;
using J = TJednotkaPole;
using L = TListHmotnostTrisek;

using TRadek = TListHmotnostTrisek::TRadek;

// The rows above the material list and below it, top to bottom.
const QList<TRadek> RozmeryObrobku = {
    { V::Vnejsi,
        { "bbHmoTrisekSoVnejsi", "Vnější průměr", "jvceHmoTrisekSoVnejsi", "sbHmoTrisekSoVnejsi", "mm",
            J::Milimetr } },
    // Facing a solid bar ends at the centre: an inner diameter of 0.
    { V::Vnitrni,
        { "bbHmoTrisekSoVnitrni", "Vnitřní průměr", "jvceHmoTrisekSoVnitrni", "sbHmoTrisekSoVnitrni", "mm",
            J::Milimetr, TNula::JeHodnota } },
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

} // namespace

TListHmotnostTrisek::TListHmotnostTrisek()
    : TListVelicin("tsHmotnostTrisek", "Hmotnost třísek", "pcHmotnostTrisek")
{
    pcHmotnostTrisek = Stranky();
    VytvoritPodlist();
    VytvoritNapovedu(QStringLiteral("HmoTrisek"), lblHmoTrisekVyplnit, lblHmoTrisekCoVyplnit);
    imgHmotnostTrisek = PridatIkonu(
        QStringLiteral("imgHmotnostTrisek"), QStringLiteral(":/machining/chip_mass/art/hmotnost_trisek.svg"));
    Propojit();
}

void TListHmotnostTrisek::VytvoritPodlist()
{
    const TPodlist p = PridatPodlist("tsHmoTrisekSoustruzeni", "Soustružení");
    tsHmoTrisekSoustruzeni = p.List;
    p.Vedle->addStretch(1);

    rgpHmoTrisekSoDruh = NovaVolba(p.List, "rgpHmoTrisekSoDruh", "Druh soustružení",
        { QStringLiteral("Podélné"), QStringLiteral("Čelní") }, Kontext);
    p.Mrizka->addWidget(rgpHmoTrisekSoDruh, 0, 0, 1, 3);

    const int radekMaterialu = PridatRadky(0, p, 1, RozmeryObrobku, Kontext);
    lblHmoTrisekSoMaterial
        = NovyPopisek(p.List, QStringLiteral("lblHmoTrisekSoMaterial"), QStringLiteral("Materiál"), -1);
    lblHmoTrisekSoMaterial->setContentsMargins(4, 0, 0, 0);
    cbxHmoTrisekSoMaterial = new platform::ComboBox(p.List);
    cbxHmoTrisekSoMaterial->setObjectName(QStringLiteral("cbxHmoTrisekSoMaterial"));
    cbxHmoTrisekSoMaterial->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cbxHmoTrisekSoMaterial->setMinimumContentsLength(24);
    hlavni::SvazatFokus(cbxHmoTrisekSoMaterial);
    for (QWidget *w :
        { static_cast<QWidget *>(lblHmoTrisekSoMaterial), static_cast<QWidget *>(cbxHmoTrisekSoMaterial) })
        napoveda::NastavitKontext(w, Kontext);
    p.Mrizka->addWidget(lblHmoTrisekSoMaterial, radekMaterialu, 0);
    p.Mrizka->addWidget(cbxHmoTrisekSoMaterial, radekMaterialu, 1, 1, 2);
    PridatRadky(0, p, radekMaterialu + 1, MaterialTrisek, Kontext);
}

int TListHmotnostTrisek::Druh() const
{
    return rgpHmoTrisekSoDruh->itemIndex();
}

namespace {

// The named handlers of the result buttons, by quantity.
const QList<L::TObsluhy<L>> Obsluhy = {
    { 0, V::Vnejsi, &L::bbHmoTrisekSoVnejsiClick, &L::bbHmoTrisekSoVnejsiMouseMove },
    { 0, V::Vnitrni, &L::bbHmoTrisekSoVnitrniClick, &L::bbHmoTrisekSoVnitrniMouseMove },
    { 0, V::Delka, &L::bbHmoTrisekSoDelkaClick, &L::bbHmoTrisekSoDelkaMouseMove },
    { 0, V::Hloubka, &L::bbHmoTrisekSoHloubkaClick, &L::bbHmoTrisekSoHloubkaMouseMove },
    { 0, V::Hustota, &L::bbHmoTrisekSoHustotaClick, &L::bbHmoTrisekSoHustotaMouseMove },
    { 0, V::Hmotnost, &L::bbHmoTrisekSoHmotnostClick, &L::bbHmoTrisekSoHmotnostMouseMove },
};

} // namespace

void TListHmotnostTrisek::Propojit()
{
    PropojitTlacitka(Obsluhy);
    // Every field runs its change handler, also when code writes it.
    for (const auto &o : Obsluhy)
        connect(Pole(o.Velicina), &platform::NumericEdit::changed, this,
            o.Velicina == V::Hustota ? &L::jvceHmoTrisekSoHustotaChange : &L::HmotnostTrisekChange);
    PropojitVolbu(cbxHmoTrisekSoMaterial, &platform::ComboBox::changed, &L::cbxHmoTrisekSoMaterialChange);
    PropojitVolbu(rgpHmoTrisekSoDruh, &platform::RadioGroup::itemIndexChanged, &L::rgpHmoTrisekSoDruhClick);
    RegistrovatPrikaz("aHmotnostTrisek", "A03", &L::aHmotnostTrisekExecute, &L::SkrytCoVyplnitHmoTrisek);
    VysledekPodlistu(Obrabeni::StrankaHmotnostTrisek.SpravnyVysledek);
}
