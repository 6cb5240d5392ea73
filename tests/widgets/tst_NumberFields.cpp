/*
 * Runs table-driven tests of how NumericEdit and SpinEdit take typed, pasted and dropped text
 * under a Czech (decimal comma) and a US English (decimal point) locale. A _data slot lists the
 * rows; its test slot typically sets the locale, has makeField() build a field, shows it with the
 * focus, feeds it the input and compares text, value and refusals. The default locale and the
 * clipboard belong to the whole application, so cleanup() resets them between rows. Order counts:
 * the locale before the field, the focus before the text is read, and signal spies after the
 * setup, so that they count just the input under test.
 */
#include "platform/widgets/InputRefusals.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace platform;

// Lets a Refusal be a column of test data and an InputRefusal be taken out of the QVariant
// arguments a signal spy records. The macro specialises a Qt template, so it has to stand outside
// the namespaces.
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(InputRefusal)

namespace {

// A name other than "cs" gives US English, so a misspelt name in a row would run under the decimal
// point without any message.
QLocale locale(const QString &name)
{
    return name == QLatin1String("cs") ? QLocale(QLocale::Czech, QLocale::Czechia)
                                       : QLocale(QLocale::English, QLocale::UnitedStates);
}

// The fields under test: "numeric" (15 places), "signed numeric", "angle numeric" (0 to 360),
// "spin" (no decimals, 0 to a million), "spin with decimals" (two), "signed spin" (reaching below
// 0), "minutes spin" (0 to 59). A spin takes the locale that is the default when it is made.
std::unique_ptr<QWidget> makeField(const QString &kind)
{
    // "signed numeric" and "angle numeric" end in the same word and are told apart by their first
    // one. A name that does not end in it falls through to the spin field.
    if (kind.endsWith(QLatin1String("numeric"))) {
        auto edit = std::make_unique<NumericEdit>();
        edit->setDecimalPlaces(NumericEdit::MaxDecimalPlaces);
        // This mask groups the digits and shows up to three decimals. It shapes the display
        // without the focus; the text a person edits may have more decimals, such as 0,0000628.
        edit->setDisplayFormat(QStringLiteral(",0.###"));
        if (kind.startsWith(QLatin1String("signed")))
            edit->setNumberKind(NumberKind::RealSigned);
        if (kind.startsWith(QLatin1String("angle")))
            edit->setRange(0, 360);
        return edit;
    }
    auto spin = std::make_unique<SpinEdit>();
    // A spin field gets no number kind: its lower bound decides whether a minus is taken. With 0
    // the key is refused, with -1e6 one minus at the start passes.
    spin->setBounds(kind.startsWith(QLatin1String("signed")) ? -1e6 : 0, 1e6);
    if (kind.startsWith(QLatin1String("minutes")))
        spin->setBounds(0, 59);
    // With 0 decimals the field refuses the separator itself, so "0.1" typed into "spin" ends as
    // "01".
    spin->setDecimals(kind.endsWith(QLatin1String("decimals")) ? 2 : 0);
    return spin;
}

// Text, selection, caret and inputRejected belong to a QLineEdit. A NumericEdit is one itself, so
// the cast succeeds; a SpinEdit holds one as a child, which findChild() looks up.
QLineEdit *lineEditOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit;
    return field->findChild<QLineEdit *>();
}

