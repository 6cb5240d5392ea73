#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/ImageList.h"
#include "platform/widgets/StatusBar.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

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

        // When it goes: a load on the machine can only make that later, never sooner.
        QElapsedTimer shown;
        qint64 closedAfter = -1;
        BalloonHint balloon;
        QVERIFY(!balloon.isShowing());
        QSignalSpy closed(&balloon, &BalloonHint::closed);
        connect(&balloon, &BalloonHint::closed, &balloon, [&] { closedAfter = shown.elapsed(); });
        shown.start();
        balloon.activateHint(mark, QStringLiteral("Přesné číslo: 4,16666666666667"),
            BalloonHint::Icon::Information, QStringLiteral("Informace"), 200);
        QVERIFY(balloon.isShowing());
        QVERIFY(balloon.isVisible());
        QCOMPARE(balloon.control(), mark);
        QCOMPARE(balloon.header(), QStringLiteral("Informace"));
        QCOMPARE(balloon.text(), QStringLiteral("Přesné číslo: 4,16666666666667"));
        QCOMPARE(balloon.icon(), BalloonHint::Icon::Information);

        QTRY_COMPARE_WITH_TIMEOUT(closed.size(), 1, 20000);
        // not before its time (a coarse timer may fire up to 5 % early)
        QVERIFY2(closedAfter >= 190, qPrintable(QString::number(closedAfter)));
        QVERIFY(!balloon.isShowing());
        QVERIFY(!balloon.isVisible());
    }

    void newBalloonReplacesTheOld()
    {
        BalloonHint balloon;
        balloon.activateHint(nullptr, QStringLiteral("a"), BalloonHint::Icon::Warning, QString(), 100);
        balloon.activateHint(nullptr, QStringLiteral("b"), BalloonHint::Icon::None, QStringLiteral("H"), 0);
        QCOMPARE(balloon.text(), QStringLiteral("b"));
        // A timer of the test's own, started after the first balloon's: when it fires, the first
        // balloon's time has passed too. This one has none.
        QTimer later;
        later.setSingleShot(true);
        QSignalSpy passed(&later, &QTimer::timeout);
        later.start(250);
        QVERIFY(passed.wait(20000));
        QVERIFY(balloon.isShowing());
        balloon.cancelHint();
        QVERIFY(!balloon.isShowing());
    }

    // The balloon stands below the middle of its control, or, where that covers another control of
    // its window that takes a click (a dialog's OK below its last field, the next field), the
    // nearest place beside the control that covers none: it never covers one where another place
    // covers none, nor its own control, and it stays beside the control.
    void standsClearOfControls_data()
    {
        QTest::addColumn<QList<QRect>>("buttons");
        QTest::addColumn<QList<QRect>>("fields");
        QTest::addColumn<QList<QRect>>("pictures");
        QTest::addColumn<QString>("side");
        const QRect below(300, 180, 80, 26), above(300, 110, 80, 26), right(430, 150, 80, 26);
        const QList<QRect> none;
        QTest::newRow("no control near") << none << none << none << "below";
        QTest::newRow("OK below") << QList<QRect> { below } << none << none << "";
        QTest::newRow("buttons below and above") << QList<QRect> { below, above } << none << none << "";
        QTest::newRow("buttons below, above and right")
            << QList<QRect> { below, above, right } << none << none << "";
        QTest::newRow("a field below, one above")
            << none << QList<QRect> { QRect(300, 178, 120, 24), QRect(300, 122, 120, 24) } << none << "";
        // A row of fields across the window below and above: only the sides are free.
        QTest::newRow("rows of fields")
            << none << QList<QRect> { QRect(0, 178, 760, 24), QRect(0, 122, 760, 24) } << none << "";
        // A column of rows, each a button and a field, the field of the middle row refused: every
        // place above, below or left covers a button or a field, only the right where a picture
        // fills the window is free of them. The picture's margin is covered rather than a field.
        QList<QRect> rowButtons { QRect(160, 150, 130, 24) }, rowFields;
        for (int y = 38; y <= 262; y += 28) {
            if (y != 150) {
                rowButtons << QRect(160, y, 130, 24);
                rowFields << QRect(300, y, 120, 24);
            }
        }
        QTest::newRow("rows with a picture beside")
            << rowButtons << rowFields << QList<QRect> { QRect(470, 20, 290, 380) } << "right";
    }

    void standsClearOfControls()
    {
        QFETCH(QList<QRect>, buttons);
        QFETCH(QList<QRect>, fields);
        QFETCH(QList<QRect>, pictures);
        QFETCH(QString, side);
        QWidget window;
        window.setGeometry(0, 0, 760, 400);
        auto *field = new QLineEdit(&window);
        field->setGeometry(300, 150, 120, 24);
        for (const QRect &place : buttons)
            (new QPushButton(QStringLiteral("OK"), &window))->setGeometry(place);
        for (const QRect &place : fields)
            (new QLineEdit(&window))->setGeometry(place);
        QList<QWidget *> drawn;
        for (const QRect &place : pictures) {
            drawn << new QLabel(QStringLiteral("obrázek"), &window);
            drawn.back()->setGeometry(place);
            drawn.back()->setCursor(Qt::PointingHandCursor);
        }
        QVERIFY(testsupport::showFocused(window, field));
        BalloonHint balloon;
        balloon.activateHint(field, QStringLiteral("Počet desetinných míst nejvýše 1"),
            BalloonHint::Icon::Warning, QString(), 0);
        const QRect at(field->mapToGlobal(QPoint(0, 0)), field->size());
        const QRect shown = balloon.geometry();
        const QString stands = shown.top() > at.bottom() ? QStringLiteral("below")
            : shown.bottom() < at.top()                  ? QStringLiteral("above")
            : shown.left() > at.right()                  ? QStringLiteral("right")
            : shown.right() < at.left()                  ? QStringLiteral("left")
                                                         : QStringLiteral("over the field");
        QVERIFY2(stands != QStringLiteral("over the field"), qPrintable(stands));
        if (!side.isEmpty())
            QCOMPARE(stands, side);
        // Beside the field: level with it on one axis, near it on the other.
        const bool vedle = (shown.left() <= at.right() && shown.right() >= at.left())
            || (shown.top() <= at.bottom() && shown.bottom() >= at.top());
        QVERIFY(vedle);
        QVERIFY(!shown.adjusted(-60, -60, 60, 60).intersected(at).isEmpty());
        for (QWidget *w : window.findChildren<QWidget *>()) {
            if (w != field && !drawn.contains(w))
                QVERIFY2(!QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(shown),
                    qPrintable(QStringLiteral("covers %1 at %2,%3")
                                   .arg(w->metaObject()->className())
                                   .arg(w->x())
                                   .arg(w->y())));
        }
        balloon.cancelHint();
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
