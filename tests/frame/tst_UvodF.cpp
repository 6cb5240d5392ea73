/*
 * Checks the splash window: its fixed design, the version it shows, where it appears and how it
 * answers a close request. Each test creates its own TFormUvod and finds the labels by object
 * name, so those names are part of what is tested. The program file and the placement are set
 * before show(), and version and position are read after it.
 */
#include "frame/UvodF.h"
#include "tests/support/TestSupport.h"

#include <QCloseEvent>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

namespace {

// The source directory is compiled in, so the data files are found from whatever directory the
// test is run. The macro has to be a string literal, since it is joined to the path at compile
// time.
QString Data(const QString &nazev)
{
    return QStringLiteral(PELVANT_SOURCE_DIR "/tests/frame/data/") + nazev;
}

} // namespace

class tst_UvodF : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The window is never shown here, so the version label still holds its design text "8.0.0".
    void design()
    {
        TFormUvod okno;
        QCOMPARE(okno.objectName(), QStringLiteral("FormUvod"));
        QCOMPARE(okno.size(), QSize(450, 250));
        QVERIFY(okno.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(okno.cursor().shape(), Qt::BusyCursor);
        const auto *Image1 = okno.findChild<QLabel *>(QStringLiteral("Image1"));
        QVERIFY(Image1);
        QCOMPARE(Image1->geometry(), QRect(0, 0, 450, 250));
        // the artwork is drawn, not blank
        const QImage obrazek = Image1->pixmap().toImage();
        QVERIFY(!obrazek.isNull());
        // One row of pixels at a quarter of the height is sampled at every seventh column, 65
        // samples for a width of 450. A plain fill would give a single colour.
        QSet<QRgb> barvy;
        for (int x = 0; x < obrazek.width(); x += 7)
            barvy.insert(obrazek.pixel(x, obrazek.height() / 4));
        QVERIFY2(barvy.size() > 10, "the artwork did not render");
        const auto *Label1 = okno.findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(Label1);
        QCOMPARE(Label1->text(), QStringLiteral("8"));
        QVERIFY(okno.findChild<QLabel *>(QStringLiteral("lblFirma")));
        QCOMPARE(okno.findChild<QLabel *>(QStringLiteral("lblVerze"))->text(), QStringLiteral("8.0.0"));
    }

    void showsTheVersion_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("verze");
        // The fourth part of the version number is not shown.
        QTest::newRow("8.7.0.0") << Data(QStringLiteral("verze-8.7.0.0.bin")) << "8.7.0";
        // Without version data the label becomes empty and does not keep the design text, which
        // would pass for a real version.
        QTest::newRow("no version block") << Data(QStringLiteral("bez-verze.txt")) << "";
    }

    void showsTheVersion()
    {
        QFETCH(QString, program);
        QFETCH(QString, verze);
        TFormUvod okno;
        okno.setSouborProgramu(program);
        okno.show();
        QCOMPARE(okno.findChild<QLabel *>(QStringLiteral("lblVerze"))->text(), verze);
    }

    // At start the main window is not visible yet, so the splash takes the screen's centre.
    void placement_data()
    {
        QTest::addColumn<int>("umisteni");
        QTest::addColumn<bool>("hlavniViditelne");
        QTest::addColumn<bool>("nadHlavnim");
        using P = TFormUvod::Placement;
        QTest::newRow("over the visible main window") << int(P::MainWindowCentre) << true << true;
        QTest::newRow("main window hidden") << int(P::MainWindowCentre) << false << false;
        QTest::newRow("screen centre") << int(P::ScreenCentre) << true << false;
    }

    void placement()
    {
        QFETCH(int, umisteni);
        QFETCH(bool, hlavniViditelne);
        QFETCH(bool, nadHlavnim);
        QWidget hlavni;
        // The splash is given no pointer to the main window, so the test window carries the main
        // window's object name.
        hlavni.setObjectName(QStringLiteral("FormHlavni"));
        hlavni.setGeometry(20, 30, 600, 500);
        hlavni.setVisible(hlavniViditelne);
        TFormUvod okno;
        okno.setPlacement(TFormUvod::Placement(umisteni));
        okno.show();
        const QPoint stredHlavniho = hlavni.frameGeometry().center();
        const QPoint stredObrazovky = okno.screen()->availableGeometry().center();
        // If both centres fell on the same point, the comparison below would pass for either
        // placement.
        QVERIFY(stredHlavniho != stredObrazovky);
        QCOMPARE(okno.frameGeometry().center(), nadHlavnim ? stredHlavniho : stredObrazovky);
    }

    // A close request the window manager sends the splash (Alt+F4) is passed on as one to close
    // the program; the splash stays. (That the request reaches it under a real window manager is
    // tested with the program's start, tests/app.)
    void closeRequestIsPassedOn()
    {
        TFormUvod okno;
        QSignalSpy pozadano(&okno, &TFormUvod::zavritPozadano);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QCloseEvent zavrit;
        // The event goes to the native window's handle, the way a window manager's request
        // arrives, and not through QWidget::close(). sendEvent() returns after delivery, so the
        // signal can be counted at once.
        QCoreApplication::sendEvent(okno.windowHandle(), &zavrit);
        QCOMPARE(pozadano.size(), 1);
        QVERIFY(okno.isVisible());
    }
};

PELVANT_TEST(tst_UvodF)
#include "tst_UvodF.moc"
