#include "platform/NumberText.h"

#include "platform/Exception.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace platform {

namespace {

// A non-negative value as decimal digits d1 d2 ... with the decimal point after `pointPos` digits.
struct Decimal
{
    std::string digits; // no leading zeros unless the value is zero ("0")
    int pointPos = 1;

    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// `significant` significant digits, correctly rounded from the binary value; 0 gives the shortest
// digits that read back as the same double (what the user sees as "the number").
Decimal toDecimal(double magnitude, int significant = 0)
{
    char buf[64];
    const auto res = significant > 0
        ? std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significant - 1)
        : std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
    const std::string s(buf, res.ptr);
    const auto e = s.find('e');
    Decimal d;
    for (size_t i = 0; i < e; ++i)
        if (s[i] != '.')
            d.digits += s[i];
    d.pointPos = std::stoi(s.substr(e + 1)) + 1;
    return d;
}

// Rounds to `decimals` places after the point, half away from zero.
Decimal roundDecimals(Decimal d, int decimals)
{
    const int keep = d.pointPos + decimals;
    if (keep < 0)
        return { "0", 1 };
    if (keep >= static_cast<int>(d.digits.size()))
        return d;
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (up) {
        int i = keep - 1;
        while (i >= 0 && d.digits[i] == '9')
            d.digits[i--] = '0';
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        } else {
            ++d.digits[i];
        }
    }
    if (d.digits.empty())
        return { "0", 1 };
    return d;
}

// What is no number is shown as no text.
QString specialText(double)
{
    return QString();
}

// The integer and fraction digit strings of a rounded decimal.
void splitDigits(const Decimal &d, QString &integer, QString &fraction)
{
    integer.clear();
    fraction.clear();
    const int n = static_cast<int>(d.digits.size());
    for (int i = 0; i < d.pointPos && i < n; ++i)
        integer += QLatin1Char(d.digits[i]);
    for (int i = n; i < d.pointPos; ++i)
        integer += QLatin1Char('0');
    for (int i = std::max(d.pointPos, 0); i < n; ++i)
        fraction += QLatin1Char(d.digits[i]);
    if (d.pointPos < 0)
        fraction.prepend(QString(-d.pointPos, QLatin1Char('0')));
    while (integer.size() > 1 && integer.startsWith(QLatin1Char('0')))
        integer.remove(0, 1);
    if (integer == QLatin1String("0"))
        integer.clear();
}

QString groupDigits(const QString &integer, const QString &separator)
{
    QString out;
    const int n = integer.size();
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += separator;
        out += integer[i];
    }
    return out;
}

// One section of a display mask, parsed.
struct MaskSection
{
    QString prefix, suffix;
    int minInt = 0;
    int minFrac = 0, maxFrac = 0;
    bool grouping = false;
    bool hasPoint = false;
    bool scientific = false;
    bool expPlus = false;
    int expDigits = 0;
    bool hasDigits = false;
    bool cut = false; // the digits past the last cut off, not rounded
};

MaskSection parseSection(const QString &s)
{
    MaskSection m;
    bool inFrac = false;
    bool seenDigit = false;
    int fracPos = 0;
    QString *lit = &m.prefix;
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            const int end = s.indexOf(c, i + 1);
            const int stop = end < 0 ? s.size() : end;
            *lit += s.mid(i + 1, stop - i - 1);
            i = stop;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            seenDigit = true;
            m.hasDigits = true;
            lit = &m.suffix;
            if (inFrac) {
                ++fracPos;
                m.maxFrac = fracPos;
                if (c == QLatin1Char('0'))
                    m.minFrac = fracPos;
            } else if (c == QLatin1Char('0')) {
                ++m.minInt;
            }
        } else if (c == QLatin1Char('.') && !inFrac && !m.scientific) {
            inFrac = true;
            m.hasPoint = true;
            lit = &m.suffix;
        } else if (c == QLatin1Char(',') && !inFrac) {
            m.grouping = true;
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && seenDigit && i + 1 < s.size()
            && (s[i + 1] == QLatin1Char('+') || s[i + 1] == QLatin1Char('-'))) {
            m.scientific = true;
            m.expPlus = s[i + 1] == QLatin1Char('+');
            i += 2;
            while (i < s.size() && s[i] == QLatin1Char('0')) {
                ++m.expDigits;
                ++i;
            }
            --i;
            lit = &m.suffix;
        } else {
            *lit += c;
        }
    }
    return m;
}

