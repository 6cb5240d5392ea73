#include "platform/export/XlsxWriter.h"
#include "tests/export/ExportFixture.h"
#include "tests/support/TestSupport.h"

#include <QTest>
#include <QXmlStreamReader>

#include <clocale>
#include <string>

using namespace platform::exports;

namespace {

struct SheetCell
{
    bool isNumber = false;
    QString text;
    double number = 0.0;
};

QStringList sharedStrings(const QByteArray &xml, QString *error)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("si"))
            strings << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    if (reader.hasError())
        *error = reader.errorString();
    return strings;
}

// The cells of a worksheet part by their reference ("A1"), shared strings resolved.
QMap<QString, SheetCell> worksheetCells(const QMap<QString, QByteArray> &package, QString *error)
{
    const QStringList strings = sharedStrings(package.value(QStringLiteral("xl/sharedStrings.xml")), error);
    QMap<QString, SheetCell> cells;
    QXmlStreamReader reader(package.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("c"))
            continue;
        const QString ref = reader.attributes().value(QLatin1String("r")).toString();
        const QString type = reader.attributes().value(QLatin1String("t")).toString();
        QString value;
        while (reader.readNextStartElement())
            value = reader.readElementText(QXmlStreamReader::IncludeChildElements);
        SheetCell cell;
        if (type == QLatin1String("s")) {
            cell.text = strings.value(value.toInt());
        } else if (type == QLatin1String("str") || type == QLatin1String("inlineStr")) {
            cell.text = value;
        } else {
            cell.isNumber = true;
            cell.number = value.toDouble();
        }
        cells.insert(ref, cell);
    }
    if (reader.hasError())
        *error = reader.errorString();
    return cells;
}

QString reference(int row, int column)
{
    return QString(QChar(u'A' + column - 1)) + QString::number(row);
}

} // namespace

class tst_XlsxWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The numbers are written with a decimal point whatever the C library's numeric locale
    // (the application takes the desktop's, "cs_CZ" writes a comma).
    void circleWorkbookHoldsTheSpecifiedCells_data()
    {
        QTest::addColumn<QByteArray>("numericLocale");
        QTest::newRow("C") << QByteArray("C");
        QTest::newRow("Czech") << QByteArray("cs_CZ.UTF-8");
    }

    void circleWorkbookHoldsTheSpecifiedCells()
    {
        QFETCH(QByteArray, numericLocale);
        const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, numericLocale.constData()))
            QSKIP("The locale is not installed");
        const Document d = fixture::circle();
        const QByteArray workbook = XlsxWriter().render(d);
        std::setlocale(LC_NUMERIC, previous.c_str());
        QCOMPARE(QByteArray(std::setlocale(LC_NUMERIC, nullptr)), QByteArray(previous.c_str()));
        const QMap<QString, QByteArray> package = fixture::unzip(workbook);
        QVERIFY(package.contains(QStringLiteral("[Content_Types].xml")));
        QString error;
        const QMap<QString, SheetCell> cells = worksheetCells(package, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QMap<QString, QString> texts;
        QMap<QString, double> numbers;
        for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
            if (it->isNumber)
                numbers.insert(it.key(), it->number);
            else
                texts.insert(it.key(), it->text);
        }
        // Rows 2 to 7: label, value as a number, unit caption untrimmed; row 8 empty;
        // the list title in row 9, the columns in row 10, the holes from row 11.
        QCOMPARE(texts.value("A1"), QStringLiteral("Kružnice"));
        QCOMPARE(texts.value("A2"), QStringLiteral("Počet otvorů"));
        QCOMPARE(numbers.value("B2"), 8.0);
        QVERIFY(!cells.contains("C2"));
        QCOMPARE(texts.value("C3"), QStringLiteral("mm  "));
        QCOMPARE(texts.value("A7"), QStringLiteral("Úhel mezi otvory (β)"));
        const QStringList numberCells { "B2", "B3", "B4", "B5", "B6", "B7" };
        QCOMPARE(numbers.keys(), numberCells);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(numbers.value(numberCells[i]), d.fields[i].value);
        for (int column = 1; column <= 5; ++column)
            QVERIFY(!cells.contains(reference(8, column)));
        QCOMPARE(texts.value("A9"), QStringLiteral("Souřadnice"));
        for (int column = 1; column <= 5; ++column)
            QCOMPARE(texts.value(reference(10, column)), d.table.columns[column - 1]);
        for (int row = 0; row < 8; ++row)
            for (int column = 1; column <= 5; ++column)
                QCOMPARE(texts.value(reference(11 + row, column)), d.table.rows[row][column - 1]);
        QCOMPARE(cells.size(), 1 + 2 + 5 * 3 + 1 + 5 + 8 * 5);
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
        const QStringList expected { "A1=Úchylky měrek", "A2=Délka", "B2=Třída", "C2=Úchylka", "A3=10",
            "B3=K", "A4=20", "B4=0", "C4=0,12" };
        QCOMPARE(layout, expected);
    }

    void nonFiniteValueIsWrittenAsText()
    {
        Document d = fixture::circle();
        d.fields[1].value = std::numeric_limits<double>::quiet_NaN();
        const QList<XlsxWriter::Cell> cells = XlsxWriter::cells(d);
        const auto it = std::find_if(
            cells.cbegin(), cells.cend(), [](const auto &c) { return c.row == 3 && c.column == 2; });
        QVERIFY(it != cells.cend());
        QVERIFY(!it->isNumber);
        QCOMPARE(it->text, QStringLiteral("NAN"));
        QVERIFY(!fixture::unzip(XlsxWriter().render(d)).isEmpty());
    }
};

PELVANT_TEST(tst_XlsxWriter)
#include "tst_XlsxWriter.moc"
