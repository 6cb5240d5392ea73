#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

// The valid-result flag of a page object as the outputs read it, and as the opening of a page
// that changed nothing on it gives it back: a plain flag or one kept per sub-page (then the flag
// of the sub-page shown). An empty one belongs to a page without output.
class TPriznakVysledku
{
public:
    TPriznakVysledku() = default;
    // The flag a page object keeps, a bool or a TPlatnyVysledek, as Priznak gives its address
    // (asked for only when the flag is read or set: the page object may be made after the
    // registration).
    template<typename F>
    requires std::is_pointer_v<std::invoke_result_t<F>> TPriznakVysledku(F Priznak)
        : FCist([Priznak] { return bool(*Priznak()); })
        , FNastavit([Priznak](bool Platny) { *Priznak() = Platny; })
    { }

    // A flag read by Cist (which may ask more of the page) and set by Nastavit.
    TPriznakVysledku(std::function<bool()> Cist, std::function<void(bool)> Nastavit)
        : FCist(std::move(Cist))
        , FNastavit(std::move(Nastavit))
    { }

    // Whether the page has a flag.
    explicit operator bool() const { return bool(FCist); }
    bool operator()() const { return FCist(); }
    void Nastavit(bool Platny) const { FNastavit(Platny); }

private:
    std::function<bool()> FCist;
    std::function<void(bool)> FNastavit;
};

// What the preview, print and export commands of the main window need of a page: its
// valid-result flag and its output methods. A page registers them under its command code;
// a code without a registration answers like a page without output.
struct TVystupStranky
{
    TPriznakVysledku SpravnyVysledek;
    // Fills the report and previews it (convar::NahledSestavy) or prints it.
    std::function<void()> Nahled;
    // Asks for a file and exports the page's results; empty when the page has no export.
    std::function<void()> ExportDat;
};

namespace VystupyStranek {

// Registers the outputs of command code Kod ("A01"), replacing an earlier registration.
// Returns true, so that it can initialise a static variable.
bool Registrovat(const QString &Kod, TVystupStranky Vystup);
void Zrusit(const QString &Kod);
std::optional<TVystupStranky> Najit(const QString &Kod);

} // namespace VystupyStranek
