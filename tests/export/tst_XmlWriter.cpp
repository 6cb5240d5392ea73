#include "platform/export/TextEncoding.h"
#include "platform/export/XmlWriter.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <QXmlStreamReader>

using namespace platform::exports;

namespace {

// Reads the file as an XML parser would and returns the text of every leaf, in order.
QStringList parsedLeafTexts(const QByteArray &bytes, QString *error)
{
    // The declaration names windows-1250; the parser is given the decoded text.
    QString text = decodeWindows1250(bytes);
    text.remove(0, text.indexOf(QLatin1Char('\n')) + 1);
    QXmlStreamReader reader(text);
    QStringList texts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters() && !reader.isWhitespace())
            texts << reader.text().toString();
    }
    *error = reader.hasError() ? reader.errorString() : QString();
    return texts;
}

} // namespace

class tst_XmlWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void circleMatchesGoldenFile()
    {
        QCOMPARE(XmlWriter().render(fixture::circle()), fixture::readFile(fixture::goldenPath("circle.xml")));
    }

    void textsAreEscapedAndTheFileParses()
    {
        Document d = fixture::circle();
        d.title = QStringLiteral("Kružnice & <díry> (β)");
        d.xml.children[0].text = d.title;
        const QByteArray bytes = XmlWriter().render(d);
        QString error;
        const QStringList texts = parsedLeafTexts(bytes, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // A character that windows-1250 lacks is written as a reference and reads back.
        QCOMPARE(texts.value(0), d.title);
        QVERIFY(bytes.contains("  <typ>Kru\x9Enice &amp; &lt;d\xEDry&gt; (&#946;)</typ>\r\n"));
        QVERIFY(bytes.contains("<meziuhel>45 \xB0</meziuhel>"));
    }

    void elementNamesAreMadeValid_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("valid");

        QTest::newRow("valid Czech name kept") << QStringLiteral("Přídavky") << QStringLiteral("Přídavky");
        QTest::newRow("space") << QStringLiteral("Úchylky tvaru") << QStringLiteral("Úchylky_tvaru");
        QTest::newRow("leading digit") << QStringLiteral("1. osa") << QStringLiteral("_1._osa");
        QTest::newRow("brackets and slash")
            << QStringLiteral("Tolerance (IT/2)") << QStringLiteral("Tolerance__IT_2_");
        QTest::newRow("colon") << QStringLiteral("a:b") << QStringLiteral("a_b");
        QTest::newRow("empty") << QString() << QStringLiteral("_");
    }

    void elementNamesAreMadeValid()
    {
        QFETCH(QString, name);
        QFETCH(QString, valid);
        QCOMPARE(XmlWriter::validName(name), valid);

        Document d;
        d.xml = XmlNode::element(QStringLiteral("Uchylky_vykovku"), { XmlNode::element(name, {}) });
        QString error;
        parsedLeafTexts(XmlWriter().render(d), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void explicitIndentsAndEmptyElements()
    {
        // The layout of the list pages: the root indented by one space, the title leaf by none,
        // and an empty section that still opens and closes on lines of its own.
        Document d;
        d.xml = XmlNode::element(QStringLiteral("polozky"),
            { XmlNode::leaf(QStringLiteral("typ"), QStringLiteral("Úchylky"), 0),
                XmlNode::element(QStringLiteral("sekce"), {}) },
            1);
        const QStringList expected {
            QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"),
            QStringLiteral("<!--Pelvantor 8-->"),
            QStringLiteral(" <polozky>"),
            QStringLiteral("<typ>Úchylky</typ>"),
            QStringLiteral("  <sekce>"),
            QStringLiteral("  </sekce>"),
            QStringLiteral(" </polozky>"),
        };
        QCOMPARE(XmlWriter().lines(d), expected);
    }

    // Table rows go on the level of their placeholder, a short row with an empty leaf, a column
    // without a name left out; rows from a source read the same as stored rows.
    void tableRows_data()
    {
        QTest::addColumn<bool>("zdroje");
        QTest::newRow("stored rows") << false;
        QTest::newRow("rows from a source") << true;
    }

    void tableRows()
    {
        QFETCH(bool, zdroje);
        Document d;
        d.table.columns = { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") };
        const QList<QStringList> rows { { QStringLiteral("1") },
            { QStringLiteral("2"), QStringLiteral("x"), QStringLiteral("y") } };
        if (zdroje) {
            d.table.sourceCount = rows.size();
            d.table.source = [rows](qsizetype i) { return rows[i]; };
        } else {
            d.table.rows = rows;
        }
        d.xml = XmlNode::element(QStringLiteral("polozky"),
            { XmlNode::tableRows(
                QStringLiteral("polozka"), { QStringLiteral("p"), QString(), QStringLiteral("r") }) });
        const QStringList expected {
            QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"),
            QStringLiteral("<!--Pelvantor 8-->"),
            QStringLiteral("<polozky>"),
            QStringLiteral("  <polozka>"),
            QStringLiteral("    <p>1</p>"),
            QStringLiteral("    <r></r>"),
            QStringLiteral("  </polozka>"),
            QStringLiteral("  <polozka>"),
            QStringLiteral("    <p>2</p>"),
            QStringLiteral("    <r>y</r>"),
            QStringLiteral("  </polozka>"),
            QStringLiteral("</polozky>"),
        };
        QCOMPARE(XmlWriter().lines(d), expected);
    }
};

PELVANT_TEST(tst_XmlWriter)
#include "tst_XmlWriter.moc"
