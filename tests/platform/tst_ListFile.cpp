#include "platform/ListFile.h"
#include "tests/support/RandomText.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace platform;
using ListFile::Status;

Q_DECLARE_METATYPE(ListRow)

namespace {

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

const QList<ListRow> someRows = { { { QStringLiteral("Popis"), QStringLiteral("nový") } } };

// An empty list whose root ends where the reader's first piece of the text (64 KiB) ends.
QByteArray rootEndingAPiece()
{
    return "<Polozky>" + QByteArray(65536 - 19, ' ') + "</Polozky>";
}

} // namespace

class tst_ListFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row element is read, by its number whatever its place, count or gaps; rows of one
    // number keep their file order; other elements of the root are no rows. A field's text is
    // all the text in it, white space, references and sections included, comments left out.
    void rowsInNumberOrder()
    {
        const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n"
                                 "<!-- a list --><Polozky pocet=\"2\">\n"
                                 "  <P10><A>deset</A></P10>\n"
                                 "  <P2 x=\"1\"><A>dva</A><B>  </B></P2>\n"
                                 "  <X><A>no row</A></X>\n"
                                 "  <P02><A>dva <!-- ? -->znovu &amp; <![CDATA[<>]]></A></P02>\n"
                                 "  <P><A>no number</A></P><P1a/><p3/>\n"
                                 "  <P0><A>\xe8\x9e\xe1</A><A>second A</A></P0>\n"
                                 "</Polozky>\n<!-- end -->\n";
        QList<ListRow> rows { ListRow { { QStringLiteral("stale"), QString() } } };
        QCOMPARE(ListFile::parse(bytes, rows), Status::Loaded);
        const QList<ListRow> expected = {
            { { QStringLiteral("A"), QStringLiteral("čžá") },
                { QStringLiteral("A"), QStringLiteral("second A") } },
            { { QStringLiteral("A"), QStringLiteral("dva") }, { QStringLiteral("B"), QStringLiteral("  ") } },
            { { QStringLiteral("A"), QStringLiteral("dva znovu & <>") } },
            { { QStringLiteral("A"), QStringLiteral("deset") } },
        };
        QCOMPARE(rows, expected);
        QCOMPARE(rows[0].text(u"A"), QStringLiteral("čžá"));
        QCOMPARE(rows[0].text(u"B"), QString());
    }

    // Rows numbered beyond any integer type still take their place by number.
    void hugeRowNumbers()
    {
        QList<ListRow> rows;
        QCOMPARE(
            ListFile::parse("<L><P100000000000000000000000><A>3</A></P100000000000000000000000>"
                            "<P99999999999999999999999><A>2</A></P99999999999999999999999>"
                            "<P0000000000000000000000000001><A>1</A></P0000000000000000000000000001></L>",
                rows),
            Status::Loaded);
        QStringList order;
        for (const ListRow &row : rows)
            order << row.text(u"A");
        QCOMPARE(order, QStringList({ "1", "2", "3" }));
    }

    void unreadable_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><Polozky><P0><A>x</A>");
        QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe<\x00P\x00", 8);
        QTest::newRow("text after the root") << QByteArray("<Polozky/><P0/>");
        QTest::newRow("invalid UTF-8") << QByteArray("<Polozky><P0><A>\xc3\x28</A></P0></Polozky>");
        QTest::newRow("reference to a control character")
            << QByteArray("<Polozky><P0><A>&#1;</A></P0></Polozky>");
        QTest::newRow("undeclared entity") << QByteArray("<Polozky><P0><A>&nbsp;</A></P0></Polozky>");
        QTest::newRow("encoding alias") << QByteArray("<?xml version=\"1.0\" encoding=\"utf8\"?><Polozky/>");
        QTest::newRow("encoding with a blank")
            << QByteArray("<?xml version=\"1.0\" encoding=\"windows-1250 \"?><Polozky/>");
        QTest::newRow("unknown encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"bogus\"?><Polozky/>");
        QTest::newRow("UTF-8 mark, windows-1250 declared")
            << QByteArray("\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"windows-1250\"?><Polozky/>");
        QTest::newRow("second byte order mark") << QByteArray(
            "\xef\xbb\xbf\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"windows-1250\"?><Polozky/>");
        QTest::newRow("NUL in a name") << QByteArray("<Polozky><P0 a\0=\"1\"><A/></P0></Polozky>", 39);
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("UTF-16") << QByteArray(
            utf16.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><Polozky/>")));
        QStringEncoder utf16Mark(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("UTF-16 mark, windows-1250 declared") << QByteArray(
            utf16Mark.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?><Polozky/>")));
        QTest::newRow("unicode declared, no byte order mark")
            << QByteArray("<?xml version=\"1.0\" encoding=\"unicode\"?><Polozky/>");
        QStringEncoder bigEndian(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("unicode big-endian") << QByteArray(
            bigEndian.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"unicode\"?><Polozky/>")));
        // Deeper than root, row and field, or longer than any value: damaged, however well-formed.
        QTest::newRow("field holding an element")
            << QByteArray("<Polozky><P0><A>a <i>b</i></A></P0></Polozky>");
        QTest::newRow("element below another element of the root")
            << QByteArray("<Polozky><X><A><B/></A></X></Polozky>");
        constexpr int deep = 200000;
        QTest::newRow("field nested 200000 deep") << "<Polozky><P0><Popis>" + QByteArray("<a>").repeated(deep)
                + QByteArray("</a>").repeated(deep) + "</Popis></P0></Polozky>";
        QTest::newRow("200000 elements opened, never closed")
            << "<Polozky><P0><Popis>" + QByteArray("<a>").repeated(deep);
        const QByteArray longest(65536, 'x');
        QTest::newRow("field one character too long")
            << "<Polozky><P0><A>" + longest + "y</A></P0></Polozky>";
        QTest::newRow("field too long in pieces between comments")
            << "<Polozky><P0><A>" + longest + "<!-- -->y</A></P0></Polozky>";
        QTest::newRow("field too long through references")
            << "<Polozky><P0><A>" + QByteArray("&amp;").repeated(65537) + "</A></P0></Polozky>";
        QTest::newRow("an element after the root, where the parser was given the next piece")
            << rootEndingAPiece() + "\n<P0/>\n";
        QTest::newRow("comment of two megabytes")
            << "<Polozky><!--" + QByteArray(2 << 20, '-').replace("--", "- ") + "--></Polozky>";
    }
    void unreadable()
    {
        QFETCH(QByteArray, bytes);
        QList<ListRow> rows = someRows;
        QCOMPARE(ListFile::parse(bytes, rows), Status::Unreadable);
        QVERIFY(rows.isEmpty());
    }

    // The longest field, in the characters that take the most room in the file, and a long
    // list laid out with white space read back whole.
    void longestFieldsAndLongListsLoad_data()
    {
        QTest::addColumn<QList<ListRow>>("rows");
        QTest::addColumn<QByteArray>("bytes");
        const QString astral = QString(QChar::highSurrogate(0x10FFFF)) + QChar::lowSurrogate(0x10FFFF);
        const std::pair<const char *, QString> longest[]
            = { { "65536 letters", QString(65536, 'x') }, { "65536 references &amp;", QString(65536, '&') },
                  { "32768 references &#1114111;", astral.repeated(32768) } };
        for (const auto &[name, text] : longest) {
            const QList<ListRow> rows = { { { QStringLiteral("Popis"), text } } };
            QTest::newRow(name) << rows << ListFile::toBytes(rows);
        }
        QList<ListRow> many;
        QByteArray laidOut = "<Polozky>";
        for (int i = 0; i < 20000; ++i) {
            many.append({ { QStringLiteral("A"), QString::number(i) } });
            laidOut += "\r\n    <P" + QByteArray::number(i) + ">\r\n        <A>" + QByteArray::number(i)
                + "</A>\r\n    </P" + QByteArray::number(i) + ">";
        }
        QTest::newRow("20000 rows indented") << many << laidOut + "\r\n</Polozky>\r\n";
        QTest::newRow("a comment after the root, where the parser was given the next piece")
            << QList<ListRow>() << rootEndingAPiece() + "\n<!-- end -->\n";
    }
    void longestFieldsAndLongListsLoad()
    {
        QFETCH(QList<ListRow>, rows);
        QFETCH(QByteArray, bytes);
        QList<ListRow> back;
        QCOMPARE(ListFile::parse(bytes, back), Status::Loaded);
        QVERIFY(back == rows);
    }

    // Only a regular file (or a link to one) is opened: a FIFO would block the reading.
    void specialFiles()
    {
        QTemporaryDir dir;
        QList<ListRow> rows = someRows;
        QCOMPARE(ListFile::read(dir.filePath(QStringLiteral("missing.xml")), rows), Status::Missing);
        QVERIFY(rows.isEmpty());
        QCOMPARE(ListFile::read(dir.path(), rows), Status::Unreadable);
        const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(ListFile::read(fifo, rows), Status::Unreadable);
        const QString file = dir.filePath(QStringLiteral("list.xml"));
        QVERIFY(write(file, ListFile::toBytes(someRows)));
        QVERIFY(QFile::link(file, dir.filePath(QStringLiteral("link.xml"))));
        QCOMPARE(ListFile::read(dir.filePath(QStringLiteral("link.xml")), rows), Status::Loaded);
        QCOMPARE(rows, someRows);
    }

    // Random text in every element (any Unicode, surrogate pairs and unpaired surrogates, white
    // space alone, carriage returns, markup) reads back as written, less what XML cannot hold.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QByteArray>("start");
        const QString declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>");
        QTest::newRow("windows-1250")
            << QStringLiteral("windows-1250") << declaration.arg(QStringLiteral("windows-1250")).toLatin1();
        QTest::newRow("UTF-8") << QStringLiteral("UTF-8")
                               << declaration.arg(QStringLiteral("UTF-8")).toLatin1();
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("unicode: UTF-16LE with its mark") << QStringLiteral(
            "unicode") << QByteArray(utf16.encode(declaration.arg(QStringLiteral("unicode"))));
    }
    void roundTrip()
    {
        QFETCH(QString, encoding);
        QFETCH(QByteArray, start);
        QRandomGenerator random(13);
        QList<ListRow> rows, expected;
        const QStringList names = { "Popis", "RychlostC", "RychlostD", "x.y-z", QStringLiteral("Žluť") };
        for (int i = 0; i < 300; ++i) {
            ListRow row, kept;
            for (int j = random.bounded(6); j > 0; --j) {
                const QString name = names[random.bounded(int(names.size()))];
                QString keptText;
                row.append(name, testsupport::randomText(random, 12, keptText));
                kept.append(name, keptText);
            }
            rows << row;
            expected << kept;
        }
        rows << ListRow { { QStringLiteral("Popis"), QStringLiteral("\r\n \r") } }
             << ListRow { { QStringLiteral("Popis"), QStringLiteral(" ") } };
        expected << rows[rows.size() - 2] << rows.last();
        const QByteArray bytes = ListFile::toBytes(rows, encoding);
        QVERIFY(bytes.startsWith(start));
        QList<ListRow> back;
        QCOMPARE(ListFile::parse(bytes, back), Status::Loaded);
        QCOMPARE(back.size(), expected.size());
        for (qsizetype i = 0; i < back.size(); ++i)
            QVERIFY2(back[i] == expected[i], qPrintable(QStringLiteral("row %1").arg(i)));
    }

    // The declaration is found however long it is.
    void longDeclaration()
    {
        const QByteArray bytes = "<?xml version=\"1.0\"" + QByteArray(2000, ' ')
            + "encoding=\"windows-1250\"?><Polozky><P0><A>\xe8</A></P0></Polozky>";
        QList<ListRow> rows;
        QCOMPARE(ListFile::parse(bytes, rows), Status::Loaded);
        QCOMPARE(rows.value(0).text(u"A"), QStringLiteral("č"));
    }

    // An element name the encoding lacks cannot be a reference: such a file is written in UTF-8.
    void namesBeyondTheEncoding()
    {
        const QList<ListRow> rows = { { { QStringLiteral("Název"), QStringLiteral("α") },
            { QString::fromUtf8("Имя"), QStringLiteral("b") } } };
        const QByteArray bytes = ListFile::toBytes(rows);
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QList<ListRow> back;
        QCOMPARE(ListFile::parse(bytes, back), Status::Loaded);
        QCOMPARE(back, rows);
        const QList<ListRow> czech = { { { QStringLiteral("Název"), QStringLiteral("α") } } };
        QVERIFY(ListFile::toBytes(czech).startsWith("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"));
    }

    // A name that is no known encoding never reaches the declaration.
    void unknownEncodingWritesUtf8()
    {
        const QByteArray bytes = ListFile::toBytes(someRows, QStringLiteral("cp1250"));
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QList<ListRow> back;
        QCOMPARE(ListFile::parse(bytes, back), Status::Loaded);
        QCOMPARE(back, someRows);
    }

    // A file that cannot be read is copied byte for byte before the first save over it; a later
    // failure never replaces that copy; a readable file is simply replaced.
    void saveKeepsUnreadableFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user/list.xml"));
        const QString copy = path + QStringLiteral(".unreadable");
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("user"))));
        const QByteArray damaged = "<?xml version=\"1.0\"?><Polozky><P0><Popis>moje</Popis>";
        QVERIFY(write(path, damaged));

        ListFile::SaveResult result = ListFile::save(path, someRows);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(result.keptCopy, copy);
        QCOMPARE(contents(copy), damaged);
        QList<ListRow> rows;
        QCOMPARE(ListFile::read(path, rows), Status::Loaded);
        QCOMPARE(rows, someRows);

        QVERIFY(write(path, QByteArray("\x00\x01", 2)));
        result = ListFile::save(path, someRows);
        QVERIFY(result.error.isEmpty());
        QVERIFY(result.keptCopy.isEmpty());
        QCOMPARE(contents(copy), damaged);

        QVERIFY(QFile::remove(copy));
        result = ListFile::save(path, {});
        QVERIFY(result.keptCopy.isEmpty());
        QVERIFY(!QFile::exists(copy));
        QCOMPARE(ListFile::read(path, rows), Status::Loaded);
        QVERIFY(rows.isEmpty());
    }

    // When no copy can be kept, the unreadable file is not written over.
    void noCopyNoSave()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        QVERIFY(write(path, "<Polozky>"));
        QVERIFY(QDir().mkpath(path + QStringLiteral(".unreadable")));
        const ListFile::SaveResult result = ListFile::save(path, someRows);
        QVERIFY(!result.error.isEmpty());
        QCOMPARE(contents(path), QByteArray("<Polozky>"));
    }

    void saveCreatesFolders()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a/b/list.xml"));
        QVERIFY(ListFile::save(path, someRows).error.isEmpty());
        QList<ListRow> rows;
        QCOMPARE(ListFile::read(path, rows), Status::Loaded);
        QCOMPARE(rows, someRows);
        QVERIFY(write(dir.filePath(QStringLiteral("file")), "x"));
        QVERIFY(!ListFile::save(dir.filePath(QStringLiteral("file/list.xml")), someRows).error.isEmpty());
    }
};

PELVANT_TEST(tst_ListFile)
#include "tst_ListFile.moc"
