#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit Central European code page (windows-1250) that the text exports and the RTF
// reports declare. Characters the code page lacks are replaced as the caller's format allows.
namespace platform::exports {

enum class Unmappable {
    QuestionMark, // plain text and CSV: "?"
    CharacterReference, // XML and HTML: "&#N;" with the decimal code point
};

// Encodes `text` in windows-1250.
QByteArray encodeWindows1250(const QString &text, Unmappable policy);
// The byte of `codePoint` in windows-1250; -1 when the code page has no such character.
int windows1250Byte(char32_t codePoint);
// Decodes windows-1250 bytes; the five unassigned bytes become U+FFFD.
QString decodeWindows1250(const QByteArray &bytes);

} // namespace platform::exports
