#include "frame/SouborSeznamu.h"
#include "platform/Exception.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using platform::ListRow;

class tst_SouborSeznamu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