QStringList splitSections(const QString &mask)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : mask) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

QString formatFixedPart(const MaskSection &m, double magnitude, const QLocale &locale)
{
    const Decimal d = roundDecimals(toDecimal(magnitude), m.maxFrac);
    QString integer, fraction;
    splitDigits(d, integer, fraction);
    while (fraction.size() > m.minFrac && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (fraction.size() < m.minFrac)
        fraction += QLatin1Char('0');
    while (integer.size() < m.minInt)
        integer.prepend(QLatin1Char('0'));
    if (m.grouping)
        integer = groupDigits(integer, locale.groupSeparator());
    QString out = integer;
    if (!fraction.isEmpty())
        out += locale.decimalPoint() + fraction;
    return out;
}

QString formatScientificPart(const MaskSection &m, double magnitude, const QLocale &locale)
{
    const int intDigits = std::max(1, m.minInt);
    Decimal d = toDecimal(magnitude);
    int exponent = 0;
    if (!d.isZero()) {
        exponent = d.pointPos - intDigits;
        d.pointPos = intDigits;
    }
    if (m.cut && d.pointPos + m.maxFrac < static_cast<int>(d.digits.size()))
        d.digits.resize(std::max(d.pointPos + m.maxFrac, 1));
    d = roundDecimals(d, m.maxFrac);
    if (d.pointPos > intDigits) { // rounding carried into a new digit
        ++exponent;
        d.pointPos = intDigits;
        d = roundDecimals(d, m.maxFrac);
    }
    QString integer, fraction;
    splitDigits(d, integer, fraction);
    while (fraction.size() > m.minFrac && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    while (fraction.size() < m.minFrac)
        fraction += QLatin1Char('0');
    while (integer.size() < m.minInt)
        integer.prepend(QLatin1Char('0'));
    QString out = integer;
    if (!fraction.isEmpty())
        out += locale.decimalPoint() + fraction;
    QString exp = QString::number(std::abs(exponent));
    while (exp.size() < m.expDigits)
        exp.prepend(QLatin1Char('0'));
    out += QLatin1Char('E');
    if (exponent < 0)
        out += QLatin1Char('-');
    else if (m.expPlus)
        out += QLatin1Char('+');
    return out + exp;
}

QString formatSection(const MaskSection &m, double magnitude, const QLocale &locale)
{
    if (!m.hasDigits)
        return m.prefix + m.suffix;
    const QString body
        = m.scientific ? formatScientificPart(m, magnitude, locale) : formatFixedPart(m, magnitude, locale);
    return m.prefix + body + m.suffix;
}

bool roundsToZero(const MaskSection &m, double magnitude)
{
    if (m.scientific)
        return magnitude == 0.0;
    return roundDecimals(toDecimal(magnitude), m.maxFrac).isZero();
}

} // namespace

QString formatFloat(const QString &mask, double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return specialText(value);
    if (mask.isEmpty())
        return formatGeneral(value, locale);
    const QStringList sections = splitSections(mask);
    const MaskSection positive = parseSection(sections[0]);
    const double magnitude = std::fabs(value);
    if (roundsToZero(positive, magnitude)) {
        if (sections.size() >= 3 && !sections[2].isEmpty())
            return formatSection(parseSection(sections[2]), 0.0, locale);
        return formatSection(positive, 0.0, locale);
    }
    if (value < 0) {
        if (sections.size() >= 2 && !sections[1].isEmpty())
            return formatSection(parseSection(sections[1]), magnitude, locale);
        return QLatin1Char('-') + formatSection(positive, magnitude, locale);
    }
    return formatSection(positive, magnitude, locale);
}

QString formatNonZero(const QString &mask, double value, const QLocale &locale)
{
    if (std::isfinite(value) && value != 0.0 && !mask.isEmpty()
        && roundsToZero(parseSection(splitSections(mask)[0]), std::fabs(value)))
        return formatFloat(QStringLiteral("0.00E-00"), value, locale);
    return formatFloat(mask, value, locale);
}

QString formatToFit(const QString &mask, double value, const std::function<bool(const QString &)> &fits,
    const QLocale &locale)
{
    QString shown = formatNonZero(mask, value, locale);
    if (shown.isEmpty() || fits(shown))
        return shown;
    // The section that writes the value, and the sign it leaves to be written before it.
    const QStringList sections = splitSections(mask);
    const double magnitude = std::fabs(value);
    MaskSection section = parseSection(sections[0]);
    const bool tiny = value != 0.0 && !mask.isEmpty() && roundsToZero(section, magnitude);
    QString sign = value < 0 ? QStringLiteral("-") : QString();
    if (value < 0 && sections.size() >= 2 && parseSection(sections[1]).hasDigits) {
        section = parseSection(sections[1]);
        sign.clear();
    }
    // When no form fits, the one of the fewest characters, the first of them.
    QString shortest = shown;
    const auto taken = [&](const QString &text) {
        if (text == shown)
            return false;
        shown = text;
        if (shown.size() < shortest.size())
            shortest = shown;
        return fits(shown);
    };
    if (!tiny && section.hasDigits && !section.scientific) {
        for (int places = section.maxFrac - 1; places >= 0; --places) {
            MaskSection fewer = section;
            fewer.maxFrac = places;
            fewer.minFrac = std::min(section.minFrac, places);
            if (value != 0.0 && roundsToZero(fewer, magnitude))
                break;
            if (taken(sign + formatSection(fewer, magnitude, locale)))
                return shown;
        }
    }
    if (value == 0.0)
        return shortest;
    // The mantissa's digits: as many as a double holds, none past the mask's last digit; a tiny
    // value keeps the three digits formatNonZero gives it.
    const int exponent = toDecimal(magnitude).pointPos - 1;
    int places = section.scientific ? section.maxFrac - 1 : std::min(14, exponent + section.maxFrac);
    if (tiny || !section.hasDigits)
        places = tiny ? 2 : 14;
    MaskSection scientific;
    scientific.prefix = section.prefix;
    scientific.suffix = section.suffix;
    scientific.minInt = 1;
    scientific.hasDigits = true;
    scientific.scientific = true;
    scientific.expPlus = true;
    scientific.expDigits = 2;
    for (places = std::max(places, 0); places >= 0; --places) {
        scientific.maxFrac = places;
        QString text = sign + formatSection(scientific, magnitude, locale);
        // Rounded up past the largest double, the text would read back as no number: cut.
        if (isBeyondDouble(text, locale)) {
            scientific.cut = true;
            text = sign + formatSection(scientific, magnitude, locale);
            scientific.cut = false;
        }
        if (taken(text))
            return shown;
    }
    return shortest;
}

QString formatGeneral(double value, const QLocale &locale)
{
    if (!std::isfinite(value))
        return specialText(value);
    if (value == 0.0)
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    Decimal d = toDecimal(magnitude, 15);
    // Rounded up past the largest double (1.7976931348623157E308) the text would read back as
    // infinity: such a value is cut to its first 15 digits instead.
    if (d.pointPos == 309 && d.digits > "179769313486231")
        d = { "179769313486231", 309 };
    std::string digits = d.digits;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const QString sign = value < 0 ? QStringLiteral("-") : QString();
    const int n = static_cast<int>(digits.size());
    if (d.pointPos <= 15 && d.pointPos >= -4) {
        QString integer, fraction;
        splitDigits({ digits, d.pointPos }, integer, fraction);
        if (integer.isEmpty())
            integer = QStringLiteral("0");
        return sign + integer + (fraction.isEmpty() ? QString() : locale.decimalPoint() + fraction);
    }
    QString mantissa = QString(QLatin1Char(digits[0]));
    if (n > 1)
        mantissa += locale.decimalPoint() + QString::fromLatin1(digits.c_str() + 1, n - 1);
    return sign + mantissa + QLatin1Char('E') + QString::number(d.pointPos - 1);
}

double generalValue(double value)
{
    double general = value;
    if (std::isfinite(value))
        tryStringToFloat(formatGeneral(value, QLocale::c()), general, QLocale::c());
    return general;
}

QString formatFixed(double value, int decimals, const QLocale &locale)
{
    if (!std::isfinite(value))
        return specialText(value);
    MaskSection m;
    m.minInt = 1;
    m.minFrac = m.maxFrac = decimals;
    m.hasDigits = true;
    const double magnitude = std::fabs(value);
    const QString body = formatFixedPart(m, magnitude, locale);
    return (value < 0 && !roundsToZero(m, magnitude) ? QStringLiteral("-") : QString()) + body;
}

QString padRight(const QString &text, int width)
{
    return text.leftJustified(width, QLatin1Char(' '), false);
}

QString padLeft(const QString &text, int width)
{
    return text.rightJustified(width, QLatin1Char(' '), false);
}

qint64 roundHalfEven(double value)
{
    return static_cast<qint64>(std::nearbyint(value));
}

namespace {

// The number `text` writes with the locale's decimal separator, as read; an infinity when its
// magnitude is beyond the largest double. Nothing when the text is no number.
std::optional<double> readFloat(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString point = locale.decimalPoint();
    std::string ascii;
    ascii.reserve(trimmed.size());
    bool seenPoint = false;
    for (int i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed[i];
        if (trimmed.mid(i, point.size()) == point) {
            if (seenPoint)
                return std::nullopt;
            seenPoint = true;
            ascii += '.';
            i += point.size() - 1;
        } else if (c.isDigit() && c.unicode() < 128) {
            ascii += static_cast<char>(c.unicode());
        } else if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('e')
            || c == QLatin1Char('E')) {
            ascii += static_cast<char>(c.unicode());
        } else {
            return std::nullopt;
        }
    }
    if (ascii.find_first_of("0123456789") == std::string::npos)
        return std::nullopt;
    const char *begin = ascii.c_str();
    const char *end = begin + ascii.size();
    if (*begin == '+' && ++begin != end && (*begin == '+' || *begin == '-'))
        return std::nullopt; // one sign only
    double result = 0;
    const auto res = std::from_chars(begin, end, result, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow gives 0, overflow inf: take what strtod says, read in the C locale (the
        // application's numeric locale is the desktop's, whose separator may be a comma).
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr));
        result = strtod_l(begin, nullptr, c);
    } else if (res.ec != std::errc() || res.ptr != end) {
        return std::nullopt;
    }
    return result;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F);
}

