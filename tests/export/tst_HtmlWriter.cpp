#include "platform/export/HtmlWriter.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace platform::exports;

class tst_HtmlWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void circleMatchesGoldenFile()
    {
        QCOMPARE(
            HtmlWriter().render(fixture::circle()), fixture::readFile(fixture::goldenPath("circle.html")));
    }

    void textsAreEscaped()
    {
        Document d = fixture::circle();
        d.title = QStringLiteral("A & B");
        d.table.rows = { { QStringLiteral("<1>") } };
        const QStringList lines = HtmlWriter().lines(d);
        QCOMPARE(lines[8], QStringLiteral("A &amp; B"));
        QVERIFY(lines.contains(QStringLiteral("&lt;1&gt;")));
        QVERIFY(!lines.contains(QStringLiteral("<1>")));
    }

    void listPageWithOwnWidths()
    {
        // No fields: the table follows the heading directly. Rows may have their own widths.
        Document d;
        d.title = QStringLiteral("Tolerance odlitků (Tolerance)");
        d.table.columns = { QStringLiteral("Druh"), QStringLiteral("Rozměr") };
        d.table.rows = { { QStringLiteral("Délka") } };
        d.html.headerWidths = { 300, 100 };
        d.html.itemWidths = { 150 };
        const QStringList lines = HtmlWriter().lines(d);
        QCOMPARE(lines[10],
            QStringLiteral("<table border=1 bordercolor=\"#C0C0C0\" cellpadding=\"0\" cellspacing=\"0\">"));
        QCOMPARE(lines[12], QStringLiteral("<td width=\"300\" align=\"center\" colspan =\"0\">"));
        QCOMPARE(lines[19], QStringLiteral("<td width=\"100\" align=\"center\" colspan =\"0\">"));
        // Header row: 2 + 2 * 7 lines; then "<tr>", and the first data cell.
        QCOMPARE(lines[28], QStringLiteral("<td width=\"150\" align=\"center\" colspan =\"0\">"));
        // The short row still has a cell per column, the second one empty.
        const QStringList secondCell = lines.mid(33, 5);
        const QStringList expected { QStringLiteral("<td width=\"100\" align=\"center\" colspan =\"0\">"),
            QStringLiteral("<font color=\"#000000\">"), QString(), QStringLiteral("</font>"),
            QStringLiteral("</td>") };
        QCOMPARE(secondCell, expected);
        QCOMPARE(lines.mid(38),
            (QStringList { QStringLiteral("</tr>"), QStringLiteral("</table>"), QStringLiteral("</body>"),
                QStringLiteral("</html>") }));
    }
};

PELVANT_TEST(tst_HtmlWriter)
#include "tst_HtmlWriter.moc"
