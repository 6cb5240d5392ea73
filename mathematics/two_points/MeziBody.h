#pragma once

// Two points of the plane: their distance and the angle between them seen from the origin.
namespace MeziBody {

class TMeziBody;

// A point of the plane.
class TBod
{
public:
    double X = 0;
    double Y = 0;

private:
    friend class TMeziBody;
    // The polar angle in degrees, in (−180, 180]; the origin gives 0.
    double UhelBodu() const;
};

class TMeziBody
{
public:
    // The length of the segment from A to B.
    double Vzdalenost(const TBod &A, const TBod &B) const;
    // |polar angle of A − polar angle of B| in degrees, in [0, 360): not reduced to the smaller
    // angle, so points just above and below the negative X axis give nearly 360.
    double UhelAB(const TBod &A, const TBod &B) const;
};

// The points A and B the sheet reads and their midpoint S.
extern TBod BodA;
extern TBod BodB;
extern TBod BodS;
extern TMeziBody MeziBody;

} // namespace MeziBody
