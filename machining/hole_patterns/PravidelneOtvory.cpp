#include "machining/hole_patterns/PravidelneOtvory.h"

#include "frame/ChranenyVypocet.h"
#include "frame/convar.h"
#include "platform/Degrees.h"
#include "platform/NumberText.h"

#include <cmath>

namespace PravidelneOtvory {

TPravidelneOtvory PravidelneOtvory;

bool TPravidelneOtvory::VypocetSouradnice(TDruhOtvoru DruhOtvoru, QList<TOtvor> &Otvory)
{
    if (DruhOtvoru == dotKruznice && PocetOtvoru < 1)
        return false;
    QList<TOtvor> otvory;
    double roztec = Roztec, polomer = PolomerKruznice, meziUhel = MeziUhel;
    try {
        platform::checkedFloat([&] {
            if (DruhOtvoru == dotKruznice) {
                roztec = PrumerKruznice * platform::sinDegrees(180.0 / PocetOtvoru);
                polomer = PrumerKruznice / 2;
                meziUhel = 360.0 / PocetOtvoru;
                double uhel = PrvniUhel;
                for (int i = 1; i <= PocetOtvoru; ++i) {
                    const auto [sinus, kosinus] = platform::sinCosDegrees(uhel);
                    otvory.append({ i, polomer * kosinus, polomer * sinus });
                    uhel = uhel + meziUhel;
                }
            } else {
                const auto [s, c] = platform::sinCosDegrees(UhelPrimky);
                for (int i = 1; i <= PocetOtvoru; ++i) {
                    const double d = Vzdalenost + (i - 1) * Roztec;
                    otvory.append({ i, PocatekV + c * d, PocatekS + s * d });
                }
            }
        });
    } catch (const platform::Exception &e) {
        modely::ZobrazitChybu(e);
        return false;
    }
    Roztec = roztec;
    PolomerKruznice = polomer;
    MeziUhel = meziUhel;
    Otvory = std::move(otvory);
    return true;
}

bool TPravidelneOtvory::VypocetPrvniUhel()
{
    if (PocetOtvoru < 1)
        return false;
    PrvniUhel = 360.0 / PocetOtvoru / 2;
    return true;
}

QStringList TPravidelneOtvory::RadekSeznamu(const TOtvor &Otvor, const QString &Osa1, const QString &Osa2)
{
    const int n = convar::DesetinnychMist;
    return { QString::number(Otvor.Cislo) + QLatin1Char('.'), Osa1,
        platform::formatFixed(Otvor.Souradnice1, n, convar::FormatCisel), Osa2,
        platform::formatFixed(Otvor.Souradnice2, n, convar::FormatCisel) };
}

} // namespace PravidelneOtvory
