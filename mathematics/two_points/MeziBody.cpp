#include "mathematics/two_points/MeziBody.h"

#include <cmath>

namespace MeziBody {

TBod BodA;
TBod BodB;
TBod BodS;
TMeziBody MeziBody;

double TBod::UhelBodu() const
{
    // 57.29577951308232 is the double nearest to 180/π.
    return std::atan2(Y, X) * 57.29577951308232;
}

double TMeziBody::Vzdalenost(const TBod &A, const TBod &B) const
{
    const double dx = B.X - A.X;
    const double dy = B.Y - A.Y;
    return std::sqrt(dx * dx + dy * dy);
}

double TMeziBody::UhelAB(const TBod &A, const TBod &B) const
{
    return std::abs(A.UhelBodu() - B.UhelBodu());
}

} // namespace MeziBody
