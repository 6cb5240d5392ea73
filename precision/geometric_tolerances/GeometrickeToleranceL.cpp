// The geometric-tolerance sheet: its layout and its bindings.
#include "precision/geometric_tolerances/GeometrickeToleranceL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/Presnost.h"
#include "precision/PrvkyListu.h"
#include "precision/SeznamVysledku.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace presnost::prvky;

PELVANT_LIST(TListGeometrickeTolerance, TOblast::Presnost, 3, "tsGeometrickeTolerance");

namespace {

constexpr int Kontext = 1306;

} // namespace

TListGeometrickeTolerance::TListGeometrickeTolerance()
    : TKostraListu("tsGeometrickeTolerance", "Geometrické tolerance", nullptr)
{
    Vytvorit();
    Propojit();
    for (QWidget *prvek : findChildren<QWidget *>())
        napoveda::NastavitKontext(prvek, Kontext);
}

void TListGeometrickeTolerance::Vytvorit()
{
    const TPodlist s = PridatObsah();
    QGridLayout *m = s.Mrizka;
    int r = 0;
    lblGeoTolJmenovity = Popisek(this, "lblGeoTolJmenovity", "Jmenovitý rozměr");
    jvceGeoTolJmenovity = Cislo(this, "jvceGeoTolJmenovity", false);
    sbGeoTolJmenovity = Jednotka(this, "sbGeoTolJmenovity", jvceGeoTolJmenovity);
    m->addWidget(lblGeoTolJmenovity, r, 0);
    m->addWidget(jvceGeoTolJmenovity, r, 1);
    m->addWidget(sbGeoTolJmenovity, r++, 2);

    rgpGeoTolerance = Prvek<platform::RadioGroup>(this, "rgpGeoTolerance");
    rgpGeoTolerance->setCaption(QStringLiteral("Druhy tvarů a polohy"));
    rgpGeoTolerance->setItems({
        QStringLiteral("Rovinnost, Přímost"),
        QStringLiteral("Válcovitost, Kruhovitost, Profil podélného řezu"),
        QStringLiteral("Rovnoběžnost, Kolmost, Sklon, Čelní házení"),
        QStringLiteral("Obvodové házení, Souosost, Souměrnost, Různoběžnost os (průměrově)"),
        QStringLiteral("Válcové plochy v závislosti na stupni přesnosti tolerance rozměru"),
        QStringLiteral(
            "Rovinnost, přímost a rovnoběžnost v závislosti na stupni přesnosti tolerance rozměru"),
    });
    rgpGeoTolerance->setItemIndex(0);
    // Across the sheet: its long items would leave the list no room beside the fields.
    s.Nahore->addWidget(rgpGeoTolerance);

    lblGeoTolStupen = Popisek(this, "lblGeoTolStupen", "Stupeň přesnosti");
    cbxGeoTolStupen = Vyber(this, "cbxGeoTolStupen", {});
    lblGeoTolRelativni = Popisek(this, "lblGeoTolRelativni", "Relativní geometrická přesnost");
    cbxGeoTolRelativni = Vyber(
        this, "cbxGeoTolRelativni", { QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") });
    for (QComboBox *vyber : { cbxGeoTolStupen, cbxGeoTolRelativni })
        vyber->setMaxVisibleItems(16);
    m->addWidget(lblGeoTolStupen, r, 0);
    m->addWidget(cbxGeoTolStupen, r++, 1);
    m->addWidget(lblGeoTolRelativni, r, 0);
    m->addWidget(cbxGeoTolRelativni, r++, 1);

    bbGeoTolTolerance = Tlacitko(this, "bbGeoTolTolerance", "Tolerance");
    jvceGeoTolTolerance = Cislo(this, "jvceGeoTolTolerance", true);
    lblGeoTolToleranceJ = Popisek(this, "lblGeoTolToleranceJ", "mm");
    m->addWidget(bbGeoTolTolerance, r, 0);
    m->addWidget(jvceGeoTolTolerance, r, 1);
    m->addWidget(lblGeoTolToleranceJ, r++, 2);
    jvceGeoTolToleranceM = Cislo(this, "jvceGeoTolToleranceM", true);
    lblGeoTolToleranceMJ = Popisek(this, "lblGeoTolToleranceMJ", "µm");
    m->addWidget(jvceGeoTolToleranceM, r, 1);
    m->addWidget(lblGeoTolToleranceMJ, r++, 2);
    m->setRowStretch(r, 1);

    lvGeometrickeTolerance = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvGeometrickeTolerance")), this, this);
    s.Vedle->addWidget(lvGeometrickeTolerance->Panel(), 1);

    lblHlaseniGeoTol = PridatHlaseni(QStringLiteral("pnlGeoTolHlaseni"), QStringLiteral("lblHlaseniGeoTol"));
}

void TListGeometrickeTolerance::Propojit()
{
    using L = TListGeometrickeTolerance;
    connect(jvceGeoTolJmenovity, &platform::NumericEdit::changed, this,
        [this] { GeometrickeToleranceChange(jvceGeoTolJmenovity); });
    for (platform::ComboBox *vyber : { cbxGeoTolStupen, cbxGeoTolRelativni })
        PropojitVolbu(
            vyber, &platform::ComboBox::changed, [this, vyber] { GeometrickeToleranceChange(vyber); });
    // A switch of kind leaves no result of the kind before; opening the sheet runs the handler alone.
    connect(rgpGeoTolerance, &platform::RadioGroup::itemIndexChanged, this, [this] {
        presnost::VyprazdnitVysledky("GeometrickeToleranceChange", this);
        rgpGeoToleranceClick();
    });
    connect(bbGeoTolTolerance, &QPushButton::clicked, this, &L::bbGeoTolToleranceClick);
    hlavni::RegistrovatOtevreni(QStringLiteral("aGeometrickeTolerance"), this,
        [this](QObject *Sender) { aGeometrickeToleranceExecute(Sender); });
}
