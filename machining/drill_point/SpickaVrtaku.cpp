#include "machining/drill_point/SpickaVrtaku.h"

#include "frame/ChranenyVypocet.h"
#include "frame/convar.h"
#include "platform/Degrees.h"
#include "platform/NumberText.h"

#include <cmath>

namespace SpickaVrtaku {

namespace {

constexpr double g = 57.29577951308232; // radians to degrees

// h of the diameter D at the point angle Uhel.
double DelkaSpicky(double D, double Uhel)
{
    return (D / 2) / platform::tanDegrees(Uhel / 2);
}

} // namespace

TSpickaVrtaku SpickaVrtaku;

bool TSpickaVrtaku::VypocetPrumer(quint16 CisloVypoctu)
{
    if (CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(Prumer, [this] { return (platform::tanDegrees(Uhel / 2) * Spicka) * 2; });
}

bool TSpickaVrtaku::VypocetUhel(quint16 CisloVypoctu)
{
    if (CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(Uhel, [this] { return (std::atan((Prumer / 2) / Spicka) * 2) * g; });
}

bool TSpickaVrtaku::VypocetSpicka(quint16 CisloVypoctu)
{
    if (CisloVypoctu != 1)
        return false;
    return modely::Vypocitat(Spicka, [this] { return DelkaSpicky(Prumer, Uhel); });
}

QList<TRadekVrtaku> TSpickaVrtaku::Tabulka(double Uhel)
{
    const bool maSpicku = Uhel > 0 && Uhel < 180;
    QList<TRadekVrtaku> radky;
    radky.reserve(qsizetype(RadaVrtaku.size()));
    for (const double D : RadaVrtaku) {
        radky.append({ platform::formatGeneral(D, convar::FormatCisel),
            maSpicku
                ? platform::formatFixed(DelkaSpicky(D, Uhel), convar::DesetinnychMist, convar::FormatCisel)
                : QStringLiteral("-") });
    }
    return radky;
}

} // namespace SpickaVrtaku
