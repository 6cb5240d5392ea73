#include "platform/XmlDocument.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace platform;

class tst_XmlDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void missingElementsReadEmpty()
    {
        XmlDocument doc;
        QVERIFY(doc.loadText("<?xml version=\"1.0\"?><R><Obecne><rsA>Text</rsA></Obecne></R>"));
        QCOMPARE(doc.text({ QStringLiteral("Obecne"), QStringLiteral("rsA") }), QStringLiteral("Text"));
        QCOMPARE(doc.text({ QStringLiteral("Obecne"), QStringLiteral("rsB") }), QString());
        QCOMPARE(doc.text({ QStringLiteral("Jinde"), QStringLiteral("rsA") }), QString());
        // a key that is no element name never throws, it reads empty
        QCOMPARE(doc.text({ QStringLiteral("Obecne"), QStringLiteral("1 bad key") }), QString());
        QCOMPARE(doc.text({ QString(), QStringLiteral("rsA") }), QString());
    }

    void windows1250RoundTrip()
    {
        const QByteArray bytes
            = "<?xml version=\"1.0\" "
              "encoding=\"windows-1250\"?>\n<Polozky><P0>\x9e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd</P0></Polozky>";
        XmlDocument doc;
        QVERIFY(doc.loadText(bytes));
        QCOMPARE(doc.encoding(), QStringLiteral("windows-1250"));
        QCOMPARE(doc.text({ QStringLiteral("P0") }), QStringLiteral("žluťoučký"));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        doc.appendText(doc.root(), QStringLiteral("P1"), QStringLiteral("€ α"));
        QVERIFY(doc.save(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
        QVERIFY(saved.contains("\x9e\x6c\x75\x9d\x6f\x75\xe8\x6b\xfd")); // cp1250 bytes, not UTF-8
        QVERIFY(saved.contains("\x80 &#945;")); // euro is in cp1250, alpha is not
        XmlDocument back;
        QVERIFY(back.load(path));
        QCOMPARE(back.text({ QStringLiteral("P1") }), QStringLiteral("€ α"));
    }

    // The "unicode" document: UTF-16LE after its byte order mark, declared or not.
    void unicodeRoundTrip()
    {
        XmlDocument doc;
        QVERIFY(doc.create(QStringLiteral("Polozky"), QStringLiteral("unicode")));
        doc.appendText(doc.root(), QStringLiteral("P0"), QStringLiteral("Ω μ₀ 𝑅"));
        const QByteArray bytes = doc.toBytes();
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QVERIFY(bytes.startsWith(
            QByteArray(utf16.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"unicode\"?>")))));
        XmlDocument back;
        QVERIFY(back.loadText(bytes));
        QCOMPARE(back.encoding(), QStringLiteral("unicode"));
        QCOMPARE(back.text({ QStringLiteral("P0") }), QStringLiteral("Ω μ₀ 𝑅"));

        QStringEncoder undeclared(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QVERIFY(back.loadText(undeclared.encode(QStringLiteral("<R><K>α</K></R>"))));
        QCOMPARE(back.encoding(), QStringLiteral("unicode"));
        QCOMPARE(back.text({ QStringLiteral("K") }), QStringLiteral("α"));
    }

    void utf8AndBadFiles()
    {
        XmlDocument doc;
        QVERIFY(doc.loadText(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><K>α</K></R>").toUtf8()));
        QCOMPARE(doc.text({ QStringLiteral("K") }), QStringLiteral("α"));
        QVERIFY(!doc.loadText("<R><unclosed></R>"));
        // What the parser would take for a declaration where none may be.
        QVERIFY(!doc.loadText("\xef\xbb\xbf\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?><R/>"));
        QVERIFY(!doc.loadText("<?xml$version?><R/>"));
        // An instruction name the parser lets pass only in this form (written back, it refuses it).
        QVERIFY(!doc.loadText(QStringLiteral("<R><?a\u2013?></R>").toUtf8()));
        QVERIFY(!doc.loadText(QStringLiteral("<?m\u0789b?><R/>").toUtf8()));
        QVERIFY(doc.loadText(QStringLiteral("<R><?a\u00b7?></R>").toUtf8()));
        QVERIFY(!doc.loadText(QByteArray("<R a\0=\"1\"/>", 11)));
        QVERIFY(!doc.isLoaded());
        QVERIFY(!doc.load(QStringLiteral("/nonexistent/file.xml")));
        QCOMPARE(doc.text({ QStringLiteral("K") }), QString());
    }

    // A file nested deeper than any of the program's is refused, not built (the document would
    // walk it recursively to its end); the deepest one taken reads and writes as usual.
    void nesting_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("loads");
        QTest::newRow("deepest taken") << XmlDocument::deepest << true;
        QTest::newRow("one level deeper") << XmlDocument::deepest + 1 << false;
        QTest::newRow("200000 deep") << 200000 << false;
    }
    void nesting()
    {
        QFETCH(int, depth);
        QFETCH(bool, loads);
        const QByteArray bytes
            = QByteArray("<a>").repeated(depth - 1) + "<a>text</a>" + QByteArray("</a>").repeated(depth - 1);
        XmlDocument doc;
        QCOMPARE(doc.loadText(bytes), loads);
        QCOMPARE(doc.isLoaded(), loads);
        if (loads) {
            QCOMPARE(doc.root().text(), QStringLiteral("text"));
            XmlDocument again;
            QVERIFY(again.loadText(doc.toBytes()));
        }
    }

    // The exact name of an encoding that writes ASCII as ASCII is taken, and the other names of
    // windows-1250 and ISO-8859-2 that XML parsers read; the UTF-16 documents by their names.
    void knownEncodings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("known");
        QTest::newRow("windows-1250") << QStringLiteral("windows-1250") << QStringLiteral("windows-1250");
        QTest::newRow("UTF-8") << QStringLiteral("UTF-8") << QStringLiteral("UTF-8");
        QTest::newRow("letter case aside") << QStringLiteral("utf-8") << QStringLiteral("UTF-8");
        QTest::newRow("ISO-8859-2") << QStringLiteral("ISO-8859-2") << QStringLiteral("ISO-8859-2");
        QTest::newRow("alias of UTF-8") << QStringLiteral("utf8") << QString();
        QTest::newRow("alias of windows-1250") << QStringLiteral("CP1250") << QStringLiteral("windows-1250");
        QTest::newRow("alias of ISO-8859-2") << QStringLiteral("Latin2") << QStringLiteral("ISO-8859-2");
        QTest::newRow("ISO-8859-2, other separators")
            << QStringLiteral("iso_8859.2-") << QStringLiteral("ISO-8859-2");
        QTest::newRow("misspelt alias") << QStringLiteral("latin-2") << QString();
        QTest::newRow("trailing blank") << QStringLiteral("windows-1250 ") << QString();
        QTest::newRow("UTF-16: with its mark") << QStringLiteral("utf-16") << QStringLiteral("UTF-16");
        QTest::newRow("unicode: UTF-16LE with its mark")
            << QStringLiteral("Unicode") << QStringLiteral("unicode");
        QTest::newRow("bogus") << QStringLiteral("bogus") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void knownEncodings()
    {
        QFETCH(QString, name);
        QFETCH(QString, known);
        QCOMPARE(XmlDocument::knownEncoding(name), known);
    }

    // A bogus encoding falls back to UTF-8, and what is written is read back: characters XML
    // cannot hold are dropped, a carriage return survives.
    void writesWhatItReads()
    {
        XmlDocument doc;
        QVERIFY(!doc.create(QStringLiteral("Polozky"), QStringLiteral("bogus")));
        QCOMPARE(doc.encoding(), QStringLiteral("UTF-8"));
        doc.appendText(doc.root(), QStringLiteral("P0"),
            QStringLiteral("a") + QChar(0x01) + QStringLiteral("b\r\nc") + QChar(0xFFFE) + QChar(0xD800)
                + QStringLiteral("\U0001F600"));
        const QByteArray bytes = doc.toBytes();
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        XmlDocument back;
        QVERIFY(back.loadText(bytes));
        QCOMPARE(back.text({ QStringLiteral("P0") }), QStringLiteral("ab\r\nc\U0001F600"));
        QVERIFY(doc.create(QStringLiteral("Polozky"), QStringLiteral("Windows-1250")));
        QCOMPARE(doc.encoding(), QStringLiteral("windows-1250"));
    }

    // A FIFO is not a file to read: loading it fails at once instead of waiting for a writer.
    void specialFile()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        XmlDocument doc;
        QVERIFY(!doc.load(fifo));
        QVERIFY(!doc.load(dir.path()));
    }

    void saveIntoMissingFolderFails()
    {
        QTemporaryDir dir;
        XmlDocument doc;
        doc.create(QStringLiteral("Polozky"));
        QVERIFY(!doc.save(dir.filePath(QStringLiteral("missing/folder/list.xml"))));
    }
};

PELVANT_TEST(tst_XmlDocument)
#include "tst_XmlDocument.moc"
