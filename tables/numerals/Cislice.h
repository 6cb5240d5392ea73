#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// Whole numbers between Arabic and Roman notation (1 to 3999, through the numbers library) and
// inch fractions in inches and millimetres.
namespace Cislice {

// The largest number with a Roman numeral, and that numeral.
constexpr std::uint16_t MaxCislo = 3999;
inline const QString MaxRimskeCislo = QStringLiteral("MMMCMXCIX");

// One row of the table of Roman numerals: the number in decimal digits and its numeral.
struct TRadekCislic
{
    QString Arabsky;
    QString Rimsky;

    bool operator==(const TRadekCislic &) const = default;
};

class TCislice
{
public:
    std::uint16_t ArabskeCislo = 0;
    QString RimskeCislo;
    bool VarovaniMax = false; // the last Roman conversion was cut to 3999
    double Palce = 0; // inch
    double Milimetry = 0; // mm

    // RimskeCislo into ArabskeCislo. A value above 3999 (the library gives up to 65535) becomes
    // 3999 with VarovaniMax set; 0 means the text was empty or not a numeral.
    void VysledneArabskeCislo();
    // ArabskeCislo into RimskeCislo; above 3999 gives "MMMCMXCIX" with VarovaniMax set, without
    // calling the library.
    void VysledneRimskeCislo();
    // Replaces the rows of Tabulka by the numbers CisloOd to CisloDo (nothing when CisloDo is
    // below CisloOd) with their numerals.
    void RimskaCisla(QList<TRadekCislic> &Tabulka, std::uint16_t CisloOd, std::uint16_t CisloDo) const;
    // Palce := Citatel / Jmenovatel, Milimetry := Palce * 25.4; a zero denominator raises the
    // platform's division error.
    void VysledneZlomky(std::uint8_t Citatel, std::uint8_t Jmenovatel);
};

// The model object of the numerals page.
extern TCislice Cislice;

} // namespace Cislice
