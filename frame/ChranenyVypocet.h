#pragma once

#include "platform/CheckedFloat.h"
#include "platform/Exception.h"

// The error guard every calculation model runs its formulas in: division by zero, overflow and
// invalid operations are errors; the field is then left as it was and the model's error box is
// shown. Returns true when the field was written.
namespace modely {

// The message of an error as the user reads it: the platform's floating-point errors in the
// language file's words (section "Obecne"; the platform's own words while the file holds none),
// any other message as it stands.
QString TextChyby(const QString &Zprava);

// Shows the box of a failed model calculation: "rsVYJIMKA", a line break, the error title in
// capitals (only a to z change), ": ", the message (TextChyby) and ".".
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

} // namespace modely
