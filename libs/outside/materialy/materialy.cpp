#include "libs/outside/materialy/materialy.h"

void SkupinyMaterialu(QStringList &Seznam)
{
    Seznam = QStringList { QStringLiteral("SkupinaOcel"), QStringLiteral("SkupinaKorozivzdornaOcel"),
        QStringLiteral("SkupinaLitina"), QStringLiteral("SkupinaNezelezneKovy"),
        QStringLiteral("SkupinaSuperslitiny") };
}

void Polotovary(QStringList &Seznam)
{
    Seznam = QStringList { QStringLiteral("TycKruhova;0"), QStringLiteral("TycCtvercova;1"),
        QStringLiteral("TycPlocha;2"), QStringLiteral("TycSestihranna;3"),
        QStringLiteral("TycTrojuhelnikova;4") };
}
