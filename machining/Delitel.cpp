#include "machining/Delitel.h"

#include "frame/ChranenyVypocet.h"

#include <limits>

namespace Delitel {

double Kladny(double Hodnota, const char *Klic)
{
    if (Hodnota > 0)
        return Hodnota;
    modely::Mez(-std::numeric_limits<double>::infinity(), Klic);
    return 1;
}

} // namespace Delitel
