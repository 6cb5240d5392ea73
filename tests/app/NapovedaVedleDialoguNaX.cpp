#include "frame/NapovedaF.h"
#include "shell/HlavniF.h"
#include "tests/app/OknaProgramu.h"
#include "tests/app/XKeyboard.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>

namespace {

QTextBrowser *Prohlizec()
{
    return FormNapoveda ? FormNapoveda->findChild<QTextBrowser *>(QStringLiteral("tbNapoveda")) : nullptr;
}

// The page the help window shows, with its anchor.
QString Stranka()
{
    if (!FormNapoveda || !FormNapoveda->isVisible())
        return QStringLiteral("(no help window)");
    const QUrl adresa = FormNapoveda->Stranka();
    return adresa.fileName() + (adresa.hasFragment() ? QLatin1Char('#') + adresa.fragment() : QString());
}

// A link to another help page that the browser shows on screen: where it is (global
// coordinates) and the page it leads to; an empty page when none is on screen.
std::pair<QPoint, QString> OdkazNaObrazovce(QTextBrowser &Prohlizec)
{
    for (QTextBlock blok = Prohlizec.document()->begin(); blok.isValid(); blok = blok.next()) {
        for (auto i = blok.begin(); !i.atEnd(); ++i) {
            const QTextFragment kus = i.fragment();
            const QString cil = kus.charFormat().anchorHref();
            if (!kus.charFormat().isAnchor() || !cil.contains(QLatin1String(".html"))
                || cil.contains(QLatin1Char(':')))
                continue;
            QTextCursor kurzor(Prohlizec.document());
            kurzor.setPosition(kus.position() + kus.length() / 2);
            const QPoint bod = Prohlizec.cursorRect(kurzor).center();
            if (Prohlizec.viewport()->rect().contains(bod))
                return { Prohlizec.viewport()->mapToGlobal(bod), QUrl(cil).fileName() };
        }
    }
    return {};
}

// The help window takes a person's clicks and wheel: a click on "Obsah" opens the contents, the
// wheel moves that long page, a click on a link on screen opens the linked page. Failures go to
// Chyby.
void PouzitNapovedu(const QString &Kdy, QStringList &Chyby)
{
    auto *lista = FormNapoveda->findChild<QToolBar *>(QStringLiteral("tbNastroje"));
    QWidget *obsah = lista->widgetForAction(FormNapoveda->findChild<QAction *>(QStringLiteral("aObsah")));
    xmouse::click(obsah->mapToGlobal(obsah->rect().center()));
    if (!QTest::qWaitFor([] { return Stranka() == QLatin1String("obsah.html"); })) {
        Chyby << Kdy + QStringLiteral(": a click on the contents button left ") + Stranka();
        return;
    }

    QTextBrowser *prohlizec = Prohlizec();
    QScrollBar *posuvnik = prohlizec->verticalScrollBar();
    const int pred = posuvnik->value();
    const QPoint stred = prohlizec->viewport()->mapToGlobal(prohlizec->viewport()->rect().center());
    xmouse::wheel(stred, 3);
    if (!QTest::qWaitFor([&] { return posuvnik->value() > pred; }))
        Chyby << Kdy + QStringLiteral(": the wheel did not move the contents");

    const auto odkaz = OdkazNaObrazovce(*prohlizec);
    const QPoint kde = odkaz.first;
    const QString cil = odkaz.second;
    if (cil.isEmpty()) {
        Chyby << Kdy + QStringLiteral(": no link of the contents on screen");
        return;
    }
    xmouse::click(kde);
    if (!QTest::qWaitFor([&] { return Stranka().startsWith(cil); }))
        Chyby << Kdy + QStringLiteral(": a click on the link to %1 left %2").arg(cil, Stranka());
}

} // namespace

// F1 in a list's row dialog opens the help window on the topic of the dialog's page, and while the
// dialog stays open (modal) the help window takes a person's wheel and clicks, on a real X display
// under a window manager; it still does after the dialog is closed. ctest runs it through
// under_window_manager.sh.
class tst_NapovedaVedleDialogu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("needs an X display with a window manager: run it through ctest");
    }

    void init() { QVERIFY(oknaprogramu::Spustit()); }

    void cleanup()
    {
        oknaprogramu::Zavrit();
        delete FormNapoveda;
        testsupport::modals().verifyAllUsed();
    }

    void napovedaVedleDialogu_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("pridat");
        QTest::addColumn<int>("tema");
        QTest::newRow("A01 Data řezné rychlosti") << "aRezneRychlosti"
                                                  << "aRezRychSoPridat" << 1202;
        QTest::newRow("E07 Data konstanty") << "aKonstanty"
                                            << "aKonstantyPridat" << 1610;
    }

    void napovedaVedleDialogu()
    {
        QFETCH(QString, akce);
        QFETCH(QString, pridat);
        QFETCH(int, tema);
        QVERIFY(oknaprogramu::Otevrit(akce));
        const QString stranka = TFormNapoveda().StrankaTematu(tema);
        QStringList chyby;
        testsupport::modals().expectDialog([&](QDialog &Dialog) {
            Dialog.setWindowModality(Qt::ApplicationModal);
            Dialog.show();
            if (!QTest::qWaitForWindowActive(&Dialog)) {
                chyby << QStringLiteral("the dialog did not become active");
                return int(QDialog::Rejected);
            }
            xkeyboard::pressKey(Qt::Key_F1);
            if (!QTest::qWaitFor([&] { return Stranka() == stranka; })
                || !QTest::qWaitForWindowExposed(FormNapoveda)) {
                chyby << QStringLiteral("F1 showed ") + Stranka() + QStringLiteral(" instead of ") + stranka;
            } else {
                PouzitNapovedu(QStringLiteral("with the dialog open"), chyby);
                if (QApplication::activeModalWidget() != &Dialog || !Dialog.isVisible())
                    chyby << QStringLiteral("the dialog is no longer open and modal");
            }
            Dialog.hide();
            Dialog.setWindowModality(Qt::NonModal);
            return int(QDialog::Rejected);
        });
        FormHlavni->findChild<QAction *>(pridat)->trigger();
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));

        // The dialog closed, the help window stays on screen and in use.
        QVERIFY(FormNapoveda->isVisible());
        FormNapoveda->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FormNapoveda));
        PouzitNapovedu(QStringLiteral("after the dialog"), chyby);
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    }
};

PELVANT_TEST(tst_NapovedaVedleDialogu)
#include "NapovedaVedleDialoguNaX.moc"
