#include "tables/constants/KonstantyL.h"

#include "frame/DataModul.h"
#include "frame/KostraPaneluSeznamu.h"
#include "frame/MoznostiF.h"
#include "frame/RegistrListu.h"
#include "frame/convar.h"
#include "platform/widgets/ListItem.h"
#include "platform/widgets/ListView.h"
#include "tables/SeznamPrehledu.h"
#include "tables/SeznamUprav.h"
#include "tables/constants/Konst.h"

#include <QAction>
#include <QVBoxLayout>

PELVANT_LIST(TListKonstanty, TOblast::Prehledy, 6, "tsKonstanty");

TListKonstanty::TListKonstanty()
    : TKostraListu("tsKonstanty", "Konstanty", nullptr)
{
    const TKostraPaneluSeznamu kostra = VytvoritPanelSeznamu(QStringLiteral("Konstanty"), this);
    const seznamy::TAkceUprav akce = seznamy::PridatAkceUprav(kostra.Lista, "Konstanty");
    aKonstantyPridat = akce.Pridat;
    aKonstantyUpravit = akce.Upravit;
    aKonstantySmazat = akce.Smazat;

    lvKonstanty = prehledy::NovySeznam(
        kostra.Panel, "lvKonstanty", 1610, { { "Název", 290 }, { "Hodnota", 190 }, { "Jednotka", 100 } });
    // Rows of one line of text: placing a row in a long list does not measure the rows above.
    lvKonstanty->setUniformRowHeights(true);
    if (dm)
        lvKonstanty->setSmallImages(dm->ilHlavniMenu);
    kostra.Rozvrzeni->addWidget(lvKonstanty, 1);
    static_cast<QVBoxLayout *>(layout())->addWidget(kostra.Panel, 1);

    connect(aKonstantyPridat, &QAction::triggered, this, &TListKonstanty::aKonstantyPridatExecute);
    connect(aKonstantyUpravit, &QAction::triggered, this, &TListKonstanty::aKonstantyUpravitExecute);
    connect(aKonstantySmazat, &QAction::triggered, this, &TListKonstanty::aKonstantySmazatExecute);
    connect(lvKonstanty, &platform::ListView::columnClicked, this, &TListKonstanty::lvKonstantyColumnClick);
    connect(lvKonstanty, &platform::ListView::listItemDoubleClicked, this,
        &TListKonstanty::aKonstantyUpravitExecute);

    hlavni::RegistrovatOtevreni(
        QStringLiteral("aKonstanty"), this, [this](QObject *Sender) { aKonstantyExecute(Sender); });
    hlavni::RegistrovatOpusteni(this, [this] { tsKonstantyExit(); });
    hlavni::RegistrovatSeznam(this, hlavni::TPoradiSeznamu::Konstanty,
        hlavni::Seznam(QLatin1String(Konst::Soubor), Konst::Konstanty()));
    // Confirmed options may change the decimal separator: the showing list is read again.
    moznosti::RegistrovatObnovu(this, [this] {
        if (!isVisible())
            return;
        Konst::Konstanty().NactiSeznam(QLatin1String(Konst::Soubor), convar::HlaseniSeznamu);
        Zobrazit(lvKonstanty->itemIndex());
        ZobrazitHlaseniSeznamu();
    });
}

void TListKonstanty::Zobrazit(int Vybrany)
{
    seznamy::Zobrazit(lvKonstanty, Konst::Konstanty().Radky(), Vybrany);
}
