#include "frame/SouborSeznamu.h"
#include "platform/ListFile.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The one loader of the program's lists: a long list is read while the window stays live, and
// handed over whole.
class tst_SouborSeznamu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void dlouhySeznamNezastaviOkno()
    {
        // Long enough to be read on its own thread for a while, even on a fast machine.
        constexpr int Pocet = 20000;
        QTemporaryDir slozka;
        const QString soubor = slozka.filePath(QStringLiteral("rychlostis.xml"));
        QList<platform::ListRow> radky;
        for (int i = 0; i < Pocet; ++i)
            radky.append({ { QStringLiteral("Popis"), QStringLiteral("řádek %1").arg(i) } });
        QVERIFY(platform::ListFile::save(soubor, radky).error.isEmpty());

        // What the window does meanwhile: a timer of the window keeps running.
        int behemCteni = 0;
        QTimer okno;
        okno.setInterval(0);
        connect(&okno, &QTimer::timeout, this, [&] { behemCteni += SouborSeznamu::NacitaSe() ? 1 : 0; });
        okno.start();
        QList<platform::ListRow> nactene;
        QString hlaseni;
        QCOMPARE(SouborSeznamu::Nacist(soubor, nactene, hlaseni), platform::ListFile::Status::Loaded);
        okno.stop();
        QVERIFY(behemCteni > 0);
        QVERIFY(!SouborSeznamu::NacitaSe());
        QVERIFY(hlaseni.isEmpty());
        QCOMPARE(nactene, radky);
    }
};

PELVANT_TEST(tst_SouborSeznamu)
#include "tst_SouborSeznamu.moc"
