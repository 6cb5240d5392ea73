#include "platform/export/CsvWriter.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace platform::exports;

class tst_CsvWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void circleMatchesGoldenFile()
    {
        QCOMPARE(CsvWriter().render(fixture::circle()), fixture::readFile(fixture::goldenPath("circle.csv")));
    }

    void numbersUseTheGeneralFormat_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("countLine");
        QTest::addColumn<QString>("angleLine");

        QTest::newRow("decimal comma")
            << QLocale(QLocale::Czech, QLocale::Czechia) << QStringLiteral("Počet otvorů;1000")
            << QStringLiteral("Úhel prvního otvoru;22,5;°");
        QTest::newRow("decimal point")
            << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("Počet otvorů;1000")
            << QStringLiteral("Úhel prvního otvoru;22.5;°");
    }

    void numbersUseTheGeneralFormat()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, countLine);
        QFETCH(QString, angleLine);

        testsupport::setLocale(locale);
        Document d = fixture::circle();
        d.fields[0].value = 1000;
        d.fields[0].shownText = QStringLiteral("1 000"); // grouping of the field is not written
        const QStringList lines = CsvWriter().lines(d);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        QCOMPARE(lines[1], countLine);
        QCOMPARE(lines[3], angleLine);
    }

    void shortRowWritesEmptyCells()
    {
        Document d = fixture::circle();
        d.table.rows = { { QStringLiteral("1."), QStringLiteral("X"), QStringLiteral("46,194") } };
        QCOMPARE(CsvWriter().lines(d).last(), QStringLiteral("1.;X;46,194;;"));
    }

    void listPageHasNoEmptyLine()
    {
        Document d;
        d.title = QStringLiteral("Úchylky měrek");
        d.table.columns = { QStringLiteral("Délka"), QStringLiteral("Třída") };
        d.table.rows = { { QStringLiteral("10"), QStringLiteral("K") } };
        const QStringList expected { QStringLiteral("Úchylky měrek"), QStringLiteral("Délka;Třída"),
            QStringLiteral("10;K") };
        QCOMPARE(CsvWriter().lines(d), expected);
    }

    void rowCaptionPrefixGoesBeforeEveryRowOnly()
    {
        Document d;
        d.title = QStringLiteral("Číslice (Palcové zlomky)");
        d.table.columns = { QStringLiteral("Palcový zlomek"), QStringLiteral("inch") };
        d.table.rows = { { QStringLiteral("1/8"), QStringLiteral("0,12500") }, { QStringLiteral("2/4") } };
        d.csv.rowCaptionPrefix = QStringLiteral("'");
        const QStringList expected { QStringLiteral("Číslice (Palcové zlomky)"),
            QStringLiteral("Palcový zlomek;inch"), QStringLiteral("'1/8;0,12500"), QStringLiteral("'2/4;") };
        QCOMPARE(CsvWriter().lines(d), expected);
    }
};

PELVANT_TEST(tst_CsvWriter)
#include "tst_CsvWriter.moc"
