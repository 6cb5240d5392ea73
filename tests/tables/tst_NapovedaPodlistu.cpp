#include "frame/NapovedaF.h"
#include "platform/widgets/PageControl.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QTest>

// F1 with the focus on the tab of a sub-page opens the help window on the page's own topic, as
// F1 on any control of the page does, whichever sub-page is shown.
class tst_NapovedaPodlistu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TFormHlavni> FOkno;

private Q_SLOTS:
    void init()
    {
        FOkno = pripravek::Okno();
        QVERIFY(FOkno);
    }

    void cleanup()
    {
        delete FormNapoveda;
        pripravek::Zavrit(FOkno);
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
