#pragma once

#include "platform/NumberText.h"

#include <QString>
#include <QtGlobal>

#include <cmath>

// Helpers shared by the thread models' sources.
namespace Zavity::detail {

// Micrometre fields are 16-bit: their sums and differences wrap as such.
inline qint16 Soucet(qint16 a, qint16 b)
{
    return static_cast<qint16>(a + b);
}

inline qint16 Rozdil(qint16 a, qint16 b)
{
    return static_cast<qint16>(a - b);
}

// A deviation in micrometres as millimetres.
inline double Mm(qint16 uchylka)
{
    return uchylka / 1000.0;
}

// A deviation in millimetres where -1 (not defined) counts as 0.
inline double MmNebo0(qint16 uchylka)
{
    return uchylka == -1 ? 0.0 : uchylka / 1000.0;
}

// 25.4 / P to the nearest whole number, halves to even; 0 when P is not a positive pitch.
inline quint16 ZavituNaPalec(double stoupani)
{
    if (!(stoupani > 0))
        return 0;
    return static_cast<quint16>(platform::roundHalfEven(25.4 / stoupani));
}

// "%1.<n>f" with the user's decimal separator.
inline QString Fixne(double hodnota, int mist)
{
    return platform::formatFixed(hodnota, mist);
}

} // namespace Zavity::detail
