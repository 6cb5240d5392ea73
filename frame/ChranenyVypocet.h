#pragma once

#include "platform/CheckedFloat.h"
#include "platform/Exception.h"

#include <exception>
#include <utility>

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

// The guard of a model whose formulas run in plain IEEE arithmetic (traps masked): a division by
// zero, an overflow or an invalid operation stores an infinity or NaN like any result. Only an
// exception raised while the formula runs is an error: the model's box, and the field as it was.
template<typename Vzorec> bool VypocitatIEEE(double &Pole, Vzorec &&vzorec)
{
    try {
        Pole = std::forward<Vzorec>(vzorec)();
        return true;
    } catch (const platform::Exception &e) {
        ZobrazitChybu(e);
    } catch (const std::exception &e) {
        ZobrazitChybu(platform::Exception(QString::fromUtf8(e.what())));
    }
    return false;
}

} // namespace modely
