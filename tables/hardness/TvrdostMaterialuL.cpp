#include "tables/hardness/TvrdostMaterialuL.h"

#include "frame/DataModul.h"
#include "frame/JazykXML.h"
#include "frame/KontextNapovedy.h"
#include "frame/RegistrListu.h"
#include "frame/convar.h"
#include "libs/outside/hardconv/hardconv.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"
#include "tables/ZaznamyTabulky.h"
#include "tables/hardness/TvrdostiMat.h"

#include <QLabel>
#include <QVBoxLayout>

PELVANT_LIST(TListTvrdostMaterialu, TOblast::Prevody, 0, "tsTvrdostMaterialu");

namespace {

constexpr int Kontext = 1502;

// The first column and the superficial T scales are left-aligned, the others centred.
Qt::Alignment Zarovnani(int Sloupec, const QString &Nadpis)
{
    if (Sloupec == 0 || Nadpis == QLatin1String("HR 30T") || Nadpis == QLatin1String("HR 15T"))
        return Qt::AlignLeft;
    return Qt::AlignHCenter;
}

QLabel *Vysvetlivka(QWidget *Rodic, const char *Nazev, const char *Text)
{
    QLabel *popisek = TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString::fromUtf8(Text), -1);
    popisek->setWordWrap(true);
    return popisek;
}

} // namespace

void NaplnTvrdosti(platform::ListView *Seznam, int Druh)
{
    const QLocale format = convar::FormatCisel;
    tabulky::NaplnitSeznam(
        Seznam, [Druh](QStringList &Zaznamy) { Tvrdosti(Zaznamy, static_cast<unsigned char>(Druh)); },
        [Druh, format](const tabulky::TPoleZaznamu &Pole) { return TvrdostiMat::Radek(Pole, Druh, format); });
}

TListTvrdostMaterialu::TListTvrdostMaterialu()
    : TKostraListu("tsTvrdostMaterialu", "Tvrdosti materiálů", "pgcTvrdosti")
{
    for (int druh = 0; druh < int(TvrdostiMat::Tabulky.size()); ++druh) {
        const TvrdostiMat::TTabulka &t = TvrdostiMat::Tabulky[druh];
        platform::TabSheet *podlist = NovyPodlist(t.List, t.Nadpis);
        // The cold-work sheet keeps its design caption.
        if (druh == 4)
            platform::setTag(podlist, 0);
        auto *seznam = new platform::ListView(podlist);
        seznam->setObjectName(QLatin1String(t.Seznam));
        for (int k = 0; k < t.Sloupce.size(); ++k)
            seznam->addColumn(t.Sloupce[k], t.Sirka, Zarovnani(k, t.Sloupce[k]));
        if (dm)
            seznam->setSmallImages(dm->ilHlavniMenu);
        napoveda::NastavitKontext(seznam, Kontext);
        if (THlavniRozhrani *okno = hlavni::Okno())
            okno->BarvenRadkuListView(seznam);
        // Its text comes from the language file when the table is found empty.
        QLabel *chybi = NovyPopisek(podlist, QStringLiteral("lblTmChybi%1").arg(druh), QString(), 0);
        chybi->setWordWrap(true);
        chybi->hide();
        auto *rozvrzeni = new QVBoxLayout(podlist);
        rozvrzeni->setContentsMargins(4, 4, 4, 4);
        rozvrzeni->addWidget(chybi);
        rozvrzeni->addWidget(seznam);
        FSeznamy[druh] = seznam;
        FChybi[druh] = chybi;
    }
    lblTmZavorky = Vysvetlivka(this, "lblTmZavorky",
        "() - Hodnoty v závorkách leží mimo definované pásmo standardní zkušební metody, ale mohou být "
        "využity k odhadům.");
    lblTmHB = Vysvetlivka(this, "lblTmHB",
        "* - Hodnoty do 450 HB byly stanoveny vnikacím tělesem s ocelovou kuličkou, nad těmito hodnotami "
        "se použila kulička z tvrdokovu.");
    auto *rozvrzeni = static_cast<QVBoxLayout *>(layout());
    rozvrzeni->addWidget(lblTmZavorky);
    rozvrzeni->addWidget(lblTmHB);

    connect(Stranky(), &platform::PageControl::activePageChanged, this,
        &TListTvrdostMaterialu::pgcTvrdostiChange);
    hlavni::RegistrovatOtevreni(QStringLiteral("aTvrdostMaterialu"), this,
        [this](QObject *Sender) { aTvrdostMaterialuExecute(Sender); });
}

void TListTvrdostMaterialu::aTvrdostMaterialuExecute(QObject *)
{
    ZapnoutPrikaz("aTvrdostMaterialu", "D01");
    pgcTvrdostiChange();
    activate();
}

void TListTvrdostMaterialu::pgcTvrdostiChange()
{
    const int druh = Stranky()->activePageIndex();
    if (druh < 0 || druh >= int(FSeznamy.size()))
        return;
    NaplnTvrdosti(FSeznamy[druh], druh);
    // A table the library has no rows for is not part of this release: its tab says so.
    const bool prazdna = FSeznamy[druh]->itemCount() == 0;
    if (prazdna)
        FChybi[druh]->setText(JazykXML.Obecne("rsTVRDOSTNENITABULKA"));
    FChybi[druh]->setVisible(prazdna);
}
