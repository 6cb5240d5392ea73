/*
 * Tests five small widgets on their own: a combo box, a radio group, a check box, a number field
 * and a button that can be underlined. A test slot builds a fresh widget, attaches signal spies,
 * drives the widget from code or with simulated keys and mouse, then compares its state and the
 * number of signals. The counts matter most: the combo box is silent when code changes it, while
 * the radio group, check box and number field report such changes too. Slots ending in _data fill
 * a table, and Qt Test runs the matching slot once per row.
 */
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/ComboBox.h"
#include "platform/widgets/RadioGroup.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace platform;

class tst_Controls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The change event of a combo box runs on user changes only.
    void comboChangeIsUserOnly()
    {
        ComboBox combo;
        // Attached before the items are filled, so the zero count below covers the filling, the
        // index, the renamed item and the text set from code.
        QSignalSpy changed(&combo, &ComboBox::changed);
        combo.setItems({ QStringLiteral("H7"), QStringLiteral("H8"), QStringLiteral("H11") });
        // Filling selects nothing. A plain QComboBox would make its first item current here.
        QCOMPARE(combo.itemIndex(), -1);
        combo.setItemIndex(1);
        combo.setItem(2, QStringLiteral("H12"));
        // Setting the text picks the item that has it: item 2 was renamed from "H11" to "H12" just
        // above, so the index goes from 1 to 2.
        combo.setText(QStringLiteral("H12"));
        QCOMPARE(combo.itemIndex(), 2);
        QCOMPARE(changed.size(), 0);

        // Index 7 is beyond the three items. It clears the choice instead of being clamped to 2 or
        // ignored.
        combo.setItemIndex(7);
        QCOMPARE(combo.itemIndex(), -1);

        // The user picks an item (keyboard in the closed box).
        combo.setItemIndex(0);
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(combo.itemIndex(), 1);
        // The spy was not cleared, so a count of 1 also shows that setting the indexes 7 and 0
        // from code reported nothing.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(combo.items(), QStringList({ "H7", "H8", "H12" }));

        // A choice from a dialog is the user's pick with the keys: the item chosen already and
        // an index out of range change nothing.
        combo.choose(2);
        QCOMPARE(combo.itemIndex(), 2);
        QCOMPARE(changed.size(), 2);
        // 2 is the item chosen already, 3 is one past the last item and -1 stands for no item.
        // None of them may move the index or raise the count.
        for (int index : { 2, 3, -1 })
            combo.choose(index);
        QCOMPARE(combo.itemIndex(), 2);
        QCOMPARE(changed.size(), 2);
    }

    void editableComboTypingIsAChange()
    {
        ComboBox combo;
        // A QComboBox has a line edit only while it is editable, so this must come before the call
        // through lineEdit() below.
        combo.setEditable(true);
        combo.setItems({ QStringLiteral("1:10"), QStringLiteral("1:20") });
        QSignalSpy changed(&combo, &ComboBox::changed);
        combo.setText(QStringLiteral("Morse 2"));
        QCOMPARE(combo.text(), QStringLiteral("Morse 2"));
        QCOMPARE(changed.size(), 0);
        // Empties the field so that the keys typed next are the whole text and do not join "Morse
        // 2".
        combo.lineEdit()->clear();
        // The text typed is one change, once the typing ends.
        const int interval = QApplication::keyboardInputInterval();
        testsupport::typeSearch(&combo, QStringLiteral("1:5"), false);
        // The interval belongs to the whole application, so the value read before the typing is
        // put back for the slots that run later.
        QApplication::setKeyboardInputInterval(interval);
        QCOMPARE(combo.text(), QStringLiteral("1:5"));
        QCOMPARE(changed.size(), 0);
        // Ends the typing by hand, without waiting for a pause or a loss of focus. The three keys
        // of "1:5" together take the count from 0 to 1.
        combo.endTyping();
        QCOMPARE(changed.size(), 1);
    }

    void radioGroupItemsAndColumns()
    {
        RadioGroup group;
        group.setCaption(QStringLiteral("Typ kruhu"));
        group.setColumns(2);
        group.setItems({ QStringLiteral("Celý kruh"), QStringLiteral("Kruhová výseč"),
            QStringLiteral("Kruhová úseč"), QStringLiteral("Mezikruží") });
        QCOMPARE(group.itemIndex(), -1);
        // The buttons are child widgets of the group, one for each item, so counting the children
        // shows that filling made four of them.
        const QList<QRadioButton *> buttons = group.findChildren<QRadioButton *>();
        QCOMPARE(buttons.size(), 4);
        group.setItem(1, QStringLiteral("Výseč"));
        QCOMPARE(group.item(1), QStringLiteral("Výseč"));
        // The valid indexes are 0 to 3. Reading one past the end gives an empty string, and the
        // write to the same index below must not add a fifth item.
        QCOMPARE(group.item(4), QString());
        group.setItem(4, QStringLiteral("?")); // out of range: nothing
        QCOMPARE(group.itemCount(), 4);

        // Two columns: items run down the first column, then the second.
        group.show();
        // The layout has to place the buttons before their positions can be compared, so the group
        // must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        // Finds a button by its caption, so the position checks do not rest on the order of the
        // child widgets.
        const auto byText = [&](const QString &text) {
            for (QRadioButton *button : group.findChildren<QRadioButton *>())
                if (button->text() == text)
                    return button;
            // The cast gives both return statements the same type. A bare nullptr would stop the
            // compiler from deducing the lambda's return type.
            return static_cast<QRadioButton *>(nullptr);
        };
        QRadioButton *first = byText(QStringLiteral("Celý kruh"));
        QRadioButton *second = byText(QStringLiteral("Výseč"));
        QRadioButton *third = byText(QStringLiteral("Kruhová úseč"));
        // Four items in two columns make two rows: items 0 and 1 share the first column, one below
        // the other, and item 2 starts the second column.
        QCOMPARE(first->x(), second->x());
        QVERIFY(second->y() > first->y());
        QVERIFY(third->x() > first->x());
    }

    // The click event follows every change of the chosen item, by the user or from code.
    void radioGroupClickOnEveryChange()
    {
        RadioGroup group;
        group.setItems({ QStringLiteral("Plný"), QStringLiteral("Dutý") });
        group.show();
        QVERIFY(QTest::qWaitForWindowExposed(&group));
        QSignalSpy clicked(&group, &RadioGroup::itemIndexChanged);
        // From no choice to item 0 is one change. Setting 0 again below is none, so the count
        // stays at 1.
        group.setItemIndex(0);
        QCOMPARE(clicked.size(), 1);
        group.setItemIndex(0);
        QCOMPARE(clicked.size(), 1);

        QRadioButton *hollow = group.findChildren<QRadioButton *>().at(1);
        QTest::mouseClick(hollow, Qt::LeftButton);
        QCOMPARE(group.itemIndex(), 1);
        QCOMPARE(clicked.size(), 2);
        // The second signal recorded, first argument: it carries the new index.
        QCOMPARE(clicked[1][0].toInt(), 1);
        QTest::mouseClick(hollow, Qt::LeftButton); // already chosen
        QCOMPARE(clicked.size(), 2);

        group.setItemIndex(-1);
        QCOMPARE(group.itemIndex(), -1);
        QCOMPARE(clicked.size(), 3);
        // Qt does not let the checked button of an exclusive group simply be unchecked, so
        // clearing the index could leave the button marked. This looks at the button itself as
        // well as the index.
        QVERIFY(!hollow->isChecked());
    }

    void checkBoxClickFromCodeToo()
    {
        CheckBox box(QStringLiteral("Všechny"));
        QSignalSpy changed(&box, &CheckBox::changed);
        box.setChecked(true);
        // Repeats the state the box already has, so the two calls count as one change.
        box.setChecked(true);
        QCOMPARE(changed.size(), 1);
        // A check box reacts to clicks on its indicator and label, not on its whole area. The
        // click goes 5 pixels from the left edge at half height, where the indicator is.
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
        QVERIFY(!box.isChecked());
        QCOMPARE(changed.size(), 2);
    }

    void spinEditBoundsAndChange_data()
    {
        QTest::addColumn<double>("minValue");
        QTest::addColumn<double>("maxValue");
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("value");
        QTest::newRow("below the minimum") << 1.0 << 10.0 << 0.0 << 1.0;
        QTest::newRow("above the maximum") << 1.0 << 10.0 << 11.0 << 10.0;
        QTest::newRow("inside") << 1.0 << 10.0 << 4.0 << 4.0;
        // Equal bounds mean no limits: -250 is kept, where a range of 0 to 0 would have turned it
        // into 0.
        QTest::newRow("equal bounds: none") << 0.0 << 0.0 << -250.0 << -250.0;
        // The largest signed 32-bit number, equal to the upper bound. It must come back exact, and
        // a double holds it without rounding.
        QTest::newRow("32-bit count") << 0.0 << 2147483647.0 << 2147483647.0 << 2147483647.0;
        // What is no number empties the field, which reads 0 whatever its bounds.
        QTest::newRow("NaN") << 0.0 << 10.0 << std::numeric_limits<double>::quiet_NaN() << 0.0;
        // Infinity is not clamped to the maximum as 11 is. The field reads 0 although its minimum
        // is 1.
        QTest::newRow("infinity") << 1.0 << 10.0 << std::numeric_limits<double>::infinity() << 0.0;
        QTest::newRow("minus infinity, no bounds")
            << 0.0 << 0.0 << -std::numeric_limits<double>::infinity() << 0.0;
    }

    void spinEditBoundsAndChange()
    {
        QFETCH(double, minValue);
        QFETCH(double, maxValue);
        QFETCH(double, written);
        QFETCH(double, value);
        SpinEdit spin;
        spin.setBounds(minValue, maxValue);
        // The starting number lies inside the bounds of every row that has any, and it is set
        // before the spy so that it is not counted.
        spin.setValue(5);
        QSignalSpy changed(&spin, &SpinEdit::changed);
        spin.setValue(written);
        QCOMPARE(spin.value(), value);
        // No row expects 5, so each one counts a single change. The other branch serves a row that
        // would write the number already held.
        QCOMPARE(changed.size(), value == 5 ? 0 : 1);
        const bool finite = std::isfinite(written);
        QCOMPARE(spin.isEmpty(), !finite);
        // The conversion to qint64 gives plain digits. QString::number on the double itself would
        // write 2147483647 as "2.14748e+09".
        QCOMPARE(spin.text(), finite ? QString::number(qint64(value)) : QString());
        // Writing the value it shows changes nothing; an emptied field shows the number it held
        // before again, and that is a change.
        changed.clear();
        const double shown = finite ? value : 5;
        spin.setValue(shown);
        QCOMPARE(spin.text(), QString::number(qint64(shown)));
        QVERIFY(!spin.isEmpty());
        QCOMPARE(spin.value(), shown);
        QCOMPARE(changed.size(), finite ? 0 : 1);
    }

    void spinEditShowsWholeGroupedNumbers()
    {
        SpinEdit spin;
        spin.setBounds(0, 2147483647);
        spin.setGroupSeparatorShown(true);
        spin.setValue(1234567);
        // The separators are no-break spaces, written by their code because they look like
        // ordinary spaces in the source.
        QCOMPARE(spin.text(), QString("1") + QChar(0x00A0) + "234" + QChar(0x00A0) + "567");
        QSignalSpy changed(&spin, &SpinEdit::changed);
        spin.selectAll();
        QTest::keyClicks(&spin, QStringLiteral("42"));
        QCOMPARE(spin.value(), 42.0);
        // Each key is a change of its own: "4" replaces the selected number, then "42" follows.
        QCOMPARE(changed.size(), 2);
    }

    void spinEditTellsOfADeletedNumber()
    {
        SpinEdit spin;
        spin.setBounds(0, 100);
        QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&spin, QStringLiteral("2"));
        // Attached once "2" is in the field, so the count holds the deletion and not the typing.
        QSignalSpy changed(&spin, &SpinEdit::changed);
        QTest::keyClick(&spin, Qt::Key_Backspace);
        QCOMPARE(spin.text(), QString());
        QCOMPARE(changed.size(), 1);
        // Typed again, and deleted whole by a selection.
        QTest::keyClicks(&spin, QStringLiteral("7"));
        QCOMPARE(changed.size(), 2);
        QTest::keyClick(&spin, Qt::Key_A, Qt::ControlModifier);
        // Deleting a selection empties the field in one step and is reported once, like the
        // Backspace before it.
        QTest::keyClick(&spin, Qt::Key_Delete);
        QCOMPARE(spin.text(), QString());
        QCOMPARE(changed.size(), 3);
    }

    // A number a person deletes does not come back: the field reads 0 and stays empty however
    // it is left, with whatever else was typed and not taken (below the minimum) dropped.
    void spinEditEmptiedStaysEmpty_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("left");
        // Two typed texts and four ways of leaving make eight rows. The way of leaving is passed
        // as a word, which the test turns into an action.
        for (const QString &typed : { QString(), QStringLiteral("1") }) {
            const QString nazev
                = typed.isEmpty() ? QStringLiteral("emptied") : QStringLiteral("below the minimum");
            for (const char *left : { "focus", "enter", "hidden", "locale" })
                QTest::addRow("%s, %s", qPrintable(nazev), left) << typed << QString::fromLatin1(left);
        }
    }

    void spinEditEmptiedStaysEmpty()
    {
        QFETCH(QString, typed);
        QFETCH(QString, left);
        QWidget window;
        auto *spin = new SpinEdit(&window);
        // The minimum of 3 lets "1" be typed but not taken, since it could be the start of a
        // longer number such as 12.
        spin->setBounds(3, 100);
        spin->setGroupSeparatorShown(true);
        spin->setValue(6);
        auto *other = new QLineEdit(&window);
        other->move(0, 40);
        QVERIFY(testsupport::showFocused(window, spin));
        QSignalSpy changed(spin, &SpinEdit::changed);
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClicks(spin, typed);
        // Before the field is left, the "1" still shows. It must go only when the typing ends.
        QCOMPARE(spin->text(), typed);
        if (left == QLatin1String("focus")) {
            other->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(other->hasFocus());
        } else if (left == QLatin1String("enter")) {
            QTest::keyClick(spin, Qt::Key_Return);
        } else if (left == QLatin1String("hidden")) {
            spin->hide();
            spin->show();
        } else {
            spin->setLocale(QLocale(QLocale::German, QLocale::Germany));
        }
        QCOMPARE(spin->text(), QString());
        QVERIFY(spin->isEmpty());
        QCOMPARE(spin->value(), 0.0);
        // The deletion is the one change. Neither the "1" typed after it nor the way the field was
        // left adds another.
        QCOMPARE(changed.size(), 1);
        // Entered and left once more, it is still empty.
        QVERIFY(testsupport::showFocused(window, spin));
        other->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(spin->text(), QString());
        QCOMPARE(spin->value(), 0.0);
    }

    // An empty field takes a number again by typing, by the arrows (from 0, within the bounds)
    // and from code, the number it held before the deletion too; each is one change.
    void spinEditFilledAgain_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("value");
        // Marks the rows that write nothing from code. The test chooses its action by the keys, so
        // this number is not used there.
        const double nic = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("typed, the number held before") << QStringLiteral("5") << nic << 5.0;
        QTest::newRow("typed, another number") << QStringLiteral("7") << nic << 7.0;
        QTest::newRow("written, the number held before") << QString() << 5.0 << 5.0;
        QTest::newRow("written, another number") << QString() << 7.0 << 7.0;
        QTest::newRow("written, below the minimum") << QString() << 0.0 << 2.0;
        // Counting from 0, a step up or down still ends at the lower bound, so both arrows give 2.
        QTest::newRow("arrow up") << QStringLiteral("up") << nic << 2.0;
        QTest::newRow("arrow down") << QStringLiteral("down") << nic << 2.0;
    }

    void spinEditFilledAgain()
    {
        QFETCH(QString, keys);
        QFETCH(double, written);
        QFETCH(double, value);
        QWidget window;
        auto *spin = new SpinEdit(&window);
        spin->setBounds(2, 10);
        spin->setValue(5);
        QVERIFY(testsupport::showFocused(window, spin));
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(spin, Qt::Key_Delete);
        QVERIFY(spin->isEmpty());
        // Attached after the field has been emptied, so that the deletion is not counted with the
        // refill.
        QSignalSpy changed(spin, &SpinEdit::changed);
        // "up" and "down" name arrow keys, other text is typed as it stands, and an empty string
        // means that the number is written from code.
        if (keys == QLatin1String("up"))
            QTest::keyClick(spin, Qt::Key_Up);
        else if (keys == QLatin1String("down"))
            QTest::keyClick(spin, Qt::Key_Down);
        else if (!keys.isEmpty())
            QTest::keyClicks(spin, keys);
        else
            spin->setValue(written);
        QVERIFY(!spin->isEmpty());
        QCOMPARE(spin->value(), value);
        QCOMPARE(spin->text(), QString::number(qint64(value)));
        QCOMPARE(changed.size(), 1);
    }

    void resultButtonUnderlineAndMouse()
    {
        QWidget window;
        auto *button = new ResultButton(QStringLiteral("Průměr (D)"), &window);
        // The button covers x 10 to 129 and y 10 to 39 of the window, so the point (180, 90) used
        // below lies outside it.
        button->setGeometry(10, 10, 120, 30);
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!button->isUnderlined());
        // Bold is switched on first so that the test can see the underline replace it instead of
        // adding to it.
        QFont bold = button->font();
        bold.setBold(true);
        button->setFont(bold);
        button->setUnderlined(true);
        QVERIFY(button->isUnderlined());
        QVERIFY(!button->font().bold()); // underlined alone
        button->setUnderlined(false);
        QVERIFY(!button->isUnderlined());

        QSignalSpy moved(button, &ResultButton::mouseMoved);
        QSignalSpy left(button, &ResultButton::mouseLeft);
        QSignalSpy entered(button, &ResultButton::mouseEntered);
        QTest::mouseMove(button, QPoint(20, 15));
        // The mouse events may arrive through the event loop, and more than one may come for a
        // single move. Hence the waiting, the lower limit and the look at the last signal.
        QTRY_VERIFY(moved.size() >= 1);
        QCOMPARE(moved.last()[0].toPoint(), QPoint(20, 15));
        QTest::mouseMove(&window, QPoint(180, 90));
        QTRY_COMPARE(left.size(), 1);
        QVERIFY(entered.size() >= 1);
    }
};

PELVANT_TEST(tst_Controls)
#include "tst_Controls.moc"