// The locale's group separator as the readers of grouped numbers match it: where it is a kind of
// blank, any blank, no-break or narrow no-break space will do.
struct GroupSeparator
{
    explicit GroupSeparator(const QLocale &locale)
        : text(locale.groupSeparator())
        , blank(text.size() == 1 && isBlank(text[0]))
    { }

    // The length of the separator at position i of `s`; 0 when none stands there.
    qsizetype at(const QString &s, qsizetype i) const
    {
        if (blank)
            return isBlank(s[i]) ? 1 : 0;
        return !text.isEmpty() && s.mid(i, text.size()) == text ? text.size() : 0;
    }

    QString text;
    bool blank;
};

// The integer digits of `text` from position `i` on, up to the first character that is neither a
// digit nor a group separator: the digits alone and whether they were grouped; `i` is left on
// that character. Nothing when the groups are misplaced: a grouped number has groups of three
// after a first of one to three digits, and that first group never begins with 0 ("0,125" in
// English is an eighth typed with the other separator, "0 125" in Czech no number).
std::optional<std::pair<QString, bool>> readIntegerDigits(
    const QString &text, qsizetype &i, const GroupSeparator &group)
{
    QString plain;
    int digits = 0;
    bool grouped = false;
    while (i < text.size()) {
        if (text[i].isDigit() && text[i].unicode() < 128) {
            plain += text[i++];
            ++digits;
        } else if (const qsizetype length = group.at(text, i)) {
            if (digits == 0 || (grouped && digits != 3)
                || (!grouped && (digits > 3 || plain.startsWith(QLatin1Char('0')))))
                return std::nullopt;
            grouped = true;
            digits = 0;
            i += length;
        } else {
            break;
        }
    }
    if (grouped && digits != 3)
        return std::nullopt;
    return std::make_pair(plain, grouped);
}

} // namespace

