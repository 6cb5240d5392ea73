#pragma once

#include "frame/KonverzeJednotek.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace platform {
class ListView;
}

// Conversion of one value between the units of a kind of quantity: the units come from the units
// library with their names from "lng/jednotky.xml"; temperatures go from scale to scale by the
// scales' definitions.
namespace PrevodJednotek {

// The temperature scales in the row order of the temperature list.
enum TJednotkaStupen {
    jsKelvin,
    jsCelsius,
    jsFahrenheit,
    jsRankine,
    jsReamur,
    jsDelisle,
    jsNewton,
    jsRomer,
    jsGasMark,
};

class TPrevodyJednotek
{
public:
    // The last value typed; the temperature list is filled for it.
    double VstupniHodnota = 1.0;

    // Empties Seznam and VelikostiJednotek and fills them with the units of DruhPrevodu: one
    // row per unit (name, symbol, size) and its size. False, with Hlaseni set to the message
    // ("rsNENISOUBOR" or "rsCHYBNYSOUBOR" and the file), when the names file is missing or cannot
    // be read; the list, the sizes stay empty then, so no other kind's units remain. Defined with
    // the sheets (pelvant_tables), as it fills a list view.
    bool NaplnSeznam(platform::ListView *Seznam, TDruhPrevodu DruhPrevodu, QString &Hlaseni);

    // Stupen on scale Zdroj expressed on scale Vystup; 0 when either is no scale. Every scale is
    // a straight line of every other, fixed by the freezing and the boiling point of water: the
    // conversion is x · p + q with p and q the doubles nearest to their exact fractions, and the
    // digits below the fifteenth significant digit of the larger of its two terms, the rounding of
    // p and q, are dropped. So the fixed points and the zeros of the scales convert exactly: 0 K
    // is 0 °R, 273.15 K is 32 °F.
    double Teplota(TJednotkaStupen Zdroj, double Stupen, TJednotkaStupen Vystup) const;

    // VstupniHodnota on scale Zdroj in kelvin. It states that the temperature is not below
    // absolute zero (modely::NejmeneRovno, key "rsPODABSOLUTNINULOU") and goes on from 0 K.
    double Kelviny(TJednotkaStupen Zdroj) const;

    // The item of a unit in the output unit box: its name and its symbol in parentheses, each
    // once. A name that ends in a word of its symbol in parentheses ("(psi)" of "psi", "(BTU)" of
    // "BTU (IT)", "(PS)" of "k (PS)", "(US)" of "gal (US)") gives that part up to the whole
    // symbol; a symbol of one blank is no symbol, and the name stands alone.
    static QString PolozkaVystupu(const QString &Nazev, const QString &Znacka);

    // The listed value of row Radek for the value Hodnota in the unit of row Vybrany: for
    // temperatures Teplota from the selected scale ("?" when Vybrany is no scale), otherwise
    // (Hodnota × (1 / size of Radek)) / (1 / size of Vybrany) with the sizes of Velikosti; both
    // in general format, 15 significant digits, in the number format Format; empty for a value
    // beyond a double. A size that is not a number raises platform::ConversionError.
    QString Hodnota(bool JeTeplota, double Hodnota, int Vybrany, int Radek, const QStringList &Velikosti,
        const QLocale &Format) const;
};

extern TPrevodyJednotek PrevodyJednotek;
// The size of each listed unit in the base unit of its kind, in row order, as the library wrote it.
extern QStringList VelikostiJednotek;

} // namespace PrevodJednotek