// The field must be one of the two kinds makeField() builds: the second cast is used without a
// check, and another widget would give a null pointer there.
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
    // Qt Test runs this after each data row, not just after each test function. Tests that set no
    // locale themselves, such as droppedIntoUnfocusedField() and codeWritesPassKeysDoNot(), expect
    // the comma and the no-break space of the Czech locale set here.
    void cleanup()
    {
        testsupport::setLocale(locale(QStringLiteral("cs")));
        QApplication::clipboard()->clear();
    }

    // A row gives the keys, the text they leave, the number that text stands for and how many of
    // the keys were refused. A separator swapped for the locale's own counts as taken, so such
    // rows expect 0 refusals.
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
        // Keys are judged one at a time, so a comma is a decimal separator here and the zeros
        // after it stay in the text. The same "1,500" pasted in this locale is read as a grouped
        // 1500, see pasted_data().
        QTest::newRow("point locale: 1,500 typed is 1.5") << "numeric"
                                                          << "en"
                                                          << "1,500" << false << "1.500" << 1.5 << 0;
        QTest::newRow("comma locale: keypad decimal") << "numeric"
                                                      << "cs"
                                                      << "0.5" << true << "0,5" << 0.5 << 0;
        QTest::newRow("comma locale: keypad separator comma") << "numeric"
                                                              << "cs"
                                                              << "0,5" << true << "0,5" << 0.5 << 0;
        QTest::newRow("point locale: keypad decimal") << "numeric"
                                                      << "en"
                                                      << "0.5" << true << "0.5" << 0.5 << 0;
        // Three refused keys, three signals. The text stays empty, and an empty numeric field has
        // the value 0.
        QTest::newRow("letters") << "numeric"
                                 << "cs"
                                 << "abc" << false << "" << 0.0 << 3;
        // A refused key is dropped on its own and the keys after it still go in. A paste of the
        // same text is refused as a whole.
        QTest::newRow("letter among digits") << "numeric"
                                             << "cs"
                                             << "12x5" << false << "125" << 125.0 << 1;
        // The second character is an Arabic-Indic three, which QChar::isDigit() would accept as a
        // digit. The field does not take it, so 1 stays.
        QTest::newRow("other script's digit") << "numeric"
                                              << "cs"
                                              << "1٣" << false << "1" << 1.0 << 1;
        // The point would become a second comma, so it is refused although it is not the character
        // already in the text. The 3 then lands behind "1,2" and gives 1,23.
        QTest::newRow("second separator") << "numeric"
                                          << "cs"
                                          << "1,2.3" << false << "1,23" << 1.23 << 1;
        QTest::newRow("minus") << "numeric"
                               << "cs"
                               << "-5" << false << "5" << 5.0 << 1;
        // The first minus stands at the start and is taken, the second is refused, and the 2 still
        // follows the 1: -12.
        QTest::newRow("signed: one minus") << "signed numeric"
                                           << "en"
                                           << "-1-2" << false << "-12" << -12.0 << 1;
        // Even a field that takes a sign takes it only in front of the digits.
        QTest::newRow("signed: minus after a digit") << "signed numeric"
                                                     << "cs"
                                                     << "3-" << false << "3" << 3.0 << 1;
        // Without the separator the 0 and the 1 join to "01". The leading zero stays in the text
        // while the value is 1.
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
        // The keypad's decimal key sends a point whatever the locale, and the field has to turn it
        // into the comma.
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
        // Has to come before makeField(): a spin field made first would work under the locale of
        // the row before.
        testsupport::setLocale(locale(localeName));
        const std::unique_ptr<QWidget> w = makeField(field);
        QLineEdit *edit = lineEditOf(w.get());
        QVERIFY(testsupport::showFocused(*w));
        // The keys must make up the whole text; a number the new field already shows would mix
        // with them.
        edit->clear();
        // Made after clear(), so that it counts the refusals of the keys alone. It listens to the
        // inner edit, as a spin field has no such signal of its own type to connect to here.
        QSignalSpy rejected(edit, &QLineEdit::inputRejected);
        // The keys go to the field as a whole, while the result is read from its edit. For a spin
        // field this also checks that keys reach the edit inside it.
        testsupport::typeKeys(w.get(), keys, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(edit->text(), text);
        // QCOMPARE() compares doubles with a small relative tolerance, so a parsed 0.1 need not
        // match to the last bit.
        QCOMPARE(valueOf(w.get()), value);
        QCOMPARE(rejected.size(), refused);
    }

    // A key typed over a selection (Ctrl+A) replaces it before the field judges it: a minus over
    // a negative number, the separator over a decimal one.
    void typedOverSelection_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("signed, comma locale: -2 over -3,5") << "signed numeric" << "cs" << "-3,5" << "-2" << "-2";
        // Were the selected "-40.5" still counted, this minus would be a second one and be
        // refused.
        QTest::newRow("signed, point locale: -10 over -40.5") << "signed numeric" << "en" << "-40.5" << "-10" << "-10";
        QTest::newRow("signed spin: -7 over -5") << "signed spin" << "cs" << "-5" << "-7" << "-7";
        // A separator may open the number: the text becomes ",75", with no 0 put in front of it.
        QTest::newRow("comma locale: .75 over 12,5") << "numeric" << "cs" << "12,5" << ".75" << ",75";
        QTest::newRow("point locale: ,75 over 12.5") << "numeric" << "en" << "12.5" << ",75" << ".75";
        // The old text already has its two decimals and a separator. Judged together with it, both
        // keys would be refused; judged after the replacement, they are the start of a new number.
        QTest::newRow("spin with decimals: .5 over 2.25") << "spin with decimals" << "en" << "2.25" << ".5" << ".5";
        // clang-format on
    }

    void typedOverSelection()
    {
        QFETCH(QString, field);
        QFETCH(QString, localeName);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        testsupport::setLocale(locale(localeName));
        const std::unique_ptr<QWidget> w = makeField(field);
        QLineEdit *edit = lineEditOf(w.get());
        QVERIFY(testsupport::showFocused(*w));
        edit->clear();
        testsupport::typeKeys(w.get(), before);
        // Guards the setup: if a key of the first number were refused, the rest would test a
        // selection other than the row describes.
        QCOMPARE(edit->text(), before);
        QTest::keyClick(w.get(), Qt::Key_A, Qt::ControlModifier);
        // InputRefusals has one instance through which fields report, so this hears the field
        // under test without a connection to it. It is made after the first number is typed and
        // hears the replacing keys alone.
        QSignalSpy refused(&InputRefusals::instance(), &InputRefusals::refused);
        testsupport::typeKeys(w.get(), keys);
        QTEST(edit->text(), "text");
        QCOMPARE(refused.size(), 0);
    }

    // Every refused key is reported with the field and the reason, the field named as a whole
    // (a spin box, not its edit); the last refusal of the keys is the one shown.
    void refusalsAreReported_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("keys");
        // Counts the refused keys, while reason and character describe the last refusal. The
        // character column is filled for a repeated sign or separator and empty for the other
        // reasons.
        QTest::addColumn<int>("reports");
        QTest::addColumn<Refusal>("reason");
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("text");
        // A typed e is a plain letter to the field, even though a pasted "1E3" is read as
        // scientific notation.
        QTest::newRow("letter") << "numeric"
                                << "cs"
                                << "1e5" << 1 << Refusal::Character << ""
                                << "15";
        // With a range from 0 the minus is refused as soon as it is typed, before there is a
        // number to hold against the range.
        QTest::newRow("minus of an unsigned field") << "angle numeric"
                                                    << "cs"
                                                    << "-30" << 1 << Refusal::Sign << ""
                                                    << "30";
        QTest::newRow("second separator") << "numeric"
                                          << "cs"
                                          << "2,5,3" << 1 << Refusal::Repeated << ","
                                          << "2,53";
        QTest::newRow("second minus") << "signed numeric"
                                      << "en"
                                      << "-1-" << 1 << Refusal::Repeated << "-"
                                      << "-1";
        // 4 and 40 lie within 0 to 360 and are taken. The last 0 would make 400, so it is refused
        // and 40 stays.
        QTest::newRow("beyond the range") << "angle numeric"
                                          << "en"
                                          << "400" << 1 << Refusal::Range << ""
                                          << "40";
        // The largest double is about 1.8e308. 308 nines stay just below 1e308 and fit; a 309th
        // would reach about 1e309. So of the 320 keys the last 12 are refused, each with its own
        // report.
        QTest::newRow("beyond a double") << "numeric"
                                         << "cs" << QString(320, QLatin1Char('9')) << 12 << Refusal::Overflow
                                         << "" << QString(308, QLatin1Char('9'));
        // 7 is within 0 to 59; the 5 would make 75 and is refused on typing, not when the field is
        // left.
        QTest::newRow("75 minutes") << "minutes spin"
                                    << "cs"
                                    << "75" << 1 << Refusal::Range << ""
                                    << "7";
        // Where no decimals are allowed the separator counts as a foreign character, not as a
        // decimal too many.
        QTest::newRow("spin: separator without decimals") << "spin"
                                                          << "en"
                                                          << "2.5" << 1 << Refusal::Character << ""
                                                          << "25";
        QTest::newRow("spin: minus") << "spin"
                                     << "cs"
                                     << "-4" << 1 << Refusal::Sign << ""
                                     << "4";
        // Two decimals are taken, and the third 5 is refused for the number of places, not for the
        // range.
        QTest::newRow("spin: third decimal") << "spin with decimals"
                                             << "cs"
                                             << "2,555" << 1 << Refusal::Decimals << ""
                                             << "2,55";
        // With 0 reports the test returns before it reads reason and character, so those two
        // columns are just placeholders in this row.
        QTest::newRow("nothing refused") << "signed numeric"
                                         << "cs"
                                         << "-12,5" << 0 << Refusal::None << ""
                                         << "-12,5";
    }

    void refusalsAreReported()
    {
        QFETCH(QString, field);
        QFETCH(QString, localeName);
        QFETCH(QString, keys);
        QFETCH(int, reports);
        testsupport::setLocale(locale(localeName));
        const std::unique_ptr<QWidget> w = makeField(field);
        QLineEdit *edit = lineEditOf(w.get());
        QVERIFY(testsupport::showFocused(*w));
        edit->clear();
        QSignalSpy refused(&InputRefusals::instance(), &InputRefusals::refused);
        testsupport::typeKeys(w.get(), keys);
        QTEST(edit->text(), "text");
        QCOMPARE(refused.size(), reports);
        // With no report there is no last entry, and last() on an empty spy must not be called.
        if (reports == 0)
            return;
        // The reported widget must be the field itself. For a spin field this fails if its inner
        // edit is reported instead.
        QCOMPARE(refused.last().at(0).value<QWidget *>(), w.get());
        const auto refusal = refused.last().at(1).value<InputRefusal>();
        QTEST(refusal.reason, "reason");
        // A null character is turned into an empty string by hand: a QString built from a null
        // QChar has length 1 and would not match the "" in the rows.
        QTEST(refusal.character.isNull() ? QString() : QString(refusal.character), "character");
    }

    // A number a person leaves below a spin field's minimum is not taken, and that is reported.
    void belowTheMinimumWhenLeft()
    {
        // The window comes first on the stack and owns both children made with new, so they are
        // deleted with it.
        QWidget window;
        auto *spin = new SpinEdit(&window);
        // The minimum is 1, so that a typed 0 is a number below the range but not yet a wrong key.
        spin->setBounds(1, 3999);
        spin->setValue(12);
        auto *other = new QLineEdit(&window);
        // Moves the second edit clear of the spin field. It is there so that the focus has
        // somewhere to go.
        other->move(0, 40);
        QVERIFY(testsupport::showFocused(window, spin));
        // Selects the 12, so that the typed 0 replaces it instead of making 120, which would be
        // within the range.
        lineEditOf(spin)->selectAll();
        QSignalSpy refused(&InputRefusals::instance(), &InputRefusals::refused);
        QTest::keyClicks(spin, QStringLiteral("0"));
        QCOMPARE(refused.size(), 0); // more digits could still make it a number of the range
        other->setFocus(Qt::TabFocusReason);
        // Waits for the change of focus, as the number is judged when the spin field loses it.
        QTRY_VERIFY(other->hasFocus());
        // The 0 is dropped and the last accepted number holds; it is not raised to the minimum of
        // 1.
        QCOMPARE(spin->value(), 12.0);
        QCOMPARE(refused.size(), 1);
        const auto refusal = refused.last().at(1).value<InputRefusal>();
        QCOMPARE(refusal.reason, Refusal::Range);
        // The report carries the bounds in force, here 1 and 3999, along with the reason.
        QCOMPARE(refusal.rule.minimum, 1.0);
        QCOMPARE(refusal.rule.maximum, 3999.0);
    }

    // Over the whole text (as the Edit menu's paste does) or at the caret.
    void pasted_data()
    {
        // overAll selects the whole text first, otherwise the caret goes to the end. byKey sends
        // the shortcuts to the field; without it the edit's own selectAll() and paste() are
        // called, as a menu does. Both ways have to give the same result.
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
        // A paste goes in whole or not at all: the 7 stays, where the same characters typed would
        // leave 125.
        QTest::newRow("letter refused") << "numeric"
                                        << "cs" << 7.0 << true << true << "12x5"
                                        << "7";
        // A blank is the Czech group separator, but a group has three digits and "5" has one, so
        // the blank is not read as grouping.
        QTest::newRow("blank refused") << "numeric"
                                       << "cs" << 7.0 << true << false << "12 5"
                                       << "7";
        // The pasted text alone would be a fine number. It is refused for what it would make with
        // the text around the caret, "1,5,25".
        QTest::newRow("second separator at the caret refused") << "numeric"
                                                               << "cs" << 1.5 << false << true << ".25"
                                                               << "1,5";
        // The digits join the text at the caret: "1,5" and "25" make "1,525".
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
        // A number as the locale groups it is read so; one that is not grouped so, as typed.
        QTest::newRow("point locale: 1,500 is 1500") << "numeric"
                                                     << "en" << 7.0 << true << true << "1,500"
                                                     << "1500";
        QTest::newRow("point locale: 1,5 is 1.5") << "numeric"
                                                  << "en" << 7.0 << true << false << "1,5"
                                                  << "1.5";
        QTest::newRow("comma locale: 1 500 is 1500") << "numeric"
                                                     << "cs" << 7.0 << true << true << "1 500"
                                                     << "1500";
        // In this locale the comma is the decimal separator, so the text goes in as it stands,
        // zeros included. The same clipboard gives 1500 under the decimal point.
        QTest::newRow("comma locale: 1,500 is 1,5") << "numeric"
                                                    << "cs" << 7.0 << true << true << "1,500"
                                                    << "1,500";
        QTest::newRow("spin, point locale: 1,500 is 1500") << "spin"
                                                           << "en" << 7.0 << true << true << "1,500"
                                                           << "1500";
        QTest::newRow("spin, comma locale: 1 500 is 1500") << "spin"
                                                           << "cs" << 7.0 << true << false << "1 500"
                                                           << "1500";
        // Typed, the first 308 of these nines would stay. Pasted, none does.
        QTest::newRow("beyond a double refused")
            << "numeric"
            << "cs" << 7.0 << true << true << QString(320, QLatin1Char('9')) << "7";
        // Over a selection that shares its first digits with the pasted number, the number is
        // still read whole.
        QTest::newRow("point locale: 1,500 over 1.5 is 1500") << "numeric"
                                                              << "en" << 1.5 << true << true << "1,500"
                                                              << "1500";
        QTest::newRow("point locale: 1,000 over 10 is 1000, by the menu")
            << "numeric"
            << "en" << 10.0 << true << false << "1,000"
            << "1000";
        // Two digits after the comma are not a group, so the comma becomes the decimal point.
        QTest::newRow("point locale: 1,25 over 1.5 is 1.25") << "numeric"
                                                             << "en" << 1.5 << true << true << "1,25"
                                                             << "1.25";
        QTest::newRow("comma locale: 1 000 over 10 is 1000") << "numeric"
                                                             << "cs" << 10.0 << true << true << "1 000"
                                                             << "1000";
        // Programs write the Czech group separator as a plain blank, a no-break space (U+00A0) or
        // a narrow one (U+202F). The rows around here expect the three to be read alike.
        QTest::newRow("comma locale: no-break space over 10")
            << "numeric"
            << "cs" << 10.0 << true << true << QString("1") + QChar(0x00A0) + "000"
            << "1000";
        QTest::newRow("comma locale: narrow no-break space over 10")
            << "numeric"
            << "cs" << 10.0 << true << true << QString("1") + QChar(0x202F) + "000,5"
            << "1000,5";
        QTest::newRow("spin, point locale: 1,000 over 10 is 1000") << "spin"
                                                                   << "en" << 10.0 << true << true << "1,000"
                                                                   << "1000";
        QTest::newRow("spin, comma locale: 1 000 over 10 is 1000")
            << "spin"
            << "cs" << 10.0 << true << true << QString("1") + QChar(0x00A0) + "000"
            << "1000";
        // Both marks occur in one number: the comma is dropped as grouping and the point stays as
        // the decimal separator, which gives 1500.5.
        QTest::newRow("spin with decimals, point locale: 1,500.5 over 1.5")
            << "spin with decimals"
            << "en" << 1.5 << true << true << "1,500.5"
            << "1500.5";
        // A first group of 0 is no grouping: read as typed.
        QTest::newRow("point locale: 0,125 is 0.125") << "numeric"
                                                      << "en" << 7.0 << true << true << "0,125"
                                                      << "0.125";
        // Read as typed also means that the closing zero stays: "0.250", not "0.25".
        QTest::newRow("point locale: 0,250 is 0.25, by the menu") << "numeric"
                                                                  << "en" << 7.0 << true << false << "0,250"
                                                                  << "0.250";
        // With grouping ruled out, the blank is a foreign character and the whole paste is
        // refused.
        QTest::newRow("comma locale: 0 125 refused") << "numeric"
                                                     << "cs" << 7.0 << true << true << "0 125"
                                                     << "7";
        // Read as typed, the comma is a decimal separator, which a field without decimals refuses.
        QTest::newRow("spin, point locale: 0,125 refused") << "spin"
                                                           << "en" << 7.0 << true << true << "0,125"
                                                           << "7";
        // A number shown in scientific notation, written out and held to the field's rule.
        QTest::newRow("comma locale: 6,28E-05") << "numeric"
                                                << "cs" << 7.0 << true << true << "6,28E-05"
                                                << "0,0000628";
        // The comma in the mantissa is taken under the decimal point too. Written out, two
        // decimals and an exponent of -5 make seven decimals: 0.0000628.
        QTest::newRow("point locale: 6,28E-05 in the Czech form")
            << "numeric"
            << "en" << 7.0 << true << false << "6,28E-05"
            << "0.0000628";
        // The value would round to 0 in the display, but its minus still counts, so a field
        // without a sign refuses it.
        QTest::newRow("negative refused where no sign is taken") << "numeric"
                                                                 << "cs" << 7.0 << true << true << "-2,45E-16"
                                                                 << "7";
        // Written out in full: two decimals of the mantissa and 16 of the exponent make 18
        // decimals, none of which is rounded away.
        QTest::newRow("signed: negative taken") << "signed numeric"
                                                << "en" << 7.0 << true << true << "-2.45E-16"
                                                << "-0.000000000000000245";
        // The range is checked on the number written out: 3,7E2 is 370, above 360.
        QTest::newRow("angle: 3,7E2 beyond 360 refused") << "angle numeric"
                                                         << "cs" << 7.0 << true << true << "3,7E2"
                                                         << "7";
        // Written out, 1E3 has no decimals, so even a field without decimals takes it.
        QTest::newRow("spin: 1E3") << "spin"
                                   << "cs" << 7.0 << true << true << "1E3"
                                   << "1000";
        // A cell of a spreadsheet or a number of a web page: the blanks and the one line break
        // around it go, what is inside is held to the rule.
        QTest::newRow("comma locale: a cell's 80,5 and LF") << "numeric"
                                                            << "cs" << 7.0 << true << true << "80,5\n"
                                                            << "80,5";
        QTest::newRow("point locale: a cell's 80.5 and CR LF, by the menu")
            << "numeric"
            << "en" << 7.0 << true << false << "80.5\r\n"
            << "80.5";
        QTest::newRow("point locale: 80.5 and a blank") << "numeric"
                                                        << "en" << 7.0 << true << true << "80.5 "
                                                        << "80.5";
        QTest::newRow("comma locale: a tab and blanks before 80.5")
            << "numeric"
            << "cs" << 7.0 << true << true << "\t  80.5"
            << "80,5";
        // The blank has to go before the sign is judged, as a minus is taken only at the very
        // start.
        QTest::newRow("signed: a cell's -2,5 and LF") << "signed numeric"
                                                      << "cs" << 7.0 << true << true << " -2,5\n"
                                                      << "-2,5";
        QTest::newRow("spin: a cell's 12 and CR LF") << "spin"
                                                     << "cs" << 7.0 << true << true << "12\r\n"
                                                     << "12";
        QTest::newRow("spin with decimals: a cell's 1 500,25 and LF")
            << "spin with decimals"
            << "cs" << 7.0 << true << false << "1 500,25\n"
            << "1500,25";
        // The closing line break goes, but the one between 80,5 and 90 is inside the text and
        // makes it refused.
        QTest::newRow("two rows of cells refused") << "numeric"
                                                   << "cs" << 7.0 << true << true << "80,5\n90\n"
                                                   << "7";
        // Written out, the number needs seven places and the field has two. The text is "7,00"
        // because a spin field writes its value with its full number of decimals.
        QTest::newRow("spin with decimals: too many places refused")
            << "spin with decimals"
            << "cs" << 7.0 << true << true << "6,28E-05"
            << "7,00";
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
        // The two classes are set separately, since setValue() is called on the concrete class and
        // not through QWidget.
        if (auto *numeric = qobject_cast<NumericEdit *>(w.get()))
            numeric->setValue(start);
        else
            qobject_cast<SpinEdit *>(w.get())->setValue(start);
        QVERIFY(testsupport::showFocused(*w));
        // Read after the field has the focus, because gaining it can change the text from the
        // grouped to the plain form.
        const QString before = edit->text();
        if (overAll && byKey)
            QTest::keySequence(w.get(), QKeySequence::SelectAll);
        else if (overAll)
            edit->selectAll();
        else
            edit->end(false);
        // Filled after the selection is made, so that the paste is the one step left to test.
        QApplication::clipboard()->setText(clipboard);
        QSignalSpy rejected(edit, &QLineEdit::inputRejected);
        if (byKey)
            QTest::keySequence(w.get(), QKeySequence::Paste);
        else
            edit->paste();
        QCOMPARE(edit->text(), text);
        // An unchanged text is taken to mean a refusal, which must be signalled exactly once. A
        // new row whose accepted paste gives the starting text again would therefore fail here;
        // choose a different start for it.
        QCOMPARE(rejected.size(), text == before ? 1 : 0);
    }

    // A drop into a field without the focus goes into the number, not into its grouped display.
    void droppedIntoUnfocusedField_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        // The 6 lands behind "1234,5" and makes 1234,56. The result is shown grouped again, as the
        // field has no focus.
        QTest::newRow("digit") << "6" << 1234.56 << QString("1") + QChar(0x00A0) + "234,56";
        // A refused drop has to leave both the number and its grouped display as they were.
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
        // The focus goes to the other field, so the one under test shows its grouped form when the
        // drop arrives.
        QVERIFY(testsupport::showFocused(window, other));
        // Makes sure the drop really starts from a grouped text; without the no-break space the
        // test would prove nothing.
        QCOMPARE(field->text(), QString("1") + QChar(0x00A0) + "234,5");

        // The drop event keeps a pointer to this object and does not own it, so it has to outlive
        // the event.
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

    // A drop goes in where it lands, read whole as a paste is: a number grouped as the locale
    // writes it, dropped before digits it shares its first digit with, loses its groups.
    void droppedAtTheStart_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QString>("text");
        // The comma is grouping and goes: "1000" in front of "10" makes "100010". Judged after
        // joining, "1,00010" would read as a decimal number instead.
        QTest::newRow("numeric, point locale") << "numeric"
                                               << "en"
                                               << "1,000"
                                               << "100010";
        QTest::newRow("numeric, comma locale") << "numeric"
                                               << "cs"
                                               << "1 000"
                                               << "100010";
        // One digit after the comma is no group, so it becomes the decimal point: "1.0" in front
        // of "10" makes "1.010".
        QTest::newRow("numeric, point locale, not grouped") << "numeric"
                                                            << "en"
                                                            << "1,0"
                                                            << "1.010";
        QTest::newRow("spin, point locale") << "spin"
                                            << "en"
                                            << "1,000"
                                            << "100010";
    }

    void droppedAtTheStart()
    {
        QFETCH(QString, field);
        QFETCH(QString, localeName);
        QFETCH(QString, dropped);
        testsupport::setLocale(locale(localeName));
        const std::unique_ptr<QWidget> w = makeField(field);
        // Wide enough to leave room to the left of the two digits, so that a drop at x = 2 falls
        // before the first of them.
        w->setFixedWidth(120);
        QLineEdit *edit = lineEditOf(w.get());
        if (auto *numeric = qobject_cast<NumericEdit *>(w.get()))
            numeric->setValue(10);
        else
            qobject_cast<SpinEdit *>(w.get())->setValue(10);
        QVERIFY(testsupport::showFocused(*w));
        // Confirms the starting text, as the expected results are the dropped number followed by
        // exactly these two digits.
        QCOMPARE(edit->text(), QStringLiteral("10"));

        QMimeData mime;
        mime.setText(dropped);
        // Left of the right-aligned number: before its first digit.
        QDropEvent drop(
            QPointF(2, edit->height() / 2.0), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        // The drop goes to the edit, which for a spin field is its child. event() is protected in
        // QWidget but public in QObject, hence the cast; the call is virtual and still reaches the
        // edit's own handling.
        static_cast<QObject *>(edit)->event(&drop);
        QTEST(edit->text(), "text");
    }

    // A field shows its number grouped, except while it has the focus: then it shows the number
    // as it is typed. A spin field writes its text with the edit's signals blocked; a digit typed
    // into it is still checked against that text, not an older one.
    void groupedOnlyWithoutFocus_data()
    {
        // grouped is the text before the focus comes, plain the text with it, and groupedAfter the
        // text once a 5 has been typed and the focus has left: 1234 becomes 12345.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("localeName");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("groupedAfter");
        // Qt's Czech locale groups with a no-break space, so a plain blank in the expected text
        // would not match.
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("numeric, point locale") << "numeric"
                                               << "en"
                                               << "1,234"
                                               << "1234"
                                               << "12,345";
        QTest::newRow("numeric, comma locale") << "numeric"
                                               << "cs"
                                               << "1" + nbsp + "234"
                                               << "1234"
                                               << "12" + nbsp + "345";
        QTest::newRow("spin, point locale") << "spin"
                                            << "en"
                                            << "1,234"
                                            << "1234"
                                            << "12,345";
        QTest::newRow("spin, comma locale") << "spin"
                                            << "cs"
                                            << "1" + nbsp + "234"
                                            << "1234"
                                            << "12" + nbsp + "345";
    }

    void groupedOnlyWithoutFocus()
    {
        QFETCH(QString, field);
        QFETCH(QString, localeName);
        QFETCH(QString, grouped);
        QFETCH(QString, plain);
        testsupport::setLocale(locale(localeName));
        QWidget window;
        // Declared after the window, so it is destroyed first and takes itself off the window's
        // list of children. The other way round the widget would be deleted twice.
        const std::unique_ptr<QWidget> owned = makeField(field);
        QWidget *w = owned.get();
        // Done before the window is shown, so that the field becomes visible together with it.
        w->setParent(&window);
        // A numeric field groups by its display mask; a spin field has to be told to.
        if (auto *spin = qobject_cast<SpinEdit *>(w))
            spin->setGroupSeparatorShown(true);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        // The focus is elsewhere before the number is set, so the fields write it in the grouped
        // form from the start.
        QVERIFY(testsupport::showFocused(window, other));
        if (auto *numeric = qobject_cast<NumericEdit *>(w))
            numeric->setValue(1234);
        else
            qobject_cast<SpinEdit *>(w)->setValue(1234);
        QLineEdit *edit = lineEditOf(w);
        QCOMPARE(edit->text(), grouped);
        // The signal is named by string because w is a plain QWidget here and both classes declare
        // changed() themselves. The spy is made after setValue(), whose own signal must not be
        // counted.
        QSignalSpy changed(w, SIGNAL(changed()));

        w->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(w->hasFocus());
        QCOMPARE(edit->text(), plain);
        // Puts the caret behind the 4, so that the typed 5 makes 12345 and not another order of
        // the digits.
        edit->end(false);
        QTest::keyClicks(w, QStringLiteral("5"));
        // A digit checked against the older "1,234" could be misjudged or land wrongly; the exact
        // value shows that it joined the plain text.
        QCOMPARE(valueOf(w), 12345.0);
        QCOMPARE(changed.size(), 1); // the typed digit, not the showing without groups

        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QTEST(edit->text(), "groupedAfter");
    }

    // The paste key with nothing to paste (an empty clipboard, a picture only) leaves the field's
    // text and selection; with text it still pastes over the selection.
    void nothingToPaste_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("clipboard"); // "picture": an image only
        // Both classes go through the same two cases. addRow() builds the row's name printf-style,
        // which newRow() cannot.
        for (const char *field : { "numeric", "spin with decimals" }) {
            QTest::addRow("%s, empty clipboard", field) << field << "";
            QTest::addRow("%s, a picture only", field) << field << "picture";
        }
    }

    void nothingToPaste()
    {
        QFETCH(QString, field);
        QFETCH(QString, clipboard);
        const std::unique_ptr<QWidget> w = makeField(field);
        QLineEdit *edit = lineEditOf(w.get());
        if (auto *numeric = qobject_cast<NumericEdit *>(w.get()))
            numeric->setValue(12.5);
        else
            qobject_cast<SpinEdit *>(w.get())->setValue(12.5);
        QVERIFY(testsupport::showFocused(*w));
        QTest::keySequence(w.get(), QKeySequence::SelectAll);
        const QString before = edit->text();
        // Cleared for the picture case as well, so that no text from earlier remains next to the
        // image.
        QApplication::clipboard()->clear();
        if (clipboard == QLatin1String("picture")) {
            QImage picture(8, 8, QImage::Format_RGB32);
            picture.fill(Qt::red);
            QApplication::clipboard()->setImage(picture);
        }
        // Checks the premise: with text on the clipboard the paste would rightly change the field.
        QVERIFY(QApplication::clipboard()->text().isEmpty());
        QTest::keySequence(w.get(), QKeySequence::Paste);
        QCOMPARE(edit->text(), before);
        // The selection has to survive too. A paste that deleted it and then inserted nothing
        // would empty the field, and one that only dropped the selection would pass the text check
        // alone.
        QCOMPARE(edit->selectedText(), before);
        QCOMPARE(valueOf(w.get()), 12.5);

        // The text is still selected from above, so this paste replaces all of it and leaves "3".
        // Without the selection the digit would be added to the old number.
        QApplication::clipboard()->setText(QStringLiteral("3"));
        QTest::keySequence(w.get(), QKeySequence::Paste);
        QCOMPARE(edit->text(), QStringLiteral("3"));
    }

    // Writes from code are not filtered, and the keys typed after them still are.
    void codeWritesPassKeysDoNot()
    {
        NumericEdit field;
        QVERIFY(testsupport::showFocused(field));
        QSignalSpy rejected(&field, &QLineEdit::inputRejected);
        // A write by setText() bypasses the filter, so even letters go in, and no refusal is
        // signalled.
        field.setText(QStringLiteral("abc"));
        QCOMPARE(field.editText(), QStringLiteral("abc"));
        QCOMPARE(rejected.size(), 0);
        field.end(false);
        // The x is refused; the point is taken and becomes the Czech comma behind the letters
        // already there. This gives "abc," and one refusal.
        QTest::keyClicks(&field, QStringLiteral("x."));
        QCOMPARE(field.editText(), QStringLiteral("abc,"));
        QCOMPARE(rejected.size(), 1);
        // The field can hold text that is no number; holdsValue() tells such a text apart from a
        // real value.
        QVERIFY(!field.holdsValue());
        // The separator was replaced, and the field is still one a person typed into.
        QVERIFY(field.isModified());
    }

    // The step of the last digit a field shows, read off the text it shows: the decimals after the
    // separator, or those of the mantissa and the exponent of a tiny value.
    void shownStep_data()
    {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("places");
        QTest::addColumn<double>("value");
        // Shown as "1,235": three decimals, so the step is 0.001.
        QTest::newRow("mask of three places") << ",0.###" << 3 << 1.23456;
        // The mask allows one decimal although the field keeps three, so the step follows the
        // shown text and is 0.1, not 0.001.
        QTest::newRow("mask shorter than the places") << ",0.#" << 3 << 2.25;
        // No decimals are shown, so the step is 1.
        QTest::newRow("mask of whole numbers") << ",0" << 3 << 1234.4;
        QTest::newRow("no mask") << "" << 2 << 3.14159;
        // The places would leave nothing but 0, so the field shows such a value with an exponent
        // and the step depends on both parts of that text.
        QTest::newRow("a value the places round to 0") << ",0.###" << 3 << 6.2832e-5;
        QTest::newRow("a tiny negative value") << ",0.###" << 3 << -2.45e-16;
    }
    void shownStep()
    {
        QFETCH(QString, mask);
        QFETCH(int, places);
        QFETCH(double, value);
        NumericEdit field;
        field.setDecimalPlaces(places);
        field.setDisplayFormat(mask);
        // Opens the range to both signs before setValue(), as the rows include a value below 0.
        field.setMinValue(-1e9);
        field.setMaxValue(1e9);
        field.setValue(value);
        // The field is never shown and so has no focus: this is the display text the mask shapes,
        // not the text for editing.
        const QString shown = field.text();
        const QChar point = QLocale().decimalPoint().front();
        // -1 for a plain number. Otherwise the text is cut at the E, so that the digits of the
        // exponent are not counted as decimals.
        const qsizetype e = shown.indexOf(QLatin1Char('E'));
        const QString digits = e < 0 ? shown : shown.left(e);
        const qsizetype at = digits.indexOf(point);
        // For "1,235" the size is 5 and the separator is at 1, which leaves 3 decimals. Without a
        // separator the number is whole and has 0.
        const int decimals = at < 0 ? 0 : int(digits.size() - at - 1);
        const int exponent = e < 0 ? 0 : shown.mid(e + 1).toInt();
        // The exponent shifts the last digit: a text such as "6,28E-05" has two decimals and the
        // exponent -5, so its step is 10 to the power of -7. The comparison is relative and stays
        // meaningful for steps this small.
        QCOMPARE(field.shownStep(value), std::pow(10.0, exponent - decimals));
    }
};

// The class with Q_OBJECT is defined in this source file and not in a header, so the code moc
// generates for it has to be included here, after the class.
PELVANT_TEST(tst_NumberFields)
#include "tst_NumberFields.moc"
