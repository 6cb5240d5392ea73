#include "platform/widgets/ListView.h"
#include "platform/widgets/TabSheet.h"
#include "shell/HlavniF.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace {

// The text of the tooltip that shows over the header section of Sloupec.
QString Tip(QHeaderView *Zahlavi, int Sloupec)
{
    const QPoint misto(
        Zahlavi->sectionViewportPosition(Sloupec) + Zahlavi->sectionSize(Sloupec) / 2, Zahlavi->height() / 2);
    QHelpEvent udalost(QEvent::ToolTip, misto, Zahlavi->viewport()->mapToGlobal(misto));
    QApplication::sendEvent(Zahlavi->viewport(), &udalost);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

// The column headers of the pages' lists in the real main window, the pages opened through their
// actions: a caption too wide for its column shows its start and "…", never a piece cut out of
// its middle, and the tooltip over it shows it whole.
class tst_ZahlaviSeznamu : public QObject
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

    void cleanup() { pripravek::Zavrit(FOkno); }

    void titulkyCeleNeboZkraceneNaKonci_data()
    {
        QTest::addColumn<QString>("akce");
        QTest::addColumn<QString>("list");
        QTest::newRow("B01 limits and fits") << "aZakladniUchylky"
                                             << "tsZakladniUchylky";
        QTest::newRow("B02 general deviations") << "aVseobecneUchylky"
                                                << "tsVseobecneUchylky";
        QTest::newRow("B05 forgings, two lists") << "aUchylkyVykovku"
                                                 << "tsUchylkyVykovku";
        QTest::newRow("B07 casting tolerances, two lists") << "aToleranceOdlitku"
                                                           << "tsToleranceOdlitku";
        QTest::newRow("E04 Greek alphabet") << "aReckaAbeceda"
                                            << "tsReckaAbeceda";
    }

    void titulkyCeleNeboZkraceneNaKonci()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        FOkno->Akce(akce)->trigger();
        platform::TabSheet *stranka = FOkno->List(list);
        QVERIFY(stranka && stranka->isVisible());
        const QList<platform::ListView *> seznamy = stranka->findChildren<platform::ListView *>();
        QVERIFY(!seznamy.isEmpty());

        int zkracenych = 0;
        for (platform::ListView *seznam : seznamy) {
            // a list on an inner sheet is shown with its sheet
            for (QWidget *w = seznam; w != stranka; w = w->parentWidget()) {
                if (auto *podlist = qobject_cast<platform::TabSheet *>(w))
                    podlist->activate();
            }
            QTRY_VERIFY(seznam->isVisible());
            QHeaderView *zahlavi = seznam->header();
            QVERIFY(!zahlavi->grab().isNull());
            for (int sloupec = 0; sloupec < seznam->columnCount(); ++sloupec) {
                if (zahlavi->isSectionHidden(sloupec) || zahlavi->sectionSize(sloupec) == 0)
                    continue;
                const QString titulek = seznam->columnCaption(sloupec);
                const QString zobrazeny = seznam->shownColumnCaption(sloupec);
                const QByteArray popis = (seznam->objectName() + QLatin1Char(' ') + zobrazeny).toUtf8();
                QVERIFY2(!titulek.isEmpty(), popis.constData());
                if (zobrazeny == titulek)
                    continue;
                ++zkracenych;
                QVERIFY2(zobrazeny.endsWith(QChar(0x2026)), popis.constData());
                QVERIFY2(zobrazeny.size() > 1 && titulek.startsWith(zobrazeny.chopped(1)), popis.constData());
                QCOMPARE(Tip(zahlavi, sloupec), titulek);
            }
        }
        // the page has captions wider than their columns
        QVERIFY(zkracenych > 0);
    }
};

PELVANT_TEST(tst_ZahlaviSeznamu)
#include "tst_ZahlaviSeznamu.moc"
