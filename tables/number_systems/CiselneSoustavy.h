#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// A whole number written in one base, listed in every base from 2 to 36 by the numbers library.
namespace CiselneSoustavy {

// The highest base of the list; the lowest is 2.
constexpr std::uint8_t NejvyssiSoustava = 36;

// One row of the list: the target base in decimal digits and the number written in it.
struct TRadekSoustavy
{
    QString Soustava;
    QString Hodnota;

    bool operator==(const TRadekSoustavy &) const = default;
};

class TCiselneSoustavy
{
public:
    // Replaces the rows of SeznamSoustav by VstupniCislo read in base VstupniSoustava, written in
    // the bases 2 to 36 in rising order (35 rows). The text is passed exactly as typed and each
    // row holds what the library returns for it, also "?" or an empty text.
    void PrevedCislo(QList<TRadekSoustavy> &SeznamSoustav, const QString &VstupniCislo,
        std::int32_t VstupniSoustava) const;
};

// The model object of the number-systems page.
extern const TCiselneSoustavy CiselneSoustavy;

} // namespace CiselneSoustavy
