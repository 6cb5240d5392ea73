#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

// What a numeric field lets in, as a person types or pastes a number: the digits 0 to 9 and one
// decimal separator. Either of "." and "," is taken as the field's separator when that is the
// other one, so "0.1" and "0,1" both give a tenth whichever the locale; with a separator that is
// neither, both are refused. Anything else is refused: letters, blanks, "+", other scripts' digits.
namespace platform {

// Real: digits and the separator. RealSigned: also a minus sign, once, anywhere. Scientific: also
// "-" and a capital "E", any number of times.
enum class NumberKind { Real, RealSigned, Scientific };

// The decimal separator of `locale` as one character; QChar() (none) when it has more.
QChar decimalSeparator(const QLocale &locale);

// One typed character against the field's `text` and its `selected` part: the character that goes
// in (the other of "." and "," replaced by `separator`) or QChar() when refused. Backspace ("\b")
// always passes. The separator is refused while the text holds one that the selection does not;
// a RealSigned minus is refused while the text holds one (the selection is not consulted).
QChar acceptKey(QChar key, const QString &text, const QString &selected, QChar separator, NumberKind kind);

// Text pasted or dropped over `selected` in `text`: the text that goes in (each other separator
// replaced), or nothing when one of its characters is refused or the field would then hold a
// second separator (with RealSigned: a second minus).
std::optional<QString> acceptText(
    const QString &inserted, const QString &text, const QString &selected, QChar separator, NumberKind kind);

// An edit that turned `before` into `after` by replacing one stretch (typing, deleting, pasting,
// dropping): `after` with the inserted characters as they go in, or nothing when refused. One
// inserted character is a typed key (acceptKey), more are pasted text (acceptText); an edit that
// only deletes always passes.
std::optional<QString> acceptEdit(
    const QString &before, const QString &after, QChar separator, NumberKind kind);

} // namespace platform