bool tryStringToFloat(const QString &text, double &value, const QLocale &locale)
{
    const std::optional<double> result = readFloat(text, locale);
    if (!result || !std::isfinite(*result))
        return false;
    value = *result;
    return true;
}

bool isBeyondDouble(const QString &text, const QLocale &locale)
{
    const std::optional<double> result = readFloat(text, locale);
    return result && std::isinf(*result);
}

std::optional<DisplayedNumber> readDisplayedNumber(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    const QString point = locale.decimalPoint();

    // The integer digits of the mantissa, after its sign; groups of three between separators.
    qsizetype i = trimmed.startsWith(QLatin1Char('-')) || trimmed.startsWith(QLatin1Char('+')) ? 1 : 0;
    const QString sign = trimmed.left(i);
    // Stops at the decimal separator (in a locale whose group and decimal separators differ),
    // an exponent or something no number has; the reading below decides.
    const std::optional<std::pair<QString, bool>> integer
        = readIntegerDigits(trimmed, i, GroupSeparator(locale));
    if (!integer)
        return std::nullopt;
    const QString rest = trimmed.mid(i);
    DisplayedNumber number;
    if (!tryStringToFloat(sign + integer->first + rest, number.value, locale))
        return std::nullopt;
    number.grouped = integer->second;
    const qsizetype exponent = rest.indexOf(QLatin1Char('E'), 0, Qt::CaseInsensitive);
    number.scientific = exponent >= 0;
    if (rest.startsWith(point))
        number.decimals = int((exponent >= 0 ? exponent : rest.size()) - point.size());
    return number;
}

