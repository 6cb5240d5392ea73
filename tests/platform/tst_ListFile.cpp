#include "platform/ListFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ListReader.h"
#include "tests/support/RandomText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/WithoutPermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>

using namespace platform;
using ListFile::Status;

Q_DECLARE_METATYPE(ListRow)
Q_DECLARE_METATYPE(platform::ListFile::SaveResult::Failure)
Q_DECLARE_METATYPE(platform::ListFile::Problem)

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

    // A file is refused for what is wrong with it: its bytes, an encoding the program does not
    // read, or the user's permission to read it. (A folder, a special file and a file too large:
    // specialFiles, largestFile.)
    void unreadableForItsReason_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("readable"); // by the user
        QTest::addColumn<ListFile::Problem>("problem");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("encoding");
        const QByteArray list = ListFile::toBytes(someRows);
        QTest::newRow("no permission to read") << list << false << ListFile::Problem::System << EACCES << "";
        QTest::newRow("not well-formed")
            << QByteArray("<Polozky><P0>") << true << ListFile::Problem::Damaged << 0 << "";
        QTest::newRow("nested too deep") << QByteArray("<Polozky><P0><A><B/></A></P0></Polozky>") << true
                                         << ListFile::Problem::Damaged << 0 << "";
        QTest::newRow("unknown encoding")
            << QByteArray("<?xml version=\"1.0\" encoding=\"bogus\"?><Polozky/>") << true
            << ListFile::Problem::Encoding << 0 << "bogus";
        QTest::newRow("an alias no XML parser takes for UTF-8")
            << QByteArray("<?xml version=\"1.0\" encoding=\"utf8\"?><Polozky/>") << true
            << ListFile::Problem::Encoding << 0 << "utf8";
        QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        QTest::newRow("UTF-16 mark, an unknown encoding declared")
            << QByteArray(
                   utf16.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"bogus\"?><Polozky/>")))
            << true << ListFile::Problem::Encoding << 0 << "bogus";
        QTest::newRow("UTF-16 mark, windows-1250 declared") << QByteArray(
            utf16.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?><Polozky/>")))
                                                            << true << ListFile::Problem::Damaged << 0 << "";
        QStringEncoder unmarked(QStringEncoder::Utf16BE);
        QTest::newRow("UTF-16 without a mark, an unknown encoding declared")
            << QByteArray(
                   unmarked.encode(QStringLiteral("<?xml version=\"1.0\" encoding=\"bogus\"?><Polozky/>")))
            << true << ListFile::Problem::Encoding << 0 << "bogus";
        const QString utf32 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-32\"?><Polozky/>");
        for (const char *encoding : { "UTF-32LE", "UTF-32BE" }) {
            QStringEncoder marked(encoding, QStringEncoder::Flag::WriteBom);
            QStringEncoder bare(encoding);
            QTest::addRow("%s with its mark", encoding)
                << QByteArray(marked.encode(utf32)) << true << ListFile::Problem::Encoding << 0 << "UTF-32";
            QTest::addRow("%s without a mark", encoding)
                << QByteArray(bare.encode(utf32)) << true << ListFile::Problem::Encoding << 0 << "UTF-32";
        }
    }
    void unreadableForItsReason()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, readable);
        QFETCH(ListFile::Problem, problem);
        QFETCH(int, systemError);
        QFETCH(QString, encoding);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        QVERIFY(write(path, bytes));
        std::optional<testsupport::WithoutPermissions> unreadable;
        if (!readable)
            unreadable.emplace(path, testsupport::NoRead);
        QList<ListRow> rows = someRows;
        ListFile::Version version;
        QCOMPARE(ListFile::read(path, rows, nullptr, &version), Status::Unreadable);
        QVERIFY(rows.isEmpty());
        QCOMPARE(version.status, Status::Unreadable);
        QCOMPARE(version.problem, problem);
        QCOMPARE(version.systemError, systemError);
        QCOMPARE(version.encoding, encoding);
        QVERIFY(version.identity == fileIdentity(path));
    }

    // Every declaration of the encodings the program reads that another XML parser (python's)
    // reads, in any letter case: UTF-8, UTF-16 of either byte order with or without a byte order
    // mark, windows-1250 and ISO-8859-2 by their other names; the rows are the parser's. Where it
    // refuses the declaration (one that contradicts the first bytes, UTF-32), so does the list's
    // reader.
    void encodingsAnotherParserReads_data()
    {
        QTest::addColumn<QString>("declared"); // empty: no declaration
        // of the bytes, with "+mark" a byte order mark first, with "+marks" two
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<bool>("read");
        const std::tuple<const char *, const char *, bool> files[] = {
            { "UTF-8", "UTF-8", true },
            { "utf-8", "UTF-8+mark", true },
            { "", "UTF-8", true },
            { "UTF-16", "UTF-16LE+mark", true },
            { "utf-16", "UTF-16BE+mark", true },
            { "Utf-16LE", "UTF-16LE+mark", true },
            { "UTF-16BE", "UTF-16BE+mark", true },
            { "", "UTF-16BE+mark", true },
            { "windows-1250", "windows-1250", true },
            { "WINDOWS-1250", "windows-1250", true },
            { "cp1250", "windows-1250", true },
            { "Windows_1250", "windows-1250", true },
            { "ISO-8859-2", "ISO-8859-2", true },
            { "iso-8859-2", "ISO-8859-2", true },
            { "ISO_8859-2", "ISO-8859-2", true },
            { "iso8859-2", "ISO-8859-2", true },
            { "latin2", "ISO-8859-2", true },
            { "L2", "ISO-8859-2", true },
            { "iso-ir-101", "ISO-8859-2", true },
            { "csISOLatin2", "ISO-8859-2", true },
            { "ISO_8859-2-1987", "ISO-8859-2", true },
            { "utf8", "UTF-8", false },
            { "latin-2", "ISO-8859-2", false },
            { "cp-1250", "windows-1250", false },
            { "UTF-16", "UTF-8", false },
            { "UTF-16BE", "UTF-16LE+mark", false },
            { "UTF-16LE", "UTF-16BE+mark", false },
            { "UTF-8", "UTF-16BE+mark", false },
            { "UTF-16", "UTF-16LE", true },
            { "UTF-16", "UTF-16BE", true },
            { "utf-16", "UTF-16LE", true },
            { "Utf-16", "UTF-16BE", true },
            { "UTF-16LE", "UTF-16LE", true },
            { "utf-16le", "UTF-16LE", true },
            { "UTF-16BE", "UTF-16BE", true },
            { "utf-16Be", "UTF-16BE", true },
            { "", "UTF-16LE", true },
            { "", "UTF-16BE", true },
            { "UTF-16BE", "UTF-16LE", false },
            { "UTF-16LE", "UTF-16BE", false },
            { "UTF-8", "UTF-16LE", false },
            { "windows-1250", "UTF-16BE", false },
            { "UTF-16", "UTF-16LE+marks", false },
            { "", "UTF-16BE+marks", false },
            { "", "UTF-8+marks", false },
            { "UTF-32", "UTF-32LE", false },
            { "", "UTF-32BE+mark", false },
        };
        for (const auto &[declared, encoding, read] : files)
            QTest::addRow("%s as %s", declared, encoding) << declared << encoding << read;
    }
    void encodingsAnotherParserReads()
    {
        QFETCH(QString, declared);
        QFETCH(QString, encoding);
        QFETCH(bool, read);
        const QList<ListRow> rows
            = { { { QStringLiteral("Nazev"), QStringLiteral("Příliš žluťoučký kůň") },
                    { QStringLiteral("Jednotka"), QStringLiteral("úpěl ďábelské ódy") } },
                  { { QStringLiteral("Nazev"), QStringLiteral("ŘÍŠE") } } };
        QString text = QStringLiteral("<Polozky>");
        for (qsizetype i = 0; i < rows.size(); ++i) {
            text += QStringLiteral("<P%1>").arg(i);
            for (const auto &[name, value] : rows[i].fields())
                text += QStringLiteral("<%1>%2</%1>").arg(name, value);
            text += QStringLiteral("</P%1>").arg(i);
        }
        text += QStringLiteral("</Polozky>");
        if (!declared.isEmpty())
            text.prepend(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(declared));
        const bool mark = encoding.contains(QLatin1String("+mark"));
        if (encoding.endsWith(QLatin1String("+marks")))
            text.prepend(QChar(0xFEFF));
        QStringEncoder encoder(encoding.section(QLatin1Char('+'), 0, 0).toLatin1().constData(),
            mark ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
        QVERIFY(encoder.isValid());
        const QByteArray bytes = encoder.encode(text);
        QVERIFY(!encoder.hasError());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        QVERIFY(write(path, bytes));

        const testsupport::ReadList python = testsupport::readListWithPython(path);
        if (!python.error.isEmpty())
            QSKIP(qPrintable(python.error));
        QCOMPARE(python.read, read);
        QList<ListRow> back;
        QCOMPARE(ListFile::read(path, back), read ? Status::Loaded : Status::Unreadable);
        QCOMPARE(testsupport::rowTexts(back), python.rows);
        if (read)
            QCOMPARE(back, rows);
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
        ListFile::Version version;
        QCOMPARE(ListFile::read(dir.filePath(QStringLiteral("missing.xml")), rows, nullptr, &version),
            Status::Missing);
        QVERIFY(rows.isEmpty());
        QVERIFY(!version.identity.exists);
        QCOMPARE(ListFile::read(dir.path(), rows, nullptr, &version), Status::Unreadable);
        QCOMPARE(version.problem, ListFile::Problem::Folder);
        const QString fifo = dir.filePath(QStringLiteral("fifo.xml"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QCOMPARE(ListFile::read(fifo, rows, nullptr, &version), Status::Unreadable);
        QCOMPARE(version.problem, ListFile::Problem::Special);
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

    // What a list does not map of a row it read goes back where it was: a row written again
    // unchanged is the row read (its known elements in the list's order), and an edited row
    // keeps the rest in its places.
    void unmappedElementsKeepTheirPlaces_data()
    {
        QTest::addColumn<ListRow>("read"); // the file's row
        QTest::addColumn<ListRow>("mapped"); // what the list writes of it
        QTest::addColumn<ListRow>("unchanged"); // that row in the file
        QTest::addColumn<ListRow>("edited"); // what the list writes after an edit
        QTest::addColumn<ListRow>("written"); // that row in the file
        const auto row = [](std::initializer_list<const char *> fields) {
            ListRow r;
            for (const char *f : fields) {
                const QString field = QString::fromUtf8(f);
                r.append(field.section(QLatin1Char('='), 0, 0), field.section(QLatin1Char('='), 1));
            }
            return r;
        };
        const ListRow ab = row({ "A=a", "B=b" });
        const ListRow xy = row({ "A=x", "B=y" });
        QTest::newRow("none unknown") << ab << ab << ab << xy << xy;
        const ListRow between = row({ "A=a", "Poznamka= můj & zdroj ", "B=b" });
        QTest::newRow("one between") << between << ab << between << xy
                                     << row({ "A=x", "Poznamka= můj & zdroj ", "B=y" });
        const ListRow around = row({ "X=1", "A=a", "B=b", "Y=2" });
        QTest::newRow("first and last")
            << around << ab << around << xy << row({ "X=1", "A=x", "B=y", "Y=2" });
        const ListRow second = row({ "A=a", "A=second", "B=b" });
        QTest::newRow("a second of a known name")
            << second << ab << second << xy << row({ "A=x", "A=second", "B=y" });
        QTest::newRow("a known element missing")
            << row({ "A=a", "X=1" }) << row({ "A=a", "B=" }) << row({ "A=a", "X=1", "B=" }) << xy
            << row({ "A=x", "X=1", "B=y" });
        QTest::newRow("nothing known")
            << row({ "X=1", "Y=2" }) << row({}) << row({ "X=1", "Y=2" }) << row({}) << row({ "X=1", "Y=2" });
        QTest::newRow("known ones in another order")
            << row({ "B=b", "X=1", "A=a" }) << ab << row({ "A=a", "X=1", "B=b" }) << xy
            << row({ "A=x", "X=1", "B=y" });
    }
    void unmappedElementsKeepTheirPlaces()
    {
        QFETCH(ListRow, read);
        QFETCH(ListRow, mapped);
        QFETCH(ListRow, unchanged);
        QFETCH(ListRow, edited);
        QFETCH(ListRow, written);
        const UnmappedElements unmapped(read, mapped);
        QCOMPARE(unmapped.isEmpty(), unchanged == mapped);
        QVERIFY(unmapped.restored(mapped) == unchanged);
        QVERIFY(unmapped.restored(edited) == written);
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
        const QByteArray bytes = ListFile::toBytes(someRows, QStringLiteral("utf8"));
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QList<ListRow> back;
        QCOMPARE(ListFile::parse(bytes, back), Status::Loaded);
        QCOMPARE(back, someRows);
    }

    // A file that holds what its rows do not carry is kept byte for byte before a save writes
    // the rows over it, whether the save knows the read or reads the file itself; the rows as
    // written hold nothing more, so the next save keeps nothing.
    void saveKeepsWhatTheRowsDoNotCarry_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("partial");
        const QByteArray row = "<P0><Popis>ocel</Popis><Poznamka> můj </Poznamka></P0>";
        const auto list = [&row](const QByteArray &before, const QByteArray &inside = {}) {
            return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + before + "<Polozky>\n  " + inside + row
                + "\n</Polozky>\n";
        };
        QTest::newRow("rows alone, white space between") << list({}) << false;
        QTest::newRow("a CDATA text") << list({}, "<P1><Popis><![CDATA[a<b]]></Popis></P1>") << false;
        QTest::newRow("a comment") << list("<!-- zdroj: kniha -->") << true;
        QTest::newRow("a comment in a row") << list({}, "<P1><!-- x --><Popis>a</Popis></P1>") << true;
        QTest::newRow("a processing instruction") << list("<?zpracovat ano?>") << true;
        QTest::newRow("a document type") << list("<!DOCTYPE Polozky>") << true;
        QTest::newRow("an attribute of the root")
            << list({}).replace("<Polozky>", "<Polozky verze=\"2\">") << true;
        QTest::newRow("an attribute of a row") << list({}, "<P1 zdroj=\"x\"><Popis>a</Popis></P1>") << true;
        QTest::newRow("an attribute of a field")
            << list({}, "<P1><Popis jazyk=\"cs\">a</Popis></P1>") << true;
        QTest::newRow("a namespace") << list({}).replace("<Polozky>", "<Polozky xmlns:p=\"urn:x\">") << true;
        QTest::newRow("an element of the root") << list({}, "<Zdroj>kniha</Zdroj>") << true;
        QTest::newRow("text in the root") << list({}, "poznámka") << true;
        QTest::newRow("text in a row") << list({}, "<P1>poznámka<Popis>a</Popis></P1>") << true;
    }
    void saveKeepsWhatTheRowsDoNotCarry()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, partial);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        for (const bool known : { true, false }) {
            QVERIFY(write(path, file));
            QFile::remove(ListFile::partialCopy(path, 1));
            QList<ListRow> rows;
            ListFile::Version version;
            QCOMPARE(ListFile::read(path, rows, nullptr, &version), Status::Loaded);
            QCOMPARE(version.partial, partial);
            const ListFile::SaveResult saved
                = ListFile::save(path, rows, QStringLiteral("windows-1250"), known ? &version : nullptr);
            QVERIFY(saved.saved());
            QCOMPARE(saved.kept,
                partial ? ListFile::SaveResult::Kept::Partial : ListFile::SaveResult::Kept::Nothing);
            QCOMPARE(saved.keptCopy, partial ? ListFile::partialCopy(path, 1) : QString());
            if (partial)
                QCOMPARE(contents(saved.keptCopy), file);
            QList<ListRow> back;
            QCOMPARE(ListFile::read(path, back, nullptr, &version), Status::Loaded);
            QCOMPARE(back, rows);
            QVERIFY(!version.partial);
            QCOMPARE(ListFile::save(path, rows, QStringLiteral("windows-1250"), &version).kept,
                ListFile::SaveResult::Kept::Nothing);
        }
    }

    // Every damaged version a save replaces is kept byte for byte, each under a name of its
    // own; a version kept already is not copied again, and the result names its copy; a
    // readable file is simply replaced.
    void saveKeepsEveryUnreadableVersion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("user/list.xml"));
        const QString first = path + QStringLiteral(".unreadable");
        const QString second = path + QStringLiteral(".unreadable.2");
        const QString third = path + QStringLiteral(".unreadable.3");
        QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("user"))));
        const QByteArray damagedA = "<?xml version=\"1.0\"?><Polozky><P0><Popis>moje</Popis>";
        const QByteArray damagedB = "<Polozky><P0><Popis>moje druhá</Popis></P0><P1>";
        const QList<std::pair<QByteArray, QString>> versions = {
            { damagedA, first }, // the first copy
            { damagedB, second }, // another version: a copy of its own
            { damagedA, first }, // kept already: named, not copied again
            { QByteArray("\x00\x01", 2), third },
            { ListFile::toBytes(someRows), QString() }, // readable: nothing to keep
        };
        for (const auto &[damaged, copy] : versions) {
            QVERIFY(write(path, damaged));
            const ListFile::SaveResult result = ListFile::save(path, someRows);
            QVERIFY(result.saved());
            QCOMPARE(result.keptCopy, copy);
            QList<ListRow> rows;
            QCOMPARE(ListFile::read(path, rows), Status::Loaded);
            QCOMPARE(rows, someRows);
        }
        QCOMPARE(contents(first), damagedA);
        QCOMPARE(contents(second), damagedB);
        QCOMPARE(contents(third), QByteArray("\x00\x01", 2));
        QCOMPARE(QDir(dir.filePath(QStringLiteral("user"))).entryList(QDir::Files | QDir::Hidden).size(), 4);

        // A name taken by something else (a folder) or freed by the user is skipped or reused.
        QVERIFY(QFile::remove(first));
        QVERIFY(QFile::remove(second));
        QVERIFY(QDir().mkpath(second));
        QVERIFY(write(path, "<Polozky>"));
        QCOMPARE(ListFile::save(path, someRows).keptCopy, first);
        QVERIFY(write(path, "<Polozky><P0>"));
        QCOMPARE(ListFile::save(path, someRows).keptCopy, path + QStringLiteral(".unreadable.4"));
        QCOMPARE(contents(first), QByteArray("<Polozky>"));
        QCOMPARE(contents(path + QStringLiteral(".unreadable.4")), QByteArray("<Polozky><P0>"));
    }

    // What stands in the way of a save: the step that failed, the system's reason and the path
    // it failed at; the file keeps every byte and nothing is left beside it (no copy, no
    // temporary file).
    void saveFailures_data()
    {
        using F = ListFile::SaveResult::Failure;
        QTest::addColumn<QByteArray>("before"); // null: no file yet
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<F>("failure");
        QTest::addColumn<int>("systemError");
        QTest::addColumn<QString>("failedAt"); // relative to the temporary folder
        const QByteArray damaged = "<Polozky><P0><Popis>moje</Popis>";
        const QByteArray list
            = ListFile::toBytes({ { { QStringLiteral("Popis"), QStringLiteral("stará") } } });
        QTest::newRow("a file where the folder should be")
            << QByteArray() << "file in place" << F::Folder << ENOTDIR << "user";
        QTest::newRow("a folder where the list should be")
            << QByteArray() << "folder at the list" << F::NotAFile << 0 << "user/list.xml";
        QTest::newRow("full disk") << list << "full disk" << F::Write << EFBIG << "user/list.xml";
        QTest::newRow("full disk, damaged list")
            << damaged << "full disk" << F::Copy << EFBIG << "user/list.xml.unreadable";
        QTest::newRow("read-only folder") << list << "read-only" << F::Write << EACCES << "user/list.xml";
        QTest::newRow("read-only folder, damaged list")
            << damaged << "read-only" << F::Copy << EACCES << "user/list.xml.unreadable";
        QTest::newRow("a list the user may not read")
            << list << "no read permission" << F::Unread << EACCES << "user/list.xml";
    }
    void saveFailures()
    {
        using F = ListFile::SaveResult::Failure;
        QFETCH(QByteArray, before);
        QFETCH(QString, obstacle);
        QFETCH(F, failure);
        QFETCH(int, systemError);
        QFETCH(QString, failedAt);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("user"));
        const QString path = folder + QStringLiteral("/list.xml");
        if (obstacle == QLatin1String("file in place"))
            QVERIFY(write(folder, "x"));
        else
            QVERIFY(QDir().mkpath(obstacle == QLatin1String("folder at the list") ? path : folder));
        if (!before.isNull())
            QVERIFY(write(path, before));
        const QStringList beside
            = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        ListFile::SaveResult result;
        {
            std::optional<testsupport::FullDisk> full;
            std::optional<testsupport::WithoutPermissions> readOnly;
            if (obstacle == QLatin1String("full disk"))
                full.emplace(16);
            else if (obstacle == QLatin1String("read-only"))
                readOnly.emplace(folder, testsupport::NoWrite);
            else if (obstacle == QLatin1String("no read permission"))
                readOnly.emplace(path, testsupport::NoRead);
            result = ListFile::save(path, someRows);
        }
        QCOMPARE(result.failure, failure);
        QCOMPARE(result.systemError, systemError);
        QCOMPARE(result.failedPath, dir.filePath(failedAt));
        QVERIFY(result.keptCopy.isEmpty());
        if (!before.isNull())
            QCOMPARE(contents(path), before);
        if (QFileInfo(folder).isDir())
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), beside);
    }

    // Two windows of the program read one list and save it, each its own row added: the second
    // save keeps the version the first wrote meanwhile, byte for byte, in the first free
    // changedCopy(), and so does every later save given a version that is no longer on disk. A
    // file as it was read or last saved here is simply replaced, also when it was written again
    // with the same bytes since; one that appeared where none was is kept.
    void saveKeepsWhatWasWrittenMeanwhile()
    {
        using Kept = ListFile::SaveResult::Kept;
        const QString encoding = QStringLiteral("windows-1250");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        const auto rows = [](QStringList names) {
            QList<ListRow> list;
            for (const QString &name : names)
                list.append({ { QStringLiteral("Nazev"), name } });
            return list;
        };
        const QStringList base = { "Alfa", "Beta", "Gama" };
        QVERIFY(write(path, ListFile::toBytes(rows(base))));
        ListFile::Version first, second;
        QList<ListRow> read;
        QCOMPARE(ListFile::read(path, read, nullptr, &first), Status::Loaded);
        QCOMPARE(ListFile::read(path, read, nullptr, &second), Status::Loaded);

        const ListFile::SaveResult one
            = ListFile::save(path, rows(base + QStringList { "one" }), encoding, &first);
        QVERIFY(one.saved());
        QCOMPARE(one.kept, Kept::Nothing);
        const QByteArray ofTheFirst = contents(path);
        const ListFile::SaveResult two
            = ListFile::save(path, rows(base + QStringList { "two" }), encoding, &second);
        QVERIFY(two.saved());
        QCOMPARE(two.kept, Kept::Changed);
        QCOMPARE(two.keptCopy, ListFile::changedCopy(path, 1));
        QCOMPARE(contents(two.keptCopy), ofTheFirst);
        QCOMPARE(contents(path), ListFile::toBytes(rows(base + QStringList { "two" })));
        const QByteArray ofTheSecond = contents(path);

        // The first window saves again: what it wrote last is no longer there.
        const ListFile::SaveResult three
            = ListFile::save(path, rows(base + QStringList { "one", "three" }), encoding, &one.written);
        QCOMPARE(three.kept, Kept::Changed);
        QCOMPARE(three.keptCopy, ListFile::changedCopy(path, 2));
        QCOMPARE(contents(three.keptCopy), ofTheSecond);
        QCOMPARE(contents(ListFile::changedCopy(path, 1)), ofTheFirst);
        // Its own last save, written again with the same bytes (another file, another time).
        const QByteArray ofTheThird = contents(path);
        QVERIFY(QFile::remove(path));
        QVERIFY(write(path, ofTheThird));
        QVERIFY(!(fileIdentity(path) == three.written.identity));
        const ListFile::SaveResult four = ListFile::save(path, rows(base), encoding, &three.written);
        QCOMPARE(four.kept, Kept::Nothing);
        QVERIFY(four.written.identity == fileIdentity(path));
        QCOMPARE(ListFile::save(path, rows(base), encoding, &four.written).kept, Kept::Nothing);

        // None was there when it was read: the one there now is kept.
        const QString other = dir.filePath(QStringLiteral("other.xml"));
        ListFile::Version missing;
        QCOMPARE(ListFile::read(other, read, nullptr, &missing), Status::Missing);
        QVERIFY(write(other, ofTheFirst));
        const ListFile::SaveResult appeared = ListFile::save(other, rows(base), encoding, &missing);
        QCOMPARE(appeared.kept, Kept::Changed);
        QCOMPARE(contents(appeared.keptCopy), ofTheFirst);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 5);
    }

    // A save does not read again the file it is given while that is the file read: the same file,
    // size and time. (Damage written into the list in place, its time set back, goes unseen; a
    // save that read the file would keep it as unreadable.) A file that could not be read is kept
    // as it is, without reading it as a list again.
    void saveDoesNotReadAgainTheFileItKnows()
    {
        using Kept = ListFile::SaveResult::Kept;
        const QString encoding = QStringLiteral("windows-1250");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        const QByteArray list = ListFile::toBytes(someRows);
        const QByteArray damage(list.size(), '<');
        const auto overwriteInPlace = [&](const QByteArray &bytes, const FileIdentity &identity) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(bytes), bytes.size());
            file.close();
            const timespec times[2] = { { 0, UTIME_OMIT },
                { time_t(identity.modified / 1000000000), long(identity.modified % 1000000000) } };
            QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
            QVERIFY(fileIdentity(path) == identity);
        };
        QVERIFY(write(path, list));
        ListFile::Version version;
        QList<ListRow> rows;
        QCOMPARE(ListFile::read(path, rows, nullptr, &version), Status::Loaded);
        overwriteInPlace(damage, version.identity);
        ListFile::SaveResult result = ListFile::save(path, someRows, encoding, &version);
        QVERIFY(result.saved());
        QCOMPARE(result.kept, Kept::Nothing);
        QVERIFY(!QFile::exists(ListFile::unreadableCopy(path, 1)));

        QVERIFY(write(path, damage));
        QCOMPARE(ListFile::read(path, rows, nullptr, &version), Status::Unreadable);
        overwriteInPlace(list, version.identity);
        result = ListFile::save(path, someRows, encoding, &version);
        QCOMPARE(result.kept, Kept::Unreadable);
        QCOMPARE(contents(result.keptCopy), list);
    }

    void saveCreatesFolders()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a/b/list.xml"));
        QVERIFY(ListFile::save(path, someRows).saved());
        QList<ListRow> rows;
        QCOMPARE(ListFile::read(path, rows), Status::Loaded);
        QCOMPARE(rows, someRows);
    }

    // A file is read a piece at a time (64 KiB of bytes, the first piece held until the
    // declaration is read): a character whose bytes, or a pair of UTF-16 surrogates, lie across
    // two pieces reads as the whole file's bytes read at once.
    void readInPieces_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qsizetype>("firstByte"); // of the text in the file
        QTest::newRow("windows-1250") << "windows-1250" << QStringLiteral("čř") << qsizetype(65535);
        QTest::newRow("UTF-8, four bytes across the first piece")
            << "UTF-8" << QStringLiteral("\U0001F600") << qsizetype(65534);
        QTest::newRow("UTF-8, four bytes across a later piece")
            << "UTF-8" << QStringLiteral("\U0001F600") << qsizetype(2 * 65536 - 3);
        QTest::newRow("UTF-8, two bytes across")
            << "UTF-8" << QStringLiteral("ž") << qsizetype(2 * 65536 - 1);
        QTest::newRow("UTF-16, a pair across the first piece")
            << "unicode" << QStringLiteral("\U0001F600") << qsizetype(65534);
        QTest::newRow("UTF-16, a pair across a later piece")
            << "unicode" << QStringLiteral("\U0001F600") << qsizetype(2 * 65536 - 2);
    }
    void readInPieces()
    {
        QFETCH(QString, encoding);
        QFETCH(QString, text);
        QFETCH(qsizetype, firstByte);
        const bool utf16 = encoding == QLatin1String("unicode");
        const auto encoded = [&](const QString &t) {
            return QByteArray(QStringEncoder(utf16 ? "UTF-16LE" : qPrintable(encoding)).encode(t));
        };
        // Fields of x before the text put it where the row asks (a field is at most 65536
        // characters long).
        ListRow row;
        QByteArray bytes;
        for (;;) {
            ListRow withText = row;
            withText.append(QStringLiteral("A"), text);
            bytes = ListFile::toBytes({ withText }, encoding);
            const qsizetype filler = (firstByte - bytes.indexOf(encoded(text))) / (utf16 ? 2 : 1);
            if (filler <= 60000) {
                row.append(QStringLiteral("A"), QString(filler, QLatin1Char('x')) + text);
                break;
            }
            row.append(QStringLiteral("A"), QString(60000, QLatin1Char('x')));
        }
        const QList<ListRow> rows = { row };
        bytes = ListFile::toBytes(rows, encoding);
        QCOMPARE(bytes.indexOf(encoded(text)), firstByte);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        QVERIFY(write(path, bytes));
        QList<ListRow> read, parsed;
        QCOMPARE(ListFile::read(path, read), Status::Loaded);
        QCOMPARE(read, rows);
        QCOMPARE(ListFile::parse(bytes, parsed), Status::Loaded);
        QCOMPARE(parsed, rows);
    }

    // A file larger than any list is refused, whatever it holds; one a byte smaller is read.
    void largestFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        // Runs of blanks between empty elements of the root fill the file: no row, no text too
        // long.
        const QByteArray start = "<Polozky><P0><A>x</A></P0>";
        const QByteArray end = "</Polozky>";
        const QByteArray run = QByteArray(65536 - 4, ' ') + "<X/>";
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write(start) == start.size());
        while (file.size() + run.size() + end.size() <= ListFile::LargestFile)
            QVERIFY(file.write(run) == run.size());
        const QByteArray last = QByteArray(ListFile::LargestFile - file.size() - end.size(), ' ') + end;
        QVERIFY(file.write(last) == last.size());
        file.close();
        QCOMPARE(QFileInfo(path).size(), ListFile::LargestFile);
        const QList<ListRow> expected = { { { QStringLiteral("A"), QStringLiteral("x") } } };
        QList<ListRow> rows;
        QCOMPARE(ListFile::read(path, rows), Status::Loaded);
        QCOMPARE(rows, expected);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(" ") == 1);
        file.close();
        ListFile::Version version;
        QCOMPARE(ListFile::read(path, rows, nullptr, &version), Status::Unreadable);
        QVERIFY(rows.isEmpty());
        QCOMPARE(version.problem, ListFile::Problem::TooLarge);
    }

    // A read asked to stop gives no rows.
    void cancelledRead()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.xml"));
        QVERIFY(write(path, ListFile::toBytes(someRows)));
        const std::atomic<bool> cancel = true;
        QList<ListRow> rows = someRows;
        QCOMPARE(ListFile::read(path, rows, &cancel), Status::Cancelled);
        QVERIFY(rows.isEmpty());
    }
};

PELVANT_TEST(tst_ListFile)
#include "tst_ListFile.moc"
