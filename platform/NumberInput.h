#pragma once

#include <QChar>
#include <QLocale>
#include <QString>

#include <optional>

// What a numeric field lets in, as a person types or pastes a number: the digits 0 to 9 and one
// decimal separator. Either of "." and "," is taken as the field's separator when that is the
// other one, so "0.1" and "0,1" both give a tenth whichever the locale; with a separator that is
// neither, both are refused. Anything else is refused: letters, blanks, "+", other scripts' digits.
// A pasted number written with the locale's digit grouping is read as grouped ("1,500" pasted in
// English is 1500, where typed key by key it is 1.500), also over a selection that shares digits
// with it; any other pasted text is read as typed ("0,125" in English is 0.125). A pasted number
// in scientific notation as the program shows it ("6,28E-05") is read as that number written out
// ("0,0000628") where the field takes no "E". The blanks and the one line break that a spreadsheet
// cell or a web page copies around a number ("80,5\r\n", " 80.5 ") are dropped from a paste.
// Whatever a key or a paste replaces is gone before the key or the paste is judged: "-2" typed
// over a selected "-3,5" is -2. Every refusal says why, so that the field can tell the person.
namespace platform {

// Real: digits and the separator. RealSigned: also a minus sign, once, as the number's first
// character. Scientific: also a capital "E", once, and a minus sign as the first character of the
// number and of its exponent.
enum class NumberKind { Real, RealSigned, Scientific };

// Why an edit is refused.
enum class Refusal {
    None,
    Character, // a character the field does not take
    Sign, // a minus sign in a field that takes no negative numbers
    SignPlace, // a minus sign that is not the first character of the number (or of its exponent)
    Repeated, // a second decimal separator, minus of a RealSigned field or "E" of a Scientific one
    Decimals, // more decimal places than the field holds
    Range, // a number outside the field's bounds
    Overflow, // a number beyond the range of a double
};

// What a field takes.
struct NumberRule
{
    QChar separator = QChar(); // the decimal separator; QChar(): none, whole numbers only
    NumberKind kind = NumberKind::Real;
    QLocale locale = QLocale(); // whose digit grouping a pasted number may have
    int decimals = -1; // the most decimal places; -1: any
    double minimum = 0; // bounds; none while the two are equal
    double maximum = 0;

    bool hasBounds() const { return minimum != maximum; }
};

// What becomes of a key or an edit: the text that goes in, or why nothing does.
struct Accepted
{
    QString text = QString();
    Refusal refusal = Refusal::None;
    QChar character = QChar(); // Repeated: the character the field holds once

    explicit operator bool() const { return refusal == Refusal::None; }
};

// A person's edit that a field refused: why, and what the field takes.
struct InputRefusal
{
    Refusal reason = Refusal::None;
    NumberRule rule = NumberRule();
    QChar character = QChar(); // Repeated: the character the field holds once
};

// Whether `text` holds no number yet: nothing but blanks, signs, separators and the "E" of an
// exponent, what a person types before the first digit of "-0,5" (a lone "-", "," or "-,"). A
// field that holds such a text gives no input, as an empty one.
bool noNumberYet(const QString &text);

// The decimal separator of `locale` as one character; QChar() (none) when it has more.
QChar decimalSeparator(const QLocale &locale);

// One typed character against the field's `text` and its `selected` part: the character that goes
// in (the other of "." and "," replaced by `separator`), or why it is refused. Backspace ("\b")
// always passes. The key replaces the selection: a character the number holds once (the
// separator, a RealSigned minus, a Scientific "E") is refused while the text keeps one outside it.
Accepted acceptKey(QChar key, const QString &text, const QString &selected, QChar separator, NumberKind kind);

// Text pasted or dropped over `selected` in `text`, read key by key: the text that goes in (each
// other separator replaced), or why it is refused: for one of its characters, or because the field
// would then hold a second separator (with RealSigned: a second minus; with Scientific: a second
// "E").
Accepted acceptText(
    const QString &inserted, const QString &text, const QString &selected, QChar separator, NumberKind kind);

// Where a person's edit went in: the position it started at (the start of the selection it
// replaced, or the caret) and where it left the caret (after what it put in).
struct EditPlace
{
    qsizetype start = 0;
    qsizetype caretAfter = 0;
};

// The stretch of the text before an edit that the edit replaced (from `start`, `removed`
// characters long) and how long the text it put in its place is.
struct EditStretch
{
    qsizetype start = 0;
    qsizetype removed = 0;
    qsizetype inserted = 0;
};

// The stretch an edit that turned `before` into `after` replaced: with `place`, from where the
// edit started to the caret after it; without it, or when the two texts do not agree with
// `place`, the stretch between the longest common start and end of the two texts. One inserted
// character is a typed key; more are a paste or a drop.
EditStretch editedStretch(
    const QString &before, const QString &after, std::optional<EditPlace> place = std::nullopt);

// Pasted or dropped text without the blanks, tabs and the one line break (LF, CR LF or CR) that a
// spreadsheet's cell or a web page copies around what it holds ("80,5\r\n", " ff\t"); a text of
// blanks alone, or with more line breaks around it (more than one cell), stays as it is. Every
// field a person pastes a number into takes a paste so: the number fields (acceptEdit) and the
// text fields of numerals (platform/widgets/PastedTextValidator).
QString withoutSurroundingBlanks(const QString &pasted);

// An edit that turned `before` into `after` by putting new characters in place of one stretch
// (typing, deleting, pasting, dropping): `after` with the inserted characters as they go in, or
// why it is refused. The inserted characters are those of editedStretch, so with `place` a paste
// over a selection is seen whole ("1,500" over "1.5", where only ",500" differs). One inserted
// character is a typed key (acceptKey); more are pasted text, taken without the blanks and the
// one line break around it (withoutSurroundingBlanks: a spreadsheet cell's "80,5\r\n"), without
// its groups when it is a number grouped as the rule's locale writes it (ungroupedNumber), written
// out when it is a number in scientific notation and the field is not Scientific
// (fixedFromScientific), then as typed (acceptText). Whatever the edit, a minus sign it leaves
// stands first in the number (or in its exponent), and the number must fit the rule's decimal
// places and bounds and a double; a text that is no number yet ("", "-", "1E") passes, and so
// does a positive number below a positive minimum (more digits may still make it fit).
Accepted acceptEdit(const QString &before, const QString &after, const NumberRule &rule,
    std::optional<EditPlace> place = std::nullopt);

} // namespace platform
