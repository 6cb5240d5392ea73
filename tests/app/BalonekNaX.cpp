#include "frame/DataModul.h"
#include "platform/Modal.h"
#include "platform/widgets/BalloonHint.h"
#include "platform/widgets/SpinEdit.h"
#include "shell/HlavniF.h"
#include "tests/app/OknaProgramu.h"
#include "tests/app/XKeyboard.h"
#include "tests/support/TestSupport.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

namespace {

// The keys of a text, typed on the X keyboard: digits and the minus.
void Napsat(const QString &Text)
{
    for (const QChar c : Text)
        xkeyboard::pressKey(c == QLatin1Char('-') ? Qt::Key_Minus : Qt::Key(Qt::Key_0 + c.digitValue()));
}

// The text a field holds (a spin field's edit's).
QString Text(const QWidget *Pole)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(Pole))
        return edit->text();
    return Pole->findChild<QLineEdit *>()->text();
}

bool MaFokus(const QWidget *Pole)
{
    const QWidget *f = QApplication::focusWidget();
    return f && (f == Pole || Pole->isAncestorOf(f));
}

// The middle of a spin field's up arrow, on the screen.
QPoint SipkaNahoru(const QAbstractSpinBox *Spin)
{
    struct TMoznosti : QAbstractSpinBox
    {
        static QStyleOptionSpinBox Z(const QAbstractSpinBox &S)
        {
            QStyleOptionSpinBox o;
            (S.*&TMoznosti::initStyleOption)(&o);
            return o;
        }
    };
    const QStyleOptionSpinBox o = TMoznosti::Z(*Spin);
    return Spin->mapToGlobal(
        Spin->style()->subControlRect(QStyle::CC_SpinBox, &o, QStyle::SC_SpinBoxUp, Spin).center());
}

// Counts the presses of the mouse that reach the balloon, and those that reach the program's
// other widgets.
class TStisky : public QObject
{
public:
    TStisky() { qApp->installEventFilter(this); }
    int Balonku = 0, Jinde = 0;

protected:
    bool eventFilter(QObject *Objekt, QEvent *Udalost) override
    {
        if (Udalost->type() == QEvent::MouseButtonPress) {
            auto *w = qobject_cast<QWidget *>(Objekt);
            if (w && (w == dm->jvbhNapoveda.get() || dm->jvbhNapoveda->isAncestorOf(w)))
                ++Balonku;
            else if (w)
                ++Jinde;
        }
        return false;
    }
};

} // namespace

// The balloon that says why a field refused a key takes no click and no key meant elsewhere: on a
// real X display under a window manager, a key refused, then at once, while the balloon shows, a
// click of the mouse on the control beside the field (into the next field, on a count's arrow)
// lands there and the digits typed next go there; a click where the balloon itself stands reaches
// the window under it, never the balloon. A sample of pages; ctest runs it through
// under_window_manager.sh.
class tst_BalonekNaX : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display: run it through ctest");
    }

    void cleanup()
    {
        oknaprogramu::Zavrit();
        platform::setModalResponder(&testsupport::modals());
    }

    void klikPoOdmitnuti_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("pole");
        QTest::addColumn<QString>("vedle");
        QTest::addColumn<bool>("sipka");
        QTest::newRow("D07 Y, then the amplitude") << "aSouradnice"
                                                   << "jvceSoVzdalenostY"
                                                   << "jvceSoAmplituda" << false;
        QTest::newRow("D07 X, then the radius") << "aSouradnice"
                                                << "jvceSoVzdalenostX"
                                                << "jvceSoPruvodic" << false;
        QTest::newRow("A12 diameter, then the count's arrow") << "aPravidelneOtvory"
                                                              << "jvcePravOtvRoztecnaD"
                                                              << "jvsePravOtvPocetK" << true;
        QTest::newRow("A01 diameter, then the speed") << "aRezneRychlosti"
                                                      << "jvceRezRychSoPrumer"
                                                      << "jvceRezRychSoRezna" << false;
    }

    void klikPoOdmitnuti()
    {
        QFETCH(QString, akce);
        QFETCH(QString, pole);
        QFETCH(QString, vedle);
        QFETCH(bool, sipka);
        QVERIFY(oknaprogramu::Spustit(QLocale::system()));
        QVERIFY(oknaprogramu::Otevrit(akce));
        auto *odmitajici = FormHlavni->findChild<QWidget *>(pole);
        auto *cil = FormHlavni->findChild<QWidget *>(vedle);
        QVERIFY(odmitajici && cil && odmitajici->isVisible() && cil->isVisible());

        xmouse::click(odmitajici->mapToGlobal(odmitajici->rect().center()));
        QVERIFY(QTest::qWaitFor([&] { return MaFokus(odmitajici); }));
        // "1-2": the minus is taken only first in a number, and the balloon says so.
        Napsat(QStringLiteral("1-"));
        QVERIFY(QTest::qWaitFor([] { return dm->jvbhNapoveda->isShowing(); }));
        Napsat(QStringLiteral("2"));
        QVERIFY(QTest::qWaitFor([&] { return Text(odmitajici) == QStringLiteral("12"); }));
        QVERIFY(dm->jvbhNapoveda->isShowing());

        // Where the balloon stands, a click reaches what lies under it.
        TStisky stisky;
        const QRect balonek = dm->jvbhNapoveda->geometry();
        xmouse::click(balonek.center());
        QVERIFY(QTest::qWaitFor([&] { return stisky.Jinde > 0; }));
        QCOMPARE(stisky.Balonku, 0);

        // The click meant for the control beside, and the digits after it, are its own.
        if (sipka) {
            auto *pocet = qobject_cast<platform::SpinEdit *>(cil);
            const double pred = pocet->value();
            Napsat(QStringLiteral("-"));
            QVERIFY(QTest::qWaitFor([] { return dm->jvbhNapoveda->isShowing(); }));
            xmouse::click(SipkaNahoru(pocet));
            QVERIFY2(QTest::qWaitFor([&] { return pocet->value() == pred + 1; }),
                qPrintable(QStringLiteral("the count shows %1").arg(pocet->text())));
        } else {
            Napsat(QStringLiteral("-"));
            QVERIFY(QTest::qWaitFor([] { return dm->jvbhNapoveda->isShowing(); }));
            xmouse::click(cil->mapToGlobal(cil->rect().center()));
            QVERIFY(QTest::qWaitFor([&] { return MaFokus(cil); }));
            Napsat(QStringLiteral("30"));
            QVERIFY2(QTest::qWaitFor([&] { return Text(cil).endsWith(QStringLiteral("30")); }),
                qPrintable(Text(cil)));
        }
        QCOMPARE(Text(odmitajici), QStringLiteral("12"));
    }
};

PELVANT_TEST(tst_BalonekNaX)
#include "BalonekNaX.moc"
