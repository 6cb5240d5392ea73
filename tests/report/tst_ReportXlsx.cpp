/*
 * Saves sample reports as Excel workbooks and checks what a spreadsheet finds in them: which cell
 * each text lands in, whether it is a number or a text, its number format and look, and the
 * sheet's name. Some tests read the file's XML through Workbook; others go through
 * testsupport::readSavedReport, which also takes the locale to save under. A test usually changes
 * a few captions of a sample, saves it, finds a row by a known caption and compares the cells
 * beside it. Where cell data must not affect other output, two samples are compared as HTML, RTF
 * and painted page.
 */
#include "ReportFixture.h"
#include "platform/XlsxLibrary.h"
#include "platform/report/HtmlWriter.h"
#include "platform/report/PageLayout.h"
#include "platform/report/RtfWriter.h"
#include "platform/report/XlsxWriter.h"
#include "tests/support/SpreadsheetReader.h"
#include "tests/support/TestSupport.h"
#include "tests/support/UserLocale.h"

#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace report;
using reporttest::Sample;

namespace {

const QLocale czech(QLocale::Czech, QLocale::Czechia);
const QLocale english(QLocale::English, QLocale::UnitedStates);
// The no-break space, which groups digits in Czech numbers; a plain blank in its place would be a
// different text.
const QString nbsp = QString(QChar(0x00A0));

// One cell as the sheet's XML gives it, before shared strings and styles are looked up. A default
// one, with an empty reference, stands for a cell that was not found; its row() is 0.
struct XlsxCell
{
    QString ref; // "B3"
    QString type; // "s" shared string, "" or "n" number
    // Index into Workbook::cellFormats. A cell without the attribute gets 0, the first format.
    int style = 0;
    // The raw text of the value: for a shared string it is an index into Workbook::strings, not
    // the text shown.
    QString value;

    // The letters before the first digit, so "B3" gives "B" and "AB12" gives "AB"; row() then
    // takes what is left.
    QString column() const { return ref.left(ref.indexOf(QRegularExpression(QStringLiteral("\\d")))); }
    int row() const { return ref.mid(column().size()).toInt(); }
    // A missing type means a number in this file format. A default cell has no type either, so
    // this alone does not tell that a cell exists.
    bool isNumber() const { return type.isEmpty() || type == QLatin1String("n"); }
};

// Finds descendants at any depth, not just children. Where the same tag occurs in several places
// of a part, the caller has to pass the right parent.
QList<QDomElement> elements(const QDomNode &parent, const QString &tag)
{
    QList<QDomElement> result;
    const QDomNodeList nodes = parent.toElement().elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i)
        result << nodes.at(i).toElement();
    return result;
}

// The saved workbook read back from its XML parts.
struct Workbook
{
    QStringList sheetNames;
    QList<XlsxCell> cells; // of the first worksheet
    QStringList strings;
    QList<QDomElement> cellFormats;
    QList<QDomElement> fonts;
    QHash<int, QString> numberFormats;
    QHash<QString, double> columnWidths; // by column letter
    int mediaFiles = 0;

