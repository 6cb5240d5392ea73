#include "platform/export/TxtWriter.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace platform::exports;

class tst_TxtWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void circleMatchesGoldenFile()
    {
        QCOMPARE(TxtWriter().render(fixture::circle()), fixture::readFile(fixture::goldenPath("circle.txt")));
    }

    void countIsWrittenAsShown()
    {
        Document d = fixture::circle();
        d.fields[0].value = 1000;
        d.fields[0].shownText = QStringLiteral("1 000");
        const QStringList lines = TxtWriter().lines(d);
        QCOMPARE(lines[1], QStringLiteral("Počet otvorů: 1 000"));
        QCOMPARE(lines[2], QStringLiteral("Průměr roztečné kružnice: 100 mm"));
    }

    void listPageLayout()
    {
        // A list page: title, empty line, header, rows; left-aligned columns keep their padding.
        Document d;
        d.title = QStringLiteral("Všeobecné tolerance");
        d.table.columns = { QStringLiteral("Druh"), QStringLiteral("Rozměr"), QStringLiteral("Tolerance") };
        d.table.rows = { { QStringLiteral("Přímost a rovinnost třídy H (jemná)"), QStringLiteral("10"),
            QStringLiteral("0,02") } };
        d.txt.rowPattern = QStringLiteral("%-30s %-25s %-15s");
        const QStringList expected {
            QStringLiteral("Všeobecné tolerance - "),
            QString(),
            QStringLiteral("Druh                           Rozměr                    Tolerance      "),
            QStringLiteral("Přímost a rovinnost třídy H (jemná) 10                        0,02           "),
        };
        QCOMPARE(TxtWriter().lines(d), expected);
    }

    void emptyListGivesHeaderOnly()
    {
        Document d = fixture::circle();
        d.table.rows.clear();
        const QStringList lines = TxtWriter().lines(d);
        QCOMPARE(lines.size(), 10);
        QCOMPARE(lines.last(), QStringLiteral("  Č.  1. osa      Souřadnice   2. osa      Souřadnice"));
    }

    void shortRowWritesEmptyCells()
    {
        Document d = fixture::circle();
        d.table.rows = { { QStringLiteral("1."), QStringLiteral("X") } };
        // "%4s  %-6s   %13s   %-6s   %13s": after the axis only padding remains.
        QCOMPARE(TxtWriter().lines(d).last(),
            QStringLiteral("  1.  X     ") + QString(3 + 13 + 3 + 6 + 3 + 13, QLatin1Char(' ')));
    }
};

PELVANT_TEST(tst_TxtWriter)
#include "tst_TxtWriter.moc"
