#pragma once

// The heat that cutting produces: the tangential cutting force times the cutting speed, per
// minute and per second; any one of force, speed and heat from the other two. The handlers write
// the inputs, call one Vypocet method and read the field it names.
namespace MnozstviTepla {

class TMnozstviTepla
{
public:
    double Sila = 0; // N: the tangential cutting force
    double ReznaRychlost = 0; // m/min
    double MnozstviTepla = 0; // J/min
    double MnozstviTeplaJ = 0; // J/s: MnozstviTepla / 60, written only with the heat

    // Each writes only its own quantity (the heat also its value per second) and returns true
    // when it did. A formula that fails (overflow, division by zero; the error box is then
    // shown) leaves the fields as they were and returns false.
    bool VypocetSila(); // MnozstviTepla / ReznaRychlost
    bool VypocetRychlost(); // MnozstviTepla / Sila
    bool VypocetMnozstviTepla(); // Sila × ReznaRychlost, then / 60 per second

    // A heat per minute as heat per second.
    static double ZaSekundu(double ZaMinutu);
};

// The model object of the heat page.
extern TMnozstviTepla Model;

} // namespace MnozstviTepla
