#include "threads/Zavity.h"
#include "threads/ZavityTabulky.h"
#include "threads/Zavity_p.h"

namespace Zavity {

using namespace Tabulky;

void TZavitP::VypocetRozmeru(TTypZavitu TypZavitu, quint8 Ridx)
{
    if (Ridx >= ZakladniRozmeryP.size()) {
        // No size selected: nothing is defined.
        *this = TZavitP();
        Stoupani = TrojuhelnikH = HloubkaH1 = PolomerZaobleniR = -1.0;
        PrumerVelky = PrumerStredni = PrumerMaly = -1.0;
        RozmerHorniVelky = RozmerDolniVelky = RozmerHorniStredni = RozmerDolniStredni = -1.0;
        RozmerHorniMaly = RozmerDolniMaly = -1.0;
        return;
    }
    const std::array<double, 4> &zaklad = ZakladniRozmeryP[Ridx];
    PrumerVelky = zaklad[1];
    PrumerStredni = zaklad[2];
    PrumerMaly = zaklad[3];

    // The nut's six limit sizes come first in the row, the bolt's after them.
    const std::size_t prvni = TypZavitu == tztVnitrni ? 0 : 6;
    const std::array<double, 12> &meze = MezniRozmeryP[Ridx];
    RozmerHorniVelky = meze[prvni];
    RozmerDolniVelky = meze[prvni + 1];
    RozmerHorniStredni = meze[prvni + 2];
    RozmerDolniStredni = meze[prvni + 3];
    RozmerHorniMaly = meze[prvni + 4];
    RozmerDolniMaly = meze[prvni + 5];

    const double P = zaklad[0];
    Stoupani = P;
    TrojuhelnikH = 0.595875 * P;
    HloubkaH1 = 0.4767 * P;
    PolomerZaobleniR = 0.107 * P;
    ZavituNaPalec = detail::ZavituNaPalec(P);
}

} // namespace Zavity
