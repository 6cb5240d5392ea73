#include "platform/XmlDocument.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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

    void utf8AndBadFiles()
    {
        XmlDocument doc;
        QVERIFY(doc.loadText(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><R><K>α</K></R>").toUtf8()));
        QCOMPARE(doc.text({ QStringLiteral("K") }), QStringLiteral("α"));
        QVERIFY(!doc.loadText("<R><unclosed></R>"));
        QVERIFY(!doc.isLoaded());
        QVERIFY(!doc.load(QStringLiteral("/nonexistent/file.xml")));
        QCOMPARE(doc.text({ QStringLiteral("K") }), QString());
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
