#include "frame/Prevody.h"

#include "platform/Exception.h"

#include <cctype>
#include <cmath>

Prevody::TPrevody PrevodyUhlu;

namespace Prevody {

namespace {

double Frac(double x)
{
    return x - std::trunc(x);
}

// Trunc into a Word as the platform does it: the whole part wraps modulo 65536; a value that has
// no whole part (NaN, infinity) is an invalid operation.
quint16 TruncNaWord(double x)
{
    const double cela = std::trunc(x);
    if (!std::isfinite(cela) || std::fabs(cela) >= 9.2e18)
        throw platform::InvalidOperationError();
    return static_cast<quint16>(static_cast<qint64>(cela));
}

// One or two hexadecimal digits; blanks, signs and an "0x" prefix are not digits.
QChar ZnakZHex(const QString &kus)
{
    bool ok = !kus.isEmpty();
    for (const QChar c : kus)
        ok = ok && c.unicode() < 128 && std::isxdigit(c.unicode());
    const uint kod = ok ? kus.toUInt(&ok, 16) : 0;
    if (!ok)
        throw platform::ConversionError(
            QStringLiteral("'%1' is not a valid integer value").arg(QLatin1Char('$') + kus));
    return QChar(static_cast<char16_t>(kod));
}

} // namespace

double TPrevody::StupneNaDesetiny(quint16 Stupne, quint16 Minuty, double Vteriny) const
{
    return Stupne + (Minuty / 60.0 + Vteriny / 3600);
}

void TPrevody::DesetinyNaStupne(
    double StupneDekadicky, quint16 &Stupen, quint16 &Minuta, double &Vterina) const
{
    const double m = Frac(StupneDekadicky) * 60;
    Stupen = TruncNaWord(StupneDekadicky);
    Minuta = TruncNaWord(m);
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
