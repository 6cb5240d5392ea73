#include "app/Spusteni.h"
#include "frame/SouborSeznamu.h"
#include "machining/SeznamRychlosti.h"
#include "shell/HlavniF.h"
#include "tests/app/StartFixture.h"
#include "tests/app/XKeyboard.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

// The program's start on a real X display under a window manager, as a user's desktop runs it:
// the keys reach the window that has the focus, and the window manager makes Alt+F4 its close
// request. ctest runs it through under_window_manager.sh (Xvfb with openbox).
class tst_SpusteniSeSpravcemOken : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with a window manager: run it through ctest");
    }

    void cleanup()
    {
        Spusteni::ZrusitOkna();
        testsupport::modals().verifyAllUsed();
    }

    // One Alt+F4 while a long list is read ends the program at once: the read stops, the rows
    // are not handed over, no box is shown, and the list's file stays as it was. At start only
    // the splash is on screen and has the focus; a page opened later is read with the main
    // window in front. The lists: 100 000 rows, and the same with a field of 34 MB at its end
    // (50 MB in all).
    void altF4WhileAListIsReadEndsTheProgram_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<bool>("atStart");
        QTest::newRow("100 000 rows, at start") << false << true;
        QTest::newRow("damaged 50 MB list, at start") << true << true;
        QTest::newRow("100 000 rows, opening the page") << false << false;
    }
    void altF4WhileAListIsReadEndsTheProgram()
    {
        QFETCH(bool, damaged);
        QFETCH(bool, atStart);
        const QString list = startfixture::turningList();
        const auto cleanUp = qScopeGuard(startfixture::removeSettingsAndList);
        startfixture::openCuttingSpeedsWithList(100000);
        if (damaged)
            startfixture::damageTurningListAtItsEnd(34 << 20);
        if (!atStart)
            startfixture::openAtStart(QStringLiteral("A08"));
        const QByteArray before = testsupport::readFile(list);

        bool opened = atStart;
        bool pressed = false;
        bool unfocused = false;
        QElapsedTimer sinceTheKey;
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, this, [&] {
            if (!opened) {
                if (FormHlavni && FormHlavni->isActiveWindow()) {
                    opened = true;
                    // from a click's own event, so that this timer runs on while the page is opened
                    QTimer::singleShot(0, FormHlavni,
                        [] { FormHlavni->SpustitAkci(QStringLiteral("aRezneRychlosti"), nullptr); });
                }
                return;
            }
            if (pressed || unfocused || !SouborSeznamu::NacitaSe())
                return;
            // a person presses the keys at the window on screen
            if (xkeyboard::hasFocus(QApplication::topLevelWidgets())) {
                pressed = true;
                sinceTheKey.start();
                xkeyboard::pressAltF4();
            } else if (!atStart) {
                unfocused = true;
            }
        });
        user.start();
        const int result = startfixture::runToTheEnd();
        const qint64 ended = sinceTheKey.isValid() ? sinceTheKey.elapsed() : -1;
        user.stop();
        QVERIFY2(!unfocused, "the main window did not have the focus while the list was read");
        QVERIFY2(pressed, "no window of the program had the focus while the list was read");
        QCOMPARE(result, 0);
        QVERIFY(!FormHlavni);
        // "At once" is a time: bench_zavreni_pri_cteni measures it in this build, a few hundred ms
        // even on a loaded machine, against seconds for the whole read of the list. The bound is
        // many times that (3.3 s were seen under a load of 35 on 8 cores); a read that went on to
        // its end would have handed its rows over (checked below).
        QVERIFY2(
            ended < 10000, qPrintable(QStringLiteral("the program ended %1 ms after the key").arg(ended)));
        QCOMPARE(SeznamRychlosti(odSoustruzeni).Radky().size(), 0);
        QCOMPARE(testsupport::readFile(list), before);
        QVERIFY(!QFile::exists(list + QStringLiteral(".unreadable")));
    }
};

PELVANT_TEST(tst_SpusteniSeSpravcemOken)
#include "SpusteniSeSpravcemOken.moc"
