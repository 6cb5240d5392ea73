/*
 * The result is written first and compared afterwards, because only the re-read field shows what
 * rounding left of it.
 */
#include "machining/OdlisnyPrumer.h"

#include "frame/Varianty.h"

namespace Obrabeni {

bool ZapsatOdlisnyPrumer(QWidget *Pole, double Hodnota, const QWidget *Jiny, bool Nad, const char *Klic)
{
    varianty::NastavitHodnotu(Pole, Hodnota);
    const double zapsany = varianty::Hodnota(Pole);
    const double jiny = varianty::Hodnota(Jiny);
    // In a field of one place 20.04 reads back as 20.0, so against 20.0 both directions refuse it.
    if (Nad ? zapsany > jiny : zapsany < jiny)
        return true;
    varianty::Vyprazdnit(Pole);
    varianty::Neexistuje(Pole, Klic);
    return false;
}

} // namespace Obrabeni
