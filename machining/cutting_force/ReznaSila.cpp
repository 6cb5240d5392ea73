/*
 * Computes one quantity of Fz = A · kc from the other two, working on a single shared object whose
 * fields serve as both inputs and outputs. Callers fill the inputs before each call, since values
 * stay from the previous one. The saved state is not held here but passed through to the
 * resistance list.
 */
#include "machining/cutting_force/ReznaSila.h"

#include "frame/ChranenyVypocet.h"
#include "machining/SeznamOdporu.h"

#include <cmath>

namespace RezSila {

TReznaSila ReznaSila;

bool TReznaSila::Ulozeno() const
{
    return SeznamOdporu().Ulozeno();
}

void TReznaSila::setUlozeno(bool Ulozeno)
{
    SeznamOdporu().setUlozeno(Ulozeno);
}

bool TReznaSila::VypocetPrurez()
{
    return modely::Vypocitat(Prurez, [this] { return SilaZ / Odpor; });
}

bool TReznaSila::VypocetOdpor()
{
    return modely::Vypocitat(Odpor, [this] { return SilaZ / Prurez; });
}

bool TReznaSila::VypocetSila()
{
    // The && chain matters: each later force reads the SilaZ just written. With A = 2 and kc =
    // 2000, Fz = 4000, Fy = 2000, Fx = 1000 and F ≈ 4583.
    return modely::Vypocitat(SilaZ, [this] { return Prurez * Odpor; })
        && modely::Vypocitat(SilaY, [this] { return Radialni(SilaZ); })
        && modely::Vypocitat(SilaX, [this] { return Posuvova(SilaZ); })
        && modely::Vypocitat(SilaXYZ, [this] { return Celkova(SilaZ); });
}

double TReznaSila::Radialni(double SilaZ)
{
    return 0.5 * SilaZ;
}

double TReznaSila::Posuvova(double SilaZ)
{
    return 0.25 * SilaZ;
}

double TReznaSila::Celkova(double SilaZ)
{
    const double x = Posuvova(SilaZ), y = Radialni(SilaZ);
    return std::sqrt(x * x + y * y + SilaZ * SilaZ);
}

} // namespace RezSila
