#include "platform/NumberText.h"
#include "platform/widgets/CalculatorPopup.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/GeneralNumberEdit.h"
#include "platform/widgets/NumberLabel.h"
#include "platform/widgets/NumericEdit.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

QLocale czech()
{
    return QLocale(QLocale::Czech, QLocale::Czechia);
}

QLocale english()
{
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// The value of the last digit of a shown number: of its decimals, or of its mantissa's.
double lastDigit(const QString &text, const DisplayedNumber &number)
{
    if (!number.scientific)
        return std::pow(10.0, -number.decimals);
    const int exponent = text.mid(text.indexOf(QLatin1Char('E')) + 1).toInt();
    return std::pow(10.0, exponent - number.decimals);
}

QString toolTipOf(QWidget &field)
{
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), field.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&field, &help);
    const QString shown = QToolTip::isVisible() ? QToolTip::text() : QString();
    QToolTip::hideText();
    return shown;
}

} // namespace

// A number too wide for its field or label is shown in a shorter form that fits, never cut: the
// decimals fewer, then scientific notation; the field's value, its display text and the label's
// whole text (what a report prints) and the tool tips keep the number whole.
class tst_NumberFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { testsupport::setLocale(czech()); }

    // The field narrowed a few pixels at a time, from where its number fits whole down to a
    // stub: each text it shows lies whole in it, reads back as its number within half its last
    // digit, and is no finer than the one it showed wider.
    void narrowedFieldShowsShorterForms_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("button");
        QTest::addColumn<bool>("fewerDecimals"); // a form with fewer decimals shows
        QTest::addColumn<bool>("scientific"); // a scientific form must show too

        QTest::newRow("heat in Czech: 1 234 567 890 120 000")
            << czech() << ",0.###" << 1234567890120000.0 << false << false << true;
        QTest::newRow("heat in English: 1,234,567,890,120,000")
            << english() << ",0.###" << 1234567890120000.0 << false << false << true;
        QTest::newRow("fifteen decimal places in Czech")
            << czech() << ",0.###############" << 123456789.1234567 << false << true << true;
        QTest::newRow("fifteen decimal places in English, calculator button")
            << english() << ",0.###############" << 98765.43210987654 << true << true << false;
        QTest::newRow("trailing zeros") << english() << ",0.000000" << 98765432.1 << false << true << true;
        QTest::newRow("negative") << english() << ",0.###" << -123456789012345.67 << false << true << true;
        QTest::newRow("sphere surface of D = 1E103")
            << czech() << ",0.###" << 3.141592653589793e206 << false << false << true;
        QTest::newRow("largest double")
            << czech() << ",0.###" << std::numeric_limits<double>::max() << true << false << true;
        QTest::newRow("tiny value already scientific")
            << czech() << ",0.###" << 0.0000123456 << false << false << true;
        QTest::newRow("without a mask: the edit text")
            << english() << "" << 123456789.123456789 << false << true << true;
    }

    void narrowedFieldShowsShorterForms()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(bool, button);
        QFETCH(bool, fewerDecimals);
        QFETCH(bool, scientific);
        testsupport::setLocale(locale);

        QWidget window;
        auto *field = new NumericEdit(&window);
        auto *other = new NumericEdit(&window);
        other->move(0, 40);
        field->setNumberKind(NumberKind::RealSigned);
        field->setDecimalPlaces(NumericEdit::MaxDecimalPlaces);
        field->setDisplayFormat(mask);
        field->setShowButton(button);
        field->setValue(value);
        const QString whole = field->displayText();
        const QString edit = field->editText();
        const double held = field->value();
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(whole) + 80);
        QVERIFY(testsupport::showFocused(window, other));
        QCOMPARE(field->text(), whole);
        QVERIFY(testsupport::shownWhole(*field));

        QSignalSpy changed(field, &NumericEdit::changed);
        QStringList shown { whole };
        double step = 0;
        bool sawFewerDecimals = false;
        bool sawScientific = false;
        for (int width = field->width(); width >= 40; width -= 3) {
            field->setFixedWidth(width);
            const QString text = field->text();
            if (text == shown.last())
                continue;
            shown << text;
            const std::optional<DisplayedNumber> read = readDisplayedNumber(text);
            QVERIFY2(read, qPrintable(text));
            const double digit = lastDigit(text, *read);
            QVERIFY2(testsupport::notTheValue(text, held).isEmpty(), qPrintable(text));
            QVERIFY2(digit >= step, qPrintable(shown.join(QStringLiteral(" | "))));
            step = digit;
            QVERIFY2(read->scientific || !sawScientific, qPrintable(shown.join(QStringLiteral(" | "))));
            sawFewerDecimals |= !read->scientific;
            sawScientific |= read->scientific;
            // Only where no form fits (a stub) does the field show one wider than itself: the
            // form of the fewest characters.
            if (!testsupport::shownWhole(*field))
                QCOMPARE(text, formatToFit(mask, value, [](const QString &) { return false; }));
        }
        QCOMPARE(sawFewerDecimals, fewerDecimals);
        QVERIFY(sawScientific || !scientific);
        QCOMPARE(field->displayText(), whole);
        QCOMPARE(field->editText(), edit);
        PRESNE(field->value(), held);
        QCOMPARE(changed.size(), 0);
        QVERIFY(!field->isModified());

        // Wide again, the number shows whole.
        field->setFixedWidth(field->fontMetrics().horizontalAdvance(whole) + 80);
        QCOMPARE(field->text(), whole);
    }

    // A number shown shorter: the tool tip shows it whole before the field's own hint; in the
    // field a person edits the whole number, ungrouped, and what is typed is kept whole when the
    // field is left, shown shorter again.
    void shorterNumberIsEditedWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Czech") << czech();
        QTest::newRow("English") << english();
    }

    void shorterNumberIsEditedWhole()
    {
        QFETCH(QLocale, locale);
        testsupport::setLocale(locale);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *field = new NumericEdit(&window);
        auto *other = new NumericEdit(&window);
        layout->addWidget(field, 1);
        layout->addWidget(other);
        field->setDecimalPlaces(3);
        field->setDisplayFormat(QStringLiteral(",0.###"));
        field->setToolTip(QStringLiteral("Množství tepla"));
        window.resize(260, 40);
        QVERIFY(testsupport::showFocused(window, other));

        QVERIFY(testsupport::showFocused(window, field));
        QTest::keyClicks(field, QStringLiteral("123456789012345678"));
        QCOMPARE(field->text(), QStringLiteral("123456789012345678"));
        QVERIFY(testsupport::showFocused(window, other));
        const QString whole = field->displayText();
        QCOMPARE(whole, locale.toString(123456789012345678.0, 'f', 0)); // grouped, every digit
        QVERIFY2(
            field->text() != whole && field->text().contains(QLatin1Char('E')), qPrintable(field->text()));
        QVERIFY(testsupport::shownWhole(*field));
        PRESNE(field->value(), 123456789012345678.0);
        QVERIFY(field->isModified());
        QCOMPARE(toolTipOf(*field), whole + QStringLiteral("\nMnožství tepla"));

        // Back in the field: the number whole, without groups, as the field holds it.
        QVERIFY(testsupport::showFocused(window, field));
        QCOMPARE(field->text(), QStringLiteral("123456789012345680"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral("9"));
        QVERIFY(testsupport::showFocused(window, other));
        PRESNE(field->value(), 123456789012345689.0);
        QVERIFY(field->text().contains(QLatin1Char('E')));

        // The window widened: the number shows whole, and the tool tip is the hint alone.
        window.resize(900, 40);
        QTRY_COMPARE(field->text(), field->displayText());
        QVERIFY(testsupport::shownWhole(*field));
        QCOMPARE(toolTipOf(*field), QStringLiteral("Množství tepla"));
    }

    // A label of a result number in a row that narrows and widens with its window: whole where
    // it fits, shorter where not, never wider than itself, and its layout never widened by it.
    void labelShowsANumberWholeOrShorter_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<double>("value");
        QTest::newRow("mass of one metre in Czech") << czech() << 2.466150233067988;
        QTest::newRow("a long mass in English") << english() << 123456789012.345678;
        QTest::newRow("near the largest double") << czech() << 1.2345e300;
    }

    void labelShowsANumberWholeOrShorter()
    {
        QFETCH(QLocale, locale);
        QFETCH(double, value);
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *caption = new QLabel(QStringLiteral("Hmotnost délky 1 m:"), &window);
        auto *label = new NumberLabel(&window);
        auto *unit = new QLabel(QStringLiteral("kg"), &window);
        row->addWidget(caption);
        row->addWidget(label, 1);
        row->addWidget(unit);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setToolTip(QStringLiteral("Hmotnost"));
        window.resize(260, 40);
        QVERIFY(testsupport::showFocused(window));

        label->setNumber(value, 15, locale);
        const QString whole = formatFixed(value, 15, locale);
        QCOMPARE(label->wholeText(), whole);
        // However long the number, the row may be as narrow as before.
        QVERIFY(window.minimumSizeHint().width() < 260);
        for (const int width : { 260, 900, 5000 }) {
            window.resize(width, 40);
            QTRY_COMPARE(window.width(), width);
            const QString shown = label->text();
            QCOMPARE(testsupport::textOutside(*label), QString());
            QCOMPARE(testsupport::textOutside(*unit), QString());
            QCOMPARE(testsupport::notTheValue(shown, value, locale), QString());
            if (shown == whole) {
                QCOMPARE(toolTipOf(*label), QStringLiteral("Hmotnost"));
            } else {
                QVERIFY(label->fontMetrics().horizontalAdvance(whole) > label->contentsRect().width());
                QCOMPARE(toolTipOf(*label), whole + QStringLiteral("\nHmotnost"));
            }
        }
        QCOMPARE(label->text(), whole); // 5000 pixels hold any of them
        QCOMPARE(label->wholeText(), whole);

        // A text written over the number is the label's text, whole.
        label->clear();
        QCOMPARE(label->wholeText(), QString());
        window.resize(260, 40);
        QTRY_COMPARE(window.width(), 260);
        QCOMPARE(label->text(), QString());
    }

    // An editable combo box shows a number too wide for it shorter while it is not edited, whole
    // in its text and its tool tip; edited, it holds the number whole, and what is typed stays
    // whole when it is left; wider, it shows the number whole; a chosen item replaces it. Only
    // the typing is a change of the user's.
    // A label given just the width it asks for shows its number whole, every pixel of it inside:
    // bold masses of one metre whose text is a fraction of a pixel wider than a whole number of
    // pixels.
    void labelAtItsOwnWidthHoldsItsNumber_data()
    {
        QTest::addColumn<double>("value");
        QTest::newRow("square bar") << 1002.7777687527777;
        QTest::newRow("flat bar") << 1000.0;
        QTest::newRow("hexagonal bar") << 1001.1253577646826;
    }
    void labelAtItsOwnWidthHoldsItsNumber()
    {
        QFETCH(double, value);
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *label = new NumberLabel(&window);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        row->addWidget(label);
        row->addStretch(1);
        label->setNumber(value, 15, czech());
        QVERIFY(testsupport::showFocused(window));
        QTRY_COMPARE(label->width(), label->sizeHint().width());
        QCOMPARE(label->text(), label->wholeText());
        QCOMPARE(testsupport::textOutside(*label), QString());
    }

    void comboBoxShowsANumberWholeOrShorter_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("number");
        QTest::newRow("Czech, fifteen decimal places") << czech() << "123456,123456789012345";
        QTest::newRow("English, negative and tiny") << english() << "-0.000012345678901";
    }

    void comboBoxShowsANumberWholeOrShorter()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, number);
        testsupport::setLocale(locale);
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        auto *box = new ComboBox(&window);
        auto *other = new NumericEdit(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        box->setEditable(true);
        box->setItems({ QStringLiteral("1:20"), QStringLiteral("3") });
        box->setFixedWidth(110);
        box->setToolTip(QStringLiteral("Kuželovitost"));
        QVERIFY(testsupport::showFocused(window, other));
        QSignalSpy changed(box, &ComboBox::changed);
        QLineEdit *editor = box->lineEdit();

        box->setText(number);
        QCOMPARE(box->text(), number);
        QVERIFY(testsupport::shownWhole(*editor));
        QCOMPARE(testsupport::notTheValue(editor->text(), locale.toDouble(number), locale), QString());
        QVERIFY2(editor->text() != number, qPrintable(editor->text()));
        QCOMPARE(toolTipOf(*editor), number + QStringLiteral("\nKuželovitost"));

        QVERIFY(testsupport::showFocused(window, box));
        QCOMPARE(editor->text(), number);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_7);
        QVERIFY(testsupport::showFocused(window, other));
        QCOMPARE(box->text(), number + QLatin1Char('7'));
        QVERIFY(testsupport::shownWhole(*editor));
        QCOMPARE(changed.size(), 1);

        box->setFixedWidth(editor->fontMetrics().horizontalAdvance(box->text()) + 80);
        QCOMPARE(editor->text(), box->text());
        QCOMPARE(toolTipOf(*editor), QStringLiteral("Kuželovitost"));
        box->setFixedWidth(110);
        QVERIFY(editor->text() != box->text());
        box->setItemIndex(0);
        QCOMPARE(box->text(), QStringLiteral("1:20"));
        QCOMPARE(editor->text(), QStringLiteral("1:20"));
        QCOMPARE(changed.size(), 1);
    }

    // A field of numbers in the general format is never narrower than its widest text: in a row
    // squeezed to its smallest, in its font and in a larger one set later, the longest numbers
    // the format writes show whole.
    void generalNumberFieldHoldsTheLongest_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("bold");
        QTest::newRow("Czech, bold") << czech() << true;
        QTest::newRow("English") << english() << false;
    }

    void generalNumberFieldHoldsTheLongest()
    {
        QFETCH(QLocale, locale);
        QFETCH(bool, bold);
        testsupport::setLocale(locale);
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        auto *field = new GeneralNumberEdit(&window);
        row->addWidget(new QLabel(QStringLiteral("Výstupní hodnota"), &window));
        row->addWidget(field);
        row->addStretch(1);
        QFont font = field->font();
        font.setBold(bold);
        field->setFont(font);
        window.resize(1, 1);
        QVERIFY(testsupport::showFocused(window));
        QVERIFY(field->isReadOnly());
        for (const int points : { font.pointSize(), 3 * font.pointSize() }) {
            font.setPointSize(points);
            field->setFont(font);
            window.resize(1, 1);
            QTRY_COMPARE(field->width(), field->minimumSizeHint().width());
            for (const double value :
                { -1.7453292519943295e-05, -8.8888888888888888e-05, -1.2345678901234567e-300,
                    -4.9406564584124654e-324, -std::numeric_limits<double>::max(), -123456789012345.0 }) {
                field->setText(formatGeneral(value, locale));
                QVERIFY2(testsupport::shownWhole(*field), qPrintable(field->text()));
            }
        }
    }

    // The calculator of a numeric field shows its results whole, the longest the general format
    // writes among them; typed with keys in Czech and in English.
    void calculatorShowsResultsWhole_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("display");
        const QString e300 = QLatin1Char('1') + QString(300, QLatin1Char('0'));
        QTest::newRow("-0,001 / 57,29577951308232") << czech() << "0-0,001=/57,29577951308232="
                                                    << "-0,0000174532925199433";
        QTest::newRow("-1 / 7 / 1E300") << english() << "0-1=/7=/" + e300 + "="
                                        << "-1.42857142857143E-301";
    }

    void calculatorShowsResultsWhole()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, display);
        testsupport::setLocale(locale);
        QWidget window;
        auto *field = new NumericEdit(&window);
        field->setShowButton(true);
        QVERIFY(testsupport::showFocused(window, field));
        field->openCalculator();
        CalculatorPopup *calculator = field->calculator();
        QVERIFY(calculator && QTest::qWaitForWindowExposed(calculator));
        testsupport::typeKeys(calculator, typed);
        QCOMPARE(calculator->displayText(), display);
        QVERIFY(testsupport::shownWhole(*calculator->findChild<QLineEdit *>()));
    }
};

PELVANT_TEST(tst_NumberFit)
#include "tst_NumberFit.moc"