    // Unzips the file and reads four of its parts: sheet names, shared strings, the first
    // worksheet and the styles. Cells refer to strings and formats by position, so those lists
    // keep the order of the document.
    explicit Workbook(const QString &path)
    {
        const QMap<QString, QByteArray> zip = reporttest::unzip(path);
        // A part that is absent parses to an empty document, and the lists read from it stay empty
        // instead of stopping the reader.
        const auto document = [&zip](const char *name) {
            QDomDocument dom;
            dom.setContent(zip.value(QString::fromLatin1(name)));
            return dom.documentElement();
        };
        for (const QDomElement &sheet : elements(document("xl/workbook.xml"), QStringLiteral("sheet")))
            sheetNames << sheet.attribute(QStringLiteral("name"));
        // text() joins the pieces of a string that is split into runs. Each entry is added, even
        // an empty one, or later indexes would point at the wrong text.
        for (const QDomElement &si : elements(document("xl/sharedStrings.xml"), QStringLiteral("si")))
            strings << si.text();
        const QDomElement sheet = document("xl/worksheets/sheet1.xml");
        for (const QDomElement &c : elements(sheet, QStringLiteral("c")))
            cells.append({ c.attribute(QStringLiteral("r")), c.attribute(QStringLiteral("t")),
                c.attribute(QStringLiteral("s")).toInt(), c.firstChildElement(QStringLiteral("v")).text() });
        // One element can describe a range of columns: min 2 and max 4 set the width of B, C and
        // D. The letter is computed as a single character, which covers columns 1 to 26.
        for (const QDomElement &col : elements(sheet, QStringLiteral("col")))
            for (int i = col.attribute(QStringLiteral("min")).toInt();
                 i <= col.attribute(QStringLiteral("max")).toInt(); ++i)
                columnWidths.insert(
                    QString(QLatin1Char('A' + i - 1)), col.attribute(QStringLiteral("width")).toDouble());
        const QDomElement styles = document("xl/styles.xml");
        // Taken from cellXfs alone, because the styles part also has xf elements under
        // cellStyleXfs, and a cell's style counts only the former.
        cellFormats = elements(styles.firstChildElement(QStringLiteral("cellXfs")), QStringLiteral("xf"));
        // Limited to the fonts list for the same reason: a font element can also stand in a
        // conditional style, where it has no index.
        fonts = elements(styles.firstChildElement(QStringLiteral("fonts")), QStringLiteral("font"));
        // the built-in formats the library refers to by number
        numberFormats = { { 0, "General" }, { 1, "0" }, { 2, "0.00" }, { 3, "#,##0" }, { 4, "#,##0.00" },
            { 11, "0.00E+00" } };
        // Formats defined in the file come after the built-in ones, so a definition with the same
        // number wins.
        for (const QDomElement &f : elements(styles, QStringLiteral("numFmt")))
            numberFormats.insert(
                f.attribute(QStringLiteral("numFmtId")).toInt(), f.attribute(QStringLiteral("formatCode")));
        mediaFiles = int(zip.keys().filter(QStringLiteral("xl/media/")).size());
        // In a constructor QVERIFY2 records the failure and leaves the constructor only; the
        // caller goes on with what was read so far.
        QVERIFY2(!sheetNames.isEmpty() && !cells.isEmpty(), qPrintable(path));
    }

    // A type "s" cell with the value 3 shows strings[3]; other cells show their raw value. An
    // index beyond the list gives an empty text.
    QString textOf(const XlsxCell &cell) const
    {
        return cell.type == QLatin1String("s") ? strings.value(cell.value.toInt()) : cell.value;
    }

    // The cell showing `text` as a string; an empty cell when there is none.
    XlsxCell find(const QString &text) const
    {
        // The first match in the sheet's order wins, so for a text that occurs more than once,
        // such as a unit, this is the topmost cell.
        for (const XlsxCell &cell : cells)
            if (cell.type == QLatin1String("s") && textOf(cell) == text)
                return cell;
        return {};
    }

    XlsxCell at(const QString &ref) const
    {
        for (const XlsxCell &cell : cells)
            if (cell.ref == ref)
                return cell;
        return {};
    }

    // Goes from the cell's style to its format, from there to the number of the number format, and
    // then to its code: a format with numFmtId 2 gives "0.00". An unknown number gives an empty
    // string.
    QString numberFormatOf(const XlsxCell &cell) const
    {
        return numberFormats.value(
            cellFormats.value(cell.style).attribute(QStringLiteral("numFmtId")).toInt());
    }

    // The same path by way of fontId, which is a position in the fonts list.
    QDomElement fontOf(const XlsxCell &cell) const
    {
        return fonts.value(cellFormats.value(cell.style).attribute(QStringLiteral("fontId")).toInt());
    }
};

QString save(const Sample &s, const QTemporaryDir &dir, const QString &name = QStringLiteral("sestava.xlsx"))
{
    const QString path = dir.filePath(name);
    QString error;
    // QVERIFY2 leaves with a bare return, which a function returning a string cannot hold, hence
    // the lambda. A failed save is recorded, and the path is returned all the same.
    [&] { QVERIFY2(s.report->save(Format::Xlsx, path, &error), qPrintable(error)); }();
    return path;
}

// A column of a memo table: its text, its type, its width and whether it stands at the left.
struct Column
{
    QString text;
    CellType type;
    int width;
    bool left;
};

