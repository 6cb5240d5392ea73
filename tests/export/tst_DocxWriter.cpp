#include "platform/export/DocxWriter.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace platform::exports;

namespace {

struct ParsedDocument
{
    QStringList paragraphs;
    QStringList runFonts; // the ascii font of every run
    QString orientation;
    QString error;
};

ParsedDocument parse(const QByteArray &xml)
{
    ParsedDocument parsed;
    QXmlStreamReader reader(xml);
    bool inRun = false;
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.qualifiedName();
        if (reader.isStartElement()) {
            if (name == QLatin1String("w:p"))
                parsed.paragraphs << QString();
            else if (name == QLatin1String("w:r"))
                inRun = true;
            else if (name == QLatin1String("w:rFonts") && inRun)
                parsed.runFonts << reader.attributes().value(QLatin1String("w:ascii")).toString();
            else if (name == QLatin1String("w:t"))
                parsed.paragraphs.last() += reader.readElementText();
            else if (name == QLatin1String("w:pgSz"))
                parsed.orientation = reader.attributes().value(QLatin1String("w:orient")).toString();
        } else if (reader.isEndElement() && name == QLatin1String("w:r")) {
            inRun = false;
        }
    }
    if (reader.hasError())
        parsed.error = reader.errorString();
    return parsed;
}

} // namespace

class tst_DocxWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void circleDocumentHoldsTheSpecifiedParagraphs()
    {
        const QMap<QString, QByteArray> package = fixture::unzip(DocxWriter().render(fixture::circle()));
        const QStringList parts { "[Content_Types].xml", "_rels/.rels", "word/_rels/document.xml.rels",
            "word/document.xml", "word/styles.xml" };
        for (const QString &part : parts) {
            QVERIFY2(package.contains(part), qPrintable(part));
            QXmlStreamReader reader(package.value(part));
            while (!reader.atEnd())
                reader.readNext();
            QVERIFY2(!reader.hasError(), qPrintable(part + ": " + reader.errorString()));
        }

        const ParsedDocument parsed = parse(package.value("word/document.xml"));
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        const QStringList expected {
            "Kružnice-",
            "Počet otvorů: 8",
            "Průměr roztečné kružnice: 100 mm",
            "Úhel prvního otvoru: 22,5 °",
            "Vzdálenost mezi středy otvorů (l): 38,268343236509 mm",
            "Poloměr roztečné kružnice (R): 50 mm",
            "Úhel mezi otvory (β): 45 °",
            "",
            "Souřadnice:",
            "  Č.  1. osa      Souřadnice   2. osa      Souřadnice",
            "  1.  X               46,194   Y               19,134",
            "  2.  X               19,134   Y               46,194",
            "  3.  X              -19,134   Y               46,194",
            "  4.  X              -46,194   Y               19,134",
            "  5.  X              -46,194   Y              -19,134",
            "  6.  X              -19,134   Y              -46,194",
            "  7.  X               19,134   Y              -46,194",
            "  8.  X               46,194   Y              -19,134",
            "",
        };
        QCOMPARE(parsed.paragraphs, expected);
        QCOMPARE(parsed.runFonts, QStringList(expected.size() - 2, QStringLiteral("Courier New")));
        QCOMPARE(parsed.orientation, QString());
    }

    void countWithoutGroupingAndLandscape()
    {
        Document d = fixture::circle();
        d.fields[0].value = 1000;
        d.fields[0].shownText = QStringLiteral("1 000");
        d.docx.landscape = true;
        d.title = QStringLiteral("<A & B>");
        const ParsedDocument parsed = parse(DocxWriter::documentXml(d));
        QVERIFY2(parsed.error.isEmpty(), qPrintable(parsed.error));
        QCOMPARE(parsed.paragraphs.value(0), QStringLiteral("<A & B>-"));
        QCOMPARE(parsed.paragraphs.value(1), QStringLiteral("Počet otvorů: 1000"));
        QCOMPARE(parsed.orientation, QStringLiteral("landscape"));
    }

    void listPageHasNoEmptyParagraphBeforeTheTable()
    {
        Document d;
        d.title = QStringLiteral("Základní úchylky");
        d.table.columns = { QStringLiteral("Rozměr"), QStringLiteral("Horní") };
        d.table.rows = { { QStringLiteral("10 H7") } };
        d.docx.rowPattern = QStringLiteral("%-10s %-6s");
        const QStringList expected { "Základní úchylky-", "Rozměr     Horní ", "10 H7            ", "" };
        QCOMPARE(DocxWriter::paragraphs(d), expected);
    }
};

PELVANT_TEST(tst_DocxWriter)
#include "tst_DocxWriter.moc"
