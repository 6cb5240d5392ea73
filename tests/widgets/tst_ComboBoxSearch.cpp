#include "platform/widgets/ComboBox.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using platform::ComboBox;

Q_DECLARE_METATYPE(ComboBox::LetterCase)

namespace {

// The tolerance fields in the order the precision pages list them: the shafts' first.
QStringList toleranceFields()
{
    const QStringList shafts
        = QStringLiteral("a b c cd d e ef f fg g h js j k m n p r s t u v x y z za zb zc")
              .split(QLatin1Char(' '));
    QStringList fields = shafts;
    for (const QString &field : shafts)
        fields << field.toUpper();
    return fields;
}

// Numbers as the lists show them, with the Czech decimal comma: "1", "1,1", ... "11".
QStringList numbers(std::initializer_list<const char *> texts)
{
    QStringList items;
    for (const char *text : texts)
        items << QString::fromLatin1(text);
    return items;
}

// The grades of the limits and fits: "01", "0", "1" to "18".
QStringList grades()
{
    QStringList items { QStringLiteral("01"), QStringLiteral("0") };
    for (int i = 1; i <= 18; ++i)
        items << QString::number(i);
    return items;
}

// The box of a search test: its items, letter case and item at the start from the test's data.
ComboBox *searchedBox(QWidget &window)
{
    QFETCH(QStringList, items);
    QFETCH(ComboBox::LetterCase, letterCase);
    QFETCH(QString, start);
    auto *box = new ComboBox(&window);
    box->setItems(items);
    box->setLetterCase(letterCase);
    box->setItemIndex(static_cast<int>(items.indexOf(start)));
    return box;
}

} // namespace

// Letters typed into a combo box find the item of their own case, in the closed box, in its
// open list and, for an editable box, through its completion.
class tst_ComboBoxSearch : public QObject
{
    Q_OBJECT

private:
    int m_interval = 0;

private Q_SLOTS:
    void initTestCase() { m_interval = QApplication::keyboardInputInterval(); }
    void cleanup() { QApplication::setKeyboardInputInterval(m_interval); }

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
        QTest::newRow("fields: j before js") << fields << exact << "h"
                                             << "j" << false << "j";
        QTest::newRow("fields: J before JS") << fields << exact << "h"
                                             << "J" << true << "J";
        QTest::newRow("fields: j again steps to js") << fields << exact << "h"
                                                     << "jj" << false << "js";
        QTest::newRow("fields: zb") << fields << exact << "ZB"
                                    << "zb" << false << "zb";
        QTest::newRow("fields: ZC with Shift") << fields << exact << "zc"
                                               << "ZC" << true << "ZC";
        QTest::newRow("fields: letter of no field keeps the field") << fields << exact << "H"
                                                                    << "L" << true << "H";
        QTest::newRow("fields, preferring: H with Shift") << fields << preferTyped << "a"
                                                          << "H" << true << "H";
        QTest::newRow("fields, preferring: js") << fields << preferTyped << "JS"
                                                << "js" << false << "js";

        const QStringList nut { QStringLiteral("G"), QStringLiteral("H") };
        const QStringList bolt { QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("g"),
            QStringLiteral("h") };
        QTest::newRow("nut positions: H") << nut << exact << "G"
                                          << "H" << true << "H";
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
        QTest::newRow("units: M with Shift") << units << preferTyped << "mm"
                                             << "M" << true << "Mm";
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
        QTest::newRow("grades: 11 from 10") << it << exact << "10"
                                            << "11" << false << "11";
        QTest::newRow("grades: 1 from 11") << it << exact << "11"
                                           << "1" << false << "1";
        QTest::newRow("grades: 01") << it << exact << "7"
                                    << "01" << false << "01";
        QTest::newRow("grades: 0, not 01") << it << exact << "7"
                                           << "0" << false << "0";
        // No item starts with 111: the third 1 steps on from 11.
        QTest::newRow("grades: 111 steps to 12") << it << exact << "6"
                                                 << "111" << false << "12";
        const QStringList reaming = numbers({ "3", "3,5", "4", "4,5", "5", "20", "21", "22", "40", "44" });
        QTest::newRow("diameters: 22") << reaming << exact << "3"
                                       << "22" << false << "22";
        QTest::newRow("diameters: 44") << reaming << exact << "3"
                                       << "44" << false << "44";
        QTest::newRow("diameters: 4,5") << reaming << exact << "40"
                                        << "4,5" << false << "4,5";
        QTest::newRow("diameters: 4 before 4,5") << reaming << exact << "44"
                                                 << "4" << false << "4";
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
        QTest::newRow("fields: ccc steps from c to cd and round to c") << fields << exact << "b"
                                                                       << "ccc" << false << "c";

