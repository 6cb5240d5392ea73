#pragma once

#include "platform/CheckedFloat.h"
#include "platform/Exception.h"

#include <functional>

// The error guards the calculation models run their formulas in: a formula that fails leaves the
// field as it was and shows the model's error box. Each returns true when the field was written.
namespace modely {

// The message of an error as the user reads it: the platform's floating-point errors in the
// language file's words (section "Obecne"; the platform's own words while the file holds none),
// any other message as it stands.
QString TextChyby(const QString &Zprava);

// Shows the box of a failed model calculation: "rsVYJIMKA", a line break, the error title in
// capitals (only a to z change), ": ", the message (TextChyby) and ".".
void ZobrazitChybu(const platform::Exception &Chyba);

// Set by a test, it runs before every guarded formula and may raise the error the formula then
// fails with: the error path of a model whose formulas cannot raise can so be shown. Empty in the
// program.
inline std::function<void()> VnucenaChyba;

// For models that compute in plain IEEE doubles: the square root of a negative number or 0/0
// gives NaN, a division by zero or an overflow an infinity, and such a value is written as any
// result. Only an error the program raises while the formula runs counts as a failure.
template<typename Vzorec> bool VypocitatIEEE(double &Pole, Vzorec &&vzorec)
{
    try {
        if (VnucenaChyba)
            VnucenaChyba();
        Pole = std::forward<Vzorec>(vzorec)();
        return true;
    } catch (const platform::Exception &e) {
        ZobrazitChybu(e);
        return false;
    }
}

// For models whose formulas must not divide by zero, overflow or do an invalid operation: each
// of these is a failure too.
template<typename Vzorec> bool Vypocitat(double &Pole, Vzorec &&vzorec)
{
    return VypocitatIEEE(Pole, [&vzorec] { return platform::checkedFloat(std::forward<Vzorec>(vzorec)); });
}

} // namespace modely
