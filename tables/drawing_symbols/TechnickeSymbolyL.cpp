#include "tables/drawing_symbols/TechnickeSymbolyL.h"

#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ListView.h"
#include "tables/SeznamPrehledu.h"
#include "tables/drawing_symbols/TechSymboly.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListTechnickeSymboly, TOblast::Prehledy, 13, "tsTechnickeSymboly");

namespace {

constexpr int Kontext = 1626;

} // namespace

TListTechnickeSymboly::TListTechnickeSymboly()
    : TKostraListu("tsTechnickeSymboly", "Technické symboly", nullptr)
{
    TechSymboly::NaplnitObrazky();
    lblTechnickeSymboly
        = NovyPopisek(this, QStringLiteral("lblTechnickeSymboly"), QStringLiteral("Skupina"), -1);
    // Its items come from the language file on every opening, not with the window's texts.
    cbxSkupinaSymbolu = new platform::ComboBox(this);
    cbxSkupinaSymbolu->setObjectName(QStringLiteral("cbxSkupinaSymbolu"));
    cbxSkupinaSymbolu->setFixedWidth(211);
    napoveda::NastavitKontext(cbxSkupinaSymbolu, Kontext);
    lvTechnickeSymboly = prehledy::NovySeznam(this, "lvTechnickeSymboly", Kontext, { { "Symboly", 600 } });

    auto *rozvrzeni = static_cast<QVBoxLayout *>(layout());
    auto *skupina = new QHBoxLayout;
    skupina->addWidget(lblTechnickeSymboly);
    skupina->addWidget(cbxSkupinaSymbolu);
    skupina->addStretch(1);
    rozvrzeni->addLayout(skupina);
    rozvrzeni->addWidget(lvTechnickeSymboly, 1);
    Spodek(QStringLiteral("pnlTechnickeSymboly"))->addStretch(1);
    imgTechnickeSymboly = PridatIkonu(QStringLiteral("imgTechnickeSymboly"),
        QStringLiteral(":/tables/drawing_symbols/art/technicke_symboly.svg"));

    connect(cbxSkupinaSymbolu, &platform::ComboBox::changed, this,
        &TListTechnickeSymboly::cbxSkupinaSymboluChange);
    hlavni::RegistrovatOtevreni(QStringLiteral("aTechnickeSymboly"), this,
        [this](QObject *Sender) { aTechnickeSymbolyExecute(Sender); });
}

void TListTechnickeSymboly::aTechnickeSymbolyExecute(QObject *)
{
    ZapnoutPrikaz("aTechnickeSymboly", "E13");
    TechSymboly::TechSymboly.NaplnSkupinySymbolu(cbxSkupinaSymbolu);
    cbxSkupinaSymbolu->setItemIndex(0);
    cbxSkupinaSymboluChange();
    activate();
}

void TListTechnickeSymboly::cbxSkupinaSymboluChange()
{
    const int index = cbxSkupinaSymbolu->itemIndex();
    if (index < 0 || index >= TechSymboly::PocetSkupin)
        return;
    const auto skupina = TechSymboly::TSkupiny(index);
    lvTechnickeSymboly->setSmallImages(TechSymboly::ObrazkySkupiny(skupina));
    TechSymboly::TechSymboly.NaplnSeznam(lvTechnickeSymboly, skupina);
}
