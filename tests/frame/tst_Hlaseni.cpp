#include "frame/Hlaseni.h"
#include "tests/support/TestSupport.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_Hlaseni : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { testsupport::modals().verifyAllUsed(); }

    void styleWord_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("style");
        QTest::newRow("error") << int(tdChyba) << 0 << 0x10;
        QTest::newRow("error with yes/no") << int(tdChyba) << 4 << 0x14;
        QTest::newRow("warning question") << int(tdVarovani) << 0x34 << 0x34;
        QTest::newRow("warning") << int(tdVarovani) << 0 << 0x30;
        QTest::newRow("information") << int(tdInformace) << 0 << 0x40;
        QTest::newRow("confirmation default") << int(tdPotvrzeni) << 0 << 0x24;
        QTest::newRow("confirmation keeps flags") << int(tdPotvrzeni) << 0x21 << 0x21;
    }

    void styleWord()
    {
        QFETCH(int, kind);
        QFETCH(int, flags);
        QFETCH(int, style);
        testsupport::modals().expectBox(platform::mb::IdYes);
        QCOMPARE(Hlaseni.Dialog(kind, QStringLiteral("Text"), QStringLiteral("Titulek"), flags),
            platform::mb::IdYes);
        const auto boxes = testsupport::modals().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0].style, style);
        QCOMPARE(boxes[0].text, QStringLiteral("Text"));
        QCOMPARE(boxes[0].title, QStringLiteral("Titulek"));
    }

    void unknownKindShowsNothing()
    {
        QCOMPARE(Hlaseni.Dialog(4, QStringLiteral("Text"), QString(), 0), 0);
        QCOMPARE(Hlaseni.Dialog(-1, QStringLiteral("Text"), QString(), 0), 0);
        QVERIFY(testsupport::modals().takeBoxes().isEmpty());
    }

    void plainDialogKeepsStyle()
    {
        testsupport::modals().expectBox(platform::mb::IdOk);
        Hlaseni.Dialog(QStringLiteral("Nenalezeno"), QStringLiteral("Hledání"), 0x40);
        QCOMPARE(testsupport::modals().takeBoxes().value(0).style, 0x40);
    }

    void editDialogConfirmed()
    {
        testsupport::modals().expectDialog([](QDialog &d) {
            auto *edit = d.findChild<QLineEdit *>(QStringLiteral("Edit"));
            if (!edit || edit->text() != QStringLiteral("staré")
                || edit->selectedText() != QStringLiteral("staré"))
                return int(QDialog::Rejected);
            edit->setText(QStringLiteral("nové"));
            return int(QDialog::Accepted);
        });
        QString value = QStringLiteral("staré");
        QVERIFY(Hlaseni.EditDialog(
            QStringLiteral("Název"), QStringLiteral("Popisek"), QStringLiteral("OK"), value));
        QCOMPARE(value, QStringLiteral("nové"));
    }

    void editDialogClosedKeepsValue()
    {
        testsupport::modals().expectDialog([](QDialog &d) {
            d.findChild<QLineEdit *>()->setText(QStringLiteral("zahozeno"));
            return int(QDialog::Rejected);
        });
        QString value = QStringLiteral("původní");
        QVERIFY(!Hlaseni.EditDialog(
            QStringLiteral("Název"), QStringLiteral("Popisek"), QStringLiteral("OK"), value));
        QCOMPARE(value, QStringLiteral("původní"));
    }

    void enterConfirmsCloseButtonCancels_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::addColumn<bool>("twoButtons");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("EditDialog Enter") << true << false << true;
        QTest::newRow("EditDialog close button") << false << false << false;
        QTest::newRow("VstupniDialog Enter") << true << true << true;
        QTest::newRow("VstupniDialog close button") << false << true << false;
    }

    // The real window: Enter presses the default button, the close button cancels.
    void enterConfirmsCloseButtonCancels()
    {
        QFETCH(bool, enter);
        QFETCH(bool, twoButtons);
        QFETCH(bool, confirmed);
        testsupport::modals().expectDialog([enter](QDialog &d) {
            d.show();
            auto *edit = d.findChild<QLineEdit *>(QStringLiteral("Edit"));
            edit->setText(QStringLiteral("nové"));
            if (enter)
                QTest::keyClick(edit, Qt::Key_Return);
            else
                d.close();
            return d.result();
        });
        QString value = QStringLiteral("staré");
        const bool result = twoButtons
            ? Hlaseni.VstupniDialog(QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("OK"),
                QStringLiteral("Storno"), value)
            : Hlaseni.EditDialog(QStringLiteral("N"), QStringLiteral("P"), QStringLiteral("OK"), value);
        QCOMPARE(result, confirmed);
        QCOMPARE(value, confirmed ? QStringLiteral("nové") : QStringLiteral("staré"));
    }

    void longPromptWrapsAndGrows()
    {
        int shortHeight = 0, longHeight = 0, buttons = 0;
        testsupport::modals().expectDialog([&](QDialog &d) {
            shortHeight = d.height();
            return int(QDialog::Rejected);
        });
        testsupport::modals().expectDialog([&](QDialog &d) {
            longHeight = d.height();
            buttons = d.findChildren<QPushButton *>().size();
            return int(QDialog::Rejected);
        });
        QString value;
        Hlaseni.EditDialog(QStringLiteral("N"), QStringLiteral("Krátký"), QStringLiteral("OK"), value);
        Hlaseni.VstupniDialog(QStringLiteral("N"),
            QString(QStringLiteral("Velmi dlouhý popisek ")).repeated(12), QStringLiteral("OK"),
            QStringLiteral("Storno"), value);
        QVERIFY(longHeight > shortHeight);
        QCOMPARE(buttons, 2);
    }
};

PELVANT_TEST(tst_Hlaseni)
#include "tst_Hlaseni.moc"
