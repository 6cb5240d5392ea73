#include "machining/DeleneCislo.h"

namespace DeleneCislo {

std::pair<QString, QString> Rozdelit(const QString &Text, QChar Oddelovac)
{
    const qsizetype i = Text.indexOf(Oddelovac);
    if (i < 0 || i + 1 == Text.size())
        return { Text, QString() };
    return { Text.left(i), Text.mid(i + 1) };
}

QString Spojit(const QString &Cela, const QString &Desetinna, QChar Oddelovac)
{
    return Desetinna.isEmpty() ? Cela : Cela + Oddelovac + Desetinna;
}

} // namespace DeleneCislo
