#include "tables/cnc_codes/CncKodyL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/Tag.h"
#include "tables/SeznamPrehledu.h"
#include "tables/cnc_codes/KodyCNC.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListCncKody, TOblast::Prehledy, 5, "tsCncKody");

namespace {

constexpr int Kontext = 1618;

// The names of the three models of each family, in the order of the family's name.
const char *const Modely[3][3] = {
    { "820", "880", "840C" },
    { "FMNC", "810D", "840D" },
    { "415", "425", "430" },
};

} // namespace

TListCncKody::TListCncKody()
    : TKostraListu("tsCncKody", "CNC kódy", nullptr)
{
    lblCncRidiciSystem
        = NovyPopisek(this, QStringLiteral("lblCncRidiciSystem"), QStringLiteral("Řídící systém"), -1);
    cbxCncRidiciSystemy = new platform::ComboBox(this);
    cbxCncRidiciSystemy->setObjectName(QStringLiteral("cbxCncRidiciSystemy"));
    platform::setTag(cbxCncRidiciSystemy, -1);
    napoveda::NastavitKontext(cbxCncRidiciSystemy, Kontext);
    rgpCncSkupiny = NovaVolba(this, "rgpCncSkupiny", "Skupiny",
        { QStringLiteral("Adresy"), QStringLiteral("Příkazové funkce"), QStringLiteral("Speciální funkce"),
            QStringLiteral("Strojní funkce") },
        Kontext);
    lvCncKody = prehledy::NovySeznam(this, "lvCncKody", Kontext,
        { { "", 150 }, { "", 45, Qt::AlignHCenter }, { "", 45, Qt::AlignHCenter },
            { "", 45, Qt::AlignHCenter }, { "Popis", 310 } });
    // A code typed as machinists write it finds the list's form: "G02" finds G2, "M3" finds M03.
    lvCncKody->setSearchKey(&KodyCNC::BezNulNaZacatku);

    auto *rozvrzeni = static_cast<QVBoxLayout *>(layout());
    auto *system = new QHBoxLayout;
    system->addWidget(lblCncRidiciSystem);
    system->addWidget(cbxCncRidiciSystemy, 1);
    rozvrzeni->addLayout(system);
    rozvrzeni->addWidget(rgpCncSkupiny);
    rozvrzeni->addWidget(lvCncKody, 1);
    Spodek(QStringLiteral("pnlCncKody"))->addStretch(1);
    imgCncKody
        = PridatIkonu(QStringLiteral("imgCncKody"), QStringLiteral(":/tables/cnc_codes/art/cnc_kody.svg"));

    connect(cbxCncRidiciSystemy, &platform::ComboBox::changed, this, &TListCncKody::RidiciSystemyChange);
    connect(rgpCncSkupiny, &platform::RadioGroup::itemIndexChanged, this, &TListCncKody::RidiciSystemyChange);
    hlavni::RegistrovatOtevreni(
        QStringLiteral("aCncKody"), this, [this](QObject *Sender) { aCncKodyExecute(Sender); });
}

void TListCncKody::aCncKodyExecute(QObject *)
{
    ZapnoutPrikaz("aCncKody", "E06");
    KodyCNC::CncKody.NaplnRidiciSystemy(cbxCncRidiciSystemy);
    cbxCncRidiciSystemy->setItemIndex(0);
    RidiciSystemyChange();
    activate();
}

void TListCncKody::RidiciSystemyChange()
{
    const QString system = cbxCncRidiciSystemy->text();
    const qsizetype mezera = system.indexOf(QLatin1Char(' '));
    lvCncKody->setColumnCaption(0, mezera < 0 ? QString() : system.left(mezera + 1));
    const int index = cbxCncRidiciSystemy->itemIndex();
    if (index >= 0 && index < 3)
        for (int sloupec = 1; sloupec <= 3; ++sloupec)
            lvCncKody->setColumnCaption(sloupec, QLatin1String(Modely[index][sloupec - 1]));
    KodyCNC::CncKody.NaplnSeznam(lvCncKody, index, rgpCncSkupiny->itemIndex());
}
