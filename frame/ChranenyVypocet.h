#pragma once

#include "platform/CheckedFloat.h"
#include "platform/Exception.h"

#include <QByteArray>
#include <QMap>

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

// The conditions a formula's figure needs, each stated as a margin that is 0 or above where the
// condition holds (Mez): a cut no wider than the cutter (D - ae), a time no shorter than the
// length's path, what lies under a root, the sine of an angle. While a press computes (a TMeze
// lives), the least margin of each condition is kept and the formula goes on from the condition's
// bound (the root of 0, the arc sine of 1, the cutter as wide as the cut): the press then judges
// whether the rounding of the inputs explains a broken condition (varianty::Vypocitat). Without
// a press to judge, a broken condition fails the formula with its reason (the text of key Klic of
// section "Obecne"), which the model's box shows.
class TMeze
{
public:
    TMeze();
    ~TMeze();
    TMeze(const TMeze &) = delete;
    TMeze &operator=(const TMeze &) = delete;

    // The least margin of each condition stated, by the key of its reason.
    const QMap<QByteArray, double> &Okraje() const { return FOkraje; }
    // The margin of condition Klic; where the formula did not state it, 0 (it holds).
    double Okraj(const QByteArray &Klic) const { return FOkraje.value(Klic, 0); }

private:
    friend void Mez(double Okraj, const char *Klic);
    QMap<QByteArray, double> FOkraje;
    TMeze *FVnejsi;
    static inline TMeze *FNejblizsi = nullptr;
};

// States a condition of the figure: its margin Okraj (0 or above where it holds) and the key of
// the reason a broken one gives.
void Mez(double Okraj, const char *Klic);
// A formula's steps at the edge of their domain, each stating its condition: the square root of
// what must not be below 0, the arc sine and arc cosine of what lies between -1 and 1 (in
// radians), a value that must be at least (or at most) Mez; each goes on from the bound.
double Odmocnina(double Hodnota, const char *Klic);
double ArcSin(double Hodnota, const char *Klic);
double ArcCos(double Hodnota, const char *Klic);
double NejmeneRovno(double Hodnota, double Mez, const char *Klic);
double NejviceRovno(double Hodnota, double Mez, const char *Klic);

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
