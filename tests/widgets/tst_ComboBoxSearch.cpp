/*
 * Drives the combo box with simulated keys, wheel turns, clicks and pastes, and checks which item
 * or text it ends on and when it reports a change. Most tests pair a table of rows with a body
 * that builds a fresh window, gives the box focus, types through the shared typing helper and
 * compares the result. The same rows often run against the closed box and its open list, since
 * both must find the same item. While keys are being typed the box already shows its find, but
 * changed() waits until the typing ends, so tests end it explicitly or by some user action before
 * counting signals. The keyboard interval and locale are application state that cleanup() puts
 * back.
 */
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/InputRefusals.h"
#include "tests/support/TestSupport.h"
#include "tests/widgets/BoxItems.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

using platform::ComboBox;

// Registers the enum with Qt's meta-type system so that a test data column can hold it and QFETCH
// can read it back.
Q_DECLARE_METATYPE(ComboBox::LetterCase)

using boxitems::numbers;
using boxitems::pitches;
using boxitems::turnWheel;

namespace {

// What ends a typing in a test of it.
enum class Konec { Cas, Enter, Tab, Sipka, KlikJinde, KlavesaJinde, Seznam, Kolecko, Kod };

// Types `keys` into the box's open list and takes the item it moves to with Enter: that item, or
// why there is none.
QString pickInOpenList(ComboBox *box, const QString &keys, bool shift)
{
    // The keys go to the list's view rather than to the box, so the list has to be visible before
    // the typing starts.
    box->showPopup();
    QAbstractItemView *list = box->view();
    // The messages in parentheses equal no item of the tests, so a popup that fails to open or
    // close shows up as the actual value in the caller's comparison.
    if (!QTest::qWaitFor([list] { return list->isVisible(); }))
        return QStringLiteral("(the list does not open)");
    testsupport::typeSearch(list, keys, shift);
    // Read before Enter, so that the item returned is the one the search reached in the list;
    // callers compare the box's own text separately to see that Enter took it over.
    const QString shown = list->currentIndex().data().toString();
    QTest::keyClick(list, Qt::Key_Return);
    if (!QTest::qWaitFor([list] { return !list->isVisible(); }))
        return QStringLiteral("(Enter leaves the list open)");
    return shown;
}

// The tolerance fields in the order the precision pages list them: the shafts' first.
QStringList toleranceFields()
{
    // "js" stands before "j" here, so a search that took the first item starting with "j" would
    // land on the wrong one. The rows that expect "j" depend on this order.
    const QStringList shafts
        = QStringLiteral("a b c cd d e ef f fg g h js j k m n p r s t u v x y z za zb zc")
              .split(QLatin1Char(' '));
    QStringList fields = shafts;
    // The loop runs over the lower-case list while it appends to the copy, because appending to
    // the list being iterated could invalidate the loop. The 28 shafts keep indexes 0 to 27 and
    // the upper-case ones follow at 28 to 55, so "h" is at 10 and "H" at 38; a search blind to
    // case would meet "h" first.
    for (const QString &field : shafts)
        fields << field.toUpper();
    return fields;
}

// The grades of the limits and fits: "01", "0", "1" to "18".
QStringList grades()
{
    // "01" comes before "0", so typing "0" meets an item that merely starts with it before the
    // item that equals it.
    QStringList items { QStringLiteral("01"), QStringLiteral("0") };
    for (int i = 1; i <= 18; ++i)
        items << QString::number(i);
    return items;
}

// The box of a search test: its items, letter case and item at the start from the test's data.
ComboBox *searchedBox(QWidget &window)
{
    // QFETCH looks a column up by name in the current row, so a test that calls this helper must
    // declare the columns items, letterCase and start with exactly these types.
    QFETCH(QStringList, items);
    QFETCH(ComboBox::LetterCase, letterCase);
    QFETCH(QString, start);
    // The window owns the box, so the pointer is valid for as long as the caller's window lives
    // and must not be deleted by the caller.
    auto *box = new ComboBox(&window);
    box->setItems(items);
    box->setLetterCase(letterCase);
    // The items have to be in place before an index can be chosen. indexOf() compares with case,
    // so "H" and "h" give different starts; a start missing from the items would give -1, that is,
    // no item.
    box->setItemIndex(static_cast<int>(items.indexOf(start)));
    return box;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a template, which has to
// happen at global scope.
Q_DECLARE_METATYPE(Konec)

// Letters typed into a combo box find the item of their own case, in the closed box, in its
// open list and, for an editable box, through its completion.
class tst_ComboBoxSearch : public QObject
{
    Q_OBJECT

private:
    // The interval in force before the first test, in milliseconds. It is read once in
    // initTestCase() and put back by cleanup().
    int m_interval = 0;

private Q_SLOTS:
    void initTestCase() { m_interval = QApplication::keyboardInputInterval(); }
    void cleanup()
    {
        // Runs after each data row, also after one that failed, so an interval of 0 or of an hour,
        // or an English locale, set by one row never reaches the next.
        QApplication::setKeyboardInputInterval(m_interval);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    // The rows serve the closed box and the open list alike. The start item is chosen to differ
    // from the expected one, except in rows where the search must leave the box as it was. A "\b"
    // among the keys stands for Backspace.
    void closedBoxFindsTheTypedCase_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<ComboBox::LetterCase>("letterCase");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QString>("expected");

        const auto exact = ComboBox::LetterCase::Exact;
        const auto preferTyped = ComboBox::LetterCase::PreferTyped;
        const QStringList fields = toleranceFields();
        QTest::newRow("fields: H with Shift is the hole") << fields << exact << "a"
                                                          << "H" << true << "H";
        // Caps Lock is modelled as an upper-case letter sent without the Shift modifier, so the
        // case has to be taken from the typed text and not from the modifier.
        QTest::newRow("fields: H with Caps Lock is the hole") << fields << exact << "a"
                                                              << "H" << false << "H";
        QTest::newRow("fields: h is the shaft") << fields << exact << "H"
                                                << "h" << false << "h";
        QTest::newRow("fields: F with Shift, not fg") << fields << exact << "f"
                                                      << "F" << true << "F";
        QTest::newRow("fields: f, not FG") << fields << exact << "F"
                                           << "f" << false << "f";
        QTest::newRow("fields: js") << fields << exact << "a"
                                    << "js" << false << "js";
        QTest::newRow("fields: JS with Shift") << fields << exact << "a"
                                               << "JS" << true << "JS";
        QTest::newRow("fields: JS with Caps Lock") << fields << exact << "js"
                                                   << "JS" << false << "JS";
        // An item equal to the typed text wins over one that starts with it: "js" stands before
        // "j" in the list, yet "j" is expected.
        QTest::newRow("fields: j before js") << fields << exact << "h"
                                             << "j" << false << "j";
        QTest::newRow("fields: J before JS") << fields << exact << "h"
                                             << "J" << true << "J";
        // No item starts with "jj", so the second key steps to the next item of that letter. After
        // "j" no further lower-case j follows, and the step wraps round to "js"; "J" and "JS" are
        // passed over because the case is exact.
        QTest::newRow("fields: j again steps to js") << fields << exact << "h"
                                                     << "jj" << false << "js";
        QTest::newRow("fields: zb") << fields << exact << "ZB"
                                    << "zb" << false << "zb";
        QTest::newRow("fields: ZC with Shift") << fields << exact << "zc"
                                               << "ZC" << true << "ZC";
        // No field holds the letter L in either case, so there is nothing to move to and the start
        // item stays.
        QTest::newRow("fields: letter of no field keeps the field") << fields << exact << "H"
                                                                    << "L" << true << "H";
        // Where both cases are in the list, PreferTyped must give the same result as Exact; the
        // two differ only where the typed case is absent.
        QTest::newRow("fields, preferring: H with Shift") << fields << preferTyped << "a"
                                                          << "H" << true << "H";
        QTest::newRow("fields, preferring: js") << fields << preferTyped << "JS"
                                                << "js" << false << "js";

        const QStringList nut { QStringLiteral("G"), QStringLiteral("H") };
        const QStringList bolt { QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"),
            QStringLiteral("h") };
        QTest::newRow("nut positions: H") << nut << exact << "G"
                                          << "H" << true << "H";
        // The list holds "H" alone, and with Exact a lower-case "h" must not fall back to it, so
        // "G" stays.
        QTest::newRow("nut positions: h is no position of a nut") << nut << exact << "G"
                                                                  << "h" << false << "G";
        QTest::newRow("bolt positions: e") << bolt << exact << "g"
                                           << "e" << false << "e";
        QTest::newRow("bolt positions: H is no position of a bolt") << bolt << exact << "g"
                                                                    << "H" << true << "g";

        // Where the case carries no meaning a letter of the other case still finds its item.
        const QStringList lengths { QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("L") };
        QTest::newRow("lengths: l finds L") << lengths << preferTyped << "N"
                                            << "l" << false << "L";
        QTest::newRow("lengths: S with Shift") << lengths << preferTyped << "N"
                                               << "S" << true << "S";
        const QStringList units { QStringLiteral("mm"), QStringLiteral("Mm"), QStringLiteral("m"),
            QStringLiteral("MPa"), QStringLiteral("mPa") };
        // "Mm" and "MPa" both start with the typed case, and "Mm" comes first. "mm", "m" and "mPa"
        // would match only with the case ignored, so they must not be preferred.
        QTest::newRow("units: M with Shift") << units << preferTyped << "mm"
                                             << "M" << true << "Mm";
        // The second key narrows the search from "Mm" to "MPa": the keys add up to one text to
        // look for, and each is not a search of its own.
        QTest::newRow("units: MP with Shift") << units << preferTyped << "mm"
                                              << "MP" << true << "MPa";
        QTest::newRow("units: mP") << units << preferTyped << "MPa"
                                   << "mP" << true << "mPa";
        const QStringList threadGrades { QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") };
        QTest::newRow("thread grades: a digit") << threadGrades << exact << "4"
                                                << "6" << false << "6";

        // A digit typed again spells the item first: "11" is 11, not the next item after 1.
        const QStringList it = grades();
        QTest::newRow("grades: 11 from 6") << it << exact << "6"
                                           << "11" << false << "11";
        // The first 1 moves from 10 to "1", which equals the text, and the second makes "11".
        // Stepping instead would give 10 again, the next item starting with 1.
        QTest::newRow("grades: 11 from 10") << it << exact << "10"
                                            << "11" << false << "11";
        // A single key starts from the text "1" and not from the item shown, so 11 goes to 1 and
        // not on to 12.
        QTest::newRow("grades: 1 from 11") << it << exact << "11"
                                           << "1" << false << "1";
        QTest::newRow("grades: 01") << it << exact << "7"
                                    << "01" << false << "01";
        QTest::newRow("grades: 0, not 01") << it << exact << "7"
                                           << "0" << false << "0";
        // No item starts with 111: the third 1 steps on from 11.
        QTest::newRow("grades: 111 steps to 12") << it << exact << "6"
                                                 << "111" << false << "12";
        // The lists hold items that repeat a digit (22, 44) next to others starting with that
        // digit, so that spelling the number and stepping through the digit's items give different
        // results.
        const QStringList reaming = numbers({ "3", "3,5", "4", "4,5", "5", "20", "21", "22", "40", "44" });
        QTest::newRow("diameters: 22") << reaming << exact << "3"
                                       << "22" << false << "22";
        QTest::newRow("diameters: 44") << reaming << exact << "3"
                                       << "44" << false << "44";
        // After "4" the comma leaves "4,5" as the only item that goes on, although 40 and 44 start
        // with 4 as well.
        QTest::newRow("diameters: 4,5") << reaming << exact << "40"
                                        << "4,5" << false << "4,5";
        QTest::newRow("diameters: 4 before 4,5") << reaming << exact << "44"
                                                 << "4" << false << "4";
        // "1,125" and "1,25" stand between "1" and "11", so a second 1 that stepped on would stop
        // at "1,125".
        const QStringList modules = numbers({ "1", "1,125", "1,25", "10", "11", "12" });
        QTest::newRow("modules: 11") << modules << exact << "1,25"
                                     << "11" << false << "11";
        QTest::newRow("modules: 1,125") << modules << exact << "12"
                                        << "1,125" << false << "1,125";
        const QStringList sizes = numbers({ "M1", "M1,1", "M1,2", "M10", "M11", "M12" });
        QTest::newRow("sizes: M11") << sizes << preferTyped << "M1"
                                    << "M11" << true << "M11";
        QTest::newRow("sizes: M1,1") << sizes << preferTyped << "M12"
                                     << "M1,1" << true << "M1,1";
        // Repeated letters where no item starts with them still step through the items of the
        // letter.
        QTest::newRow("fields: zz steps from z to za") << fields << exact << "y"
                                                       << "zz" << false << "za";
        // The steps are c, then cd, then round to c. "C" and "CD" take no part, because Exact
        // keeps the stepping within the typed case.
        QTest::newRow("fields: ccc steps from c to cd and round to c") << fields << exact << "b"
                                                                       << "ccc" << false << "c";

        // Backspace takes back the last key of a search, and the first one the item before it.
        QTest::newRow("grades: 13, Backspace, 2 is 12") << it << exact << "6"
                                                        << "13\b2" << false << "12";
        // With its only key taken back the search is empty, so the box returns to 6, the item it
        // had before the search, rather than staying on 1.
        QTest::newRow("grades: 1, Backspace keeps the grade") << it << exact << "6"
                                                              << "1\b" << false << "6";
        // The finds in turn are 4, "4,5", back to 4, back to the start 3, and then 22 by way of
        // the 2. The two last digits must count as a new text and not go on from "4,".
        QTest::newRow("diameters: 4, comma, two Backspaces, 22") << reaming << exact << "3"
                                                                 << "4,\b\b22" << false << "22";
        // The second j only stepped to "js" and Backspace undoes that step, leaving the text "j";
        // the s then makes "js" by spelling. Had the text stayed "jj", the s would have found
        // nothing.
        QTest::newRow("fields: jj, Backspace, s is js") << fields << exact << "h"
                                                        << "jj\bs" << false << "js";

        // A space goes on with a search.
        const QStringList pipes = numbers({ "G 1", "G 1 1/8", "G 1 1/4", "G 1/2", "G 2" });
        // The whole text is needed: up to "G 1 1/" the first match is "G 1 1/8", and only the
        // final 4 moves on to "G 1 1/4". A space that opened the list would cut the search short
        // after "G".
        QTest::newRow("pipes: G 1 1/4") << pipes << preferTyped << "G 2"
                                        << "G 1 1/4" << true << "G 1 1/4";
        QTest::newRow("pipes: G 1/2") << pipes << preferTyped << "G 1 1/8"
                                      << "G 1/2" << true << "G 1/2";
        QTest::newRow("pipes: G 1") << pipes << preferTyped << "G 1 1/4"
                                    << "G 1" << true << "G 1";
        const QStringList positions = numbers({ "g 6", "g 7", "H 6", "h 6" });
        // "H 6" stands before "h 6", so the case has to hold for the first letter of a text with a
        // space in it too.
        QTest::newRow("positions: h 6") << positions << exact << "g 6"
                                        << "h 6" << false << "h 6";
    }

    void closedBoxFindsTheTypedCase()
    {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(bool, shift);
        QFETCH(QString, expected);
        QWidget window;
        ComboBox *box = searchedBox(window);
        // Key handling depends on focus, so the window has to be shown and the box focused before
        // any key is sent.
        QVERIFY(testsupport::showFocused(window, box));
        QSignalSpy changed(box, &ComboBox::changed);

        testsupport::typeSearch(box, keys, shift);
        QCOMPARE(box->text(), expected);
        // The item the typing ends on is the user's change, the items passed on the way none; a
        // search that keeps the item changes nothing.
        QVERIFY(changed.isEmpty());
        // Ends the typing explicitly, so the count below does not depend on a timer.
        box->endTyping();
        QCOMPARE(changed.size(), expected == start ? 0 : 1);
    }

    // Qt Test finds a table by the test's name, so this second table simply adds the first one's
    // columns and rows again.
    void openListFindsTheTypedCase_data() { closedBoxFindsTheTypedCase_data(); }

    void openListFindsTheTypedCase()
    {
        QFETCH(QString, keys);
        QFETCH(bool, shift);
        QFETCH(QString, expected);
        QWidget window;
        ComboBox *box = searchedBox(window);
        QVERIFY(testsupport::showFocused(window, box));

        // The first comparison is with the item current in the list before Enter, the second with
        // what the box took from it. A list that showed the right item but handed over another
        // would fail only the second.
        QCOMPARE(pickInOpenList(box, keys, shift), expected);
        QCOMPARE(box->text(), expected);
    }

    // A space that starts no search keeps its use: it opens the list, which shows the item.
    void spaceOutsideASearchOpensTheList()
    {
        QWidget window;
        auto *box = new ComboBox(&window);
        box->setItems(numbers({ "G 1", "G 1/2", "G 2" }));
        box->setItemIndex(1);
        QVERIFY(testsupport::showFocused(window, box));

        // An interval of 0 keeps any earlier key from counting as the start of a search that the
        // space would go on with.
        QApplication::setKeyboardInputInterval(0);
        QTest::keyClick(box, Qt::Key_Space);
        QTRY_VERIFY(box->view()->isVisible());
        // Row 1 is "G 1/2", the item set above, so the list opens on the box's item and not at its
        // top.
        QCOMPARE(box->view()->currentIndex().row(), 1);
        // Escape closes the list without choosing, so the text must still be the item from before.
        QTest::keyClick(box->view(), Qt::Key_Escape);
        QTRY_VERIFY(!box->view()->isVisible());
        QCOMPARE(box->text(), QStringLiteral("G 1/2"));
    }

    // Letters typed in a box that was left and entered again start a new search, however soon:
    // "H", another field, then "G" picks G, not the item "HG" would find.
    void aBoxEnteredAgainStartsANewSearch()
    {
        QWidget window;
        auto *box = new ComboBox(&window);
        box->setItems(toleranceFields());
        auto *other = new QLineEdit(&window);
        // An hour is far longer than the test runs, so the time between the keys cannot end the
        // search; only leaving the box can.
        QApplication::setKeyboardInputInterval(3600000);
        QVERIFY(testsupport::showFocused(window, box));
        QTest::keyClicks(box, QStringLiteral("H"));
        QCOMPARE(box->text(), QStringLiteral("H"));
        // The focus moves are awaited one after the other, because a key sent before the box had
        // really lost and regained focus would still belong to the old search.
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        box->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClicks(box, QStringLiteral("G"));
        QCOMPARE(box->text(), QStringLiteral("G"));
    }

    // An editable box takes a typed text as it is and picks the item of that case; typed whole
    // and confirmed with Enter, the text of an item picks that item, whatever items start with it.
    void editableBoxCompletesInTheTypedCase_data()
    {
        // The expected value is an index and not a text, because the text alone would not show
        // which item was picked: for "1:5" the box could read right and still stand on another
        // item.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("index");
        const QStringList cases { QStringLiteral("H"), QStringLiteral("h"), QStringLiteral("JS"),
            QStringLiteral("js") };
        QTest::newRow("h") << cases << "h" << false << 1;
        QTest::newRow("H with Shift") << cases << "H" << true << 0;
        QTest::newRow("js") << cases << "js" << false << 3;
        QTest::newRow("JS with Caps Lock") << cases << "JS" << false << 2;
        const QStringList sizes = numbers({ "1", "1,1", "1,2", "10", "11", "12", "20" });
        QTest::newRow("sizes: 11") << sizes << "11" << false << 4;
        // Five other items start with 1, yet the text typed is itself an item, so Enter takes
        // index 0 whatever the completion offers.
        QTest::newRow("sizes: 1") << sizes << "1" << false << 0;
        QTest::newRow("sizes: 1,1") << sizes << "1,1" << false << 1;
        QTest::newRow("sizes: 20") << sizes << "20" << false << 6;
        // An item that goes on from the typed one stands before it.
        const QStringList tapers = numbers({ "1:50", "1:5", "1:10", "1:1" });
        // "1:50" at index 0 is the first match for the text "1:5", but the equal item at index 1
        // must be taken.
        QTest::newRow("tapers: 1:5 after 1:50") << tapers << "1:5" << false << 1;
        QTest::newRow("tapers: 1:1 after 1:10") << tapers << "1:1" << false << 3;
        QTest::newRow("tapers: 1:10") << tapers << "1:10" << false << 2;
        const QStringList pipes = numbers({ "G 1", "G 1 1/8", "G 1/2" });
        QTest::newRow("pipes: G 1 1/8") << pipes << "G 1 1/8" << true << 1;
        QTest::newRow("pipes: G 1") << pipes << "G 1" << true << 0;
    }

    void editableBoxCompletesInTheTypedCase()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, keys);
        QFETCH(bool, shift);
        QFETCH(int, index);
        QWidget window;
        auto *box = new ComboBox(&window);
        box->setEditable(true);
        // Without NoInsert, Enter on an editable box could add the typed text to the list, and the
        // index compared below would no longer refer to the given items.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setItems(items);
        QVERIFY(testsupport::showFocused(window, box));
        QSignalSpy changed(box, &ComboBox::changed);

        testsupport::typeSearch(box, keys, shift);
        // Completion may have added the rest of an item after the typed text, "1:5" showing as
        // "1:50" for instance, so only as many characters as were typed are compared. This also
        // proves that the typed case was not rewritten.
        QCOMPARE(box->lineEdit()->text().left(keys.size()), keys);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->itemIndex(), index);
        QCOMPARE(box->text(), keys);
        // Only that a change was reported is asked here; how often it is reported is the business
        // of typingIsJudgedWhenItEnds().
        QVERIFY(!changed.isEmpty());
    }

