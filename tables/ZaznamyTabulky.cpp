#include "tables/ZaznamyTabulky.h"

#include "frame/JazykXML.h"
#include "frame/Retezce.h"

namespace tabulky {

EChybiPole::EChybiPole(const QString &Zaznam, qsizetype Pole)
    : platform::Exception(JazykXML.Obecne("rsCHYBIPOLE") + QLatin1Char(' ') + QString::number(Pole)
        + QStringLiteral(": ") + Zaznam)
    , FZaznam(Zaznam)
    , FPole(Pole)
{ }

QStringList Zaznamy(const TVolani &Volani)
{
    QStringList zaznamy;
    Volani(zaznamy);
    return zaznamy;
}

TPoleZaznamu::TPoleZaznamu(const QString &Zaznam)
    : FZaznam(Zaznam)
    , FPole(Retezce.PolozkyZaznamu(Zaznam))
{ }

const QString &TPoleZaznamu::operator[](qsizetype Index) const
{
    if (Index < 0 || Index >= FPole.size())
        throw EChybiPole(FZaznam, Index);
    return FPole[Index];
}

QStringList TPoleZaznamu::Prvni(qsizetype Pocet) const
{
    if (Pocet > FPole.size())
        throw EChybiPole(FZaznam, FPole.size());
    return FPole.first(Pocet);
}

QString TPoleZaznamu::Polozka(qsizetype Index) const
{
    return tabulky::Polozka((*this)[Index]);
}

QString Polozka(const QString &Klic)
{
    return JazykXML.Retezec(QStringLiteral("Polozky"), Klic);
}

} // namespace tabulky
