#pragma once

#include <QString>

namespace platform {
class ListView;
}

// The characters of codes 32 to 255 of the ANSI code page (windows-1250) and, for a code above
// 127, the code that the same character has in three older Central European code pages.
namespace ZnakyASCII {

enum class TKodovani { Latin2, Kamenickych, ISO88592 };

class TAsciiZnaky
{
public:
    // Empties Seznam and fills it: one row per code 32 … 255, the character, the code in
    // decimal and in hexadecimal (two upper-case digits).
    void VytvorSeznam(platform::ListView *Seznam) const;
    // The code in Kodovani of the character that windows-1250 has at WinZnak (128 … 255);
    // 0 for a code page outside TKodovani or a code below 128.
    static unsigned char KodovanyZnak(unsigned char WinZnak, TKodovani Kodovani);
    // The one-byte text of Kod in the ANSI code page.
    static QString AnsiZnak(unsigned char Kod);
    // Whether the system can convert windows-1250 (the three code pages are shown only then).
    static bool Je1250();
};

extern TAsciiZnaky AsciiZnaky;

} // namespace ZnakyASCII