QString displayMask(const DisplayedNumber &number)
{
    QString mask = number.grouped ? QStringLiteral(",0") : QStringLiteral("0");
    if (number.decimals > 0)
        mask += QLatin1Char('.') + QString(number.decimals, QLatin1Char('0'));
    if (number.scientific)
        mask += QStringLiteral("E+00");
    return mask;
}

std::optional<QString> ungroupedNumber(const QString &text, const QLocale &locale)
{
    qsizetype i = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    const std::optional<std::pair<QString, bool>> integer
        = readIntegerDigits(text, i, GroupSeparator(locale));
    if (!integer || !integer->second)
        return std::nullopt;
    QString plain = text.left(text.startsWith(QLatin1Char('-')) ? 1 : 0) + integer->first;
    const QString point = locale.decimalPoint();
    if (i < text.size()) {
        if (text.mid(i, point.size()) != point)
            return std::nullopt;
        plain += point;
        for (i += point.size(); i < text.size(); ++i) {
            if (!text[i].isDigit() || text[i].unicode() >= 128)
                return std::nullopt;
            plain += text[i];
        }
    }
    return plain;
}

std::optional<QString> fixedFromScientific(const QString &text, QChar point)
{
    // -? digits ([.,] digits)? E [+-]? one to three digits
    qsizetype i = 0;
    const auto digitsFrom = [&text, &i] {
        std::string digits;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9')
            digits += char(text[i++].unicode());
        return digits;
    };
    const bool negative = text.startsWith(u'-');
    if (negative)
        ++i;
    const std::string integerPart = digitsFrom();
    std::string fractionPart;
    if (i < text.size() && (text[i] == u',' || text[i] == u'.')) {
        ++i;
        fractionPart = digitsFrom();
        if (fractionPart.empty())
            return std::nullopt;
    }
    if (integerPart.empty() || i >= text.size() || text[i++] != u'E')
        return std::nullopt;
    const bool negativeExponent = i < text.size() && text[i] == u'-';
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        ++i;
    const std::string exponentDigits = digitsFrom();
    if (i != text.size() || exponentDigits.empty() || exponentDigits.size() > 3)
        return std::nullopt;
    const int exponent = std::stoi(exponentDigits) * (negativeExponent ? -1 : 1);

    // The separator moved by the exponent; zeros before the first integer digit dropped.
    const std::string digits = integerPart + fractionPart;
    const qsizetype shifted = qsizetype(integerPart.size()) + exponent;
    std::string integer, fraction;
    if (shifted <= 0) {
        fraction = std::string(size_t(-shifted), '0') + digits;
    } else if (shifted >= qsizetype(digits.size())) {
        integer = digits + std::string(size_t(shifted) - digits.size(), '0');
    } else {
        integer = digits.substr(0, size_t(shifted));
        fraction = digits.substr(size_t(shifted));
    }
    const size_t firstDigit = integer.find_first_not_of('0');
    QString result = negative ? QStringLiteral("-") : QString();
    result += firstDigit == std::string::npos ? QStringLiteral("0")
                                              : QString::fromStdString(integer.substr(firstDigit));
    if (!fraction.empty())
        result += point + QString::fromStdString(fraction);
    return result;
}

double stringToFloat(const QString &text, const QLocale &locale)
{
    double value = 0;
    if (!tryStringToFloat(text, value, locale))
        throw ConversionError(notAFloatMessage(text));
    return value;
}

} // namespace platform
