#pragma once

// The cutting force from the chip cross-section and the specific cutting resistance
// (Fz = A · kc), or either of those two from the force; with Fz come the approximate radial,
// feed and total forces. The handlers write the inputs, call one Vypocet method and read the
// fields it names.
namespace RezSila {

class TReznaSila
{
public:
    double Prurez = 0; // mm²: chip cross-section A
    double Odpor = 0; // N/mm²: specific cutting resistance kc
    double SilaZ = 0; // N: tangential cutting force Fz
    double SilaY = 0; // N: radial force Fy ≈ 0.5 Fz
    double SilaX = 0; // N: feed force Fx ≈ 0.25 Fz
    double SilaXYZ = 0; // N: total force F = sqrt(Fx² + Fy² + Fz²)

    // The resistance list of the page has no unsaved changes (the program's one list).
    bool Ulozeno() const;
    void setUlozeno(bool Ulozeno);

    // Each returns true when it wrote its fields. A formula that fails (the error box is then
    // shown) leaves the fields it had not written yet as they were and returns false.
    bool VypocetPrurez();
    bool VypocetOdpor();
    // Fz, then Fy, Fx and F in that order.
    bool VypocetSila();

    // The approximate forces of a tangential force Fz.
    static double Radialni(double SilaZ); // Fy
    static double Posuvova(double SilaZ); // Fx
    static double Celkova(double SilaZ); // F
};

// The model object of the cutting-force page.
extern TReznaSila ReznaSila;

} // namespace RezSila
