#include "frame/DataModul.h"

#include "frame/OdmitnutyVstup.h"
#include "platform/widgets/InputRefusals.h"

Tdm *dm = nullptr;

Tdm::Tdm(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("dm"));
    ilBd1 = Seznam("ilBd1");
    ilBd2 = Seznam("ilBd2");
    ilBd4 = Seznam("ilBd4");
    ilBd8 = Seznam("ilBd8");
    ilBd9 = Seznam("ilBd9");
    ilFormatyPapiru = Seznam("ilFormatyPapiru");
    ilHlavniMenu = Seznam("ilHlavniMenu");
    ilReckaAbeceda = Seznam("ilReckaAbeceda");
    jvbhNapoveda = std::make_unique<platform::BalloonHint>();
    jvbhNapoveda->setObjectName(QStringLiteral("jvbhNapoveda"));
    connect(&platform::InputRefusals::instance(), &platform::InputRefusals::refused, this,
        [this](QWidget *Pole, const platform::InputRefusal &Odmitnuti) {
            ZobrazitOdmitnuti(Pole, TextOdmitnuti(Odmitnuti));
        });
    connect(&platform::InputRefusals::instance(), &platform::InputRefusals::noItem, this,
        [this](QWidget *Seznam, const QString &Psano) {
            ZobrazitOdmitnuti(Seznam, TextObecne("rsZADNAPOLOZKA", { Psano }));
        });
    ilNastroje = Seznam("ilNastroje", 32);
    ilRezneMaterialy = Seznam("ilRezneMaterialy");
    ilHmotnostiMaterialu = Seznam("ilHmotnostiMaterialu");
    ilModuly = Seznam("ilModuly");
    ilTsProfil = Seznam("ilTsProfil");
    ilTsSvary = Seznam("ilTsSvary");
    ilTsToleranceTaP = Seznam("ilTsToleranceTaP");
    ilTsValLoziska = Seznam("ilTsValLoziska");
    ilPorovnaniMaterialu = Seznam("ilPorovnaniMaterialu");
    ilPorMatVlajky = Seznam("ilPorMatVlajky");
    ilVseUchylky = Seznam("ilVseUchylky");
    ilZavity = Seznam("ilZavity");
    ilTsPotrubi = Seznam("ilTsPotrubi");
    ilTsKinemSchem = Seznam("ilTsKinemSchem");
    ilTsHydrPneuSchem = Seznam("ilTsHydrPneuSchem");
    ilJakostPovrchuZnaceni = Seznam("ilJakostPovrchuZnaceni");
    ilRady = Seznam("ilRady");
    NaplnSeznamy();
}

Tdm::~Tdm() = default;

void Tdm::ZobrazitOdmitnuti(QWidget *Pole, const QString &Text)
{
    constexpr int DobaZobrazeni = 3000; // ms
    jvbhNapoveda->activateHint(Pole, Text, platform::BalloonHint::Icon::Warning, QString(), DobaZobrazeni);
}

platform::ImageList *Tdm::Seznam(const char *nazev, int velikost)
{
    auto *seznam = new platform::ImageList(QString::fromLatin1(nazev), this);
    seznam->setImageSize(QSize(velikost, velikost));
    return seznam;
}
