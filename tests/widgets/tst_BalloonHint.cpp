#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/StatusBar.h"
#include "tests/support/TestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using namespace platform;

class tst_BalloonHint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsUntilItsTimeIsUp()
    {
        QWidget window;
        auto *mark = new QLabel(QStringLiteral("≈"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        BalloonHint balloon;
        QVERIFY(!balloon.isShowing());
        QSignalSpy closed(&balloon, &BalloonHint::closed);
        balloon.activateHint(mark, QStringLiteral("Přesné číslo: 4,16666666666667"),
            BalloonHint::Icon::Information, QStringLiteral("Informace"), 200);
        QVERIFY(balloon.isShowing());
        QVERIFY(balloon.isVisible());
        QCOMPARE(balloon.control(), mark);
        QCOMPARE(balloon.header(), QStringLiteral("Informace"));
        QCOMPARE(balloon.text(), QStringLiteral("Přesné číslo: 4,16666666666667"));
        QCOMPARE(balloon.icon(), BalloonHint::Icon::Information);

        QTest::qWait(50);
        QVERIFY(balloon.isShowing());
        QTRY_VERIFY_WITH_TIMEOUT(!balloon.isShowing(), 2000);
        QVERIFY(!balloon.isVisible());
        QCOMPARE(closed.size(), 1);
    }

    void newBalloonReplacesTheOld()
    {
        BalloonHint balloon;
        balloon.activateHint(nullptr, QStringLiteral("a"), BalloonHint::Icon::Warning, QString(), 100);
        balloon.activateHint(nullptr, QStringLiteral("b"), BalloonHint::Icon::None, QStringLiteral("H"), 0);
        QCOMPARE(balloon.text(), QStringLiteral("b"));
        QTest::qWait(250); // the first balloon's time has passed; this one has none
        QVERIFY(balloon.isShowing());
        balloon.cancelHint();
        QVERIFY(!balloon.isShowing());
    }

    // A short text stays on one line; a long one wraps, no wider than the balloon's text width.
    void textWrapsOnlyWhenLong_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("short") << "Jen číslice, desetinný oddělovač „,“ a znaménko minus" << true;
        QTest::newRow("long") << QString("Jen číslice a desetinný oddělovač „,“. ").repeated(6) << false;
    }

    void textWrapsOnlyWhenLong()
    {
        QFETCH(QString, text);
        QFETCH(bool, oneLine);
        BalloonHint balloon;
        balloon.activateHint(nullptr, text, BalloonHint::Icon::Warning, QString(), 0);
        QLabel *textLabel = nullptr;
        for (QLabel *l : balloon.findChildren<QLabel *>()) {
            if (l->text() == text)
                textLabel = l;
        }
        QVERIFY(textLabel);
        const int line = textLabel->fontMetrics().lineSpacing();
        QCOMPARE(textLabel->heightForWidth(textLabel->width()) < 2 * line, oneLine);
        QVERIFY(textLabel->width() <= 400);
        balloon.cancelHint();
    }

    void statusBarPanels()
    {
        StatusBar bar;
        QCOMPARE(bar.panelCount(), 2);
        bar.setPanelText(StatusBar::HintPanel, QStringLiteral("Vypočítá průměr"));
        bar.setPanelText(StatusBar::NumLockPanel, QStringLiteral("NUM"));
        bar.setPanelText(2, QStringLiteral("x")); // no such panel
        QCOMPARE(bar.panelText(0), QStringLiteral("Vypočítá průměr"));
        QCOMPARE(bar.panelText(1), QStringLiteral("NUM"));
        QCOMPARE(bar.panelText(2), QString());
    }

    void imageListByIndex()
    {
        ImageList images(QStringLiteral("ilReckaAbeceda"));
        QCOMPARE(images.objectName(), QStringLiteral("ilReckaAbeceda"));
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::blue);
        QCOMPARE(images.add(QIcon(pixmap)), 0);
        QCOMPARE(images.addFile(QStringLiteral("/no/such/picture.png")), 1); // keeps its place
        QCOMPARE(images.add(QIcon(pixmap)), 2);
        QCOMPARE(images.count(), 3);
        QVERIFY(!images.icon(0).isNull());
        QVERIFY(images.icon(1).isNull());
        QVERIFY(images.icon(-1).isNull());
        QVERIFY(images.icon(3).isNull());
        QCOMPARE(images.pixmap(2).size(), QSize(16, 16));
    }
};

PELVANT_TEST(tst_BalloonHint)
#include "tst_BalloonHint.moc"
