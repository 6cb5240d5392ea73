#include "frame/NapovedaF.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "shell/Prikazy.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QTest>

namespace {

// The help topic of each calculation by its command code, as the help file numbers them; a
// calculation not listed has none.
const QHash<QString, int> &Temata()
{
    static const QHash<QString, int> temata {
        { "A01", 1202 },
        { "A02", 1204 },
        { "A03", 1206 },
        { "A04", 1210 },
        { "A05", 1212 },
        { "A06", 1208 },
        { "A07", 1214 },
        { "A08", 1216 },
        { "A09", 1218 },
        { "A10", 1220 },
        { "A11", 1222 },
        { "A12", 1232 },
        { "A13", 1224 },
        { "A14", 1226 },
        { "A15", 1228 },
        { "B01", 1302 },
        { "B02", 1304 },
        { "B03", 1308 },
        { "B04", 1306 },
        { "B05", 1310 },
        { "B07", 1312 },
        { "B08", 1314 },
        { "B09", 1316 },
        { "C01", 1424 },
        { "C02", 1402 },
        { "C03", 1404 },
        { "C04", 1406 },
        { "C05", 1408 },
        { "C06", 1410 },
        { "C07", 1412 },
        { "C08", 1414 },
        { "C09", 1416 },
        { "C10", 1426 },
        { "C11", 1418 },
        { "C12", 1420 },
        { "C13", 1422 },
        { "D01", 1502 },
        { "D02", 1558 },
        { "D03", 1500 },
        { "D04", 1552 },
        { "D05", 1554 },
        { "D06", 1556 },
        { "D07", 1560 },
        { "E01", 1602 },
        { "E02", 1604 },
        { "E03", 1616 },
        { "E04", 1606 },
        { "E06", 1618 },
        { "E07", 1610 },
        { "E08", 1608 },
        { "E09", 1612 },
        { "E10", 1614 },
        { "E11", 1622 },
        { "E12", 1624 },
        { "E13", 1626 },
        { "E14", 1620 },
    };
    return temata;
}

// The page of the help folder that topic Kontext shows, with its anchor.
QString StrankaTematu(int Kontext)
{
    return TFormNapoveda().StrankaTematu(Kontext);
}

QString ZobrazenaStranka()
{
    if (!FormNapoveda || !FormNapoveda->isVisible())
        return QStringLiteral("(no help window)");
    const QUrl adresa = FormNapoveda->Stranka();
    return adresa.fileName() + (adresa.hasFragment() ? QLatin1Char('#') + adresa.fragment() : QString());
}

// The tab bars of the page controls on a calculation sheet that show more than one tab.
QList<QTabBar *> Zalozky(platform::TabSheet &List)
{
    QList<QTabBar *> zalozky;
    for (const platform::PageControl *stranky : List.findChildren<platform::PageControl *>())
        if (stranky->tabsVisible() && stranky->tabBar()->count() > 1)
            zalozky << stranky->tabBar();
    return zalozky;
}

} // namespace