        // A space goes on with a search.
        const QStringList pipes = numbers({ "G 1", "G 1 1/8", "G 1 1/4", "G 1/2", "G 2" });
        QTest::newRow("pipes: G 1 1/4") << pipes << preferTyped << "G 2"
                                        << "G 1 1/4" << true << "G 1 1/4";
        QTest::newRow("pipes: G 1/2") << pipes << preferTyped << "G 1 1/8"
                                      << "G 1/2" << true << "G 1/2";
        QTest::newRow("pipes: G 1") << pipes << preferTyped << "G 1 1/4"
                                    << "G 1" << true << "G 1";
        const QStringList positions = numbers({ "g 6", "g 7", "H 6", "h 6" });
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
        QVERIFY(testsupport::showFocused(window, box));
        QSignalSpy changed(box, &ComboBox::changed);

        testsupport::typeSearch(box, keys, shift);
        QCOMPARE(box->text(), expected);
        // each item picked is the user's change; a search that keeps the item changes nothing
        QCOMPARE(changed.isEmpty(), expected == start);
    }

    void openListFindsTheTypedCase_data() { closedBoxFindsTheTypedCase_data(); }

    void openListFindsTheTypedCase()
    {
        QFETCH(QString, keys);
        QFETCH(bool, shift);
        QFETCH(QString, expected);
        QWidget window;
        ComboBox *box = searchedBox(window);
        QVERIFY(testsupport::showFocused(window, box));
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());

        testsupport::typeSearch(box->view(), keys, shift);
        QCOMPARE(box->view()->currentIndex().data().toString(), expected);
        QTest::keyClick(box->view(), Qt::Key_Return);
        QTRY_VERIFY(!box->view()->isVisible());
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

        QApplication::setKeyboardInputInterval(0);
        QTest::keyClick(box, Qt::Key_Space);
        QTRY_VERIFY(box->view()->isVisible());
        QCOMPARE(box->view()->currentIndex().row(), 1);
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
        QApplication::setKeyboardInputInterval(3600000);
        QVERIFY(testsupport::showFocused(window, box));
        QTest::keyClicks(box, QStringLiteral("H"));
        QCOMPARE(box->text(), QStringLiteral("H"));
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
        QTest::newRow("sizes: 1") << sizes << "1" << false << 0;
        QTest::newRow("sizes: 1,1") << sizes << "1,1" << false << 1;
        QTest::newRow("sizes: 20") << sizes << "20" << false << 6;
        // An item that goes on from the typed one stands before it.
        const QStringList tapers = numbers({ "1:50", "1:5", "1:10", "1:1" });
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
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setItems(items);
        QVERIFY(testsupport::showFocused(window, box));
        QSignalSpy changed(box, &ComboBox::changed);

        testsupport::typeSearch(box, keys, shift);
        QCOMPARE(box->lineEdit()->text().left(keys.size()), keys);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->itemIndex(), index);
        QCOMPARE(box->text(), keys);
        QVERIFY(!changed.isEmpty());
    }
};

PELVANT_TEST(tst_ComboBoxSearch)
#include "tst_ComboBoxSearch.moc"
