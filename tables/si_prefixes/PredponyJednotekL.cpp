#include "tables/si_prefixes/PredponyJednotekL.h"

#include "frame/RegistrListu.h"
#include "platform/widgets/ListView.h"
#include "tables/SeznamPrehledu.h"
#include "tables/si_prefixes/PredponySI.h"

#include <QVBoxLayout>

PELVANT_LIST(TListPredponyJednotek, TOblast::Prehledy, 0, "tsPredponyJednotek");

TListPredponyJednotek::TListPredponyJednotek()
    : TKostraListu("tsPredponyJednotek", "Předpony jednotek SI", nullptr)
{
    lvPredponyJednotek = prehledy::NovySeznam(this, "lvPredponyJednotek", 1602,
        { { "Činitel", 90 }, { "Název", 90 }, { "Značka", 50 }, { "Hodnota", 310 } });
    static_cast<QVBoxLayout *>(layout())->addWidget(lvPredponyJednotek, 1);
    hlavni::RegistrovatOtevreni(QStringLiteral("aPredponyJednotek"), this,
        [this](QObject *Sender) { aPredponyJednotekExecute(Sender); });
}

void TListPredponyJednotek::aPredponyJednotekExecute(QObject *)
{
    ZapnoutPrikaz("aPredponyJednotek", "E01");
    PredponySI::PredponyJednotek.NaplnSeznam(lvPredponyJednotek);
    activate();
}
