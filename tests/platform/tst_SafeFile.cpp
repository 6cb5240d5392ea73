#include "platform/SafeFile.h"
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
};

PELVANT_TEST(tst_SafeFile)
#include "tst_SafeFile.moc"
