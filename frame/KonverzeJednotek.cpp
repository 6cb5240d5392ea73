#include "frame/KonverzeJednotek.h"

namespace {
TPrevodnikJednotek *FPrevodnik = nullptr;
}

TPrevodnikJednotek *PrevodnikJednotek()
{
    return FPrevodnik;
}

void NastavitPrevodnikJednotek(TPrevodnikJednotek *Prevodnik)
{
    FPrevodnik = Prevodnik;
}
