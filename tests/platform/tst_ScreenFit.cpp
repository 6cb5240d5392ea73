#include "platform/ScreenFit.h"
#include "tests/support/TestSupport.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace platform;

class tst_ScreenFit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fitInside_data()
    {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("fitted");
        // a small screen whose available area starts under a 30-pixel panel
        QTest::newRow("fits as it is") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
        QTest::newRow("too tall: cut to the area's height")
            << QRect(100, 30, 900, 1000) << QRect(100, 30, 900, 738);
        QTest::newRow("too large both ways: the whole area")
            << QRect(0, 0, 2000, 2000) << QRect(0, 30, 1024, 738);
        QTest::newRow("past the right and bottom edges: moved back")
            << QRect(900, 700, 400, 300) << QRect(624, 468, 400, 300);
        QTest::newRow("above and left of the area: moved in")
            << QRect(-50, 0, 400, 300) << QRect(0, 30, 400, 300);
    }

    void fitInside()
    {
        QFETCH(QRect, frame);
        QTEST(platform::fitInside(frame, QRect(0, 30, 1024, 738)), "fitted");
    }

    void windowFitsItsScreen()
    {
        QWidget window;
        const QRect available = window.screen()->availableGeometry();
        fitToScreen(window, available.size() + QSize(300, 400));
        QVERIFY(window.width() <= available.width());
        QVERIFY(window.height() < available.height()); // room for the title bar
        fitToScreen(window, QSize(300, 200), true);
        QCOMPARE(window.minimumSize(), QSize(300, 200));
        QCOMPARE(window.maximumSize(), QSize(300, 200));

        // a shown window that went off the screen comes back inside
        window.show();
        window.move(available.right() - 100, available.bottom() - 50);
        fitToScreen(window, window.size());
        QVERIFY2(available.contains(window.frameGeometry()),
            qPrintable(QStringLiteral("%1,%2").arg(window.x()).arg(window.y())));
    }
};

PELVANT_TEST(tst_ScreenFit)
#include "tst_ScreenFit.moc"
