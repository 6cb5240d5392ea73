#pragma once

#include <QString>

#include <functional>
#include <optional>

// What the preview, print and export commands of the main window need of a page: its
// valid-result flag and its output methods. A page registers them under its command code;
// a code without a registration answers like a page without output.
struct TVystupStranky
{
    std::function<bool()> SpravnyVysledek;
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
