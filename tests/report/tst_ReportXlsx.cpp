#include "ReportFixture.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace report;
using reporttest::Sample;

namespace {

struct Cell
{
    int row = 0;
    QString column;
    int style = 0;
};

// Cells of a worksheet that hold shared strings, by their text.
QHash<QString, Cell> stringCells(const QByteArray &sheet, const QByteArray &sharedStrings)
{
    QStringList strings;
    static const QRegularExpression si(QStringLiteral("<si><t[^>]*>([^<]*)</t></si>"));
    for (const QRegularExpressionMatch &m : si.globalMatch(QString::fromUtf8(sharedStrings)))
        strings << m.captured(1);
    QHash<QString, Cell> cells;
    static const QRegularExpression c(
        QStringLiteral("<c r=\"([A-Z]+)(\\d+)\"(?: s=\"(\\d+)\")? t=\"s\"><v>(\\d+)</v></c>"));
    for (const QRegularExpressionMatch &m : c.globalMatch(QString::fromUtf8(sheet)))
        cells.insert(strings.value(m.captured(4).toInt()),
            { m.captured(2).toInt(), m.captured(1), m.captured(3).toInt() });
    return cells;
}

// The <xf> elements of cellXfs, in order.
QStringList cellFormats(const QByteArray &styles)
{
    const QString text = QString::fromUtf8(styles);
    const QString xfs = text.mid(text.indexOf(QStringLiteral("<cellXfs")));
    QStringList result;
    static const QRegularExpression xf(QStringLiteral("<xf [^>]*?(?:/>|>.*?</xf>)"));
    for (const QRegularExpressionMatch &m :
        xf.globalMatch(xfs.left(xfs.indexOf(QStringLiteral("</cellXfs>")))))
        result << m.captured(0);
    return result;
}

// The <font> elements, in order.
QStringList fonts(const QByteArray &styles)
{
    QStringList result;
    static const QRegularExpression font(QStringLiteral("<font>.*?</font>"));
    for (const QRegularExpressionMatch &m : font.globalMatch(QString::fromUtf8(styles)))
        result << m.captured(0);
    return result;
}

} // namespace

class tst_ReportXlsx : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void workbookHoldsThePageAsAGrid()
    {
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        const QString path = dir.filePath(QStringLiteral("sestava.xlsx"));
        QString error;
        QVERIFY2(s.report->save(Format::Xlsx, path, &error), qPrintable(error));
        const QMap<QString, QByteArray> zip = reporttest::unzip(path);
        QVERIFY(zip.contains(QStringLiteral("xl/worksheets/sheet1.xml")));
        QVERIFY(!zip.contains(QStringLiteral("xl/worksheets/sheet2.xml")));
        QCOMPARE(zip.keys().filter(QStringLiteral("xl/media/")).size(), 1);

        const QHash<QString, Cell> cells = stringCells(zip.value(QStringLiteral("xl/worksheets/sheet1.xml")),
            zip.value(QStringLiteral("xl/sharedStrings.xml")));
        const Cell text = cells.value(QStringLiteral("Průměr obrobku"));
        const Cell symbol = cells.value(QStringLiteral("(α)"));
        const Cell value = cells.value(QStringLiteral("125,5"));
        const Cell unit = cells.value(QStringLiteral("mm"));
        QVERIFY(text.row > 0);
        // one row, columns in the order of the design
        QCOMPARE(symbol.row, text.row);
        QCOMPARE(value.row, text.row);
        QCOMPARE(unit.row, text.row);
        QVERIFY(text.column < symbol.column && symbol.column < value.column && value.column < unit.column);
        QCOMPARE(cells.value(QStringLiteral("Úhel")).row, text.row + 1);
        QVERIFY(cells.value(QStringLiteral("Pelvantor 8")).row < text.row);
        QVERIFY(cells.value(QStringLiteral("Vytvořeno programem Pelvantor 8")).row > text.row);

        const QByteArray styles = zip.value(QStringLiteral("xl/styles.xml"));
        const QStringList xfs = cellFormats(styles);
        const QStringList fontList = fonts(styles);
        const QString valueFormat = xfs.value(value.style);
        QVERIFY2(valueFormat.contains(QStringLiteral("horizontal=\"right\"")), qPrintable(valueFormat));
        static const QRegularExpression fontId(QStringLiteral("fontId=\"(\\d+)\""));
        const QString valueFont = fontList.value(fontId.match(valueFormat).captured(1).toInt());
        QVERIFY2(valueFont.contains(QStringLiteral("<b/>")) && valueFont.contains(QStringLiteral("Tahoma")),
            qPrintable(valueFont));
        const QString strikeFont = fontList.value(
            fontId.match(xfs.value(cells.value(QStringLiteral("30")).style)).captured(1).toInt());
        QVERIFY2(strikeFont.contains(QStringLiteral("<strike/>")), qPrintable(strikeFont));
    }

    void everyPageIsASheet()
    {
        QTemporaryDir dir;
        Sample s = reporttest::filledSample();
        QStringList lines;
        for (int i = 0; i < 70; ++i)
            lines << QStringLiteral("položka %1").arg(i);
        s.memo->setLines(lines);
        const QString path = dir.filePath(QStringLiteral("dlouha.xlsx"));
        QVERIFY(s.report->save(Format::Xlsx, path));
        const QMap<QString, QByteArray> zip = reporttest::unzip(path);
        QVERIFY(zip.contains(QStringLiteral("xl/worksheets/sheet2.xml")));
        QVERIFY(!zip.contains(QStringLiteral("xl/worksheets/sheet3.xml")));
        const QHash<QString, Cell> second = stringCells(zip.value(QStringLiteral("xl/worksheets/sheet2.xml")),
            zip.value(QStringLiteral("xl/sharedStrings.xml")));
        QVERIFY(second.contains(QStringLiteral("položka 69")));
        QVERIFY(second.contains(QStringLiteral("Pelvantor 8")));
    }
};

PELVANT_TEST(tst_ReportXlsx)
#include "tst_ReportXlsx.moc"
