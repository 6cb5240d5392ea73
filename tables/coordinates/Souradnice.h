#pragma once

// A point in the plane as cartesian coordinates (distances from the origin along x and y) and as
// polar coordinates (radius and polar angle in degrees, counter-clockwise from the positive x
// axis). Each conversion reads the one pair and writes the other.
namespace Souradnice {

class TSouradnice
{
public:
    double Pruvodic = 0; // radius
    double Amplituda = 0; // polar angle, degrees
    double VzdalenostX = 0;
    double VzdalenostY = 0;

    // Pruvodic and Amplituda from VzdalenostX and VzdalenostY; the angle lies in 0 to below 360.
    void VyslednePolarniSouradnice();
    // VzdalenostX and VzdalenostY from Pruvodic and Amplituda, nothing rounded or normalised (a
    // negative radius is used as it stands).
    void VysledneKartezskeSouradnice();
};

extern TSouradnice Souradnice;

} // namespace Souradnice
