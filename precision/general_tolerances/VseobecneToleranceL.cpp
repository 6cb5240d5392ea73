// The general-tolerances sheet: its layout, bindings and handlers.
#include "precision/general_tolerances/VseobecneToleranceL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/convar.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "precision/AkceListu.h"
#include "precision/Presnost.h"
#include "precision/PrvkyListu.h"
#include "precision/SeznamVysledku.h"
#include "precision/iso2768.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

PELVANT_LIST(TListVseobecneTolerance, TOblast::Presnost, 2, "tsVseobecneTolerance");

using namespace presnost::prvky;
using iso2768::VseobecneTolerance;

namespace {

constexpr int Kontext = 1308;

} // namespace

TListVseobecneTolerance::TListVseobecneTolerance()
    : TKostraListu("tsVseobecneTolerance", "Všeobecné tolerance", nullptr)
{
    Vytvorit();
    Propojit();
    for (QWidget *prvek : findChildren<QWidget *>())
        napoveda::NastavitKontext(prvek, Kontext);
}

void TListVseobecneTolerance::Vytvorit()
{
    const TPodlist s = PridatObsah();
    rgpVseTolerance = NovaVolba(this, "rgpVseTolerance", "Druhy tvarů a polohy",
        { QStringLiteral("Rovinnost, Přímost"), QStringLiteral("Kolmost"), QStringLiteral("Souměrnost"),
            QStringLiteral("Kruhové házení") },
        Kontext);
    s.Nahore->addWidget(rgpVseTolerance);

    QGridLayout *m = s.Mrizka;
    lblVseTolJmenovity = Popisek(this, "lblVseTolJmenovity", "Jmenovitý rozměr");
    jvceVseTolJmenovity = Cislo(this, "jvceVseTolJmenovity", false);
    sbVseTolJmenovity = Jednotka(this, "sbVseTolJmenovity", jvceVseTolJmenovity);
    m->addWidget(lblVseTolJmenovity, 0, 0);
    m->addWidget(jvceVseTolJmenovity, 0, 1);
    m->addWidget(sbVseTolJmenovity, 0, 2);

    lblVseTolTrida = Popisek(this, "lblVseTolTrida", "Třída tolerance");
    cbxVseTolTrida = Prvek<platform::ComboBox>(this, "cbxVseTolTrida");
    cbxVseTolTrida->addItems({ QStringLiteral("H"), QStringLiteral("K"), QStringLiteral("L") });
    cbxVseTolTrida->setCurrentIndex(0);
    hlavni::SvazatFokus(cbxVseTolTrida);
    m->addWidget(lblVseTolTrida, 1, 0);
    m->addWidget(cbxVseTolTrida, 1, 1);

    bbVseTolTolerance = Tlacitko(this, "bbVseTolTolerance", "Tolerance");
    jvceVseTolTolerance = Cislo(this, "jvceVseTolTolerance", true);
    lblVseTolToleranceJ = new QLabel(QStringLiteral("mm"), this);
    lblVseTolToleranceJ->setObjectName(QStringLiteral("lblVseTolToleranceJ"));
    m->addWidget(bbVseTolTolerance, 2, 0);
    m->addWidget(jvceVseTolTolerance, 2, 1);
    m->addWidget(lblVseTolToleranceJ, 2, 2);
    m->setRowStretch(3, 1);

    lvVseobecneTolerance = new presnost::TSeznamVysledku(
        *presnost::DeklaraceSeznamu(QStringLiteral("lvVseobecneTolerance")), this, this);
    s.Vedle->addWidget(lvVseobecneTolerance->Panel(), 1);

    lblHlaseniVseTol = PridatHlaseni(QStringLiteral("pnlVseTolHlaseni"), QStringLiteral("lblHlaseniVseTol"));
}

void TListVseobecneTolerance::Propojit()
{
    using L = TListVseobecneTolerance;
    connect(jvceVseTolJmenovity, &platform::NumericEdit::changed, this,
        [this] { VseobecneToleranceChange(jvceVseTolJmenovity); });
    PropojitVolbu(
        cbxVseTolTrida, &platform::ComboBox::changed, [this] { VseobecneToleranceChange(cbxVseTolTrida); });
    // A switch of kind leaves no result of the kind before; opening the sheet runs the handler alone.
    connect(rgpVseTolerance, &platform::RadioGroup::itemIndexChanged, this, [this] {
        presnost::VyprazdnitVysledky("VseobecneToleranceChange", this);
        rgpVseToleranceClick();
    });
    connect(bbVseTolTolerance, &QPushButton::clicked, this, &L::bbVseTolToleranceClick);
    hlavni::RegistrovatOtevreni(QStringLiteral("aVseobecneTolerance"), this,
        [this](QObject *Sender) { aVseobecneToleranceExecute(Sender); });
}

void TListVseobecneTolerance::aVseobecneToleranceExecute(QObject *)
{
    presnost::OtevritList(QStringLiteral("aVseobecneTolerance"), QStringLiteral("B03"), this,
        [this] { rgpVseToleranceClick(); });
}

void TListVseobecneTolerance::VseobecneToleranceChange(QObject *Sender)
{
    presnost::ProvestZmenu(*presnost::ZmenaListu("VseobecneToleranceChange"), Sender, this);
}

void TListVseobecneTolerance::rgpVseToleranceClick()
{
    VseobecneToleranceChange(this);
}

void TListVseobecneTolerance::NactiVstupyVseobecneTolerance()
{
    VseobecneTolerance.Rozmer = jvceVseTolJmenovity->value();
    VseobecneTolerance.Tidx = cbxVseTolTrida->currentIndex();
    VseobecneTolerance.Tolerance = jvceVseTolTolerance->value();
}

void TListVseobecneTolerance::bbVseTolToleranceClick()
{
    VseobecneToleranceChange(this);
    NactiVstupyVseobecneTolerance();
    VseobecneTolerance.Vypocet(iso2768::TDruhTvaru(rgpVseTolerance->itemIndex()));
    const int kod = VseobecneTolerance.CisloChyby;
    // A refused size puts the focus back into it; a failed computation (99) has its box and no
    // result.
    if (kod != 0) {
        presnost::Odmitnout("VseobecneToleranceChange", this, kod, VseobecneTolerance.TextChyby);
        if (kod != 99)
            jvceVseTolJmenovity->setFocus();
        return;
    }
    jvceVseTolTolerance->setValue(VseobecneTolerance.Tolerance);
    Presnost::VseobecneTolerance.SpravnyVysledek = true;
    presnost::OznacitVypocet(jvceVseTolTolerance);
    if (convar::DoSeznamu)
        lvVseobecneTolerance->PridatExecute();
}
