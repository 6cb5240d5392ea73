#pragma once

#include <QRandomGenerator>
#include <QString>

// Random text for the tests that files keep what is written to them.
namespace testsupport {

// About maxLength UTF-16 units at most, of any kind: ASCII, markup characters, white space alone or
// mixed, Czech letters, C1 controls, characters beyond windows-1250, surrogate pairs, and what
// no XML file can hold (the other C0 controls, U+FFFE, U+FFFF, unpaired surrogates). `kept` is
// the same text without the characters no XML file can hold.
QString randomText(QRandomGenerator &random, int maxLength, QString &kept);

} // namespace testsupport
