#include "frame/Prevody.h"

#include "platform/Exception.h"

#include <cmath>

Prevody::TPrevody PrevodyUhlu;

namespace Prevody {

namespace {

double Frac(double x)
{
    return x - std::trunc(x);
}

QChar ZnakZHex(const QString &kus)
{
    bool ok = false;
    const uint kod = kus.toUInt(&ok, 16);
    if (!ok)
        throw platform::ConversionError(QStringLiteral("'%1' is not a valid integer value").arg(QLatin1Char('$') + kus));
    return QChar(static_cast<char16_t>(kod));
}

} // namespace

double TPrevody::StupneNaDesetiny(quint16 Stupne, quint16 Minuty, double Vteriny) const
{
    return Stupne + (Minuty / 60.0 + Vteriny / 3600);
}

void TPrevody::DesetinyNaStupne(double StupneDekadicky, quint16 &Stupen, quint16 &Minuta, double &Vterina) const
{
    const double m = Frac(StupneDekadicky) * 60;
    Stupen = static_cast<quint16>(std::trunc(StupneDekadicky));
    Minuta = static_cast<quint16>(std::trunc(m));
    Vterina = Frac(m) * 60;
}

QString TPrevody::StrToHex(const QString &Str) const
{
    QString vysledek;
    for (const QChar c : Str)
        vysledek += QStringLiteral("%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    return vysledek;
}

QString TPrevody::StringToHex(const QString &S) const
{
    return StrToHex(S);
}

QString TPrevody::HexToStr(const QString &Str) const
{
    QString vysledek;
    for (qsizetype i = 0; i < Str.size(); i += 2)
        vysledek += ZnakZHex(Str.mid(i, 2));
    return vysledek;
}

QString TPrevody::HexToString(const QString &H) const
{
    QString vysledek;
    for (qsizetype i = 0; i + 1 < H.size(); i += 2)
        vysledek += ZnakZHex(H.mid(i, 2));
    return vysledek;
}

} // namespace Prevody
