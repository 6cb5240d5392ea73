#include "frame/RegistrListu.h"

#include <QHash>

namespace RegistrListu {

namespace {

// Filled by static initialisers of the page sources, so it must exist before any of them runs.
QHash<QString, TZaznam> &Zaznamy()
{
    static QHash<QString, TZaznam> zaznamy;
    return zaznamy;
}

} // namespace

bool Registrovat(TOblast Oblast, int Index, const QString &Nazev, TTvorba Tvorba)
{
    Zaznamy().insert(Nazev, TZaznam { Oblast, Index, Nazev, std::move(Tvorba) });
    return true;
}

void Zrusit(const QString &Nazev)
{
    Zaznamy().remove(Nazev);
}

std::optional<TZaznam> Najit(const QString &Nazev)
{
    const auto it = Zaznamy().constFind(Nazev);
    if (it == Zaznamy().constEnd())
        return std::nullopt;
    return *it;
}

} // namespace RegistrListu
