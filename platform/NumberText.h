#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

// Number text as the program shows and reads it: display masks (",0.###"), the general format,
// fixed decimals, padding and the banker's Round. Every function takes the locale whose decimal
// and group separators it uses; the default is the user's locale (QLocale()).
namespace platform {

// Display mask as in ",0.###": '0' a digit always shown, '#' a digit shown when significant,
// '.' the decimal separator, ',' anywhere before it turns on digit grouping, "E+00" scientific,
// text in quotes literal, up to three sections "positive;negative;zero".
// Digits are rounded half away from zero on the shortest decimal form that reads back as the
// same double, so 2.675 shows as 2.68 with two places and 0.1 never as 0.10000000000000001.
QString formatFloat(const QString &mask, double value, const QLocale &locale = QLocale());

// formatFloat, except that a value other than 0 which the mask rounds to 0 is written with three
// significant digits in scientific notation ("6,28E-05"), so that a tiny number neither vanishes
// nor reads as 0.
QString formatNonZero(const QString &mask, double value, const QLocale &locale = QLocale());

// formatNonZero, or where `fits` refuses that text (a field too narrow for it) the first of its
// shorter forms that `fits` takes: the mask's decimals dropped one at a time, as long as the value
// does not round to 0 there; then scientific notation as the program reads it ("1,2345E+15",
// "6,28E-05"), with fewer and fewer digits in the mantissa, none finer than the mask's last. Every
// form is the value rounded to its last digit. When no form fits, the one of the fewest characters
// (the first of them). NaN and infinities give an empty text.
QString formatToFit(const QString &mask, double value, const std::function<bool(const QString &)> &fits,
    const QLocale &locale = QLocale());

// Shortest text with up to 15 significant digits: fixed notation while the value is at least
// 1E-5 and has at most 15 integer digits, otherwise scientific ("1,5E-7", "1E20").
// NaN and infinities give an empty text. The digits are rounded to nearest, except
// within the last rounding step below the largest double, where they are cut so that the text
// reads back as a number (1,79769313486231E308).
QString formatGeneral(double value, const QLocale &locale = QLocale());

// The number formatGeneral writes for `value`: the double nearest to its 15 significant digits.
// A computation of numbers given in decimal (a conversion of units) gives its result so: what the
// rounding of its steps leaves below the fifteenth digit goes (1 in is 25.4 mm, not
// 25.400000000000002). NaN and infinities stay as they are.
double generalValue(double value);

// Fixed notation with exactly `decimals` decimal places and no grouping ("%.3f").
QString formatFixed(double value, int decimals, const QLocale &locale = QLocale());

// "%-10s" and "%10s": the text padded with blanks to `width`; a longer text is kept whole.
QString padRight(const QString &text, int width);
QString padLeft(const QString &text, int width);

// Round half to even, as the platform's Round does (2.5 -> 2, 3.5 -> 4).
qint64 roundHalfEven(double value);

// Text to number with the locale's decimal separator. Leading and trailing blanks are allowed,
// a sign and an exponent too; group separators are not (a grouped display text is not a number).
// "NAN" and "INF" are not numbers either. Throws ConversionError with the platform's message.
double stringToFloat(const QString &text, const QLocale &locale = QLocale());
bool tryStringToFloat(const QString &text, double &value, const QLocale &locale = QLocale());
// True for a text that stringToFloat refuses only because its number is beyond the largest
// double ("1E999", 320 nines).
bool isBeyondDouble(const QString &text, const QLocale &locale = QLocale());

// A number as a field or a report shows it, and how it is written.
struct DisplayedNumber
{
    double value = 0;
    int decimals = 0; // digits after the decimal separator (of the mantissa when scientific)
    bool grouped = false; // the integer digits grouped in thousands
    bool scientific = false; // with an exponent
};

// Reads a shown number: what stringToFloat reads, and also the integer digits grouped in
// thousands by the locale's group separator ("1 234,5" in Czech, "1,234.5" in English; where
// that separator is a kind of blank, any blank, no-break or narrow no-break space will do).
// Empty when the text is no number ("NAN", "-", "?", units, misplaced groups). Groups are of three
// digits after a first group of one to three that does not begin with 0: "0,125" is no grouped
// number in English, nor "0 125" in Czech.
std::optional<DisplayedNumber> readDisplayedNumber(const QString &text, const QLocale &locale = QLocale());
// The display mask that writes a number as `number` says it is written: its decimal places (all
// of them shown), its groups, its exponent ("0.00", ",0.0", "0.00E+00").
QString displayMask(const DisplayedNumber &number);

// A number written with the locale's digit grouping ("1,500.25" in English, "1 500,25" in Czech;
// blanks as in readDisplayedNumber) as the same digits without groups ("1500.25", "1500,25").
// Nothing for a text without a group or with misplaced groups (as readDisplayedNumber places
// them), and for anything else but a leading minus, the digits and one decimal separator after
// them.
std::optional<QString> ungroupedNumber(const QString &text, const QLocale &locale = QLocale());

// A number in scientific notation as the program shows it ("6,28E-05", "-1,5E20", "2,5E+04"),
// with either "," or "." as its decimal separator, written out in fixed notation with `point` as
// the separator ("0,0000628", "-150000000000000000000"): the same digits, nothing rounded.
// Nothing for any other text (no exponent, a small "e", blanks, groups, a "+" before the
// number) and for an exponent of more than three digits.
std::optional<QString> fixedFromScientific(const QString &text, QChar point);

} // namespace platform
