// Number text under both decimal separators. Any text: parsing never does harm and a number it
// gives is finite and reads back from its general form; scientific notation written out reads as
// the same number as the notation. The first bytes as a double: the general, fixed and mask forms
// read back (the mask with every decimal to the same double), and an arbitrary mask formats without
// harm.
#include "platform/NumberText.h"

#include <QLocale>

#include <optional>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// The general form (15 significant digits) reads back to a number of the same general form,
// within the rounding of its last digit.
void checkGeneral(double value, const QLocale &locale)
{
    const QString text = platform::formatGeneral(value, locale);
    double back = 0;
    check(platform::tryStringToFloat(text, back, locale), "the general form reads back");
    check(platform::formatGeneral(back, locale) == text, "the general form is stable");
    check(std::fabs(back - value) <= std::fabs(value) * 1e-14, "the general form keeps 15 digits");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    static const QLocale comma(QLocale::Czech, QLocale::Czechia);
    static const QLocale point(QLocale::English, QLocale::UnitedStates);
    const QLocale &locale = data[0] & 1 ? comma : point;
    const int decimals = (data[0] >> 1) % 21;

    double parsed = 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    if (platform::tryStringToFloat(text, parsed, locale)) {
        check(std::isfinite(parsed), "a parsed number is finite");
        checkGeneral(parsed, locale);
    }

    // Scientific notation written out reads as the same number as the notation.
    if (const std::optional<QString> written = platform::fixedFromScientific(text, QLatin1Char(','))) {
        double notation = 0, fixed = 0;
        const bool readsNotation
            = platform::tryStringToFloat(QString(text).replace(u'.', u','), notation, comma);
        check(platform::tryStringToFloat(*written, fixed, comma) == readsNotation,
            "the written-out form reads where the notation does");
        check(!readsNotation || fixed == notation, "the written-out form is the same number");
    }

    if (size < 9)
        return 0;
    double value = 0;
    std::memcpy(&value, data + 1, sizeof value);
    const QString mask = QString::fromUtf8(reinterpret_cast<const char *>(data + 9), qsizetype(size - 9));
    platform::formatFloat(mask, value, locale);
    if (!std::isfinite(value))
        return 0;
    checkGeneral(value, locale);

    const QString fixed = platform::formatFixed(value, decimals, locale);
    double back = 0;
    check(platform::tryStringToFloat(fixed, back, locale), "the fixed form reads back");
    check(platform::formatFixed(back, decimals, locale) == fixed, "the fixed form is stable");

    // Enough optional decimals for the smallest subnormal: the shortest form itself.
    static const QString everyDecimal = QStringLiteral("0.") + QString(340, QLatin1Char('#'));
    check(platform::tryStringToFloat(platform::formatFloat(everyDecimal, value, locale), back, locale),
        "the full mask form reads back");
    check(back == value, "the full mask form is the same double");
    return 0;
}
