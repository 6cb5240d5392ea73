#pragma once

#include "frame/ChranenyVypocet.h"
#include "platform/Exception.h"

#include <cfenv>
#include <utility>

namespace obrazec {

// The guard a figure model runs a formula in. Values that describe no figure give what plain IEEE
// doubles give (NaN for the square root of a negative number or an arc sine beyond ±1, an
// infinity for a division by zero), and that is written like any result: the figure's sheet shows
// none of it and says which condition the values break (mathematics/ListObrazce.h). An overflow of
// finite values is no such case: like an error the program raises, it shows the model's error box
// and leaves the field as it was. True when the field was written.
template<typename Vzorec> bool Vypocitat(double &Pole, Vzorec &&vzorec)
{
    return modely::VypocitatIEEE(Pole, [&vzorec] {
        std::feclearexcept(FE_OVERFLOW);
        // volatile keeps the formula from being moved past the flag test
        volatile double vysledek = std::forward<Vzorec>(vzorec)();
        if (std::fetestexcept(FE_OVERFLOW))
            throw platform::OverflowError();
        return double(vysledek);
    });
}

} // namespace obrazec
