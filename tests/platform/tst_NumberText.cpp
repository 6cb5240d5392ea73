#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <clocale>
#include <string>

#include <cmath>
#include <limits>

using namespace platform;

namespace {
const QLocale czech(QLocale::Czech, QLocale::Czechia);
const QLocale english(QLocale::English, QLocale::UnitedStates);
const QString nbsp = QString(QChar(0x00A0));
} // namespace

class tst_NumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void masks_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("commaText");
        QTest::addColumn<QString>("pointText");

        QTest::newRow("optional digits trimmed") << ",0.###" << 125.66370614359172 << "125,664"
                                                 << "125.664";
        QTest::newRow("trailing zeros of optional digits dropped") << ",0.###" << 2.5 << "2,5"
                                                                   << "2.5";
        QTest::newRow("whole number drops the separator") << ",0.###" << 4.0 << "4"
                                                          << "4";
        QTest::newRow("grouping") << ",0.###" << 1234567.891 << "1" + nbsp + "234" + nbsp + "567,891"
                                  << "1,234,567.891";
        QTest::newRow("fixed zeros") << ",0.000" << 0.5 << "0,500"
                                     << "0.500";
        QTest::newRow("no decimals") << ",0." << 1234.5 << "1" + nbsp + "235"
                                     << "1,235";
        QTest::newRow("half away from zero") << "0.00" << 0.125 << "0,13"
                                             << "0.13";
        QTest::newRow("half of the shown digits") << "0.00" << 2.675 << "2,68"
                                                  << "2.68";
        QTest::newRow("negative") << ",0.###" << -3.14159 << "-3,142"
                                  << "-3.142";
        QTest::newRow("negative rounding to zero has no sign") << "0.0" << -0.04 << "0,0"
                                                               << "0.0";
        QTest::newRow("carry into a new digit") << "0.00" << 9.999 << "10,00"
                                                << "10.00";
        QTest::newRow("small value") << "0.00000" << 0.000012345 << "0,00001"
                                     << "0.00001";
        QTest::newRow("integer zeros padded") << "00" << 7.0 << "07"
                                              << "07";
        QTest::newRow("hash integer part") << "#0" << 42.4 << "42"
                                           << "42";
        QTest::newRow("scientific") << "0.00E+00" << 12345.0 << "1,23E+04"
                                    << "1.23E+04";
        QTest::newRow("scientific negative exponent") << "0.0E-0" << 0.00025 << "2,5E-4"
                                                      << "2.5E-4";
        QTest::newRow("literal suffix") << "0.0\" mm\"" << 2.25 << "2,3 mm"
                                        << "2.3 mm";
        QTest::newRow("sections negative") << "0.0;(0.0)" << -2.0 << "(2,0)"
                                           << "(2.0)";
        QTest::newRow("sections zero") << "0.0;-0.0;\"nula\"" << 0.0 << "nula"
                                       << "nula";
        QTest::newRow("many optional digits") << ",0.#########################" << 0.1 << "0,1"
                                              << "0.1";
    }

    void masks()
    {
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(QString, commaText);
        QFETCH(QString, pointText);
        QCOMPARE(formatFloat(mask, value, czech), commaText);
        QCOMPARE(formatFloat(mask, value, english), pointText);
    }

    void specialValues_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "";
        QTest::newRow("inf") << std::numeric_limits<double>::infinity() << "";
        QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << "";
    }

    void specialValues()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatFloat(QStringLiteral(",0.###"), value, czech), text);
        QCOMPARE(formatGeneral(value, czech), text);
        QCOMPARE(formatFixed(value, 3, czech), text);
    }

    void general_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("integer") << 400.0 << "400";
        QTest::newRow("fifteen digits") << 0.8800000000000001 << "0,88";
        QTest::newRow("third") << 1.0 / 3.0 << "0,333333333333333";
        QTest::newRow("seconds") << 35.99999999999923 << "35,9999999999992";
        QTest::newRow("decimal comma") << 0.063 << "0,063";
        QTest::newRow("negative") << -2.6 << "-2,6";
        QTest::newRow("smallest fixed") << 0.00001 << "0,00001";
        QTest::newRow("scientific small") << 0.0000015 << "1,5E-6";
        QTest::newRow("fifteen integer digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("scientific large") << 1e20 << "1E20";
        // Rounded up, the digits would read back as infinity.
        QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1,79769313486231E308";
        QTest::newRow("largest negative double")
            << -std::numeric_limits<double>::max() << "-1,79769313486231E308";
        QTest::newRow("just below the cut") << 1.797693134862315e308 << "1,79769313486231E308";
        QTest::newRow("subnormal") << 4.9406564584124654e-324 << "4,94065645841247E-324";
    }

    // Every general text reads back as a number.
    void general()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(formatGeneral(value, czech), text);
        double back = 0;
        QVERIFY(tryStringToFloat(text, back, czech));
    }

    void fixedAndPadding()
    {
        QCOMPARE(formatFixed(10.0, 3, czech), QStringLiteral("10,000"));
        QCOMPARE(formatFixed(-0.0004, 3, english), QStringLiteral("0.000"));
        QCOMPARE(formatFixed(1234.5678, 2, english), QStringLiteral("1234.57"));
        QCOMPARE(padRight(QStringLiteral("X"), 4), QStringLiteral("X   "));
        QCOMPARE(padLeft(QStringLiteral("10,000"), 10), QStringLiteral("    10,000"));
        QCOMPARE(padLeft(QStringLiteral("longer text"), 4), QStringLiteral("longer text"));
    }

    void roundHalfToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qint64>("rounded");
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("2.6") << 2.6 << qint64(3);
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("3.999999999999959") << 3.999999999999959 << qint64(4);
    }

    void roundHalfToEven()
    {
        QFETCH(double, value);
        QFETCH(qint64, rounded);
        QCOMPARE(roundHalfEven(value), rounded);
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("czechLocale");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("comma") << "0,2" << true << true << 0.2;
        QTest::newRow("point under comma locale") << "0.2" << true << false << 0.0;
        QTest::newRow("point") << "0.2" << false << true << 0.2;
        QTest::newRow("blanks around") << "  25 " << true << true << 25.0;
        QTest::newRow("sign and exponent") << "-1,5E3" << true << true << -1500.0;
        QTest::newRow("plus sign") << "+7" << false << true << 7.0;
        QTest::newRow("two signs") << "+-7" << false << false << 0.0;
        QTest::newRow("group separator refused") << "1" + nbsp + "234,5" << true << false << 0.0;
        QTest::newRow("comma group refused") << "1,234.5" << false << false << 0.0;
        QTest::newRow("two separators") << "1,2,3" << true << false << 0.0;
        QTest::newRow("empty") << "" << true << false << 0.0;
        QTest::newRow("letters") << "abc" << true << false << 0.0;
        QTest::newRow("nan text") << "NAN" << true << false << 0.0;
        QTest::newRow("overflow") << "1E999" << true << false << 0.0;
        QTest::newRow("320 nines") << QString(320, QLatin1Char('9')) << true << false << 0.0;
        QTest::newRow("underflow") << "1E-999" << false << true << 0.0;
    }

    // Out of the double range the value comes from strtod, which must not read the decimal
    // separator of the C library's numeric locale (the desktop's: a comma in Czech).
    void outOfRangeUnderACzechNumericLocale()
    {
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8"))
            QSKIP("The locale is not installed");
        double underflow = -1;
        const bool underflowOk = tryStringToFloat(QStringLiteral("1,5E-400"), underflow, czech);
        double overflow = -1;
        const bool overflowOk = tryStringToFloat(QStringLiteral("1,5E999"), overflow, czech);
        std::setlocale(LC_NUMERIC, previous.c_str());
        QVERIFY(underflowOk);
        QCOMPARE(underflow, 0.0);
        QVERIFY(!overflowOk);
    }

    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, czechLocale);
        QFETCH(bool, ok);
        QFETCH(double, value);
        const QLocale &locale = czechLocale ? czech : english;
        double parsed = -1;
        QCOMPARE(tryStringToFloat(text, parsed, locale), ok);
        // Refused for its size alone, or read, or no number at all.
        QCOMPARE(isBeyondDouble(text, locale),
            QTest::currentDataTag() == QLatin1String("overflow")
                || QTest::currentDataTag() == QLatin1String("320 nines"));
        if (ok) {
            QCOMPARE(parsed, value);
            QCOMPARE(stringToFloat(text, locale), value);
        } else {
            QVERIFY_THROWS_EXCEPTION(ConversionError, stringToFloat(text, locale));
        }
    }

    void displayedNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("czechLocale");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<bool>("grouped");
        QTest::addColumn<bool>("scientific");
        QTest::newRow("whole") << "200" << true << true << 200.0 << 0 << false << false;
        QTest::newRow("czech decimals") << "125,50" << true << true << 125.5 << 2 << false << false;
        QTest::newRow("english decimals") << "125.50" << false << true << 125.5 << 2 << false << false;
        QTest::newRow("czech groups")
            << "1" + nbsp + "234" + nbsp + "567,8" << true << true << 1234567.8 << 1 << true << false;
        QTest::newRow("czech groups typed with blanks")
            << "-1 234,5" << true << true << -1234.5 << 1 << true << false;
        QTest::newRow("english groups") << "1,234.5" << false << true << 1234.5 << 1 << true << false;
        QTest::newRow("english groups without decimals")
            << "12,345" << false << true << 12345.0 << 0 << true << false;
        QTest::newRow("scientific") << "1,5E-7" << true << true << 1.5e-7 << 1 << false << true;
        QTest::newRow("czech text under english") << "12,5" << false << false << 0.0 << 0 << false << false;
        QTest::newRow("english text under czech") << "1.5" << true << false << 0.0 << 0 << false << false;
        QTest::newRow("short inner group") << "1 23,5" << true << false << 0.0 << 0 << false << false;
        QTest::newRow("long first group") << "1234 567" << true << false << 0.0 << 0 << false << false;
        QTest::newRow("two blanks") << "1  234" << true << false << 0.0 << 0 << false << false;
        QTest::newRow("number and unit") << "123 mm" << true << false << 0.0 << 0 << false << false;
        QTest::newRow("not a number") << "NAN" << true << false << 0.0 << 0 << false << false;
        QTest::newRow("dash") << "-" << true << false << 0.0 << 0 << false << false;
        QTest::newRow("question mark") << "?" << false << false << 0.0 << 0 << false << false;
        QTest::newRow("empty") << "" << false << false << 0.0 << 0 << false << false;
    }

    void displayedNumbers()
    {
        QFETCH(QString, text);
        QFETCH(bool, czechLocale);
        QFETCH(bool, ok);
        const std::optional<DisplayedNumber> number
            = readDisplayedNumber(text, czechLocale ? czech : english);
        QCOMPARE(number.has_value(), ok);
        if (!ok)
            return;
        QTEST(number->value, "value");
        QTEST(number->decimals, "decimals");
        QTEST(number->grouped, "grouped");
        QTEST(number->scientific, "scientific");
    }

    // A pasted number as the locale groups it: its digits without the groups; "" for no such text.
    void ungrouped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("czechLocale");
        QTest::addColumn<QString>("plain");
        QTest::newRow("english thousands") << "1,500" << false << "1500";
        QTest::newRow("english with decimals") << "-12,345,678.25" << false << "-12345678.25";
        QTest::newRow("czech no-break space") << "1" + nbsp + "500,5" << true << "1500,5";
        QTest::newRow("czech blank") << "1 500" << true << "1500";
        QTest::newRow("no group") << "1500" << false << "";
        QTest::newRow("english short group") << "1,50" << false << "";
        QTest::newRow("english decimal comma") << "12,5" << false << "";
        QTest::newRow("czech comma is no group") << "1,500" << true << "";
        QTest::newRow("plus sign") << "+1,500" << false << "";
        QTest::newRow("exponent") << "1,500E3" << false << "";
        QTest::newRow("blank at the end") << "1 500 " << true << "";
        QTest::newRow("letter in the decimals") << "1,500.2x" << false << "";
    }

    void ungrouped()
    {
        QFETCH(QString, text);
        QFETCH(bool, czechLocale);
        QFETCH(QString, plain);
        QCOMPARE(ungroupedNumber(text, czechLocale ? czech : english).value_or(QString()), plain);
    }

    // What a writer of the locale means by a text of digit groups, as both readers see it: the
    // digits without the groups (pasted), or the number shown; a first group of 0 is no grouping.
    void groupShapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("czechLocale");
        QTest::addColumn<QString>("plain"); // "": not a grouped number
        QTest::addColumn<bool>("shown"); // a number as a field or report shows it
        QTest::addColumn<double>("value");
        // clang-format off
        QTest::newRow("en: 1,234") << "1,234" << false << "1234" << true << 1234.0;
        QTest::newRow("en: 1,234,567.5") << "1,234,567.5" << false << "1234567.5" << true << 1234567.5;
        QTest::newRow("en: -1,234") << "-1,234" << false << "-1234" << true << -1234.0;
        QTest::newRow("en: +1,234, shown only") << "+1,234" << false << "" << true << 1234.0;
        QTest::newRow("en: 0,125") << "0,125" << false << "" << false << 0.0;
        QTest::newRow("en: 0,005") << "0,005" << false << "" << false << 0.0;
        QTest::newRow("en: 0,250") << "0,250" << false << "" << false << 0.0;
        QTest::newRow("en: -0,125") << "-0,125" << false << "" << false << 0.0;
        QTest::newRow("en: 00,125") << "00,125" << false << "" << false << 0.0;
        QTest::newRow("en: 012,345") << "012,345" << false << "" << false << 0.0;
        QTest::newRow("en: 0,125.5") << "0,125.5" << false << "" << false << 0.0;
        QTest::newRow("en: 0,000,001") << "0,000,001" << false << "" << false << 0.0;
        QTest::newRow("en: lone group ,125") << ",125" << false << "" << false << 0.0;
        QTest::newRow("en: lone group 125,") << "125," << false << "" << false << 0.0;
        QTest::newRow("en: group of two") << "1,23" << false << "" << false << 0.0;
        QTest::newRow("en: group of four") << "1,2345" << false << "" << false << 0.0;
        QTest::newRow("en: first group of four") << "1234,567" << false << "" << false << 0.0;
        QTest::newRow("en: short last group") << "1,234,56" << false << "" << false << 0.0;
        QTest::newRow("cs: 1 234,5") << "1 234,5" << true << "1234,5" << true << 1234.5;
        QTest::newRow("cs: -1 234") << "-1" + nbsp + "234" << true << "-1234" << true << -1234.0;
        QTest::newRow("cs: 0 125") << "0 125" << true << "" << false << 0.0;
        QTest::newRow("cs: 0 125, no-break space") << "0" + nbsp + "125" << true << "" << false << 0.0;
        QTest::newRow("cs: 00 125") << "00 125" << true << "" << false << 0.0;
        QTest::newRow("cs: -0 125") << "-0 125" << true << "" << false << 0.0;
        QTest::newRow("cs: group of two") << "1 23" << true << "" << false << 0.0;
        QTest::newRow("cs: point after groups") << "1 234.5" << true << "" << false << 0.0;
        QTest::newRow("cs: 0,125 has no group") << "0,125" << true << "" << true << 0.125;
        // clang-format on
    }

    void groupShapes()
    {
        QFETCH(QString, text);
        QFETCH(bool, czechLocale);
        QFETCH(bool, shown);
        const QLocale &locale = czechLocale ? czech : english;
        QTEST(ungroupedNumber(text, locale).value_or(QString()), "plain");
        const std::optional<DisplayedNumber> number = readDisplayedNumber(text, locale);
        QCOMPARE(number.has_value(), shown);
        if (shown)
            QTEST(number->value, "value");
    }

    // A number the program shows in scientific notation, written out digit for digit; the text
    // reads back as the same double as the notation itself.
    void fixedFromScientificNotation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fixed"); // with a decimal comma; "" for none
        // clang-format off
        QTest::newRow("tiny result, czech") << "6,28E-05" << "0,0000628";
        QTest::newRow("tiny result, english") << "6.28E-05" << "0,0000628";
        QTest::newRow("negative residue") << "-2,45E-16" << "-0,000000000000000245";
        QTest::newRow("general form, large") << "1E20" << "100000000000000000000";
        QTest::newRow("plus exponent") << "2,5E+04" << "25000";
        QTest::newRow("zero exponent") << "1,5E0" << "1,5";
        QTest::newRow("point inside the digits") << "12,5E-1" << "1,25";
        QTest::newRow("point before the digits") << "12,5E-2" << "0,125";
        QTest::newRow("whole mantissa") << "123E-5" << "0,00123";
        QTest::newRow("trailing zeros kept") << "1,50E-05" << "0,0000150";
        QTest::newRow("zero") << "0E5" << "0";
        QTest::newRow("largest double") << "1,79769313486231E308" << "179769313486231" + QString(294, QLatin1Char('0'));
        QTest::newRow("small e") << "6,28e-05" << "";
        QTest::newRow("no exponent digits") << "6,28E" << "";
        QTest::newRow("four exponent digits") << "1E0005" << "";
        QTest::newRow("no mantissa") << "E5" << "";
        QTest::newRow("separator first") << ",5E3" << "";
        QTest::newRow("separator last") << "6,E5" << "";
        QTest::newRow("two separators") << "1,2,3E4" << "";
        QTest::newRow("plus before the number") << "+1E5" << "";
        QTest::newRow("grouped mantissa") << "1 000E3" << "";
        QTest::newRow("blank after") << "1E5 " << "";
        QTest::newRow("no notation") << "0,125" << "";
        // clang-format on
    }

    void fixedFromScientificNotation()
    {
        QFETCH(QString, text);
        QFETCH(QString, fixed);
        QCOMPARE(fixedFromScientific(text, QLatin1Char(',')).value_or(QString()), fixed);
        if (fixed.isEmpty())
            return;
        double written = 0, notation = 0;
        QVERIFY(tryStringToFloat(fixed, written, czech));
        QVERIFY(tryStringToFloat(QString(text).replace(QLatin1Char('.'), QLatin1Char(',')), notation, czech));
        PRESNE(written, notation);
    }
    // A number too wide for its place, written shorter: the mask's decimals fewer while the
    // value does not round to 0, then scientific notation, each form the longest that fits (here:
    // a number of characters). Read as the program reads a shown number, each is the value
    // rounded to its last digit, and pasted it is taken as the same number.
    void shorterForms_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("room"); // characters that fit
        QTest::addColumn<QString>("expected");

        // clang-format off
        QTest::newRow("fits whole") << czech << ",0.###" << 1234.5 << 10 << "1" + nbsp + "234,5";
        QTest::newRow("fewer decimals") << english << ",0.###" << 1234.5678 << 7 << "1,234.6";
        QTest::newRow("zero with trailing zeros") << czech << ",0.000000" << 0.0 << 4 << "0,00";
        QTest::newRow("trailing zeros kept as the mask has them") << english << ",0.0000" << 1234.5 << 8 << "1,234.50";
        QTest::newRow("no decimals") << czech << ",0.###" << 98765.4321 << 6 << "98" + nbsp + "765";
        QTest::newRow("then scientific") << czech << ",0.###" << 1234567890120000.0 << 12 << "1,234568E+15";
        QTest::newRow("scientific in English") << english << ",0.###" << 1234567890120000.0 << 9 << "1.235E+15";
        QTest::newRow("rounding carries into the exponent") << english << ",0.###" << 9999999999.9 << 6 << "1E+10";
        QTest::newRow("negative") << czech << ",0.###" << -1234567.0 << 9 << "-1,23E+06";
        QTest::newRow("negative section of the mask") << english << "0.##;(0.##)" << -1234567.0 << 8 << "(1E+06)";
        QTest::newRow("three-digit exponent") << czech << ",0.###" << 3.141592653589793e206 << 10 << "3,142E+206";
        QTest::newRow("small value: fewer decimals while it does not round to 0")
            << czech << ",0.###############" << 0.000123456789 << 9 << "0,0001235";
        QTest::newRow("small value: then scientific") << czech << ",0.###############" << 0.000123456789 << 5 << "1E-04";
        QTest::newRow("tiny value keeps three digits at most") << czech << ",0.###" << 0.0000123456 << 7 << "1,2E-05";
        QTest::newRow("without a mask") << english << "" << 1.5e-7 << 5 << "2E-07";
        QTest::newRow("nothing fits: the fewest characters") << czech << ",0.###" << 1234567.0 << 2 << "1E+06";
        QTest::newRow("nothing fits: fixed before scientific of as many") << czech << ",0.###" << 1234.5 << 2
                                                                         << "1" + nbsp + "235";
        // clang-format on
    }

    void shorterForms()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(int, room);
        QFETCH(QString, expected);
        const QString text = formatToFit(
            mask, value, [room](const QString &t) { return t.size() <= room; }, locale);
        QCOMPARE(text, expected);
        if (text.startsWith(QLatin1Char('(')))
            return;
        QCOMPARE(testsupport::notTheValue(text, value, locale), QString());
        if (text.contains(QLatin1Char('E')))
            QVERIFY(fixedFromScientific(text, locale.decimalPoint().at(0)));
    }
};

PELVANT_TEST(tst_NumberText)
#include "tst_NumberText.moc"
