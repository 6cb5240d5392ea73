#pragma once

#include "tables/SeznamTrojic.h"

#include <QChar>
#include <QString>

#include <utility>

// The user's list of constants: name, value and unit of each. A value is the text the user
// typed, with the locale's decimal separator, never converted to a number.
namespace Konst {

inline constexpr char Soubor[] = "konstanty.xml";

// A value as the file keeps it, so that the file moves between locales: the text before the
// first separator and the text after it, empty when the value has no separator ("42" gives "42"
// and "", "6E-05" gives "6E-05" and "").
std::pair<QString, QString> RozdelitHodnotu(const QString &Hodnota, QChar Oddelovac);
// The value of the two parts: the whole part alone when the decimal part is empty, or is the "0"
// that earlier versions wrote after a value in scientific notation ("6E-05" and "0" give
// "6E-05"); else the two joined by the separator ("5" and "0" give "5,0").
QString SpojitHodnotu(const QString &Cela, const QString &Desetinna, QChar Oddelovac);

// Rows: Nazev the name, Text1 the value, Text2 the unit. Written in windows-1250, elements
// "Nazev", "Hodnota", "HodnotaD", "Jednotka".
class TKonstanty : public seznamy::TSeznamTrojic
{
    Q_OBJECT

public:
    explicit TKonstanty(QObject *parent = nullptr);

    // The program's decimal separator, which splits the values in the file.
    static QChar Oddelovac();

protected:
    seznamy::TRadek Prevzit(const platform::ListRow &Radek) const override;
    platform::ListRow RadekSouboru(const seznamy::TRadek &Radek) const override;
    QString Kodovani() const override;
};

// The program's list.
TKonstanty &Konstanty();

} // namespace Konst
