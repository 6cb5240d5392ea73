#pragma once

#include <QString>

namespace Prevody {

// Degrees-minutes-seconds and decimal degrees; hexadecimal text of character codes.
class TPrevody
{
public:
    // Stupne + (Minuty / 60 + Vteriny / 3600), the bracket first.
    double StupneNaDesetiny(quint16 Stupne, quint16 Minuty, double Vteriny) const;
    // Truncates degrees and minutes; the seconds keep every digit (10.51 gives 35.99999999999923).
    // An angle that is not finite raises InvalidOperationError.
    void DesetinyNaStupne(double StupneDekadicky, quint16 &Stupen, quint16 &Minuta, double &Vterina) const;

    QString StrToHex(const QString &Str) const;
    QString StringToHex(const QString &S) const;
    // Pairs of hex digits from the start; a final single digit is read alone.
    QString HexToStr(const QString &Str) const;
    // The first Length div 2 pairs; a final single digit is ignored.
    QString HexToString(const QString &H) const;
};

} // namespace Prevody

extern Prevody::TPrevody PrevodyUhlu;
