#include "machining/CisloSTeckou.h"

#include "platform/Exception.h"
#include "platform/NumberText.h"

double CisloSTeckou(const QString &Text)
{
    QString tecka = Text;
    tecka.replace(QLatin1Char(','), QLatin1Char('.'));
    double cislo = 0;
    if (!platform::tryStringToFloat(tecka, cislo, QLocale::c()))
        throw platform::ConversionError(platform::notAFloatMessage(Text));
    return cislo;
}
