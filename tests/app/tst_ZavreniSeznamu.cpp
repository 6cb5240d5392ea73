#include "app/Spusteni.h"
#include "frame/HlavniRozhrani.h"
#include "frame/SouborSeznamu.h"
#include "frame/convar.h"
#include "platform/ListFile.h"
#include "platform/widgets/ListView.h"
#include "shell/HlavniF.h"
#include "tests/app/StartFixture.h"
#include "tests/support/TestSupport.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

// A close request is obeyed whatever the program does with a long list it has read.
class tst_ZavreniSeznamu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        Spusteni::ZrusitOkna();
        testsupport::modals().verifyAllUsed();
    }

    // The program started on another page (E06); the user opens a page with a long list of his
    // own and asks to close once its rows are going into the page's list view: the program ends
    // with 0 before the view shows them all, with no box, and the file stays as it was.
    void zavreniBehemPlneniSeznamu_data()
    {
        QTest::addColumn<QString>("akce"); // opens the page
        QTest::addColumn<QString>("list"); // the page's sheet
        QTest::addColumn<QString>("seznam"); // its list view
        QTest::addColumn<QString>("soubor"); // the user's list
        QTest::addColumn<QStringList>("pole"); // of a row
        QTest::newRow("constants, E07")
            << "aKonstanty"
            << "tsKonstanty"
            << "lvKonstanty"
            << "konstanty.xml" << QStringList { "Nazev", "Hodnota", "HodnotaD", "Jednotka" };
        QTest::newRow("cutting speeds of turning, A01")
            << "aRezneRychlosti"
            << "tsRezneRychlosti"
            << "lvRezRychSo"
            << "rychlostis.xml" << QStringList { "Popis", "RychlostC", "RychlostD", "PosuvC", "PosuvD" };
    }
    void zavreniBehemPlneniSeznamu()
    {
        QFETCH(QString, akce);
        QFETCH(QString, list);
        QFETCH(QString, seznam);
        QFETCH(QString, soubor);
        QFETCH(QStringList, pole);
        // Twenty times the rows the window lets pass between two looks at a close request.
        constexpr int pocet = 20000;
        const QString cesta = convar::SlozkaDatAplikace() + QLatin1Char('/') + convar::NazevAplikace
            + QLatin1Char('/') + soubor;
        const auto uklid = qScopeGuard([&] {
            startfixture::removeSettingsAndList();
            QFile::remove(cesta);
        });
        startfixture::openAtStart(QStringLiteral("E06"));
        QList<platform::ListRow> radky;
        for (int i = 0; i < pocet; ++i) {
            platform::ListRow radek;
            for (const QString &nazev : std::as_const(pole))
                radek.append(nazev, QStringLiteral("%1 %2").arg(nazev).arg(i, 5, 10, QLatin1Char('0')));
            radky.append(radek);
        }
        QVERIFY(platform::ListFile::save(cesta, radky).saved());
        const QByteArray predtim = testsupport::readFile(cesta);

        // Once the window is there, the user opens the page and asks to close (the window
        // manager's request) as soon as its view shows some of the rows; what the view shows last
        // is kept.
        int pozadavky = 0;
        int ukazano = -1;
        QTimer uzivatel;
        uzivatel.setInterval(0);
        connect(&uzivatel, &QTimer::timeout, this, [&] {
            if (!FormHlavni || !FormHlavni->isVisible() || QApplication::activeModalWidget()
                || SouborSeznamu::NacitaSe() || SouborSeznamu::Prochazi())
                return;
            uzivatel.stop();
            hlavni::Okno()->List(list);
            const auto *pohled = FormHlavni->findChild<platform::ListView *>(seznam);
            QVERIFY(pohled);
            connect(pohled->model(), &QAbstractItemModel::rowsInserted, this, [&, pohled] {
                ukazano = pohled->itemCount();
                if (pozadavky == 0) {
                    ++pozadavky;
                    QCoreApplication::postEvent(FormHlavni->windowHandle(), new QCloseEvent);
                }
            });
            // from a click's own event
            QTimer::singleShot(0, FormHlavni, [akce] { FormHlavni->SpustitAkci(akce, nullptr); });
        });
        uzivatel.start();
        const int vysledek = startfixture::runToTheEnd();
        QCOMPARE(vysledek, 0);
        QCOMPARE(pozadavky, 1);
        QVERIFY2(ukazano > 0 && ukazano < pocet,
            qPrintable(QStringLiteral("the view showed %1 of %2 rows when the program ended")
                           .arg(ukazano)
                           .arg(pocet)));
        QCOMPARE(testsupport::modals().takeBoxes().size(), 0);
        QCOMPARE(testsupport::readFile(cesta), predtim);
        QVERIFY(!QFile::exists(cesta + QStringLiteral(".unreadable")));
        QVERIFY(!QFile::exists(cesta + QStringLiteral(".other")));
    }
};

PELVANT_TEST(tst_ZavreniSeznamu)
#include "tst_ZavreniSeznamu.moc"
