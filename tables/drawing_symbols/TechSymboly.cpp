#include "tables/drawing_symbols/TechSymboly.h"

#include "frame/DataModul.h"
#include "libs/drawsymbols/drawsymbols.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/ListView.h"
#include "tables/ZaznamyTabulky.h"

#include <QFile>

namespace TechSymboly {

TTechSymboly TechSymboly;

namespace {

struct TPopisSkupiny
{
    void (*Seznam)(QStringList &);
    platform::ImageList *Tdm::*Obrazky;
    const char *Predpona; // of the group's keys and picture files
};

const TPopisSkupiny Skupiny[PocetSkupin] = {
    { SeznamProfilu, &Tdm::ilTsProfil, "TsPm" },
    { SeznamSvaru, &Tdm::ilTsSvary, "TsSv" },
    { SeznamToleranceTaP, &Tdm::ilTsToleranceTaP, "TsTt" },
    { SeznamValivaLoziska, &Tdm::ilTsValLoziska, "TsVl" },
    { SeznamPotrubi, &Tdm::ilTsPotrubi, "TsPo" },
    { SeznamKinemSchem, &Tdm::ilTsKinemSchem, "TsKS" },
    { SeznamHydPneuSchem, &Tdm::ilTsHydrPneuSchem, "TsHPS" },
};

const TPopisSkupiny &Popis(TSkupiny Skupina)
{
    return Skupiny[static_cast<int>(Skupina)];
}

} // namespace

void TTechSymboly::NaplnSkupinySymbolu(platform::ComboBox *Seznam) const
{
    QStringList nazvy;
    for (const QString &zaznam : tabulky::Zaznamy(SkupinySymbolu))
        nazvy.append(tabulky::TPoleZaznamu(zaznam).Polozka(0));
    Seznam->setItems(nazvy);
}

void TTechSymboly::NaplnSeznam(platform::ListView *Seznam, TSkupiny Skupina) const
{
    int obrazek = 0;
    tabulky::NaplnitSeznam(Seznam, Popis(Skupina).Seznam, [&obrazek](const tabulky::TPoleZaznamu &Pole) {
        return tabulky::TRadekSeznamu { Pole.Polozka(0), {}, obrazek++ };
    });
}

platform::ImageList *ObrazkySkupiny(TSkupiny Skupina)
{
    return dm ? dm->*Popis(Skupina).Obrazky : nullptr;
}

void NaplnitObrazky()
{
    for (int i = 0; i < PocetSkupin; ++i) {
        platform::ImageList *obrazky = ObrazkySkupiny(TSkupiny(i));
        if (!obrazky || obrazky->count() > 0)
            continue;
        for (int cislo = 1;; ++cislo) {
            const QString soubor = QStringLiteral(":/tables/drawing_symbols/art/%1%2.svg")
                                       .arg(QLatin1String(Skupiny[i].Predpona))
                                       .arg(cislo);
            if (!QFile::exists(soubor))
                break;
            obrazky->addFile(soubor);
        }
    }
}

} // namespace TechSymboly
