#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace platform {
class TabSheet;
}

// The five calculation areas of the main window, in the order of its area pages.
enum class TOblast { Obrabeni, Presnost, Matematika, Prevody, Prehledy };

// The classes of the calculation sheets. The main window fixes where each sheet stands (its
// area, its index in the area's page control and its objectName, such as "tsRezneRychlosti");
// a page registers the class that builds its sheet for that place, and the main window builds
// the registered class there. A place without a registered class gets a plain stand-in sheet.
//
// A sheet class registers itself in its own source file:
//
//     PELVANT_LIST(TListRezneRychlosti, TOblast::Obrabeni, 0, "tsRezneRychlosti");
//
// The area libraries are linked whole into the program (see shell/CMakeLists.txt), so such a
// registration takes effect although nothing else refers to the file.
namespace RegistrListu {

// Builds a new sheet without a parent; the main window takes it over.
using TTvorba = std::function<platform::TabSheet *()>;

struct TZaznam
{
    TOblast Oblast;
    int Index; // in the area's page control, from 0
    QString Nazev; // objectName of the sheet
    TTvorba Tvorba;
};

// Registers the class of sheet Nazev, replacing an earlier registration of the same name.
// Returns true, so that it can initialise a static variable.
bool Registrovat(TOblast Oblast, int Index, const QString &Nazev, TTvorba Tvorba);

template<typename T> bool Registrovat(TOblast Oblast, int Index, const QString &Nazev)
{
    return Registrovat(Oblast, Index, Nazev, [] { return new T(); });
}

// Removes the registration of sheet Nazev (tests).
void Zrusit(const QString &Nazev);

// The registration of sheet Nazev; an empty result when none.
std::optional<TZaznam> Najit(const QString &Nazev);

} // namespace RegistrListu

#define PELVANT_LIST(Trida, Oblast, Index, Nazev)                                                            \
    static const bool Trida##_registrovan                                                                    \
        = ::RegistrListu::Registrovat<Trida>(Oblast, Index, QStringLiteral(Nazev))
