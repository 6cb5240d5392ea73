#include "tables/tool_materials/NastrojoveMaterialyL.h"

#include "frame/DataModul.h"
#include "frame/ObrazkyMaterialu.h"
#include "frame/RegistrListu.h"
#include "platform/widgets/ListView.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/Tag.h"
#include "tables/SeznamPrehledu.h"
#include "tables/tool_materials/NastrojoveMat.h"

#include <QGridLayout>
#include <QLabel>
#include <QTabBar>
#include <QVBoxLayout>

PELVANT_LIST(TListNastrojoveMaterialy, TOblast::Prehledy, 10, "tsNastrojoveMaterialy");

using NastrojoveMat::NasMat;

namespace {

constexpr int Kontext = 1614;
constexpr Qt::Alignment Vpravo = Qt::AlignRight;
constexpr Qt::Alignment Stred = Qt::AlignHCenter;

// Outer pages, in order.
enum TStrana { Karbidy, Keramika, Diamant, NitridBoru, Pouziti, Oceli };
// The inner page of a family's kinds (the designations are the other).
constexpr int StranaDruhu = 0;

// Designations of diamond and boron nitride, their group column Skupina wide.
QList<prehledy::TSloupec> Supertvrde(int Skupina)
{
    return { { "Druh", 50 }, { "Označení", 110 }, { "Skupina", Skupina },
        { "Mikrotvrdost (HV)", 130, Vpravo }, { "Hustota (g/cm3)", 120, Vpravo },
        { "Součinitel tepelné vodivosti", 200, Vpravo } };
}

platform::TabSheet *Stranka(platform::PageControl *Stranky, const QString &Nazev, const char *Titulek)
{
    platform::TabSheet *stranka = Stranky->addPage(Nazev, QString::fromUtf8(Titulek));
    platform::setTag(stranka, -1);
    auto *rozvrzeni = new QVBoxLayout(stranka);
    rozvrzeni->setContentsMargins(6, 6, 6, 6);
    return stranka;
}

void Vlozit(platform::TabSheet *Stranka, QWidget *Prvek)
{
    static_cast<QVBoxLayout *>(Stranka->layout())->addWidget(Prvek, 1);
}

QLabel *Obrazek(QWidget *Rodic, const char *Nazev, int Index)
{
    auto *obrazek = TKostraListu::NovyPopisek(Rodic, QLatin1String(Nazev), QString(), 0);
    if (dm)
        obrazek->setPixmap(dm->ilRezneMaterialy->pixmap(Index));
    obrazek->setFixedSize(16, 16);
    return obrazek;
}

} // namespace

TListNastrojoveMaterialy::TListNastrojoveMaterialy()
    : TKostraListu("tsNastrojoveMaterialy", "Nástrojové materiály", "pgcNastrojoveMaterialy")
{
    if (dm)
        ObrazkyMaterialu::Naplnit(dm->ilRezneMaterialy);

    Rodiny[Karbidy] = NovaRodina("Karbidy", "Slinuté karbidy",
        { { "Druh", 50 }, { "ISO kód", 70 }, { "Pevnost v ohybu (N/mm2)", 180, Vpravo },
            { "Tvrdost (HV30)", 120, Vpravo }, { "Měrná hmotnost (g/cm3)", 180, Vpravo } });
    Rodiny[Keramika] = NovaRodina("Keramika", "Keramika",
        { { "Druh", 50 }, { "Označení", 150 }, { "Složení", 260 }, { "Skupina keramiky", 260 } });
    Rodiny[Diamant] = NovaRodina("Diamant", "Diamant", Supertvrde(190));
    Rodiny[NitridBoru] = NovaRodina("NitridBoru", "Nitrid bóru", Supertvrde(200));

    platform::TabSheet *pouziti
        = Stranka(Stranky(), QStringLiteral("tsNmPouziti"), "Použití tvrdých řezných materiálů");
    lvNmPouziti = prehledy::NovySeznam(pouziti, "lvNmPouziti", Kontext,
        { { "Písmeno", 60 }, { "Obráběný materiál", 300 }, { "Podskupiny použití", 250 } });
    Vlozit(pouziti, lvNmPouziti);

    platform::TabSheet *oceli = Stranka(Stranky(), QStringLiteral("tsNmOceli"), "Nástrojové oceli");
    jvlvNmNastrojoveOceli = prehledy::NovySeznam(oceli, "jvlvNmNastrojoveOceli", Kontext,
        { { "Označení", 90 }, { "Tvrdost (HB)", 95, Stred }, { "NZ (°C)", 75, Stred },
            { "ZM (°C)", 75, Stred }, { "ZP (°C)", 75, Stred }, { "KV (°C)", 85, Stred },
            { "KO (°C)", 85, Stred }, { "P (°C)", 75, Stred }, { "T (°C)", 85, Stred } });
    Vlozit(oceli, jvlvNmNastrojoveOceli);
    Legenda(oceli);
    if (dm) {
        lvNmPouziti->setSmallImages(dm->ilRezneMaterialy);
        jvlvNmNastrojoveOceli->setSmallImages(dm->ilRezneMaterialy);
    }

    Spodek(QStringLiteral("pnlNmSpodek"))->addStretch(1);
    PridatIkonu(QStringLiteral("imgNastrojoveMaterialy"),
        QStringLiteral(":/tables/tool_materials/art/nastrojove_materialy.svg"));

    connect(Stranky(), &platform::PageControl::changed, this,
        &TListNastrojoveMaterialy::pgcNastrojoveMaterialyChange);
    hlavni::RegistrovatOtevreni(QStringLiteral("aNastrojoveMaterialy"), this,
        [this](QObject *Sender) { aNastrojoveMaterialyExecute(Sender); });
}

