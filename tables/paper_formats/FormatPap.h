#pragma once

#include <QtGlobal>

namespace platform {
class ListView;
}

// Sheet count, grammage and mass of a stack of paper sheets of one size, and the lists of the
// paper series and their formats the paper-formats library gives.
namespace FormatPap {

// The paper series, in the order of the library's series list (passed to it as one byte).
enum class TDruhFormatu : quint8 {
    ISOA,
    ISOB,
    ISOC,
    ISOD,
    ISOE,
    ISORA,
    ISOSRA,
    ISOObalky,
    ISOIDKarty,
    USANSI,
};

class TFormatyPapiru
{
public:
    double Sirka = 0; // sheet width, mm
    double Vyska = 0; // sheet height, mm
    // Number of sheets: a whole number, rounded half to even; kept as a double, so a count
    // beyond the range of the sheet-count field is still exact.
    double PocetListu = 0;
    double PocetListuPre = 0; // sheet count before rounding to a whole number
    double Gramaz = 0; // grammage, g/m2
    double Hmotnost = 0; // total mass of the stack, g

    // Fills Seznam with the series: the name (section "Polozky") and the series' picture.
    void NactiDruhyFormatu(platform::ListView *Seznam) const;
    // Fills Seznam with the formats of one series: name, width and height in mm, an empty
    // narrow column, width and height in inches, as the library writes them.
    void NaplnSeznam(platform::ListView *Seznam, TDruhFormatu DruhFormatu) const;

    // The formulas check nothing: every input must be above zero. The sheet's area in m2 is
    // (Sirka / 1000) * (Vyska / 1000).
    void VyslednyPocetListu(); // PocetListuPre and PocetListu from Hmotnost and Gramaz
    void VyslednaGramaz(); // from Hmotnost and PocetListu
    void VyslednaHmotnost(); // from Gramaz and PocetListu

private:
    double Plocha() const;
};

extern TFormatyPapiru FormatyPapiru;

} // namespace FormatPap
