#include "platform/export/XlsxWriter.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserLocale.h"

#include <QTemporaryDir>
#include <QTest>

using namespace platform::exports;

namespace {

QString reference(int row, int column)
{
    return QString(QChar(u'A' + column - 1)) + QString::number(row);
}

// The workbook of d, rendered in the user's locale and saved in folder.
QString saved(const Document &d, const QByteArray &locale, const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("export.xlsx"));
    testsupport::UserLocale user(locale);
    testsupport::writeFile(path, XlsxWriter().render(d));
    return path;
}

} // namespace

class tst_XlsxWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rendered with the C library in Czech (printf writes a decimal comma there), the workbook
    // opens in a real reader: the field values are numbers, the units stay as shown, and the
    // coordinates, texts that are numbers in the locale, are numbers with their three decimals.
    void circleWorkbookOpensWithItsCells()
    {
        QTemporaryDir folder;
        const Document d = fixture::circle();
        const testsupport::ReadWorkbook book = testsupport::readWorkbook(saved(d, "cs_CZ.UTF-8", folder));
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.sheetNames, QStringList { QStringLiteral("Kružnice") });
        // Rows 2 to 7: label, value as a number, unit caption untrimmed; row 8 empty;
        // the list title in row 9, the columns in row 10, the holes from row 11.
        QCOMPARE(book.text("A1"), QStringLiteral("Kružnice"));
        QCOMPARE(book.text("A2"), QStringLiteral("Počet otvorů"));
        QVERIFY(!book.cells.contains("C2"));
        QCOMPARE(book.text("C3"), QStringLiteral("mm  "));
        QCOMPARE(book.text("A7"), QStringLiteral("Úhel mezi otvory (β)"));
        for (int i = 0; i < 6; ++i) {
            const QString value = reference(2 + i, 2);
            QVERIFY2(book.isNumber(value), qPrintable(value));
            // the library writes 16 significant digits
            QCOMPARE(book.number(value), d.fields[i].value);
            QCOMPARE(book.cells.value(value).numberFormat, QStringLiteral("General"));
        }
        for (int column = 1; column <= 5; ++column)
            QVERIFY(!book.cells.contains(reference(8, column)));
        QCOMPARE(book.text("A9"), QStringLiteral("Souřadnice"));
        for (int column = 1; column <= 5; ++column)
            QCOMPARE(book.text(reference(10, column)), d.table.columns[column - 1]);
        for (int row = 0; row < 8; ++row) {
            for (const int column : { 1, 2, 4 })
                QCOMPARE(book.text(reference(11 + row, column)), d.table.rows[row][column - 1]);
            for (const int column : { 3, 5 }) {
                const QString cell = reference(11 + row, column);
                QVERIFY2(book.isNumber(cell), qPrintable(cell));
                PRESNE(book.number(cell), QLocale(QLocale::Czech).toDouble(d.table.rows[row][column - 1]));
                QCOMPARE(book.cells.value(cell).numberFormat, QStringLiteral("0.000"));
            }
        }
        QCOMPARE(book.cells.size(), 1 + 2 + 5 * 3 + 1 + 5 + 8 * 5);
    }

    // The worksheet is named after the content: its sheet name where it has one, else its title,
    // made a name a spreadsheet takes.
    void worksheetName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("sheetName");
        QTest::addColumn<QString>("expected");
        QTest::newRow("title") << "Základní úchylky"
                               << ""
                               << "Základní úchylky";
        QTest::newRow("sheet name before the title") << "Kružnice"
                                                     << "Pravidelné otvory (Kružnice)"
                                                     << "Pravidelné otvory (Kružnice)";
        QTest::newRow("cut to 31 characters") << "Tolerance odlitků (Přídavky na obrábění)"
                                              << ""
                                              << "Tolerance odlitků (Přídavky na";
        QTest::newRow("characters a name cannot hold") << "Závit [M10]: 6g/6H"
                                                       << ""
                                                       << "Závit M10 6g6H";
        QTest::newRow("nothing left") << "[?]"
                                      << ""
                                      << "Seznam";
    }

    void worksheetName()
    {
        QFETCH(QString, title);
        QFETCH(QString, sheetName);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        Document d = fixture::circle();
        d.title = title;
        d.sheetName = sheetName;
        const testsupport::ReadWorkbook book = testsupport::readWorkbook(saved(d, "cs_CZ.UTF-8", folder));
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.sheetNames, QStringList { expected });
        QCOMPARE(book.text("A1"), title);
    }

    // A text that is a number in the user's locale is a number shown with its decimals (and
    // its grouping); anything else, the other locale's numbers too, stays text.
    void textsThatAreNumbers_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("format");
        const QLocale cs(QLocale::Czech, QLocale::Czechia);
        const QLocale en(QLocale::English, QLocale::UnitedStates);
        const QString nbsp(QChar(0x00A0));
        QTest::newRow("cs decimals") << cs << "0,55" << true << 0.55 << "0.00";
        QTest::newRow("cs negative") << cs << "-19,134" << true << -19.134 << "0.000";
        QTest::newRow("cs whole") << cs << "12" << true << 12.0 << "0";
        QTest::newRow("cs groups") << cs << "1" + nbsp + "234,5" << true << 1234.5 << "#,##0.0";
        QTest::newRow("cs scientific") << cs << "1,5E-7" << true << 1.5e-7 << "0.0E+00";
        QTest::newRow("cs tolerance") << cs << "±0,05" << false << 0.0 << "";
        QTest::newRow("cs with a word") << cs << "0,5 (jemná)" << false << 0.0 << "";
        QTest::newRow("cs fit") << cs << "H7" << false << 0.0 << "";
        QTest::newRow("cs english number") << cs << "0.5" << false << 0.0 << "";
        QTest::newRow("cs ordinal") << cs << "1." << false << 0.0 << "";
        QTest::newRow("en decimals") << en << "0.55" << true << 0.55 << "0.00";
        QTest::newRow("en groups") << en << "-1,234,567.25" << true << -1234567.25 << "#,##0.00";
        QTest::newRow("en czech number") << en << "0,5" << false << 0.0 << "";
        QTest::newRow("en tolerance") << en << "±0.05" << false << 0.0 << "";
        QTest::newRow("not a number") << en << "NAN" << false << 0.0 << "";
    }

    void textsThatAreNumbers()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        testsupport::setLocale(locale);
        Document d;
        d.table.columns = { QStringLiteral("Úchylka") };
        d.table.rows = { { text } };
        const QList<XlsxWriter::Cell> cells = XlsxWriter::cells(d);
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
        QCOMPARE(cells.size(), 2);
        QCOMPARE(cells[1].isNumber, isNumber);
        QCOMPARE(cells[1].text, text);
        if (isNumber) {
            QFETCH(double, number);
            PRESNE(cells[1].number, number);
        }
        QTEST(cells[1].format, "format");
    }

    // A column of numerals in other bases stays text, however its texts read.
    void textColumnKeepsNumerals()
    {
        Document d;
        d.table.columns = { QStringLiteral("Soustava"), QStringLiteral("Hodnota") };
        d.table.rows = { { "16", "1E5" }, { "2", "00101" } };
        d.table.textColumns = { 1 };
        QStringList layout;
        for (const XlsxWriter::Cell &cell : XlsxWriter::cells(d))
            layout << reference(cell.row, cell.column) + QLatin1Char('=') + cell.text
                    + (cell.isNumber ? "#" : "");
        QCOMPARE(
            layout, QStringList({ "A2=Soustava", "B2=Hodnota", "A3=16#", "B3=1E5", "A4=2#", "B4=00101" }));
    }

    // The same in a real reader, in either locale.
    void numbersOpenAsNumbers_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("czech") << QByteArray("cs_CZ.UTF-8")
                               << QStringList { "0,025", "1 234,5", "±0,05", "0,5 (jemná)" };
        QTest::newRow("english") << QByteArray("en_US.UTF-8")
                                 << QStringList { "0.025", "1,234.5", "±0.05", "0.5 (jemná)" };
    }

    void numbersOpenAsNumbers()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QStringList, texts);
        Document d;
        d.title = QStringLiteral("Úchylky");
        d.table.columns = { QStringLiteral("Hodnota") };
        for (const QString &text : std::as_const(texts))
            d.table.rows << QStringList { text };
        QTemporaryDir folder;
        const testsupport::ReadWorkbook book = testsupport::readWorkbook(saved(d, locale, folder));
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QVERIFY(book.isNumber("A3"));
        PRESNE(book.number("A3"), 0.025);
        QCOMPARE(book.cells.value("A3").numberFormat, QStringLiteral("0.000"));
        QVERIFY(book.isNumber("A4"));
        PRESNE(book.number("A4"), 1234.5);
        QCOMPARE(book.cells.value("A4").numberFormat, QStringLiteral("#,##0.0"));
        QCOMPARE(book.text("A5"), texts[2]);
        QCOMPARE(book.text("A6"), texts[3]);
    }

    void listLayoutAndShortRows()
    {
        Document d;
        d.title = QStringLiteral("Úchylky měrek");
        d.table.columns = { QStringLiteral("Délka"), QStringLiteral("Třída"), QStringLiteral("Úchylka") };
        d.table.rows = { { QStringLiteral("10"), QStringLiteral("K") },
            { QStringLiteral("20"), QStringLiteral("0"), QStringLiteral("0,12") } };
        const QList<XlsxWriter::Cell> cells = XlsxWriter::cells(d);
        QStringList layout;
        for (const XlsxWriter::Cell &cell : cells)
            layout << reference(cell.row, cell.column) + QLatin1Char('=') + cell.text
                    + (cell.isNumber ? "#" : "");
        const QStringList expected { "A1=Úchylky měrek", "A2=Délka", "B2=Třída", "C2=Úchylka", "A3=10#",
            "B3=K", "A4=20#", "B4=0#", "C4=0,12#" };
        QCOMPARE(layout, expected);
    }

    void nonFiniteValueLeavesItsCellEmpty()
    {
        Document d = fixture::circle();
        d.fields[1].value = std::numeric_limits<double>::quiet_NaN();
        const QList<XlsxWriter::Cell> cells = XlsxWriter::cells(d);
        QVERIFY(std::none_of(
            cells.cbegin(), cells.cend(), [](const auto &c) { return c.row == 3 && c.column == 2; }));
        QVERIFY(std::any_of(
            cells.cbegin(), cells.cend(), [](const auto &c) { return c.row == 3 && c.column == 1; }));
        QVERIFY(!fixture::unzip(XlsxWriter().render(d)).isEmpty());
    }
};

PELVANT_TEST(tst_XlsxWriter)
#include "tst_XlsxWriter.moc"