TListNastrojoveMaterialy::TRodina TListNastrojoveMaterialy::NovaRodina(
    const char *Kod, const char *Titulek, const QList<prehledy::TSloupec> &Oznaceni)
{
    const QString kod = QLatin1String(Kod);
    const int index = Stranky()->pageCount();
    platform::TabSheet *stranka = Stranka(Stranky(), QStringLiteral("tsNm") + kod, Titulek);
    TRodina rodina;
    rodina.Stranky = new platform::PageControl(stranka);
    rodina.Stranky->setObjectName(QStringLiteral("pgcNm") + kod);
    rodina.Stranky->tabBar()->setDocumentMode(true);
    rodina.Stranky->tabBar()->setDrawBase(false);
    Vlozit(stranka, rodina.Stranky);

    platform::TabSheet *druhy = Stranka(rodina.Stranky, QStringLiteral("tsNm%1Druhy").arg(kod), "Druhy");
    const QByteArray nazevDruhu = QStringLiteral("lvNm%1Druhy").arg(kod).toLatin1();
    rodina.Druhy = prehledy::NovySeznam(
        druhy, nazevDruhu.constData(), Kontext, { { "Identifikace", 90 }, { "Skupina materiálu", 640 } });
    Vlozit(druhy, rodina.Druhy);

    platform::TabSheet *oznaceni
        = Stranka(rodina.Stranky, QStringLiteral("tsNm%1Oznaceni").arg(kod), "Označení");
    const QByteArray nazevOznaceni = QStringLiteral("lvNm%1Oznaceni").arg(kod).toLatin1();
    rodina.Oznaceni = prehledy::NovySeznam(oznaceni, nazevOznaceni.constData(), Kontext, Oznaceni);
    Vlozit(oznaceni, rodina.Oznaceni);

    connect(rodina.Stranky, &platform::PageControl::changed, this, [this, index] { RodinaChange(index); });
    return rodina;
}

void TListNastrojoveMaterialy::Legenda(platform::TabSheet *Stranka)
{
    // Two abbreviations to a row, the kinds of steel in the last columns.
    static constexpr const char *Zkratky[][3] = {
        { "NZ", "NZ =", "Normalizační žíhání" },
        { "ZM", "ZM =", "Žíhání na měkko" },
        { "ZP", "ZP =", "Žíhání na odstranění pnutí" },
        { "KV", "KV =", "Kalení (voda)" },
        { "KO", "KO =", "Kalení (olej)" },
        { "P", "P =", "Popouštění" },
        { "T", "T =", "Tváření" },
    };
    auto *mrizka = new QGridLayout;
    mrizka->setHorizontalSpacing(6);
    int i = 0;
    for (const auto &[kod, zkratka, text] : Zkratky) {
        const int radek = i / 2, sloupec = (i % 2) * 3;
        mrizka->addWidget(NovyPopisek(Stranka, QStringLiteral("lblNm%1").arg(QLatin1String(kod)),
                              QString::fromUtf8(zkratka), -1),
            radek, sloupec);
        mrizka->addWidget(NovyPopisek(Stranka, QStringLiteral("lblNm%1Text").arg(QLatin1String(kod)),
                              QString::fromUtf8(text), -1),
            radek, sloupec + 1);
        ++i;
    }
    imgNmNelegovane = Obrazek(Stranka, "imgNmNelegovane", 6);
    imgNmLegovane = Obrazek(Stranka, "imgNmLegovane", 7);
    mrizka->addWidget(imgNmNelegovane, 0, 6);
    mrizka->addWidget(
        NovyPopisek(Stranka, QStringLiteral("lblNmNelegovane"), QStringLiteral("Nelegované oceli"), -1), 0,
        7);
    mrizka->addWidget(imgNmLegovane, 1, 6);
    mrizka->addWidget(
        NovyPopisek(Stranka, QStringLiteral("lblNmLegovane"), QStringLiteral("Legované oceli"), -1), 1, 7);
    mrizka->setColumnMinimumWidth(2, 30);
    mrizka->setColumnMinimumWidth(5, 30);
    mrizka->setColumnStretch(8, 1);
    static_cast<QVBoxLayout *>(Stranka->layout())->addLayout(mrizka);
}

void TListNastrojoveMaterialy::aNastrojoveMaterialyExecute(QObject *)
{
    ZapnoutPrikaz("aNastrojoveMaterialy", "E10");
    pgcNastrojoveMaterialyChange();
    activate();
}

void TListNastrojoveMaterialy::pgcNastrojoveMaterialyChange()
{
    const int strana = Stranky()->activePageIndex();
    if (strana >= Karbidy && strana <= NitridBoru)
        RodinaChange(strana);
    else if (strana == Pouziti)
        NasMat.PouzivaniReznychMaterialu(lvNmPouziti);
    else if (strana == Oceli)
        NasMat.PrehledNastrojovychOceli(jvlvNmNastrojoveOceli);
}

void TListNastrojoveMaterialy::RodinaChange(int Rodina)
{
    const TRodina &rodina = Rodiny[Rodina];
    if (rodina.Stranky->activePageIndex() == StranaDruhu) {
        NasMat.NaplnSeznam(rodina.Druhy, static_cast<std::uint8_t>(Stranky()->activePageIndex()));
        return;
    }
    switch (Rodina) {
    case Karbidy:
        NasMat.ZnaceniSlinuteKarbidy(rodina.Oznaceni);
        break;
    case Keramika:
        NasMat.ZnaceniKeramika(rodina.Oznaceni);
        break;
    case Diamant:
        NasMat.ZnaceniDiamant(rodina.Oznaceni);
        break;
    default:
        NasMat.ZnaceniNitridBoru(rodina.Oznaceni);
    }
}
