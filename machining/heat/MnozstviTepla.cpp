#include "machining/heat/MnozstviTepla.h"

#include "frame/ChranenyVypocet.h"

namespace MnozstviTepla {

namespace {
constexpr double Minuta = 60; // s
} // namespace

TMnozstviTepla Model;

bool TMnozstviTepla::VypocetSila()
{
    return modely::Vypocitat(Sila, [this] { return MnozstviTepla / ReznaRychlost; });
}

bool TMnozstviTepla::VypocetRychlost()
{
    return modely::Vypocitat(ReznaRychlost, [this] { return MnozstviTepla / Sila; });
}

bool TMnozstviTepla::VypocetMnozstviTepla()
{
    if (!modely::Vypocitat(MnozstviTepla, [this] { return Sila * ReznaRychlost; }))
        return false;
    MnozstviTeplaJ = ZaSekundu(MnozstviTepla);
    return true;
}

double TMnozstviTepla::ZaSekundu(double ZaMinutu)
{
    return ZaMinutu / Minuta;
}

} // namespace MnozstviTepla