// The columns as a fixed-width line, two blanks apart, and as the line's cells.
std::pair<QString, LineCells> tableLine(const QList<Column> &columns)
{
    QString line;
    LineCells cells;
    // Each cell notes where it starts in the line, so the position is taken after the blanks and
    // before the text is added. Widths of 6, 1, 11, 1 and 11 give starts at 0, 8, 11, 24 and 27. A
    // text longer than its width is not cut but moves the columns after it.
    for (const Column &c : columns) {
        if (!line.isEmpty())
            line += QStringLiteral("  ");
        cells.append({ c.text, c.type, int(line.size()), c.width, c.left ? Qt::AlignLeft : Qt::AlignRight });
        line += c.left ? c.text.leftJustified(c.width) : c.text.rightJustified(c.width);
    }
    return { line, cells };
}

// Rows of a hole table (ordinal, axis, coordinate, axis, coordinate) in `locale`, with an axis
// named by a digit, and a row of numerals of other bases, all into the sample's memo.
struct HoleTable
{
    // Chosen to cover both signs, a value below one and, with 1234.5, a number that a locale would
    // group.
    QList<std::pair<double, double>> holes { { 46.194, 19.134 }, { -19.134, 46.194 }, { 1234.5, -0.25 } };
    // Both would read as numbers, 1E5 as 100000, so they show whether the cell's declared type is
    // respected.
    QStringList numerals { QStringLiteral("1E5"), QString(32, u'1') };

    // The coordinates written as the page writes them: fixed decimals, no grouping.
    void fill(report::Memo *memo, QLocale locale) const
    {
        // The locale is a copy, so the option does not reach the caller's. Without it 1234.5 would
        // be written with a separator between the thousands; with it the Czech text is "1234,500".
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        QStringList lines;
        QList<LineCells> cells;
        const auto number = [&locale](double v) { return locale.toString(v, 'f', 3); };
        for (qsizetype i = 0; i < holes.size(); ++i) {
            const auto [line, lineCells]
                = tableLine({ { QStringLiteral("%1.").arg(i + 1), CellType::Text, 6, false },
                    { QStringLiteral("1"), CellType::Text, 1, true },
                    { number(holes[i].first), CellType::Number, 11, false },
                    { QStringLiteral("Y"), CellType::Text, 1, true },
                    { number(holes[i].second), CellType::Number, 11, false } });
            lines << line;
            cells << lineCells;
        }
        // This row has two cells where the rows above have five, with a wider second one to hold
        // all 32 digits.
        const auto [line, lineCells] = tableLine(
            { { numerals[0], CellType::Text, 6, false }, { numerals[1], CellType::Text, 40, true } });
        lines << line;
        cells << lineCells;
        // Lines and cells are matched by position, so each line appended above needs exactly one
        // entry of cells.
        memo->setLines(lines, cells);
    }
};

// The first page as the painter draws it.
QImage painted(const Sample &s)
{
    QImage page(Report::PageWidth, Report::PageHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels; unfilled, two equal pages could differ in the parts
    // nothing is drawn on.
    page.fill(Qt::white);
    QPainter painter(&page);
    paintPage(painter, layoutPages(*s.report).first());
    return page;
}

} // namespace