// F1 with the focus on the tab of a sub-page opens the help window on the page's own topic, as
// F1 on any control of the page does, whichever sub-page is shown and whichever page of any area
// came before.
class tst_NapovedaPodlistu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

    // Opens a calculation through its action and clicks its first control that takes a click's
    // focus, as a user starts working on it.
    void Pracovat(const Prikazy::TPrikaz &Prikaz)
    {
        FOkno->Akce(Prikaz.Akce())->trigger();
        platform::TabSheet *list = FOkno->List(Prikaz.List());
        QVERIFY(list && list->isVisible());
        for (QWidget *prvek : list->findChildren<QWidget *>()) {
            if (prvek->isVisible() && prvek->isEnabled() && (prvek->focusPolicy() & Qt::ClickFocus)
                && !qobject_cast<QTabBar *>(prvek)) {
                Kliknout(prvek, prvek->rect().center());
                return;
            }
        }
    }

    // A click through the window at point Kde of widget Prvek, as the mouse gives it.
    void Kliknout(QWidget *Prvek, const QPoint &Kde)
    {
        const QPoint bod = Prvek->mapTo(FOkno.get(), Kde);
        QVERIFY2(FOkno->rect().contains(bod), qPrintable(Prvek->objectName()));
        QTest::mouseClick(FOkno->windowHandle(), Qt::LeftButton, {}, bod);
    }

    // F1 pressed in the main window, as the keyboard gives it; the help window of an earlier F1
    // is closed and the main window active again, as the user's click left it.
    void StisknoutF1()
    {
        if (FormNapoveda)
            FormNapoveda->hide();
        FOkno->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FOkno.get()));
        QTest::keyClick(FOkno->windowHandle(), Qt::Key_F1);
    }

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
        // room for the widest row of tabs
        FOkno->resize(1600, 1000);
    }

    void cleanup()
    {
        delete FormNapoveda;
        pripravek::Zavrit(FOkno);
    }

    // Every page with sub-page tabs, reached from another area after another page of its own area
    // was worked on: a click on each tab, then F1, opens the page's own topic.
    void f1NaKliknuteZalozcePoJineOblasti()
    {
        QStringList chyby;
        int stranekSeZalozkami = 0;
        const QList<Prikazy::TPrikaz> &prikazy = Prikazy::Vse();
        for (const Prikazy::TPrikaz &p : prikazy) {
            platform::TabSheet *list = FOkno->List(p.List());
            if (!p.Viditelny || !list || Zalozky(*list).isEmpty())
                continue;
            ++stranekSeZalozkami;
            const int tema = Temata().value(p.Kod);
            // Another page of the same area with a topic of its own, then a page of another area.
            for (const Prikazy::TPrikaz &jiny : prikazy)
                if (jiny.Viditelny && jiny.Oblast == p.Oblast && Temata().value(jiny.Kod) != tema) {
                    Pracovat(jiny);
                    break;
                }
            for (const Prikazy::TPrikaz &cizi : prikazy)
                if (cizi.Viditelny && cizi.Oblast != p.Oblast) {
                    Pracovat(cizi);
                    break;
                }
            FOkno->Akce(p.Akce())->trigger();
            const QWidget *fokus = FOkno->focusWidget();
            if (fokus && !fokus->isVisible())
                chyby << p.Kod + QStringLiteral(": the focus is on the hidden ") + fokus->objectName();
            for (QTabBar *zalozky : Zalozky(*list)) {
                for (int i = 0; i < zalozky->count(); ++i) {
                    if (!zalozky->isTabVisible(i) || !zalozky->isTabEnabled(i))
                        continue;
                    Kliknout(zalozky, zalozky->tabRect(i).center());
                    StisknoutF1();
                    const QString stranka = ZobrazenaStranka();
                    if (stranka != StrankaTematu(tema))
                        chyby << QStringLiteral("%1, tab \"%2\": %3 instead of %4")
                                     .arg(p.Kod, zalozky->tabText(i), stranka, StrankaTematu(tema));
                }
            }
        }
        QVERIFY(stranekSeZalozkami >= 10);
        QVERIFY2(chyby.isEmpty(), qPrintable(chyby.join(QLatin1Char('\n'))));
    }

    // Keys typed after coming back to an area go to the page shown, never to a field of the page
    // left there before.
    void klavesyPoNavratuDoOblasti()
    {
        FOkno->Akce(QStringLiteral("aRezneRychlosti"))->trigger();
        platform::NumericEdit *pole = nullptr;
        for (platform::NumericEdit *p :
            FOkno->List(QStringLiteral("tsRezneRychlosti"))->findChildren<platform::NumericEdit *>())
            if (!pole && p->isVisible() && !p->isReadOnly())
                pole = p;
        QVERIFY(pole);
        Kliknout(pole, pole->rect().center());
        QVERIFY(pole->hasFocus());
        const QString pred = pole->editText();
        FOkno->Akce(QStringLiteral("aKruh"))->trigger();
        FOkno->Akce(QStringLiteral("aOdebranyMaterial"))->trigger();
        QTest::keyClick(FOkno->windowHandle(), Qt::Key_7);
        QCOMPARE(pole->editText(), pred);
        QVERIFY(FOkno->focusWidget() && FOkno->focusWidget()->isVisible());
    }

    void f1NaZalozceOtevreTemaStranky_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::addColumn<int>("kontext");
        QTest::newRow("D01 hardness") << "aTvrdostMaterialu"
                                      << "tsTvrdostMaterialu" << 1502;
        QTest::newRow("E10 tool materials") << "aNastrojoveMaterialy"
                                            << "tsNastrojoveMaterialy" << 1614;
        QTest::newRow("A08 taper") << "aKuzelovitost"
                                   << "tsKuzelovitost" << 1216;
        QTest::newRow("A11 pre-drilling") << "aPredvrtaniOtvoru"
                                          << "tsPredvrtaniOtvoru" << 1222;
    }

    void f1NaZalozceOtevreTemaStranky()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(int, kontext);
        FOkno->Akce(akce)->trigger();
        platform::TabSheet *stranka = FOkno->List(list);
        QVERIFY(stranka);
        auto *stranky = stranka->findChild<platform::PageControl *>();
        QVERIFY(stranky);
        QTabBar *zalozky = stranky->tabBar();
        QVERIFY(zalozky->isVisible() && zalozky->count() > 1);
        const QString tema = TFormNapoveda().StrankaTematu(kontext);
        QVERIFY(tema != TFormNapoveda().StrankaTematu(0));

        zalozky->setCurrentIndex(0);
        for (int zalozka = 0; zalozka < zalozky->count(); ++zalozka) {
            // the help window took the focus
            QVERIFY(testsupport::showFocused(*FOkno, zalozky));
            if (zalozka > 0)
                QTest::keyClick(zalozky, Qt::Key_Right);
            QCOMPARE(stranky->activePageIndex(), zalozky->tabData(zalozka).toInt());
            QTest::keyClick(zalozky, Qt::Key_F1);
            QVERIFY(FormNapoveda && FormNapoveda->isVisible());
            const QUrl adresa = FormNapoveda->Stranka();
            const QString kotva = adresa.hasFragment() ? QLatin1Char('#') + adresa.fragment() : QString();
            QCOMPARE(adresa.fileName() + kotva, tema);
            FormNapoveda->hide();
        }
    }
};

PELVANT_TEST(tst_NapovedaPodlistu)
#include "tst_NapovedaPodlistu.moc"
