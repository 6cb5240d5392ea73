// Filling the unit list: the units library's rows with the names of "lng/jednotky.xml".
#include "frame/JazykXML.h"
#include "platform/widgets/ListView.h"
#include "tables/units/PrevodJednotek.h"

namespace PrevodJednotek {

bool TPrevodyJednotek::NaplnSeznam(platform::ListView *Seznam, TDruhPrevodu DruhPrevodu, QString &Hlaseni)
{
    TJednotkyDruhu jednotky;
    const TNacteniJednotek nacteni = NacistJednotky(DruhPrevodu, jednotky, VstupniHodnota);
    VelikostiJednotek.clear();
    Seznam->clearItems();
    if (nacteni != TNacteniJednotek::Nacteno) {
        const char *klic = nacteni == TNacteniJednotek::ChybiSoubor ? "rsNENISOUBOR" : "rsCHYBNYSOUBOR";
        Hlaseni = JazykXML.Obecne(klic) + QLatin1Char(' ') + SouborJednotek();
        return false;
    }
    Seznam->beginUpdate();
    for (qsizetype i = 0; i < jednotky.Velikosti.size(); ++i) {
        Seznam->addItem(jednotky.Nazvy[i], { jednotky.Znacky[i], jednotky.Velikosti[i] });
        VelikostiJednotek << jednotky.Velikosti[i];
    }
    Seznam->endUpdate();
    return true;
}

} // namespace PrevodJednotek
