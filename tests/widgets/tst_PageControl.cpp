#include "platform/widgets/ImageList.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "tests/support/TestSupport.h"

#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

using namespace platform;

namespace {

// Records the show and hide events of sheets as "+name" and "-name".
void watch(QStringList &log, TabSheet *sheet)
{
    QObject::connect(
        sheet, &TabSheet::shown, sheet, [&log, sheet] { log.append('+' + sheet->objectName()); });
    QObject::connect(
        sheet, &TabSheet::hidden, sheet, [&log, sheet] { log.append('-' + sheet->objectName()); });
}

} // namespace

class tst_PageControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesByIndexAndName()
    {
        PageControl pc;
        TabSheet *turning = pc.addPage(QStringLiteral("tsRezRychSoustruzeni"), QStringLiteral("Soustružení"));
        TabSheet *milling = pc.addPage(QStringLiteral("tsRezRychFrezovani"), QStringLiteral("Frézování"));
        QCOMPARE(pc.pageCount(), 2);
        QCOMPARE(pc.activePageIndex(), 0);
        QCOMPARE(pc.page(1), milling);
        QCOMPARE(pc.page(2), nullptr);
        QCOMPARE(pc.page(-1), nullptr);
        QCOMPARE(pc.pageByName(QStringLiteral("tsRezRychSoustruzeni")), turning);
        QCOMPARE(pc.pageByName(QStringLiteral("tsNic")), nullptr);
        QCOMPARE(milling->pageIndex(), 1);
        QCOMPARE(milling->pageControl(), &pc);
        QCOMPARE(pc.tabBar()->tabText(1), QStringLiteral("Frézování"));
        milling->setCaption(QStringLiteral("Frézy"));
        QCOMPARE(pc.tabBar()->tabText(1), QStringLiteral("Frézy"));

        QSignalSpy pageChanged(&pc, &PageControl::activePageChanged);
        QSignalSpy userChanged(&pc, &PageControl::changed);
        pc.setActivePageIndex(5); // out of range: nothing
        pc.setActivePage(milling);
        QCOMPARE(pc.activePage(), milling);
        QCOMPARE(pageChanged.size(), 1);
        QCOMPARE(userChanged.size(), 0); // from code: no change event

        delete turning;
        QCOMPARE(pc.pageCount(), 1);
        QCOMPARE(pc.activePage(), milling);
        QCOMPARE(pc.tabBar()->count(), 1);
    }

    // The tabs show the pictures of their pages' image indexes, also after the tabs are rebuilt.
    void tabPictures()
    {
        QPixmap obraz(16, 16);
        obraz.fill(Qt::red);
        ImageList obrazky;
        obrazky.add(QIcon(obraz));
        PageControl pc;
        TabSheet *s = pc.addPage(QStringLiteral("tsS"), QStringLiteral("S"));
        TabSheet *bez = pc.addPage(QStringLiteral("tsBez"), QStringLiteral("Bez"));
        s->setImageIndex(0);
        QVERIFY(pc.tabBar()->tabIcon(0).isNull()); // no list yet
        pc.setImages(&obrazky);
        QVERIFY(!pc.tabBar()->tabIcon(0).isNull());
        QVERIFY(pc.tabBar()->tabIcon(1).isNull());
        s->setCaption(QStringLiteral("Se"));
        QVERIFY(!pc.tabBar()->tabIcon(0).isNull());
        bez->setImageIndex(3); // no such picture
        QVERIFY(pc.tabBar()->tabIcon(1).isNull());
        s->setImageIndex(-1);
        QVERIFY(pc.tabBar()->tabIcon(0).isNull());
    }

    void hiddenTabsStillHaveAnActivePage()
    {
        PageControl pc;
        pc.resize(400, 300);
        TabSheet *a = pc.addPage(QStringLiteral("tsA"), QStringLiteral("A"));
        TabSheet *b = pc.addPage(QStringLiteral("tsB"), QStringLiteral("B"));
        TabSheet *c = pc.addPage(QStringLiteral("tsC"), QStringLiteral("C"));
        pc.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pc));

        b->setTabVisible(false);
        QCOMPARE(pc.tabBar()->count(), 2);
        QCOMPARE(pc.tabBar()->tabText(1), QStringLiteral("C"));
        pc.setActivePage(b); // reached from code only
        QCOMPARE(pc.activePageIndex(), 1);
        QVERIFY(b->isVisible());
        QVERIFY(!a->isVisible());

        // The user chooses the tab that the bar shows as current: the page changes.
        QSignalSpy userChanged(&pc, &PageControl::changed);
        const int tabOfA = 0;
        QTest::mouseClick(pc.tabBar(), Qt::LeftButton, {}, pc.tabBar()->tabRect(tabOfA).center());
        QCOMPARE(pc.activePage(), a);
        QCOMPARE(userChanged.size(), 1);
        QTest::mouseClick(pc.tabBar(), Qt::LeftButton, {}, pc.tabBar()->tabRect(1).center());
        QCOMPARE(pc.activePage(), c);
        QCOMPARE(userChanged.size(), 2);

        pc.setTabsVisible(false);
        QVERIFY(!pc.tabBar()->isVisible());
        pc.setActivePageIndex(0);
        QVERIFY(a->isVisible());
        pc.setTabsVisible(true);
        QVERIFY(pc.tabBar()->isVisible());
    }

    // Switching hides the old sheet before it shows the new one; activating a sheet of an inner
    // control also brings up the area sheet that holds it, and only its active sheet shows.
    void showAndHideEvents()
    {
        QStringList log; // outlives the window, whose closing hides the sheets
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *areas = new PageControl;
        layout->addWidget(areas);
        TabSheet *machining = areas->addPage(QStringLiteral("tsObrabeni"), QStringLiteral("Obrábění"));
        TabSheet *precision = areas->addPage(QStringLiteral("tsPresnost"), QStringLiteral("Přesnost"));
        auto *calculations = new PageControl(machining);
        auto *inner = new QVBoxLayout(machining);
        inner->addWidget(calculations);
        TabSheet *speeds = calculations->addPage(QStringLiteral("tsRezneRychlosti"), QString());
        TabSheet *force = calculations->addPage(QStringLiteral("tsReznaSila"), QString());
        areas->setTabsVisible(false);
        calculations->setTabsVisible(false);
        areas->setActivePage(precision);

        for (TabSheet *sheet : { machining, precision, speeds, force })
            watch(log, sheet);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(log, QStringList { "+tsPresnost" });
        log.clear();

        force->activate();
        QCOMPARE(areas->activePage(), machining);
        QCOMPARE(calculations->activePage(), force);
        // Children show before their parent, and a parent hides before its children.
        QCOMPARE(log, QStringList({ "-tsPresnost", "+tsReznaSila", "+tsObrabeni" }));
        log.clear();

        speeds->activate();
        QCOMPARE(log, QStringList({ "-tsReznaSila", "+tsRezneRychlosti" }));
        log.clear();

        areas->setActivePage(precision);
        QCOMPARE(log, QStringList({ "-tsObrabeni", "-tsRezneRychlosti", "+tsPresnost" }));
    }
};

PELVANT_TEST(tst_PageControl)
#include "tst_PageControl.moc"
