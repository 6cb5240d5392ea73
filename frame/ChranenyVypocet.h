#pragma once

#include "platform/CheckedFloat.h"
#include "platform/Exception.h"

#include <optional>

// The error guard every calculation model runs its formulas in: division by zero, overflow and
// invalid operations are errors; the field is then left as it was and the model's error box is
// shown. Returns true when the field was written.
namespace modely {

// Shows the box of a failed model calculation: "rsVYJIMKA", a line break, the error title in
// capitals (only a to z change), ": ", the message and ".".
void ZobrazitChybu(const platform::Exception &Chyba);

template<typename Vzorec> bool Vypocitat(double &Pole, Vzorec &&vzorec)
{
    try {
        Pole = platform::checkedFloat(std::forward<Vzorec>(vzorec));
        return true;
    } catch (const platform::Exception &e) {
        ZobrazitChybu(e);
        return false;
    }
}

// The guard of a model that computes with the floating-point traps masked: Vzorec gives the
// value (NaN and infinities are results like any other), or nothing for a pair of shape and
// variant the method does not serve. Only an exception raised while it runs shows the model's
// error box; the field is then left as it was. True when the field was written.
template<typename Vzorec> bool VypocitatMaskovane(double &Pole, Vzorec &&vzorec)
{
    try {
        const std::optional<double> hodnota = std::forward<Vzorec>(vzorec)();
        if (!hodnota)
            return false;
        Pole = *hodnota;
        return true;
    } catch (const platform::Exception &e) {
        ZobrazitChybu(e);
    } catch (const std::exception &e) {
        ZobrazitChybu(platform::Exception(QString::fromLocal8Bit(e.what())));
    }
    return false;
}

} // namespace modely
