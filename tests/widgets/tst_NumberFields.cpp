#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace platform;

namespace {

QLocale locale(const QString &name)
{
    return name == QLatin1String("cs") ? QLocale(QLocale::Czech, QLocale::Czechia)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

// The fields under test: "numeric" (15 places), "signed numeric", "spin" (no decimals, 0 to a
// million), "spin with decimals" (two), "signed spin" (reaching below 0). A spin takes the
// locale that is the default when it is made.
std::unique_ptr<QWidget> makeField(const QString &kind)
{
    if (kind.endsWith(QLatin1String("numeric"))) {
        auto edit = std::make_unique<NumericEdit>();
        edit->setDecimalPlaces(NumericEdit::MaxDecimalPlaces);
        edit->setDisplayFormat(QStringLiteral(",0.###"));
        if (kind.startsWith(QLatin1String("signed")))
            edit->setNumberKind(NumberKind::RealSigned);
        return edit;
    }
    auto spin = std::make_unique<SpinEdit>();
    spin->setBounds(kind.startsWith(QLatin1String("signed")) ? -1e6 : 0, 1e6);
    spin->setDecimals(kind.endsWith(QLatin1String("decimals")) ? 2 : 0);
    return spin;
}

QLineEdit *lineEditOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit;
    return field->findChild<QLineEdit *>();
}

double valueOf(const QWidget *field)
{
    if (const auto *edit = qobject_cast<const NumericEdit *>(field))
        return edit->value();
    return qobject_cast<const SpinEdit *>(field)->value();
}

} // namespace

