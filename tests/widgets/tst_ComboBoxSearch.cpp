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
        const QStringList grades { QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6") };
        QTest::newRow("grades: a digit") << grades << exact << "4"
                                         << "6" << false << "6";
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

    // An editable box takes a typed text as it is and picks the item of that case.
    void editableBoxCompletesInTheTypedCase_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<int>("index");
        QTest::newRow("h") << "h" << false << 1;
        QTest::newRow("H with Shift") << "H" << true << 0;
        QTest::newRow("js") << "js" << false << 3;
        QTest::newRow("JS with Caps Lock") << "JS" << false << 2;
    }

    void editableBoxCompletesInTheTypedCase()
    {
        QFETCH(QString, keys);
        QFETCH(bool, shift);
        QFETCH(int, index);
        QWidget window;
        auto *box = new ComboBox(&window);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setItems(
            { QStringLiteral("H"), QStringLiteral("h"), QStringLiteral("JS"), QStringLiteral("js") });
        QVERIFY(testsupport::showFocused(window, box));

        testsupport::typeSearch(box, keys, shift);
        QCOMPARE(box->text(), keys);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->itemIndex(), index);
        QCOMPARE(box->text(), keys);
    }
};

PELVANT_TEST(tst_ComboBoxSearch)
#include "tst_ComboBoxSearch.moc"
