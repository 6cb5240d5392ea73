#pragma once

#include "platform/CheckedFloat.h"
#include "platform/Exception.h"

#include <functional>

// The error guards the calculation models run their formulas in: a formula that fails leaves the
// field as it was and shows the model's error box. Each returns true when the field was written.
namespace modely {

// The message of an error as the user reads it: the platform's floating-point errors and its
// message of a text that is no number in the language file's words (section "Obecne"; the
// platform's own words while the file holds none), any other message as it stands.
QString TextChyby(const QString &Zprava);

// That Text is no number, in the language file's words („abc“ není platné číslo).
QString TextNeniCislo(const QString &Text);

// Shows the box of a failed model calculation: "rsVYJIMKA", a line break, the error title in
// capitals (only a to z change), ": ", the message (TextChyby) and ".".
void ZobrazitChybu(const platform::Exception &Chyba);

// While one lives, a failed formula shows no box: a press that tries its formula again with its
// inputs moved within their rounding (varianty::Rozptyl) tells nothing of the tries.
class TBezHlaseni
{
public:
    TBezHlaseni() { ++FPocet; }
    ~TBezHlaseni() { --FPocet; }
    TBezHlaseni(const TBezHlaseni &) = delete;
    TBezHlaseni &operator=(const TBezHlaseni &) = delete;
    static bool Zapnuto() { return FPocet > 0; }

private:
    static inline int FPocet = 0;
};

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

// A result of plain IEEE arithmetic, for a page that writes only finite numbers: an infinity
// raises the platform's overflow error, NaN its invalid operation (for the application's handler
// to report); a finite number comes back as it is.
double Konecne(double Hodnota);

} // namespace modely
