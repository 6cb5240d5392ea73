#pragma once

#include <QString>

namespace platform {
class ListView;
}

// The Greek alphabet as the SI tables library gives it.
namespace ReckaABC {

class TReckaAbeceda
{
public:
    // Empties Seznam and fills it: the letter's name, the Unicode codes of both cases, the HTML
    // code with its ";" and the two use flags (hidden columns); the picture of row i is the
    // small letter, after the 24 capitals.
    void NaplnSeznam(platform::ListView *Seznam) const;

    // The letter with index IndexZnaku (0 alpha … 23 omega) as the Latin letter that shows it in
    // the Symbol font; "" beyond omega.
    static QString Znak(unsigned char IndexZnaku, bool VelkyZnak);
    // The Greek letter that a Latin letter of the Symbol font shows; other text unchanged.
    static QString PismenoSymbolu(const QString &Znak);
};

extern TReckaAbeceda ReckaAbeceda;

} // namespace ReckaABC
