#include "platform/SafeFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace platform;

class tst_SafeFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The temporary names of a killed save: "<name>." and six random letters of both cases; a
    // suffix that reads as a word is a user's own copy.
    void leftoverNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("leftover");
        QTest::newRow("random letters") << QStringLiteral("list.xml.aBcDeF") << true;
        QTest::newRow("random letters, capital first") << QStringLiteral("list.xml.QwErTy") << true;
        QTest::newRow("small word") << QStringLiteral("list.xml.zaloha") << false;
        QTest::newRow("capitalised word") << QStringLiteral("list.xml.Backup") << false;
        QTest::newRow("capitals only") << QStringLiteral("list.xml.ZALOHA") << false;
        QTest::newRow("with a digit") << QStringLiteral("list.xml.aBcDe1") << false;
        QTest::newRow("five letters") << QStringLiteral("list.xml.aBcDe") << false;
        QTest::newRow("seven letters") << QStringLiteral("list.xml.aBcDeFg") << false;
        QTest::newRow("no dot") << QStringLiteral("list.xmlXaBcDeF") << false;
        QTest::newRow("another file's") << QStringLiteral("other.xml.aBcDeF") << false;
        QTest::newRow("the file itself") << QStringLiteral("list.xml") << false;
    }
    void leftoverNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, leftover);
        QCOMPARE(isSaveLeftover(name, QStringLiteral("list.xml")), leftover);
    }

    // A successful save removes the leftovers of its own file and nothing else; a save that
    // cannot be made says why.
    void saveRemovesLeftovers()
    {
        QTemporaryDir dir;
        const QStringList names = { "list.xml.aBcDeF", "list.xml.XyZzYx", "list.xml.zaloha",
            "other.xml.aBcDeF", "list.xml.unreadable" };
        for (const QString &name : names) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        QCOMPARE(writeAtomically(path, "new"), QString());
        QDir folder(dir.path());
        QCOMPARE(folder.entryList(QDir::Files, QDir::Name),
            QStringList({ "list.xml", "list.xml.unreadable", "list.xml.zaloha", "other.xml.aBcDeF" }));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new"));
        QVERIFY(!writeAtomically(dir.filePath(QStringLiteral("missing/list.xml")), "x").isEmpty());
    }

    // A disk that fills during the save: the save says why and the old file stays byte for
    // byte (or, with none, no file appears), with no temporary file left beside it. A small
    // file lies in the write buffer until it is flushed, a large one is written at once.
    void fullDiskKeepsTheOldFile_data()
    {
        QTest::addColumn<QByteArray>("old");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("room");
        const QByteArray old = "<Polozky><P0><Popis>stary</Popis></P0></Polozky>\n";
        QTest::newRow("buffered, disk full") << old << 3000 << qint64(0);
        QTest::newRow("buffered, fills midway") << old << 3000 << qint64(1000);
        QTest::newRow("written at once") << old << 200000 << qint64(50000);
        QTest::newRow("no old file") << QByteArray() << 3000 << qint64(1000);
    }
    void fullDiskKeepsTheOldFile()
    {
        QFETCH(QByteArray, old);
        QFETCH(int, size);
        QFETCH(qint64, room);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        if (!old.isEmpty())
            testsupport::writeFile(path, old);
        QString reason;
        {
            testsupport::FullDisk full(room);
            reason = writeAtomically(path, QByteArray(size, 'x'));
        }
        QVERIFY(!reason.isEmpty());
        QCOMPARE(QFile::exists(path), !old.isEmpty());
        QCOMPARE(testsupport::readFile(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), old.isEmpty() ? 0 : 1);
        // with room again the same save goes through
        QCOMPARE(writeAtomically(path, QByteArray(size, 'x')), QString());
        QCOMPARE(testsupport::readFile(path), QByteArray(size, 'x'));
    }

    // A writer that streams into the file's device and ignores a failed write: the commit
    // still fails and keeps the old file.
    void failedStreamingWriteCancelsTheCommit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.html"));
        testsupport::writeFile(path, "old");
        AtomicFile file(path);
        QVERIFY(file.open());
        {
            testsupport::FullDisk full(100);
            file.device().write(QByteArray(100000, 'x'));
            file.device().write("tail");
            QVERIFY(!file.commit());
        }
        QVERIFY(!file.errorString().isEmpty());
        QVERIFY(!file.commit());
        QCOMPARE(testsupport::readFile(path), QByteArray("old"));
    }
};

PELVANT_TEST(tst_SafeFile)
#include "tst_SafeFile.moc"
