#include "frame/SouborSeznamu.h"
#include "platform/Exception.h"
#include "platform/ListFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using platform::ListRow;

// The one loader and saver of the program's lists: a long list is read while the window stays
// live and handed over whole; a save that fails leaves the file as it was.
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

    // A list saved on a full disk (one row deleted from 40): the save raises with the reason,
    // the file keeps every byte and still reads as the 40 rows, and no temporary file is left.
    void fullDiskKeepsTheList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Pelvantor 8/rychlostis.xml"));
        QList<ListRow> rows;
        for (int i = 0; i < 40; ++i)
            rows << ListRow { { QStringLiteral("Popis"), QStringLiteral("ocel %1").arg(i) },
                { QStringLiteral("Rychlost1"), QString::number(100 + i) },
                { QStringLiteral("Rychlost2"), "5" } };
        SouborSeznamu::Ulozit(path, rows);
        const QByteArray stored = testsupport::readFile(path);
        rows.removeAt(7);
        QString reason;
        try {
            testsupport::FullDisk full(512);
            SouborSeznamu::Ulozit(path, rows);
        } catch (const platform::Exception &e) {
            reason = e.message();
        }
        QVERIFY(!reason.isEmpty());
        QCOMPARE(testsupport::readFile(path), stored);
        QCOMPARE(QDir(dir.filePath(QStringLiteral("Pelvantor 8"))).entryList(QDir::Files),
            QStringList { QStringLiteral("rychlostis.xml") });
        QList<ListRow> read;
        QString message;
        QCOMPARE(SouborSeznamu::Nacist(path, read, message), platform::ListFile::Status::Loaded);
        QCOMPARE(read.size(), 40);
        QVERIFY(message.isEmpty());
    }
};

PELVANT_TEST(tst_SouborSeznamu)
#include "tst_SouborSeznamu.moc"
