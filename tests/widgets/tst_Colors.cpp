/*
 * Pins down how numeric colour values become QColor objects and back, and how a widget's tag
 * number and font style are set and read. Plain values must survive the trip in both directions,
 * while system values are looked up in the application palette at the moment of conversion. The
 * colour tests are driven by tables of rows, and one test replaces the application-wide palette
 * for its own length and then puts it back.
 */
#include "platform/widgets/Colors.h"
#include "platform/widgets/FontStyle.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/Tag.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTest>

using namespace platform;

class tst_Colors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void plainColours_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<QColor>("color");
        QTest::newRow("computed green $0080FF80") << 0x0080FF80u << QColor(0x80, 0xFF, 0x80);
        // The lowest byte is red and the third byte is blue, so 0x008080FF gives red 0xFF, green
        // 0x80 and blue 0x80.
        QTest::newRow("not used red $008080FF") << 0x008080FFu << QColor(0xFF, 0x80, 0x80);
        QTest::newRow("list row $00F0FBFF") << 0x00F0FBFFu << QColor(0xFF, 0xFB, 0xF0);
        QTest::newRow("silver") << uint(colors::clSilver) << QColor(0xC0, 0xC0, 0xC0);
        QTest::newRow("red") << uint(colors::clRed) << QColor(0xFF, 0, 0);
        QTest::newRow("blue $00FF0000") << 0x00FF0000u << QColor(0, 0, 0xFF);
        QTest::newRow("orange $000080FF") << 0x000080FFu << QColor(0xFF, 0x80, 0);
        QTest::newRow("black") << 0u << QColor(0, 0, 0);
    }

    void plainColours()
    {
        QFETCH(uint, value);
        QFETCH(QColor, color);
        QCOMPARE(toQColor(value), color);
        // The way back must give the identical number, which holds for these rows because their
        // top byte is 0.
        QCOMPARE(fromQColor(color), TColor(value));
    }

    void systemColours_data()
    {
        QTest::addColumn<uint>("value");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("role");
        QTest::newRow("clWindow") << uint(colors::clWindow) << int(QPalette::Active) << int(QPalette::Base);
        QTest::newRow("clWindowText")
            << uint(colors::clWindowText) << int(QPalette::Active) << int(QPalette::Text);
        QTest::newRow("clInfoBk") << uint(colors::clInfoBk) << int(QPalette::Active)
                                  << int(QPalette::ToolTipBase);
        QTest::newRow("clBtnFace") << uint(colors::clBtnFace) << int(QPalette::Active)
                                   << int(QPalette::Button);
        QTest::newRow("clBtnHighlight")
            << uint(colors::clBtnHighlight) << int(QPalette::Active) << int(QPalette::Light);
        QTest::newRow("clHighlight") << uint(colors::clHighlight) << int(QPalette::Active)
                                     << int(QPalette::Highlight);
        // Index 0x11 is the one row here read from the Disabled group; the others come from
        // Active.
        QTest::newRow("grey text") << 0xFF000011u << int(QPalette::Disabled) << int(QPalette::Text);
        // An index with no palette role of its own still counts as a system colour and falls back
        // to the window's Base colour.
        QTest::newRow("unknown index") << 0xFF0000FEu << int(QPalette::Active) << int(QPalette::Base);
    }

    void systemColours()
    {
        QFETCH(uint, value);
        QFETCH(int, group);
        QFETCH(int, role);
        QVERIFY(isSystemColor(value));
        QCOMPARE(toQColor(value),
            QApplication::palette().color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    }

    void systemColourFollowsThePalette()
    {
        const QPalette saved = QApplication::palette();
        QPalette changed = saved;
        changed.setColor(QPalette::Base, QColor(10, 20, 30));
        QApplication::setPalette(changed);
        // The comparison has to run before the saved palette returns, since the colour is looked
        // up at the call.
        QCOMPARE(toQColor(colors::clWindow), QColor(10, 20, 30));
        QApplication::setPalette(saved);
        // Once converted, a system colour is an ordinary RGB value, so converting it back does not
        // restore the system index.
        QVERIFY(!isSystemColor(fromQColor(toQColor(colors::clWindow))));
    }

    void fieldColours()
    {
        NumericEdit edit;
        edit.setBackgroundColor(toQColor(0x0080FF80));
        edit.setTextColor(toQColor(colors::clRed));
        QCOMPARE(fromQColor(edit.backgroundColor()), TColor(0x0080FF80));
        QCOMPARE(edit.textColor(), QColor(Qt::red));
    }

    void tags()
    {
        QLabel label;
        QCOMPARE(tagOf(&label), 0);
        setTag(&label, -3);
        QCOMPARE(tagOf(&label), -3);
        QCOMPARE(label.property("Tag").toInt(), -3);
        setTag(&label, 1001);
        QCOMPARE(tagOf(&label), 1001);
        // A null object reads as tag 0, the same as an object whose tag was never set.
        QCOMPARE(tagOf(nullptr), 0);
    }

    void fontStyles()
    {
        QLabel label;
        QCOMPARE(fontStyle(&label), FontStyle());
        setFontStyle(&label, FontStyleFlag::Bold);
        QCOMPARE(fontStyle(&label), FontStyle(FontStyleFlag::Bold));
        // Setting a style replaces the whole set: StrikeOut alone must clear the Bold set before
        // it.
        setFontStyle(&label, FontStyleFlag::StrikeOut);
        QVERIFY(!label.font().bold());
        QVERIFY(label.font().strikeOut());
        setFontStyle(&label, FontStyleFlag::Underline | FontStyleFlag::Italic);
        QCOMPARE(fontStyle(&label), FontStyleFlag::Underline | FontStyleFlag::Italic);
    }
};

PELVANT_TEST(tst_Colors)
#include "tst_Colors.moc"
