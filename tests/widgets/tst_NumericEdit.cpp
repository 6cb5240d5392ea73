/*
 * Drives a numeric input field and its pop-up calculator through public calls, simulated keys and
 * mouse clicks, then compares what they show and return. A number written to the field is rounded
 * into an edit text, which value() reads back; a display text shaped by the mask is on screen
 * while the field has no focus. Typed keys, writes from code and calculator results reach the edit
 * text by different routes, so bounds, the modified flag and change signals are checked for them
 * too. The texts depend on the current locale, so tests that need a particular one set it before
 * they create the field.
 */
#include "platform/widgets/CalculatorPopup.h"
#include "platform/widgets/InputRefusals.h"
#include "platform/widgets/NumericEdit.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <limits>

using namespace platform;

namespace {

// The group separator expected in Czech display texts. An ordinary space looks the same in a
// failure message but does not compare equal.
const QChar nbsp(0x00A0);
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Built from an explicit language and country, so the expected texts do not depend on the regional
// settings of the machine that runs the tests.
QLocale czech()
{
    return QLocale(QLocale::Czech, QLocale::Czechia);
}

QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

} // namespace

// Qt Test runs each private slot as a test, and one with a _data partner once for each row of that
// table. Fields and popups are local to a test body, so a row starts with fresh objects and shares
// little more than the current locale and the refusal notifier with the others.
class tst_NumericEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test and each data row, also after a failed one. Without it an English row
    // would leak into later tests that expect a comma but set no locale, such as the one that
    // types "12,5".
    void cleanup() { testsupport::setLocale(czech()); }

    void writeAndRead_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        // The edit text is the number rounded to the places, with no grouping and no padding
        // zeros; the display text is what the mask makes of it. The value read back follows the
        // edit text, so 1234.56789 at 3 places comes back as 1234.568.
        QTest::addColumn<QString>("editText");
        QTest::addColumn<QString>("displayText");
        QTest::addColumn<double>("readBack");

        QTest::newRow("comma: grouped display, rounded to 3 places")
            << czech() << 3 << ",0.###" << 1234.56789 << "1234,568" << QString("1") + nbsp + "234,568"
            << 1234.568;
        QTest::newRow("point: grouped display, rounded to 3 places")
            << english() << 3 << ",0.###" << 1234.56789 << "1234.568"
            << "1,234.568" << 1234.568;
        // 2.0005 has no exact binary form, yet it must round as the decimal half it was written
        // as, giving 2,001 and not 2.
        QTest::newRow("half rounds away from zero") << czech() << 3 << ",0.###" << 2.0005 << "2,001"
                                                    << "2,001" << 2.001;
        // QCOMPARE treats doubles as equal when they agree to about 12 digits, so the read-back
        // column could not tell this number from 6.25. The edit text is what proves that the last
        // digit survives.
        QTest::newRow("15 places kept, mask shows 3")
            << czech() << 15 << ",0.###" << 6.250000000000001 << "6,250000000000001"
            << "6,25" << 6.250000000000001;
        // A 0 in the mask forces a digit, so the display is padded to 0.0250. The edit text takes
        // no padding from the mask.
        QTest::newRow("mask with trailing zeros") << english() << 4 << "0.0000" << 0.025 << "0.025"
                                                  << "0.0250" << 0.025;
        // The mask ends in its point, and no separator may be left dangling in either text. 2.5
        // gives 3, where rounding halves to the even digit would give 2.
        QTest::newRow("no places") << czech() << 0 << ",0." << 2.5 << "3"
                                   << "3" << 3.0;
        QTest::newRow("negative") << english() << 2 << ",0.##" << -1234.5 << "-1234.5"
                                  << "-1,234.5" << -1234.5;
        QTest::newRow("zero shown") << czech() << 3 << ",0.###" << 0.0 << "0"
                                    << "0" << 0.0;
        // Eight digits before the point must stay plain digits; formatting with six significant
        // digits would turn this number into exponent form.
        QTest::newRow("large value in mask") << english() << 3 << ",0.###" << 12345678.9 << "12345678.9"
                                             << "12,345,678.9" << 12345678.9;
    }

    void writeAndRead()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, places);
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(QString, editText);
        QFETCH(QString, displayText);
        QFETCH(double, readBack);
        testsupport::setLocale(locale);

        NumericEdit edit;
        // Places and mask are set before the value, so it is the write itself that rounds.
        // Changing the places of a filled field rewrites its text, which
        // decimalPlacesRewriteTheText covers.
        edit.setDecimalPlaces(places);
        edit.setDisplayFormat(mask);
        edit.setValue(value);
        QCOMPARE(edit.editText(), editText);
        QCOMPARE(edit.displayText(), displayText);
        QCOMPARE(edit.text(), displayText); // not focused: the display text is on screen
        QCOMPARE(edit.value(), readBack);
    }

    void specialValues_data()
    {
        // Two equal bounds mean no range, so the rows with 0 and 0 test an unbounded field. NaN
        // and the infinities have to be recognised before clamping, or infinity in a field of 0 to
        // 360 would come out as 360; a finite 180.5 above a bound of 180 is clamped to 180.
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("readBack");

        // What is no finite number shows as an empty field, never as a text of its own or a bound.
        QTest::newRow("NaN") << 0.0 << 0.0 << notANumber << "" << 0.0;
        QTest::newRow("infinity") << 0.0 << 0.0 << inf << "" << 0.0;
        QTest::newRow("minus infinity") << 0.0 << 0.0 << -inf << "" << 0.0;
        QTest::newRow("bounded: NaN") << 0.0 << 360.0 << notANumber << "" << 0.0;
        QTest::newRow("bounded: infinity is not the upper bound") << 0.0 << 360.0 << inf << "" << 0.0;
        // An empty field reads 0 even though the range starts at 10: the bounds limit numbers and
        // do not fill in a missing one.
        QTest::newRow("bounded: minus infinity is not the lower bound") << 10.0 << 180.0 << -inf << "" << 0.0;
        QTest::newRow("bounded: above the range") << 0.0 << 180.0 << 180.5 << "180" << 180.0;
        QTest::newRow("bounded: below the range") << 0.0 << 180.0 << -3.0 << "0" << 0.0;
        QTest::newRow("bounded: inside the range") << 0.0 << 180.0 << 45.25 << "45,25" << 45.25;
        // A range of 5 to 5 does not pin the field to 5; the million passes unchanged and is
        // written out in full.
        QTest::newRow("equal bounds do not clamp") << 5.0 << 5.0 << 1e6 << "1000000" << 1e6;
    }

    void specialValues()
    {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QFETCH(double, readBack);

        NumericEdit edit;
        edit.setDecimalPlaces(3);
        edit.setDisplayFormat(QStringLiteral("0.###"));
        edit.setRange(minValue, maxValue);
        // A number goes in first, so an empty text afterwards proves that the second write removed
        // it and not that the field was still untouched.
        edit.setValue(7);
        edit.setValue(value);
        QCOMPARE(edit.editText(), shown);
        QCOMPARE(edit.displayText(), shown);
        QCOMPARE(edit.value(), readBack);
    }

    void zeroEmpty_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("zero") << 0.0 << "";
        // Negative zero compares equal to 0, so it empties the field as well and must not appear
        // as "-0".
        QTest::newRow("minus zero") << -0.0 << "";
        // Whether the field stays empty is decided by the number written, not by its rounded form.
        // 0.0004 would round to 0 at 3 places but is not 0, so it shows in exponent form; 0.0005
        // in the next row rounds up to 0,001 and needs no exponent.
        QTest::newRow("rounds to zero, is not zero") << 0.0004 << "4,00E-04";
        QTest::newRow("not zero") << 0.0005 << "0,001";
    }

    void zeroEmpty()
    {
        QFETCH(double, value);
        QFETCH(QString, shown);
        NumericEdit edit;
        edit.setDecimalPlaces(3);
        edit.setDisplayFormat(QStringLiteral(",0.###"));
        edit.setZeroEmpty(true);
        edit.setValue(7);
        edit.setValue(value);
        QCOMPARE(edit.editText(), shown);
        QCOMPARE(edit.displayText(), shown);
    }

    // A number other than 0 that the field's places or its display mask would round to 0 shows
    // with three significant digits, and the field reads it back as shown.
    void tinyValues_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("places");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("editText");
        QTest::addColumn<QString>("displayText");
        QTest::addColumn<double>("readBack");
        QTest::newRow("comma: below the places") << czech() << 3 << ",0.###" << 6.2831853e-5 << "6,28E-05"
                                                 << "6,28E-05" << 6.28e-5;
        QTest::newRow("point: below the places") << english() << 3 << ",0.###" << 6.2831853e-5 << "6.28E-05"
                                                 << "6.28E-05" << 6.28e-5;
        QTest::newRow("negative") << czech() << 3 << ",0.###" << -6.2831853e-5 << "-6,28E-05"
                                  << "-6,28E-05" << -6.28e-5;
        QTest::newRow("far below") << czech() << 15 << ",0.###" << 1e-300 << "1,00E-300"
                                   << "1,00E-300" << 1e-300;
        // The two texts are decided separately. Five places can hold 0,00314, so the edit text
        // stays plain, but two mask digits would show 0, so only the display switches to 3,14E-03.
        // The value follows the edit text.
        QTest::newRow("held by the places, not by the mask")
            << czech() << 5 << ",0.##" << 0.0031416 << "0,00314"
            << "3,14E-03" << 0.00314;
        QTest::newRow("rounds up to the last place") << czech() << 3 << ",0.###" << 0.0005 << "0,001"
                                                     << "0,001" << 0.001;
    }

    void tinyValues()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, places);
        QFETCH(QString, mask);
        QFETCH(double, value);
        testsupport::setLocale(locale);
        NumericEdit edit;
        edit.setDecimalPlaces(places);
        edit.setDisplayFormat(mask);
        edit.setValue(value);
        // QTEST compares with the named column of the current row, so the expected values need no
        // QFETCH of their own.
        QTEST(edit.editText(), "editText");
        QTEST(edit.displayText(), "displayText");
        QTEST(edit.value(), "readBack");
        // The exponent form has to parse as a number of the field, or a tiny value would be shown
        // and then read as 0.
        QVERIFY(edit.holdsValue());
    }

    // Text written from code is not filtered; one that is no number reads 0. A sign or a separator
    // alone, the start of a number, holds no number as an empty field does; any other text that
    // is no number is no value.
    void textThatIsNoNumberReadsZero_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("blank");
        QTest::addColumn<bool>("holdsValue");
        QTest::newRow("empty") << "" << true << true;
        QTest::newRow("sign alone") << "-" << true << true;
        QTest::newRow("sign and separator") << "-," << true << true;
        QTest::newRow("separator alone") << "," << true << true;
        QTest::newRow("the other separator alone") << "." << true << true;
        QTest::newRow("NAN") << "NAN" << false << false;
        QTest::newRow("INF") << "INF" << false << false;
        QTest::newRow("sign after a digit") << "3-" << false << false;
        QTest::newRow("two separators") << "1,2,3" << false << false;
        // Relies on the comma locale that cleanup() restores. There a period between digits does
        // not make a number, so this is not read as a tenth, although a period alone still counts
        // as the start of one.
        QTest::newRow("the other separator") << "0.1" << false << false;
        QTest::newRow("letters") << "abc" << false << false;
    }

    void textThatIsNoNumberReadsZero()
    {
        QFETCH(QString, text);
        QFETCH(bool, blank);
        QFETCH(bool, holdsValue);
        NumericEdit edit;
        // Starts from 5, so a reading of 0 can only come from the text written next.
        edit.setValue(5);
        QSignalSpy rejected(&edit, &QLineEdit::inputRejected);
        edit.setText(text);
        QCOMPARE(edit.editText(), text);
        QCOMPARE(edit.value(), 0.0);
        QCOMPARE(edit.isBlank(), blank);
        QCOMPARE(edit.holdsValue(), holdsValue);
        QCOMPARE(rejected.size(), 0);
    }

    // A write from code runs the change handler before it returns and clears the modified
    // flag before that, so a handler can tell a typed value from a written one.
    void writeFromCodeChangesAndClearsModified()
    {
        NumericEdit edit;
        QVERIFY(testsupport::showFocused(edit));
        edit.setDecimalPlaces(3);
        QList<bool> modifiedSeen;
        QList<double> valueSeen;
        // The flag and the value are sampled while the signal is being sent. Checking them after
        // the call would not show what a handler sees at that moment.
        connect(&edit, &NumericEdit::changed, &edit, [&] {
            modifiedSeen.append(edit.isModified());
            valueSeen.append(edit.value());
        });

        QTest::keyClicks(&edit, QStringLiteral("12,5"));
        QCOMPARE(edit.editText(), QStringLiteral("12,5"));
        QCOMPARE(edit.isModified(), true);
        QCOMPARE(edit.value(), 12.5);
        // One signal for each of the four keys, with the modified flag already set when the
        // handler runs.
        QCOMPARE(modifiedSeen, QList<bool>({ true, true, true, true }));

        modifiedSeen.clear();
        valueSeen.clear();
        edit.setValue(7850);
        QCOMPARE(modifiedSeen, QList<bool> { false });
        QCOMPARE(valueSeen, QList<double> { 7850 });
        QCOMPARE(edit.isModified(), false);

        // The same text again changes nothing and so runs no handler.
        edit.setValue(7850.0001);
        // At 3 places 7850.0001 rounds to 7850, the text already there, so the count stays at 1
        // from the write before.
        QCOMPARE(modifiedSeen.size(), 1);

        // Emptying the field (the clear command) is a change as well.
        edit.clear();
        QCOMPARE(modifiedSeen.size(), 2);
        QCOMPARE(edit.value(), 0.0);
    }

    void typedValueIsRoundedOnLeaving()
    {
        QWidget window;
        // Focus needs somewhere to go within the same window, hence two fields. It starts in the
        // other one, so that entering this field is itself a counted event.
        auto *edit = new NumericEdit(&window);
        auto *other = new NumericEdit(&window);
        other->move(0, 40);
        edit->setDecimalPlaces(3);
        edit->setDisplayFormat(QStringLiteral(",0.###"));
        edit->setRange(0, 180);
        QVERIFY(testsupport::showFocused(window, other));

        QSignalSpy entered(edit, &NumericEdit::entered);
        QSignalSpy exited(edit, &NumericEdit::exited);
        QSignalSpy changed(edit, &NumericEdit::changed);
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(entered.size(), 1);
        QCOMPARE(exited.size(), 0);
        // A key that would take the number beyond the bounds is refused.
        QTest::keyClicks(edit, QStringLiteral("1799,9999"));
        // After 1, 7 and 9 a second 9 would make 1799, above 180, and is dropped. The separator
        // and the four nines that follow still fit, which leaves eight accepted keys. Rounding to
        // 3 places waits until the focus leaves, so value() still has all four decimals here.
        QCOMPARE(edit->text(), QStringLiteral("179,9999")); // focused: the edit text as typed
        QCOMPARE(edit->value(), 179.9999);

        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(exited.size(), 1);
        QCOMPARE(edit->editText(), QStringLiteral("180"));
        QCOMPARE(edit->text(), QStringLiteral("180"));
        // The rounding on leaving rewrites the text but keeps the modified flag, unlike
        // setValue(), so the number still counts as typed by the user.
        QVERIFY(edit->isModified());
        QCOMPARE(changed.size(), 9); // eight keys and the write-back

        // Back in the field the edit text shows without grouping.
        edit->setValue(1234.5);
        // The range of 0 to 180 is still in force, so 1234.5 is clamped to its upper bound.
        // Setting both bounds to 0 below lifts the limit, and the same write then goes through.
        QCOMPARE(edit->text(), QStringLiteral("180"));
        edit->setRange(0, 0);
        edit->setValue(1234.5);
        QCOMPARE(edit->text(), QString("1") + nbsp + "234,5");
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(edit->text(), QStringLiteral("1234,5"));
        QCOMPARE(entered.size(), 2);
    }

    // Entered from code, the field takes keys after its number, not before it.
    void keysGoAfterTheNumber()
    {
        QWidget window;
        auto *field = new NumericEdit(&window);
        auto *other = new NumericEdit(&window);
        other->move(0, 40);
        field->setDisplayFormat(QStringLiteral(",0.###"));
        QVERIFY(testsupport::showFocused(window, other));
        // Seventeen digits is beyond the range where a double holds every whole number, but this
        // one is a multiple of 8 and so is stored exactly. Its text ends in 4, which the check
        // below builds on.
        field->setValue(40828098382988424.0);
        // A QLineEdit selects its whole text when entered by Tab, and a key would then replace the
        // number. This reason brings no such selection, so the cursor position decides where the
        // key lands.
        field->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(field->hasFocus());
        QTest::keyClicks(field, QStringLiteral("1"));
        // With the cursor in front, the 1 would lead the text and the end would still be 24.
        QVERIFY(field->editText().endsWith(QLatin1String("41")));
    }

    void decimalPlacesRewriteTheText()
    {
        NumericEdit edit;
        edit.setDecimalPlaces(15);
        edit.setValue(1.23456);
        QSignalSpy changed(&edit, &NumericEdit::changed);
        edit.setDisplayFormat(QStringLiteral("0.0"));
        // The mask affects the display alone: it shows 1,2 while the edit text keeps 1,23456, so
        // there is no change to report.
        QCOMPARE(changed.size(), 0);
        QCOMPARE(edit.displayText(), QStringLiteral("1,2"));
        edit.setDecimalPlaces(2);
        // Fewer places cut the edit text itself from 1,23456 to 1,23. That changes the value and
        // is signalled once; the dropped digits are gone from the field.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(edit.editText(), QStringLiteral("1,23"));
        QCOMPARE(edit.value(), 1.23);
    }

    void calculatorEntersItsResultAsTyped()
    {
        NumericEdit edit;
        edit.setShowButton(true);
        edit.setValue(12);
        QSignalSpy changed(&edit, &NumericEdit::changed);
        edit.openCalculator();
        CalculatorPopup *calculator = edit.calculator();
        QVERIFY(calculator);
        QVERIFY(calculator->isVisible());
        QCOMPARE(calculator->displayText(), QStringLiteral("12"));
        // Operations run in the order entered, without precedence: 12 + 3.5 is 15.5, and times 2
        // gives 31, where multiplying first would give 19.
        for (const char *key : { "+", "3", ",", "5", "*", "2", "OK" })
            calculator->press(QString::fromLatin1(key));
        QCOMPARE(edit.value(), 31.0);
        QVERIFY(edit.isModified());
        // The intermediate results stay in the calculator; the field changes once, on OK.
        QCOMPARE(changed.size(), 1);
        QVERIFY(!calculator->isVisible());
    }

    // The calculator's result is held to the field's rule as a typed number is: a result the field
    // refuses leaves it as it was, and the reason is reported.
    void calculatorResultHeldToTheRule_data()
    {
        QTest::addColumn<bool>("signedField");
        QTest::addColumn<double>("minimum");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<double>("value");
        // The expected refusal reason as an int, with -1 for a result the field accepts.
        QTest::addColumn<int>("reason");
        QTest::newRow("within the range") << false << 0.0 << QStringList { "+", "3", "OK" } << 15.0 << -1;
        // 12 times 40 is 480, above the 360 that the test sets as the upper bound for all rows.
        // The result is refused and not clamped as setValue() would do, so the field keeps 12.
        QTest::newRow("beyond the range")
            << false << 0.0 << QStringList { "*", "4", "0", "OK" } << 12.0 << int(Refusal::Range);
        QTest::newRow("below a positive minimum")
            << false << 10.0 << QStringList { "-", "5", "OK" } << 12.0 << int(Refusal::Range);
        QTest::newRow("at a positive minimum")
            << false << 10.0 << QStringList { "-", "2", "OK" } << 10.0 << -1;
        // -12 is also below the minimum of 0, but the missing sign is the reason reported.
        QTest::newRow("negative, no sign")
            << false << 0.0 << QStringList { "±", "OK" } << 12.0 << int(Refusal::Sign);
        QTest::newRow("negative, signed field") << true << -360.0 << QStringList { "±", "OK" } << -12.0 << -1;
        QTest::newRow("division by zero")
            << false << 0.0 << QStringList { "/", "0", "=", "OK" } << 12.0 << int(Refusal::Overflow);
        // The failed division leaves no number to add to, so the 4 must not turn it back into a
        // valid result that OK would insert.
        QTest::newRow("on after a division by zero")
            << false << 0.0 << QStringList { "/", "0", "+", "4", "OK" } << 12.0 << int(Refusal::Overflow);
    }

    void calculatorResultHeldToTheRule()
    {
        QFETCH(bool, signedField);
        QFETCH(double, minimum);
        QFETCH(QStringList, keys);
        QFETCH(int, reason);
        NumericEdit edit;
        edit.setRange(minimum, 360);
        if (signedField)
            edit.setNumberKind(NumberKind::RealSigned);
        edit.setValue(12);
        // A spy counts from its construction, so it is attached after the field is set up and
        // before the calculator can report anything.
        QSignalSpy refused(&InputRefusals::instance(), &InputRefusals::refused);
        edit.openCalculator();
        for (const QString &key : keys)
            edit.calculator()->press(key);
        QTEST(edit.value(), "value");
        QCOMPARE(refused.size(), reason < 0 ? 0 : 1);
        // The second argument of the signal carries the refusal. It is read only when one is
        // expected, because first() on an empty spy is not allowed.
        if (reason >= 0)
            QCOMPARE(int(refused.first().at(1).value<InputRefusal>().reason), reason);
    }

    // What the calculator's OK puts into the field is the number its display shows then: right
    // after an operator its first number, after the second number the operation completed, on a
    // field that was empty nothing until a number is entered. Its keys clicked with the mouse, in
    // either locale; "." stands for the locale's separator. The field's start: "" is empty.
    void calculatorOkInsertsTheDisplay_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("field"); // the field's edit text after OK
        for (const QLocale &locale : { czech(), english() }) {
            // The locale's short name goes into the row names, so that the two passes of the loop
            // do not produce duplicates.
            const QByteArray name = locale.bcp47Name().toLatin1();
            const auto row = [&](const char *what) -> QTestData & {
                return QTest::addRow("%s, %s", what, name.constData());
            };
            // The first digit replaces the 12 taken from the field, and the operator then leaves
            // the 5 on display.
            row("5 + OK") << locale << "12" << QStringList { "5", "+", "OK" } << "5";
            row("7 * OK") << locale << "12" << QStringList { "7", "*", "OK" } << "7";
            row("the field's number + OK") << locale << "12" << QStringList { "+", "OK" } << "12";
            row("5 + 3 OK") << locale << "12" << QStringList { "5", "+", "3", "OK" } << "8";
            // With no second number entered, = uses the displayed 5 for it, so 5 + 5 gives 10. OK
            // straight after the operator, as in the first row, does not complete the operation.
            row("5 + = OK") << locale << "12" << QStringList { "5", "+", "=", "OK" } << "10";
            row("1.5 / 4 OK") << locale << "12" << QStringList { "1", ".", "5", "/", "4", "OK" } << "0.375";
            row("empty field, OK") << locale << "" << QStringList { "OK" } << "";
            row("empty field, operators, OK") << locale << "" << QStringList { "+", "=", "±", "OK" } << "";
            row("empty field, 4 * 2 OK") << locale << "" << QStringList { "4", "*", "2", "OK" } << "8";
        }
    }

    void calculatorOkInsertsTheDisplay()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, start);
        QFETCH(QStringList, keys);
        QFETCH(QString, field);
        testsupport::setLocale(locale);
        QWidget window;
        auto *edit = new NumericEdit(&window);
        edit->setDecimalPlaces(3);
        edit->setShowButton(true);
        // Written as text because the start may be empty, which the number 0 would not give: it
        // shows as "0".
        edit->setText(start);
        QVERIFY(testsupport::showFocused(window, edit));
        QSignalSpy refused(&InputRefusals::instance(), &InputRefusals::refused);
        edit->openCalculator();
        CalculatorPopup *calculator = edit->calculator();
        // The clicks below are real mouse events, so the popup has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(calculator));
        QCOMPARE(calculator->displayText(), start);
        // The key is taken by value because the period is swapped for the locale's separator,
        // which is the label the button carries.
        for (QString key : keys) {
            if (key == QLatin1String("."))
                key = locale.decimalPoint();
            QToolButton *button = nullptr;
            for (QToolButton *b : calculator->findChildren<QToolButton *>())
                if (b->text() == key)
                    button = b;
            // A key with no matching button stops the test here with its label in the message,
            // before the null pointer is clicked.
            QVERIFY2(button, qPrintable(key));
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCOMPARE(edit->editText(), QString(field).replace(QLatin1Char('.'), locale.decimalPoint()));
        QVERIFY(!calculator->isVisible());
        // OK on an empty display is no refusal either: it leaves the field empty and reports
        // nothing.
        QCOMPARE(refused.size(), 0);
    }

    void calculatorArithmetic_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("display");
        // Worked from left to right: 7 - 2 is 5, divided by 4 is 1,25. With precedence it would be
        // 6,5.
        QTest::newRow("chained operations") << QStringList { "7", "-", "2", "/", "4", "=" } << "1,25";
        QTest::newRow("sign change") << QStringList { "5", "±" } << "-5";
        QTest::newRow("division by zero") << QStringList { "1", "/", "0", "=" } << "";
        QTest::newRow("zero by zero") << QStringList { "0", "/", "0", "=" } << "";
        QTest::newRow("on after a division by zero")
            << QStringList { "1", "/", "0", "=", "+", "4", "=" } << "";
        // The division is carried out when * is pressed, so the failure arises in the middle of
        // the chain and must last through the next = as well.
        QTest::newRow("chained after a division by zero")
            << QStringList { "1", "/", "0", "*", "2", "=" } << "";
        QTest::newRow("sign of no number") << QStringList { "1", "/", "0", "=", "±" } << "";
        // A digit typed after the failure starts afresh with 4, so the empty display is not a dead
        // end.
        QTest::newRow("a new number after a division by zero")
            << QStringList { "1", "/", "0", "=", "4", "+", "1", "=" } << "5";
        QTest::newRow("clear") << QStringList { "9", "+", "1", "C" } << "0";
        // The second operator takes the place of the first, with no addition in between: 6 times 2
        // is 12.
        QTest::newRow("operator replaced") << QStringList { "6", "+", "*", "2", "=" } << "12";
    }

    void calculatorArithmetic()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, display);
        CalculatorPopup calculator;
        calculator.start(0);
        for (const QString &key : keys)
            calculator.press(key);
        QCOMPARE(calculator.displayText(), display);
    }

    // Keys typed into the open calculator: digits and the separator as a numeric field takes them.
    void calculatorKeys_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("display");
        QTest::newRow("comma locale: period is the separator") << czech() << "1.5"
                                                               << "1,5";
        QTest::newRow("point locale: comma is the separator") << english() << "1,5+1="
                                                              << "2.5";
        // This character is a digit to QChar::isDigit(), so a test by that function alone would
        // let it in. Only the 1 before it may remain.
        QTest::newRow("other script's digit refused") << czech() << "1٣"
                                                      << "1";
        QTest::newRow("letter refused") << czech() << "2x"
                                        << "2";
    }

    void calculatorKeys()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, display);
        testsupport::setLocale(locale);
        CalculatorPopup calculator;
        calculator.start(0);
        testsupport::typeKeys(&calculator, typed);
        QCOMPARE(calculator.displayText(), display);
    }

    void readOnlyFieldOpensNoCalculator()
    {
        NumericEdit edit;
        edit.setShowButton(true);
        edit.setReadOnly(true);
        edit.openCalculator();
        // The refusal comes before the popup is created, so the pointer is null here, and a caller
        // has to check it after openCalculator().
        QVERIFY(!edit.calculator());
    }
};

PELVANT_TEST(tst_NumericEdit)
#include "tst_NumericEdit.moc"