class tst_ReportXlsx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A test may leave the locale in English, so Czech is set again after each test and data row.
    // Tests that set no locale of their own rely on it.
    void cleanup() { testsupport::setLocale(czech); }

    void rowsAreCaptionValueAndUnit_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("format");
        // The last column is the expected number format. It keeps the decimals as shown, so
        // "125,50" is stored as 125.5 but formatted "0.00", and digit groups add "#,##0". These
        // codes use the point and comma in every locale.
        QTest::newRow("czech whole") << czech << "200" << true << 200.0 << "0";
        QTest::newRow("czech decimals") << czech << "125,50" << true << 125.5 << "0.00";
        QTest::newRow("english decimals") << english << "0.125" << true << 0.125 << "0.000";
        QTest::newRow("czech groups") << czech << "1" + nbsp + "234,5" << true << 1234.5 << "#,##0.0";
        QTest::newRow("english groups") << english << "-1,234,567.25" << true << -1234567.25 << "#,##0.00";
        QTest::newRow("scientific") << czech << "1,5E-7" << true << 1.5e-7 << "0.0E+00";
        // The same digits are a number in one locale and a text in the other: a decimal point
        // means nothing in Czech, nor does a decimal comma here in English.
        QTest::newRow("english number under czech") << czech << "125.5" << false << 0.0 << "";
        QTest::newRow("czech number under english") << english << "125,5" << false << 0.0 << "";
        // Some conversions, strtod among them, accept this word as a value, but the sheet must
        // keep it as text.
        QTest::newRow("not a number") << czech << "NAN" << false << 0.0 << "";
        QTest::newRow("dash") << english << "-" << false << 0.0 << "";
        QTest::newRow("question mark") << czech << "?" << false << 0.0 << "";
    }

    void rowsAreCaptionValueAndUnit()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, shown);
        QFETCH(bool, numeric);
        testsupport::setLocale(locale);
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        // With the symbol empty, the row has no column for it, which puts the value in B and the
        // unit in C.
        s.symbol->setCaption(QString()); // most pages show no symbols
        s.value1->setCaption(shown);
        const Workbook book(save(s, dir));

        QCOMPARE(book.sheetNames, QStringList { QStringLiteral("Řezné rychlosti (Soustružení )") });
        const XlsxCell caption = book.find(QStringLiteral("Průměr obrobku"));
        QCOMPARE(caption.column(), QStringLiteral("A"));
        // Looked up by position and not by its text, since a number's text in the XML differs from
        // what the report shows.
        const XlsxCell value = book.at(QStringLiteral("B%1").arg(caption.row()));
        const XlsxCell unit = book.at(QStringLiteral("C%1").arg(caption.row()));
        QCOMPARE(book.textOf(unit), QStringLiteral("mm"));
        QCOMPARE(value.isNumber(), numeric);
        // The expected number and format are compared for numeric rows only; the others hold
        // placeholders there, and the text must come through unchanged.
        if (numeric) {
            QFETCH(double, number);
            PRESNE(value.value.toDouble(), number);
            QTEST(book.numberFormatOf(value), "format");
        } else {
            QCOMPARE(book.textOf(value), shown);
        }
        // the next row keeps its own cells
        QCOMPARE(book.find(QStringLiteral("Úhel")).ref, QStringLiteral("A%1").arg(caption.row() + 1));
        // The sample's second row, Úhel with 30, is left alone and has to stay directly below, in
        // the same columns.
        QCOMPARE(book.at(QStringLiteral("B%1").arg(caption.row() + 1)).value, QStringLiteral("30"));
    }

    // Saved with the C library in the user's locale (printf writes a decimal comma in Czech), the
    // workbook opens in a real reader, and a value is a number shown with its decimals.
    void opensInARealReaderInEveryLocale_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("shown");
        QTest::newRow("czech") << QByteArray("cs_CZ.UTF-8") << QStringLiteral("0,025");
        QTest::newRow("english") << QByteArray("en_US.UTF-8") << QStringLiteral("0.025");
    }

    void opensInARealReaderInEveryLocale()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, shown);
        Sample s = reporttest::filledSample();
        s.symbol->setCaption(QString());
        s.value1->setCaption(shown);
        const testsupport::ReadWorkbook book = testsupport::readSavedReport(*s.report, locale);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        QCOMPARE(book.sheetNames, QStringList { QStringLiteral("Řezné rychlosti (Soustružení )") });
        // The row is found first and checked to be above zero, so a missing caption fails here and
        // not later as a wrong cell address.
        const int row = testsupport::rowOf(book.find(QStringLiteral("Průměr obrobku")));
        QVERIFY(row > 0);
        const QString value = QStringLiteral("B%1").arg(row);
        QVERIFY(book.isNumber(value));
        PRESNE(book.number(value), 0.025);
        // Three decimals in the shown text, "0,025" or "0.025", make three in the format.
        QCOMPARE(book.cells.value(value).numberFormat, QStringLiteral("0.000"));
        QCOMPARE(book.text(QStringLiteral("C%1").arg(row)), QStringLiteral("mm"));
        QVERIFY(book.isNumber(QStringLiteral("B%1").arg(row + 1)));
    }

    // A text is a number only where the report says its caption is one (a value label of the
    // design) and it reads as one in the locale: numerals of other bases the page calls text,
    // and digits in a caption or a unit, stay texts as shown.
    void cellsAreNumbersOnlyWhereTheReportSaysSo_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("part"); // "value", "caption" or "unit" of the first row
        QTest::addColumn<bool>("calledText"); // the page calls the value a text
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("number");
        for (const QByteArray &locale : { QByteArray("cs_CZ.UTF-8"), QByteArray("en_US.UTF-8") }) {
            const char *const name = locale.startsWith("cs") ? "czech" : "english";
            QTest::addRow("%s: hexadecimal 1E5", name) << locale << "value" << true << "1E5" << false << 0.0;
            QTest::addRow("%s: hexadecimal 2E3", name) << locale << "value" << true << "2E3" << false << 0.0;
            // A double holds about 17 significant digits, so 32 ones turned into a number could
            // not be shown again as they were.
            QTest::addRow("%s: thirty-two binary ones", name)
                << locale << "value" << true << QString(32, u'1') << false << 0.0;
            // The same text as in the first row above, but not called a text, so here it is the
            // number 100000. The declared type alone makes the difference.
            QTest::addRow("%s: scientific value", name) << locale << "value" << false << "1E5" << true << 1e5;
            QTest::addRow("%s: digits as caption", name)
                << locale << "caption" << false << "2024" << false << 0.0;
            QTest::addRow("%s: digits as unit", name) << locale << "unit" << false << "100" << false << 0.0;
        }
    }

    void cellsAreNumbersOnlyWhereTheReportSaysSo()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, part);
        QFETCH(bool, calledText);
        QFETCH(QString, shown);
        QFETCH(bool, numeric);
        Sample s = reporttest::filledSample();
        s.symbol->setCaption(QString());
        // Any part other than "value" and "unit" means the caption of the first row.
        Label *label = part == QLatin1String("value") ? s.value1
            : part == QLatin1String("unit")           ? s.unit1
                                                      : s.text1;
        label->setCaption(shown);
        if (calledText)
            label->setCellType(CellType::Text);
        const testsupport::ReadWorkbook book = testsupport::readSavedReport(*s.report, locale);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        // Found through the second row's caption, one row further down, because the first row's
        // own caption may be the one replaced, for example by "2024".
        const int row = testsupport::rowOf(book.find(QStringLiteral("Úhel"))) - 1;
        QVERIFY(row > 0);
        const QString text = book.find(shown);
        if (numeric) {
            QFETCH(double, number);
            // A number is not stored as the text shown, so no cell may be found by that text.
            QVERIFY2(text.isEmpty(), qPrintable(text));
            QStringList numbers = book.row(row);
            // Drops the references of text cells. Exactly one must remain, which shows that the
            // value became a number and that nothing else in the row did.
            numbers.removeIf([&book](const QString &ref) { return !book.isNumber(ref); });
            QCOMPARE(numbers.size(), 1);
            PRESNE(book.number(numbers.first()), number);
        } else {
            // as shown, to the last digit
            QCOMPARE(testsupport::rowOf(text), row);
        }
    }

    void cellsKeepTheDesignsLook()
    {
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        const Workbook book(save(s, dir));
        const XlsxCell text = book.find(QStringLiteral("Průměr obrobku"));
        const XlsxCell symbol = book.find(QStringLiteral("(α)"));
        const XlsxCell unit = book.find(QStringLiteral("mm"));
        QCOMPARE(symbol.row(), text.row());
        QCOMPARE(unit.row(), text.row());
        XlsxCell value;
        // The value is recognised by its being the row's number cell, as its text in the XML is
        // not the one on the page.
        for (const XlsxCell &cell : book.cells)
            if (cell.row() == text.row() && cell.isNumber())
                value = cell;
        // The XML always writes a decimal point, whatever the locale of the report.
        QCOMPARE(value.value, QStringLiteral("125.5"));
        // columns in the order of the design
        QVERIFY(text.column() < symbol.column() && symbol.column() < value.column()
            && value.column() < unit.column());
        // The product line stands above the table and the footer below it, as on the page.
        QVERIFY(book.find(QStringLiteral("Pelvantor 8")).row() < text.row());
        QVERIFY(book.find(QStringLiteral("Vytvořeno programem Pelvantor 8")).row() > text.row());

        const QDomElement valueFormat = book.cellFormats.value(value.style);
        QCOMPARE(valueFormat.firstChildElement(QStringLiteral("alignment"))
                     .attribute(QStringLiteral("horizontal")),
            QStringLiteral("right"));
        const QDomElement bold = book.fontOf(value);
        // Bold is an element that is either present or absent, so its presence is the whole test;
        // the strike-out further down works alike.
        QVERIFY(!bold.firstChildElement(QStringLiteral("b")).isNull());
        QCOMPARE(bold.firstChildElement(QStringLiteral("name")).attribute(QStringLiteral("val")),
            QStringLiteral("Tahoma"));
        // The number in the row below, which the sample shows struck out.
        XlsxCell struck;
        for (const XlsxCell &cell : book.cells)
            if (cell.row() == text.row() + 1 && cell.isNumber())
                struck = cell;
        QVERIFY(!book.fontOf(struck).firstChildElement(QStringLiteral("strike")).isNull());
        QCOMPARE(book.mediaFiles, 1);
    }

    // A memo line that carries cells fills one cell per value: the coordinates numbers equal to
    // those its texts were written from, the ordinals, the axes (a digit too) and the numerals of
    // other bases texts as shown; each column of the table is one column of the sheet.
    void memoLinesHoldOneValueACell_data() { testsupport::addUserLocaleRows("locale"); }

    void memoLinesHoldOneValueACell()
    {
        QFETCH(QByteArray, locale);
        Sample s = reporttest::filledSample();
        const HoleTable table;
        // Filled in the same locale the report is then saved under; otherwise the coordinates
        // would not read as numbers there.
        table.fill(s.memo, QLocale(QString::fromLatin1(locale)));
        const testsupport::ReadWorkbook book = testsupport::readSavedReport(*s.report, locale);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));

        QStringList columns; // of the five values, the same in every hole's row
        for (qsizetype i = 0; i < table.holes.size(); ++i) {
            const QString ordinal = book.find(QStringLiteral("%1.").arg(i + 1));
            QVERIFY2(!ordinal.isEmpty(), qPrintable(QString::number(i)));
            // The row's cells in order: 0 is the ordinal, 1 the axis "1", 2 a coordinate, 3 the
            // axis "Y" and 4 the other coordinate. The checks below depend on these places.
            const QStringList refs = book.row(testsupport::rowOf(ordinal));
            QCOMPARE(refs.size(), 5);
            QCOMPARE(refs[0], ordinal);
            QCOMPARE(book.text(refs[1]), QStringLiteral("1"));
            QCOMPARE(book.text(refs[3]), QStringLiteral("Y"));
            for (const qsizetype k : { 2, 4 }) {
                QVERIFY2(book.isNumber(refs[k]), qPrintable(refs[k]));
                QCOMPARE(book.cells.value(refs[k]).numberFormat, QStringLiteral("0.000"));
            }
            PRESNE(book.number(refs[2]), table.holes[i].first);
            PRESNE(book.number(refs[4]), table.holes[i].second);
            // The first hole sets the columns and the later ones are held to them, so a longer
            // number such as 1234.5 may not push its neighbours into other columns.
            if (columns.isEmpty())
                columns = testsupport::columnsOf(refs);
            QCOMPARE(testsupport::columnsOf(refs), columns);
        }
        // find() looks for the complete text, so a numeral that had been converted or shortened
        // would not be found.
        for (const QString &numeral : table.numerals)
            QVERIFY2(!book.find(numeral).isEmpty(), qPrintable(numeral));
    }

    // The cells are for a spreadsheet only: the page, the RTF and the HTML show the lines as
    // they are.
    void memoCellsChangeNothingElse()
    {
        const QLocale czech(QLocale::Czech, QLocale::Czechia);
        Sample lines = reporttest::filledSample();
        Sample cells = reporttest::filledSample();
        HoleTable().fill(cells.memo, czech);
        // The second sample gets the very same lines without cells, so the cells are the one
        // difference between the two.
        lines.memo->setLines(cells.memo->lines());
        QCOMPARE(HtmlWriter().document(*cells.report), HtmlWriter().document(*lines.report));
        QCOMPARE(RtfWriter().document(*cells.report), RtfWriter().document(*lines.report));
        QCOMPARE(painted(cells), painted(lines));
    }

    // A value with a sign before it or a unit after it prints as the one text it was, and a
    // spreadsheet reader takes the number as a number, and the sign and the unit as texts in
    // cells of their own beside it, in the row's order; a long caption keeps to its own cell.
    void signAndUnitStandBesideTheNumber_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("value");
        const struct
        {
            // The Czech and English members are the same number as each locale writes it; the loop
            // below picks one by the locale's first letters.
            const char *name, *caption, *sign, *czech, *english, *unit;
            double value;
        } rows[] = {
            { "deviation", "Úchylka", "±", "0,3", "0.3", "", 0.3 },
            { "deviation with a long caption", "Mezní úchylka délky měrky", "±", "0,00060", "0.00060", "",
                0.0006 },
            { "inches", "", "", "0,375", "0.375", " inch", 0.375 },
            { "angle", "Úhel špičky", "", "120", "120", "°", 120 },
            { "sign and unit", "Tolerance", "± ", "1\u00a0250,5", "1,250.5", " µm", 1250.5 },
        };
        for (const QByteArray &locale : { QByteArray("cs_CZ.UTF-8"), QByteArray("en_US.UTF-8") }) {
            const bool cs = locale.startsWith("cs");
            for (const auto &r : rows)
                QTest::addRow("%s: %s", cs ? "czech" : "english", r.name)
                    << locale << QString::fromUtf8(r.caption) << QString::fromUtf8(r.sign)
                    << QString::fromUtf8(cs ? r.czech : r.english) << QString::fromUtf8(r.unit) << r.value;
        }
    }

    // One sample gets the value in three parts, the other the same characters as a single caption.
    // HTML, RTF and the painted page must be equal for both, and only then is the workbook of the
    // first one read.
    void signAndUnitStandBesideTheNumber()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, caption);
        QFETCH(QString, sign);
        QFETCH(QString, number);
        QFETCH(QString, unit);
        QFETCH(double, value);
        Sample s = reporttest::filledSample();
        Sample whole = reporttest::filledSample();
        for (Sample *sample : { &s, &whole }) {
            sample->symbol->setCaption(QString());
            sample->text1->setCaption(caption);
            // A value with its own unit takes over from the separate unit label. Otherwise the
            // sample's "mm" stays, and it is expected in the last cell.
            if (!unit.isEmpty())
                sample->unit1->setCaption(QString());
        }
        s.value1->setValue(sign, number, unit);
        const QString printed = sign + number + unit;
        QCOMPARE(s.value1->caption(), printed);
        whole.value1->setCaption(printed);
        QCOMPARE(HtmlWriter().document(*s.report), HtmlWriter().document(*whole.report));
        QCOMPARE(RtfWriter().document(*s.report), RtfWriter().document(*whole.report));
        QCOMPARE(painted(s), painted(whole));

        const testsupport::ReadWorkbook book = testsupport::readSavedReport(*s.report, locale);
        QVERIFY2(book.error.isEmpty(), qPrintable(book.error));
        // Reached from the second row, since the caption of the first may be empty.
        const int row = testsupport::rowOf(book.find(QStringLiteral("Úhel"))) - 1;
        QVERIFY(row > 0);
        // The cells expected in the row, with an empty string marking the number. "Tolerance"
        // gives "Tolerance", "±", "", "µm"; the inches give just "" and "inch", so an empty
        // caption must leave no cell.
        QStringList expected;
        if (!caption.isEmpty())
            expected << caption;
        if (!sign.isEmpty())
            expected << sign.trimmed();
        expected << QString();
        expected << (unit.isEmpty() ? QStringLiteral("mm") : unit.trimmed());
        const QStringList refs = book.row(row);
        QStringList texts;
        for (const QString &ref : refs)
            texts << (book.isNumber(ref) ? QString() : book.text(ref));
        QCOMPARE(texts, expected);
        // The place of the empty mark in the expected list, 2 for "Tolerance", is also the place
        // of the number's reference in the row.
        const QString numeric = refs.value(expected.indexOf(QString()));
        PRESNE(book.number(numeric), value);
    }

    void longReportIsOneSheet()
    {
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        QStringList lines;
        for (int i = 0; i < 70; ++i)
            lines << QStringLiteral("položka %1").arg(i);
        s.memo->setLines(lines);
        const Workbook book(save(s, dir));
        QCOMPARE(book.sheetNames.size(), 1);
        const XlsxCell first = book.find(QStringLiteral("položka 0"));
        const XlsxCell last = book.find(QStringLiteral("položka 69"));
        QCOMPARE(last.column(), QStringLiteral("A"));
        QCOMPARE(last.row(), first.row() + 69);
        int headers = 0;
        // Adds one for each cell with the header text. The total must be 1, where a sheet built
        // page after page could repeat it.
        for (const XlsxCell &cell : book.cells)
            headers += book.textOf(cell) == QLatin1String("Pelvantor 8");
        QCOMPARE(headers, 1);
        QVERIFY(book.find(QStringLiteral("Vytvořeno programem Pelvantor 8")).row() > last.row());
    }

    void textsAreNotCutByTheirNeighbour()
    {
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        s.symbol->setCaption(QString());
        // Saved with the short captions first, as the measure for the wider ones; the second save
        // uses another file name, so both workbooks stay in the folder.
        const Workbook plain(save(s, dir, QStringLiteral("kratke.xlsx")));
        s.text1->setCaption(QStringLiteral("Průměr obrobku před posledním průchodem nástroje"));
        s.value1->setCaption(
            QStringLiteral("123") + nbsp + QStringLiteral("456") + nbsp + QStringLiteral("789,125"));
        const Workbook wide(save(s, dir, QStringLiteral("dlouhe.xlsx")));
        QVERIFY2(wide.columnWidths.value(QStringLiteral("A")) > plain.columnWidths.value(QStringLiteral("A")),
            qPrintable(QString::number(wide.columnWidths.value(QStringLiteral("A")))));
        QVERIFY2(wide.columnWidths.value(QStringLiteral("B")) > plain.columnWidths.value(QStringLiteral("B")),
            qPrintable(QString::number(wide.columnWidths.value(QStringLiteral("B")))));
        // The unit's text is the same in both, so its column must not grow along with the others.
        QCOMPARE(wide.columnWidths.value(QStringLiteral("C")), plain.columnWidths.value(QStringLiteral("C")));
    }

    void pictureWithoutTextsIsPlaced()
    {
        QTemporaryDir dir;
        Sample s = reporttest::sample();
        s.product->setCaption(QString());
        s.picture->setImage(reporttest::testImage(QSize(60, 40), Qt::red));
        const QString path = dir.filePath(QStringLiteral("obrazek.xlsx"));
        QVERIFY(s.report->save(Format::Xlsx, path));
        // Counted in the zip itself, because Workbook's constructor demands at least one cell,
        // which a sheet with just a picture need not have.
        QCOMPARE(reporttest::unzip(path).keys().filter(QStringLiteral("xl/media/")).size(), 1);
    }

    void sheetNames_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        // This title has 30 characters and so just fits; the blank before the bracket is kept.
        QTest::newRow("title as it is") << "Řezné rychlosti (Soustružení )"
                                        << "Řezné rychlosti (Soustružení )";
        // The characters are dropped and not replaced, so "6g/6H" closes up to "6g6H" while the
        // blanks around stay.
        QTest::newRow("characters a sheet name cannot hold") << "Závit [M10]: 6g/6H*?\\"
                                                             << "Závit M10 6g6H";
        // The cut falls right after the word "soustružení", whose last letter is the 31st
        // character.
        QTest::newRow("cut to 31 characters") << "Hmotnost třísek při soustružení (Podélné )"
                                              << "Hmotnost třísek při soustružení";
        // Here the 31st character is the blank after "při". It is removed after the cut, which
        // leaves 30.
        QTest::newRow("no blank left at the cut") << "Objem odebraného materiálu při vrtání"
                                                  << "Objem odebraného materiálu při";
        // Excel does not accept a sheet name that starts or ends with an apostrophe.
        QTest::newRow("apostrophes at the ends") << "'Závity'"
                                                 << "Závity";
        QTest::newRow("empty title") << ""
                                     << "Sestava";
        // Dropping the forbidden characters leaves two blanks, which are trimmed away, so the
        // fallback name is used as for an empty title. The check for emptiness therefore has to
        // follow the cleaning.
        QTest::newRow("nothing left") << " [*?] "
                                      << "Sestava";
    }

    void sheetNames()
    {
        QFETCH(QString, title);
        // The second argument is the fallback name, which the last two rows expect.
        QTEST(platform::xlsxSheetName(title, QStringLiteral("Sestava")), "name");
    }

    // Follows the cleaned name through a complete save, once with apostrophes and forbidden
    // characters together and once with an empty title. Both saves use the same path, so the
    // second replaces the first, which has been read by then.
    void strippedTitleNamesTheSavedSheet()
    {
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        s.title->setCaption(QStringLiteral("'Závit [M10]: 6g/6H'"));
        QCOMPARE(Workbook(save(s, dir)).sheetNames, QStringList { QStringLiteral("Závit M10 6g6H") });
        s.title->setCaption(QString());
        QCOMPARE(Workbook(save(s, dir)).sheetNames, QStringList { QStringLiteral("Sestava") });
    }
};

// As the class is declared here and not in a header, its moc output has to be included in this
// same file.
PELVANT_TEST(tst_ReportXlsx)
#include "tst_ReportXlsx.moc"
