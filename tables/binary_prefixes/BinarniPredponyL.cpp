#include "tables/binary_prefixes/BinarniPredponyL.h"

#include "frame/RegistrListu.h"
#include "platform/widgets/ListView.h"
#include "tables/SeznamPrehledu.h"
#include "tables/binary_prefixes/BiPredpony.h"

#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListBinarniPredpony, TOblast::Prehledy, 2, "tsBinarniPredpony");

TListBinarniPredpony::TListBinarniPredpony()
    : TKostraListu("tsBinarniPredpony", "Binární předpony", nullptr)
{
    lvBinarniPredpony = prehledy::NovySeznam(this, "lvBinarniPredpony", 1616,
        { { "Činitel", 90 }, { "Název", 90 }, { "Značka", 50 }, { "Hodnota", 270 }, { "Původ", 90 },
            { "Odvozeno", 110 } });
    imgBinarniPredpony = new QLabel(this);
    imgBinarniPredpony->setObjectName(QStringLiteral("imgBinarniPredpony"));
    imgBinarniPredpony->setFixedSize(32, 32);
    imgBinarniPredpony->setPixmap(
        QIcon(QStringLiteral(":/tables/binary_prefixes/art/binarni_predpony.svg")).pixmap(32, 32));
    auto *sloupec = static_cast<QVBoxLayout *>(layout());
    sloupec->addWidget(lvBinarniPredpony, 1);
    sloupec->addWidget(imgBinarniPredpony, 0, Qt::AlignRight | Qt::AlignBottom);
    hlavni::RegistrovatOtevreni(QStringLiteral("aBinarniPredpony"), this,
        [this](QObject *Sender) { aBinarniPredponyExecute(Sender); });
}

void TListBinarniPredpony::aBinarniPredponyExecute(QObject *)
{
    ZapnoutPrikaz("aBinarniPredpony", "E03");
    BiPredpony::BinarniPredpony.NaplnSeznam(lvBinarniPredpony);
    activate();
}