// What a person can put into the numeric and spin fields: typed keys (the keypad too), pasted
// and dropped text, under a decimal comma and a decimal point.
class tst_NumberFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        testsupport::setLocale(locale(QStringLiteral("cs")));
        QApplication::clipboard()->clear();
    }

    void typed_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("refused");

        QTest::newRow("comma locale: 0.1") << "numeric"
                                           << "cs"
                                           << "0.1" << false << "0,1" << 0.1 << 0;
        QTest::newRow("comma locale: 0,1") << "numeric"
                                           << "cs"
                                           << "0,1" << false << "0,1" << 0.1 << 0;
        QTest::newRow("point locale: 0,1") << "numeric"
                                           << "en"
                                           << "0,1" << false << "0.1" << 0.1 << 0;
        QTest::newRow("point locale: 0.1") << "numeric"
                                           << "en"
                                           << "0.1" << false << "0.1" << 0.1 << 0;
        QTest::newRow("comma locale: keypad decimal") << "numeric"
                                                      << "cs"
                                                      << "0.5" << true << "0,5" << 0.5 << 0;
        QTest::newRow("comma locale: keypad separator comma") << "numeric"
                                                              << "cs"
                                                              << "0,5" << true << "0,5" << 0.5 << 0;
        QTest::newRow("point locale: keypad decimal") << "numeric"
                                                      << "en"
                                                      << "0.5" << true << "0.5" << 0.5 << 0;
        QTest::newRow("letters") << "numeric"
                                 << "cs"
                                 << "abc" << false << "" << 0.0 << 3;
        QTest::newRow("letter among digits") << "numeric"
                                             << "cs"
                                             << "12x5" << false << "125" << 125.0 << 1;
        QTest::newRow("other script's digit") << "numeric"
                                              << "cs"
                                              << "1٣" << false << "1" << 1.0 << 1;
        QTest::newRow("second separator") << "numeric"
                                          << "cs"
                                          << "1,2.3" << false << "1,23" << 1.23 << 1;
        QTest::newRow("minus") << "numeric"
                               << "cs"
                               << "-5" << false << "5" << 5.0 << 1;
        QTest::newRow("signed: one minus") << "signed numeric"
                                           << "en"
                                           << "-1-2" << false << "-12" << -12.0 << 1;
        QTest::newRow("spin: no separator without decimals") << "spin"
                                                             << "cs"
                                                             << "0.1" << false << "01" << 1.0 << 1;
        QTest::newRow("spin: letter among digits") << "spin"
                                                   << "en"
                                                   << "12x5" << false << "125" << 125.0 << 1;
        QTest::newRow("spin: minus above a range from 0") << "spin"
                                                          << "cs"
                                                          << "-4" << false << "4" << 4.0 << 1;
        QTest::newRow("spin with decimals, point locale: 2,5") << "spin with decimals"
                                                               << "en"
                                                               << "2,5" << false << "2.5" << 2.5 << 0;
        QTest::newRow("spin with decimals, comma locale: keypad decimal")
            << "spin with decimals"
            << "cs"
            << "2.5" << true << "2,5" << 2.5 << 0;
        QTest::newRow("signed spin: one minus") << "signed spin"
                                                << "cs"
                                                << "-5-" << false << "-5" << -5.0 << 1;
    }

    void typed()
    {
        QFETCH(QString, field);
        QFETCH(QString, localeName);
        QFETCH(QString, keys);
        QFETCH(bool, keypad);
        QFETCH(QString, text);
        QFETCH(double, value);
        QFETCH(int, refused);
        testsupport::setLocale(locale(localeName));
        const std::unique_ptr<QWidget> w = makeField(field);
        QLineEdit *edit = lineEditOf(w.get());
        QVERIFY(testsupport::showFocused(*w));
        edit->clear();
        QSignalSpy rejected(edit, &QLineEdit::inputRejected);
        testsupport::typeKeys(w.get(), keys, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(edit->text(), text);
        QCOMPARE(valueOf(w.get()), value);
        QCOMPARE(rejected.size(), refused);
    }

    // Over the whole text (as the Edit menu's paste does) or at the caret.
    void pasted_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<double>("start");
        QTest::addColumn<bool>("overAll");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");

        QTest::newRow("comma locale: 0.1 by Ctrl+V") << "numeric"
                                                     << "cs" << 7.0 << true << true << "0.1"
                                                     << "0,1";
        QTest::newRow("point locale: 0,1 by the menu") << "numeric"
                                                       << "en" << 7.0 << true << false << "0,1"
                                                       << "0.1";
        QTest::newRow("letter refused") << "numeric"
                                        << "cs" << 7.0 << true << true << "12x5"
                                        << "7";
        QTest::newRow("blank refused") << "numeric"
                                       << "cs" << 7.0 << true << false << "12 5"
                                       << "7";
        QTest::newRow("second separator at the caret refused") << "numeric"
                                                               << "cs" << 1.5 << false << true << ".25"
                                                               << "1,5";
        QTest::newRow("digits at the caret") << "numeric"
                                             << "cs" << 1.5 << false << false << "25"
                                             << "1,525";
        QTest::newRow("spin: letter refused") << "spin"
                                              << "cs" << 7.0 << true << true << "12x5"
                                              << "7";
        QTest::newRow("spin: separator refused without decimals") << "spin"
                                                                  << "en" << 7.0 << true << false << "0.5"
                                                                  << "7";
        QTest::newRow("spin with decimals: 0.1 in a comma locale") << "spin with decimals"
                                                                   << "cs" << 7.0 << true << true << "0.1"
                                                                   << "0,1";
    }

    void pasted()
    {
        QFETCH(QString, field);
        QFETCH(QString, localeName);
        QFETCH(double, start);
        QFETCH(bool, overAll);
        QFETCH(bool, byKey);
        QFETCH(QString, clipboard);
        QFETCH(QString, text);
        testsupport::setLocale(locale(localeName));
        const std::unique_ptr<QWidget> w = makeField(field);
        QLineEdit *edit = lineEditOf(w.get());
        if (auto *numeric = qobject_cast<NumericEdit *>(w.get()))
            numeric->setValue(start);
        else
            qobject_cast<SpinEdit *>(w.get())->setValue(start);
        QVERIFY(testsupport::showFocused(*w));
        const QString before = edit->text();
        if (overAll)
            edit->selectAll();
        else
            edit->end(false);
        QApplication::clipboard()->setText(clipboard);
        QSignalSpy rejected(edit, &QLineEdit::inputRejected);
        if (byKey)
            QTest::keyClick(w.get(), Qt::Key_V, Qt::ControlModifier);
        else
            edit->paste();
        QCOMPARE(edit->text(), text);
        QCOMPARE(rejected.size(), text == before ? 1 : 0);
    }

    // A drop into a field without the focus goes into the number, not into its grouped display.
    void droppedIntoUnfocusedField_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digit") << "6" << 1234.56 << QString("1") + QChar(0x00A0) + "234,56";
        QTest::newRow("letter refused") << "x" << 1234.5 << QString("1") + QChar(0x00A0) + "234,5";
    }

    void droppedIntoUnfocusedField()
    {
        QFETCH(QString, dropped);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QWidget window;
        auto *field = new NumericEdit(&window);
        auto *other = new NumericEdit(&window);
        other->move(0, 40);
        field->setDecimalPlaces(3);
        field->setDisplayFormat(QStringLiteral(",0.###"));
        field->setValue(1234.5);
        QVERIFY(testsupport::showFocused(window, other));
        QCOMPARE(field->text(), QString("1") + QChar(0x00A0) + "234,5");

        QMimeData mime;
        mime.setText(dropped);
        // At the right end of the right-aligned number.
        QDropEvent drop(QPointF(field->width() - 4, field->height() / 2.0), Qt::CopyAction, &mime,
            Qt::LeftButton, Qt::NoModifier);
        // The application hands a drop on only in a drag of its own; the field gets it as one would.
        static_cast<QObject *>(field)->event(&drop);
        QCOMPARE(field->value(), value);
        QCOMPARE(field->text(), shown);
    }

    // A spin field writes its grouped text with the edit's signals blocked; a digit typed into
    // it is still checked against that text, not an older one.
    void spinTakesADigitInItsGroupedText()
    {
        SpinEdit spin;
        spin.setBounds(0, 2147483647);
        spin.setGroupSeparatorShown(true);
        QVERIFY(testsupport::showFocused(spin));
        spin.setValue(1234);
        QLineEdit *edit = lineEditOf(&spin);
        edit->end(false);
        QSignalSpy rejected(edit, &QLineEdit::inputRejected);
        QTest::keyClicks(&spin, QStringLiteral("5"));
        QCOMPARE(spin.value(), 12345.0);
        QCOMPARE(rejected.size(), 0);
    }

    // Writes from code are not filtered, and the keys typed after them still are.
    void codeWritesPassKeysDoNot()
    {
        NumericEdit field;
        QVERIFY(testsupport::showFocused(field));
        QSignalSpy rejected(&field, &QLineEdit::inputRejected);
        field.setText(QStringLiteral("abc"));
        QCOMPARE(field.editText(), QStringLiteral("abc"));
        QCOMPARE(rejected.size(), 0);
        field.end(false);
        QTest::keyClicks(&field, QStringLiteral("x."));
        QCOMPARE(field.editText(), QStringLiteral("abc,"));
        QCOMPARE(rejected.size(), 1);
        QVERIFY(!field.holdsValue());
        // The separator was replaced, and the field is still one a person typed into.
        QVERIFY(field.isModified());
    }
};

PELVANT_TEST(tst_NumberFields)
#include "tst_NumberFields.moc"