    // "." and "," typed alike: either finds the locale's decimal separator of a number item, in
    // the closed box and in its open list; a "." or "," an item holds for itself finds it too.
    void otherSeparatorFindsTheNumber_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        // The lists hold 45 beside "4,5", so a separator that was dropped instead of translated
        // would show as a wrong item, and "4,35" before "4,5" makes the last digit count.
        const QStringList reamingCs = numbers({ "3", "3,5", "4", "4,35", "4,5", "5", "45" });
        const QStringList reamingEn = numbers({ "3", "3.5", "4", "4.35", "4.5", "5", "45" });
        QTest::newRow("cs: diameter 4.5") << cs << reamingCs << "4.5"
                                          << "4,5";
        QTest::newRow("cs: diameter 4,5") << cs << reamingCs << "4,5"
                                          << "4,5";
        QTest::newRow("en: diameter 4,5") << en << reamingEn << "4,5"
                                          << "4.5";
        QTest::newRow("en: diameter 4.35") << en << reamingEn << "4.35"
                                           << "4.35";
        QTest::newRow("cs: module 1.25") << cs << numbers({ "1", "1,125", "1,25", "1,5", "12" }) << "1.25"
                                         << "1,25";
        QTest::newRow("cs: size M1.1") << cs << numbers({ "M1", "M1,1", "M1,2", "M11" }) << "M1.1"
                                       << "M1,1";
        QTest::newRow("en: size M1,1") << en << numbers({ "M1", "M1.1", "M1.2", "M11" }) << "M1,1"
                                       << "M1.1";
        // Here the separator comes in the middle of the text. "1:19." must match "1:19,", where
        // "1:19,212" is the first find, and the final 1 then moves on to "1:19,180".
        QTest::newRow("cs: taper 1:19.1")
            << cs << numbers({ "1:19,212", "1:20,047", "1:19,180", "1:50" }) << "1:19.1"
            << "1:19,180";
        QTest::newRow("en: taper 1:19,1")
            << en << numbers({ "1:19.212", "1:20.047", "1:19.180", "1:50" }) << "1:19,1"
            << "1:19.180";
        // Rows written with "." whatever the locale, as the tapping drills are: either separator
        // typed finds them.
        const QStringList threads
            = numbers({ "M12 x 1", "M12 x 1.25", "M12 x 1.5", "M12", "M16 x 1", "M16 x 1.5", "M16" });
        QTest::newRow("cs: thread M16 x 1,5 of a list with dots") << cs << threads << "M16 x 1,5"
                                                                  << "M16 x 1.5";
        QTest::newRow("cs: thread M12 x 1,5 of a list with dots") << cs << threads << "M12 x 1,5"
                                                                  << "M12 x 1.5";
        QTest::newRow("en: thread M16 x 1,5 of a list with dots") << en << threads << "M16 x 1,5"
                                                                  << "M16 x 1.5";
        QTest::newRow("cs: thread M12 x 1.25 typed as listed") << cs << threads << "M12 x 1.25"
                                                               << "M12 x 1.25";
        // A separator that is no decimal separator of the locale stays the item's own character.
        const QStringList steels = numbers({ "1.4301", "1,4", "1.4571" });
        // In the Czech locale the dot could be read as a comma, and "1,4" is in the list to tempt
        // it. The dot has to match as itself first, which leads to "1.4571".
        QTest::newRow("cs: a material number keeps its dot") << cs << steels << "1.4571"
                                                             << "1.4571";
        QTest::newRow("cs: 1,4 among material numbers") << cs << steels << "1,4"
                                                        << "1,4";
        // Up to "1,4" the item "1,4" matches literally. The next digit fits no item with a comma,
        // so the comma is then read as a dot and "1.4571" is found.
        QTest::newRow("cs: a material number typed with a comma") << cs << steels << "1,4571"
                                                                  << "1.4571";
        // In the English locale the comma could be read as a decimal point, which would make the
        // first two keys find "1.5". The item that holds a comma itself is expected.
        QTest::newRow("en: a grouped number keeps its comma")
            << en << numbers({ "1,000", "1.5", "10" }) << "1,000"
            << "1,000";
        // The counterpart of the row above: after "1," the literal match is "1,000", but the 5
        // rules it out and leaves the reading as "1.5".
        QTest::newRow("en: 1,5 beside a grouped number") << en << numbers({ "1,000", "1.5", "10" }) << "1,5"
                                                         << "1.5";
        // The separators are exchanged only next to digits, so "a.b" must pass over "a,b",
        // although that stands first.
        QTest::newRow("cs: a comma after a letter is no separator")
            << cs << numbers({ "a,b", "a.b", "1,5" }) << "a.b"
            << "a.b";
    }

    void otherSeparatorFindsTheNumber()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, items);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        testsupport::setLocale(locale);
        QWidget window;
        auto *box = new ComboBox(&window);
        box->setItems(items);
        QVERIFY(testsupport::showFocused(window, box));

        testsupport::typeSearch(box, keys, true);
        box->endTyping();
        QCOMPARE(box->text(), expected);

        // Clears the item found by the closed box, so that the open list has to find it anew and
        // cannot pass by merely showing it.
        box->setItemIndex(-1);
        QCOMPARE(pickInOpenList(box, keys, true), expected);
        QCOMPARE(box->text(), expected);
    }

    // An editable box's text takes the other separator typed after a digit as the locale's, unless
    // an item holds that character after a digit for itself.
    void otherSeparatorInAnEditableBox_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expected");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("cs: module 1.25") << cs << numbers({ "1", "1,25", "1,5" }) << "1.25"
                                         << "1,25";
        // The separator is exchanged in the text itself and not by picking an item, so it works
        // for a number that is not in the list.
        QTest::newRow("cs: a module no item is") << cs << numbers({ "1", "1,25", "1,5" }) << "1.3"
                                                 << "1,3";
        QTest::newRow("en: module 1,25") << en << numbers({ "1", "1.25", "1.5" }) << "1,25"
                                         << "1.25";
        QTest::newRow("cs: taper 1:19.18") << cs << numbers({ "1:19,212", "1:19,180" }) << "1:19.18"
                                           << "1:19,18";
        // An empty list holds no literal dot that could forbid the exchange, so the locale's comma
        // is used.
        QTest::newRow("cs: without items") << cs << QStringList() << "0.75"
                                           << "0,75";
        // Both items hold a dot after a digit, so the dot counts as theirs and stays, although
        // "1.43" is only the beginning of one.
        QTest::newRow("cs: a material number keeps its dot")
            << cs << numbers({ "1.4301", "1.4571" }) << "1.43"
            << "1.43";
        // The dot follows a letter, so it is not taken for a decimal separator, even though the
        // item here uses the comma.
        QTest::newRow("cs: a dot after a letter stays") << cs << numbers({ "1,25" }) << "a.1"
                                                        << "a.1";
    }

    void otherSeparatorInAnEditableBox()
    {
        QFETCH(QLocale, locale);
        QFETCH(QStringList, items);
        QFETCH(QString, keys);
        QFETCH(QString, expected);
        testsupport::setLocale(locale);
        QWidget window;
        auto *box = new ComboBox(&window);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // Without a completer the text holds nothing beyond the keys typed, so it can be compared
        // whole. The completer belongs to the line edit, so the box has to be editable before this
        // call.
        box->setCompleter(nullptr);
        box->setItems(items);
        QVERIFY(testsupport::showFocused(window, box));

        testsupport::typeSearch(box, keys, false);
        QCOMPARE(box->text(), expected);
    }

    // A change typed key by key is judged once the typing ends: changed() runs once, for the
    // item or text typed ("0,75"), never for those passed on the way ("0,2", "0,7"), whatever
    // ends the typing; a click ends it before the button acts.
    void typingIsJudgedWhenItEnds_data()
    {
        // "keys" is what the typing must be judged as, and "after" is what the box shows at the
        // end. They differ for Down and for the wheel, which end the typing and then step from
        // "0,75" to "0,8", the next pitch in the list.
        QTest::addColumn<bool>("editable");
        QTest::addColumn<Konec>("end");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        for (const bool editable : { false, true }) {
            // Goes into the row names, since the same endings run for both kinds of box and row
            // names should tell them apart.
            const char *box = editable ? "editable" : "closed";
            // An editable box's text is judged as typed, however slowly (tst_EditableBox).
            if (!editable)
                QTest::addRow("%s: %s", box, "the time without a key") << editable << Konec::Cas << "8"
                                                                       << "8";
            QTest::addRow("%s: %s", box, "Enter") << editable << Konec::Enter << "0,75"
                                                  << "0,75";
            QTest::addRow("%s: %s", box, "Tab") << editable << Konec::Tab << "0,75"
                                                << "0,75";
            QTest::addRow("%s: %s", box, "Down, the next pitch") << editable << Konec::Sipka << "0,75"
                                                                 << "0,8";
            QTest::addRow("%s: %s", box, "a click on a button") << editable << Konec::KlikJinde << "0,75"
                                                                << "0,75";
            QTest::addRow("%s: %s", box, "a key in another field")
                << editable << Konec::KlavesaJinde << "0,75"
                << "0,75";
            QTest::addRow("%s: %s", box, "the list opened") << editable << Konec::Seznam << "0,75"
                                                            << "0,75";
            QTest::addRow("%s: %s", box, "the wheel, the next pitch") << editable << Konec::Kolecko << "0,75"
                                                                      << "0,8";
            QTest::addRow("%s: %s", box, "endTyping") << editable << Konec::Kod << "0,75"
                                                      << "0,75";
        }
    }

    void typingIsJudgedWhenItEnds()
    {
        QFETCH(bool, editable);
        QFETCH(Konec, end);
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *box = new ComboBox(&window);
        box->setEditable(editable);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setItems(pitches());
        box->setText(QStringLiteral("1,5"));
        auto *other = new QLineEdit(&window);
        auto *button = new QPushButton(QStringLiteral("Rozměry"), &window);
        // The layout keeps the three widgets from overlapping, so the mouse click reaches the
        // button and Tab has a next field to go to.
        for (QWidget *w :
            { static_cast<QWidget *>(box), static_cast<QWidget *>(other), static_cast<QWidget *>(button) })
            layout->addWidget(w);
        QStringList judged;
        // Keeps the text at the moment of each signal, because a count alone could not tell the
        // typed text from an item passed on the way.
        connect(box, &ComboBox::changed, box, [&] { judged << box->text(); });
        // Stays at -1 unless the button is clicked, so a click that never arrived cannot be
        // mistaken for one that came before any change.
        qsizetype judgedAtClick = -1;
        connect(button, &QPushButton::clicked, button, [&] { judgedAtClick = judged.size(); });
        QVERIFY(testsupport::showFocused(window, box));

        // Selects "1,5" so that the typed text replaces it; a closed box has no text to select,
        // and its search starts anew with the first key.
        if (editable)
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        testsupport::typeSearch(box, keys, false);
        // Checked before the ending is applied: the box already shows the typed text but must not
        // have reported anything yet.
        QVERIFY2(judged.isEmpty(), qPrintable(judged.join(u' ')));
        QCOMPARE(box->text(), keys);
        switch (end) {
        case Konec::Cas:
            // typeSearch types a search's first key with an interval of 0
            QTRY_VERIFY(!judged.isEmpty());
            break;
        case Konec::Enter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case Konec::Tab:
            QTest::keyClick(box, Qt::Key_Tab);
            QTRY_VERIFY(other->hasFocus());
            break;
        case Konec::Sipka:
            QTest::keyClick(box, Qt::Key_Down);
            break;
        case Konec::KlikJinde:
            QTest::mouseClick(button, Qt::LeftButton);
            // The button's handler has to find the change already made, so the count it saw must
            // be 1; a change reported after clicked() would have left 0 here.
            QCOMPARE(judgedAtClick, 1);
            break;
        case Konec::KlavesaJinde:
            // The key is sent straight to the other field, without moving the focus first, so the
            // key itself is what ends the typing.
            QTest::keyClick(other, Qt::Key_X);
            break;
        case Konec::Seznam:
            box->showPopup();
            QTRY_VERIFY(box->view()->isVisible());
            // The list must open on the typed item. Escape then chooses nothing, so the one change
            // counted below comes from the typing and not from the list.
            QCOMPARE(box->view()->currentIndex().data().toString(), keys);
            QTest::keyClick(box->view(), Qt::Key_Escape);
            QTRY_VERIFY(!box->view()->isVisible());
            break;
        case Konec::Kolecko:
            // One notch down both ends the typing and steps on, so two changes are expected.
            turnWheel(box, true);
            break;
        case Konec::Kod:
            box->endTyping();
            break;
        }
        QVERIFY(!judged.isEmpty());
        // The typed text has to come first, because a step that follows starts from it. With Down
        // the record reads "0,75", "0,8".
        QCOMPARE(judged.first(), keys);
        for (const QString &text : std::as_const(judged))
            QVERIFY2(text == keys || text == after, qPrintable(judged.join(u' ')));
        QCOMPARE(box->text(), after);
        // once for the typing; a step after it once more
        QCOMPARE(judged.count(keys), 1);
        // What is left after taking out the typed text is the step: 2 - 1 = 1 for Down and the
        // wheel, 1 - 1 = 0 for the other endings.
        QCOMPARE(judged.size() - judged.count(keys), after != keys ? 1 : 0);
    }

    // A text that no item is or starts with ("47" among the reaming diameters, "19" among the
    // grades) picks no item on the way: the closed box and its open list go back to the item shown
    // before the search and report the text typed, so that the program says that no item matches;
    // Backspace goes on with the search from the key before.
    void aTextNoItemStartsWithGoesBack_data()
    {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<ComboBox::LetterCase>("letterCase");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("takenBack"); // the item the keys without the last one find
        const auto exact = ComboBox::LetterCase::Exact;
        const auto preferTyped = ComboBox::LetterCase::PreferTyped;
        const QStringList reaming = numbers({ "3", "3,5", "4", "4,5", "5", "6", "40", "45", "63" });
        // The 4 finds an item, but "47" starts none, so the box must return to 3 and not stay on
        // 4, 40 or 45, which match only the first digit.
        QTest::newRow("reaming: 47 from 3") << reaming << exact << "3"
                                            << "47"
                                            << "4";
        // "63" is in the list to show that sharing the first digit is not enough: for "64" the box
        // returns to 40.
        QTest::newRow("reaming: 64 from 40") << reaming << exact << "40"
                                             << "64"
                                             << "6";
        QTest::newRow("grades: 19 from 6") << grades() << exact << "6"
                                           << "19"
                                           << "1";
        QStringList castings;
        for (int i = 1; i <= 16; ++i)
            castings << QStringLiteral("DCTG %1").arg(i);
        // The search matches up to "DCTG 1", also through the space, and fails only at the 7,
        // since the list ends at 16.
        QTest::newRow("castings: DCTG 17 from DCTG 5") << castings << preferTyped << "DCTG 5"
                                                       << "DCTG 17"
                                                       << "DCTG 1";
        // No item equals "7", so the text without its last key finds "75°" by its beginning; "70"
        // fits none and returns to "90°".
        QTest::newRow("angles: 70 from 90°") << QStringList { QStringLiteral("45°"), QStringLiteral("60°"),
            QStringLiteral("75°"), QStringLiteral("90°") }
                                             << exact << "90°"
                                             << "70"
                                             << "75°";
        // "x" is a field of its own, but the x typed after k must not start a new search and land
        // there.
        QTest::newRow("fields: kx from H") << toleranceFields() << exact << "H"
                                           << "kx"
                                           << "k";
    }

    void aTextNoItemStartsWithGoesBack()
    {
        QFETCH(QStringList, items);
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(QString, takenBack);
        QWidget window;
        ComboBox *box = searchedBox(window);
        QVERIFY(testsupport::showFocused(window, box));
        QSignalSpy changed(box, &ComboBox::changed);
        // The reports come from one shared object, so each carries the widget concerned as its
        // first argument and the typed text as its second.
        QSignalSpy noItem(&platform::InputRefusals::instance(), &platform::InputRefusals::noItem);

        testsupport::typeSearch(box, keys, true);
        QCOMPARE(box->text(), start);
        // The last report is looked at and their number left open, so only the full text has to be
        // the one reported in the end.
        QVERIFY(!noItem.isEmpty());
        QCOMPARE(noItem.last().at(0).value<QWidget *>(), box);
        QCOMPARE(noItem.last().at(1).toString(), keys);
        box->endTyping();
        // The items passed on the way are gone and the start item is back, so ending the typing
        // must report no change.
        QCOMPARE(changed.size(), 0);

        // Types the failed text anew and then takes back its last key: "47" followed by Backspace
        // leaves "4". The search must go on from there although the box had already returned to
        // its start item.
        testsupport::typeSearch(box, keys + u'\b', true);
        QCOMPARE(box->text(), takenBack);
        box->endTyping();

        // The Backspace part left the box on another item, so the start is put back before the
        // list is tried; otherwise the list would have the wrong item to return to.
        box->setItemIndex(static_cast<int>(items.indexOf(start)));
        // Forgets the closed box's reports, so the ones checked below can only come from the open
        // list.
        noItem.clear();
        QCOMPARE(pickInOpenList(box, keys, true), start);
        QCOMPARE(box->text(), start);
        QVERIFY(!noItem.isEmpty());
        // While the list is open it is the widget being typed into, so the report names the view
        // and not the box.
        QCOMPARE(noItem.last().at(0).value<QWidget *>(), box->view());
        QCOMPARE(noItem.last().at(1).toString(), keys);
    }

    // An edit of an editable box's text by other means than typing is the user's change at once.
    void aPasteIsAChangeAtOnce()
    {
        QWidget window;
        auto *box = new ComboBox(&window);
        box->setEditable(true);
        box->setItems(pitches());
        box->setText(QStringLiteral("1,5"));
        QVERIFY(testsupport::showFocused(window, box));
        QSignalSpy changed(box, &ComboBox::changed);
        QApplication::clipboard()->setText(QStringLiteral("0,75"));
        // Selects the old text so that the paste replaces it; pasted beside it, the text would not
        // equal "0,75".
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("0,75"));
        // endTyping() is not called before this, so the change must have been reported by the
        // paste itself, and once only.
        QCOMPARE(changed.size(), 1);
    }

    // The wheel steps from the item the box shows: one a text set from code is, one typed into
    // an editable box; from none where the text is no item.
    void theWheelStepsFromTheItemShown_data()
    {
        // "typed" tells whether the text is typed by keys or set by code, since the wheel has to
        // start from it in both cases.
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("down");
        QTest::addColumn<QString>("expected");
        QTest::newRow("editable, 24 set, down") << true << "24" << false << true << "27";
        QTest::newRow("editable, 24 set, up") << true << "24" << false << false << "22";
        // "1,1" follows "1" in the list, so the step goes by the order of the items and not to the
        // next whole number.
        QTest::newRow("editable, 1 set, down") << true << "1" << false << true << "1,1";
        QTest::newRow("editable, 30 typed, down") << true << "30" << true << true << "33";
        QTest::newRow("closed, 24 set, down") << false << "24" << false << true << "27";
        QTest::newRow("closed, 30 typed, up") << false << "30" << true << false << "27";
    }

    void theWheelStepsFromTheItemShown()
    {
        QFETCH(bool, editable);
        QFETCH(QString, text);
        QFETCH(bool, typed);
        QFETCH(bool, down);
        QFETCH(QString, expected);
        QWidget window;
        auto *box = new ComboBox(&window);
        box->setEditable(editable);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setItems(numbers({ "1", "1,1", "20", "22", "24", "27", "30", "33" }));
        // The box starts on 20 so that a wheel step from a stale item shows: from 20, one notch
        // down would give 22 and not the 27 expected after 24. The spy is made afterwards, so this
        // call is not counted.
        box->setText(QStringLiteral("20"));
        QVERIFY(testsupport::showFocused(window, box));
        QSignalSpy changed(box, &ComboBox::changed);
        if (!typed) {
            box->setText(text);
        } else {
            if (editable)
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            testsupport::typeSearch(box, text, false);
        }
        QCOMPARE(box->text(), text);
        // A text set from code must select its item at once, which is what gives the wheel its
        // starting point.
        if (!typed)
            QCOMPARE(box->itemIndex(), static_cast<int>(box->items().indexOf(text)));

        turnWheel(box, down);
        QCOMPARE(box->text(), expected);
        QCOMPARE(box->itemIndex(), static_cast<int>(box->items().indexOf(expected)));
        // Typing counts once when the wheel ends it, and the step counts once more, which makes 2.
        // A text set from code is not the user's change, so there only the step counts.
        QCOMPARE(changed.size(), typed ? 2 : 1);
    }
};

PELVANT_TEST(tst_ComboBoxSearch)
#include "tst_ComboBoxSearch.moc"
