/*
 * Keeps the pages' output handlers in one hash under their command codes; Najit returns a copy,
 * which a later replacement or removal leaves intact.
 */
#include "frame/VystupyStranek.h"

#include <QHash>

namespace VystupyStranek {

namespace {
QHash<QString, TVystupStranky> &registr()
{
    // Built on first use, so static initialisers elsewhere can register in any order.
    static QHash<QString, TVystupStranky> stranky;
    return stranky;
}
} // namespace

bool Registrovat(const QString &Kod, TVystupStranky Vystup)
{
    registr().insert(Kod, std::move(Vystup));
    return true;
}

void Zrusit(const QString &Kod)
{
    registr().remove(Kod);
}

std::optional<TVystupStranky> Najit(const QString &Kod)
{
    const auto it = registr().constFind(Kod);
    if (it == registr().cend())
        return std::nullopt;
    return *it;
}

} // namespace VystupyStranek
