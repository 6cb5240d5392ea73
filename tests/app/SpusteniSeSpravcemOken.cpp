#include "app/Spusteni.h"
#include "frame/SouborSeznamu.h"
#include "machining/SeznamRychlosti.h"
#include "shell/HlavniF.h"
#include "tests/app/StartFixture.h"
#include "tests/app/XKeyboard.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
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

    // While the first show reads a 100,000-row list only the splash is on screen. It has the
    // focus, and one Alt+F4 ends the program once the list is there; the list's file stays as it
    // was.
    void altF4WhileAListLoadsEndsTheProgram()
    {
        constexpr int rows = 100000;
        const auto cleanUp = qScopeGuard(startfixture::removeSettingsAndList);
        startfixture::openCuttingSpeedsWithList(rows);
        const QByteArray before = testsupport::readFile(startfixture::turningList());

        bool pressed = false;
        bool loadedUnfocused = false;
        QTimer user;
        user.setInterval(10);
        connect(&user, &QTimer::timeout, this, [&] {
            if (pressed || loadedUnfocused)
                return;
            if (SouborSeznamu::NacitaSe()) {
                // a person presses the keys at the window on screen
                if (xkeyboard::hasFocus(QApplication::topLevelWidgets())) {
                    pressed = true;
                    xkeyboard::pressAltF4();
                }
            } else if (SeznamRychlosti(odSoustruzeni).Radky().size() == rows && FormHlavni) {
                // the list was read while no window of the program had the focus
                loadedUnfocused = true;
                FormHlavni->close();
            }
        });
        user.start();
        const int result = startfixture::runToTheEnd();
        user.stop();
        QVERIFY2(!loadedUnfocused, "no window of the program had the focus while the list was read");
        QVERIFY(pressed);
        QCOMPARE(result, 0);
        QVERIFY(!FormHlavni);
        QCOMPARE(SeznamRychlosti(odSoustruzeni).Radky().size(), rows);
        QCOMPARE(testsupport::readFile(startfixture::turningList()), before);
    }
};

PELVANT_TEST(tst_SpusteniSeSpravcemOken)
#include "SpusteniSeSpravcemOken.moc"
