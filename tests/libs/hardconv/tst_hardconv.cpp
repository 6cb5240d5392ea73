#include "libs/outside/hardconv/hardconv.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>

namespace {

// Fields of one record of each table, by Druh.
constexpr int Columns[] = { 11, 13, 13, 7, 13, 2 };

// The library writes with the separator of the locale the process started in.
QString Localised(QString text)
{
    return text.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

QStringList Table(unsigned char druh)
{
    QStringList records { QStringLiteral("left over") };
    Tvrdosti(records, druh);
    return records;
}

} // namespace

class tst_hardconv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shape_data();
    void shape();
    void rows_data();
    void rows();
    void otherSelectorsGiveNothing();
};

void tst_hardconv::shape_data()
{
    QTest::addColumn<int>("druh");
    for (int druh = 0; druh < int(std::size(Columns)); ++druh)
        QTest::addRow("table %d", druh) << druh;
}

// Every record has its table's fields, each a number in the locale's format, and every column
// runs one way down the rows (rows without a value skipped, estimates by their magnitude).
void tst_hardconv::shape()
{
    QFETCH(int, druh);
    const QStringList records = Table(static_cast<unsigned char>(druh));
    const QLocale locale = QLocale::system();
    QList<QList<double>> columns(Columns[druh]);
    for (const QString &record : records) {
        const QStringList fields = record.split(QLatin1Char(';'));
        QCOMPARE(fields.size(), Columns[druh]);
        for (int k = 0; k < fields.size(); ++k) {
            bool ok = false;
            const double value = locale.toDouble(fields[k], &ok);
            QVERIFY2(ok, qPrintable(record));
            if (value != 0)
                columns[k].append(std::fabs(value));
        }
    }
    for (int k = 0; k < columns.size(); ++k) {
        const QList<double> &column = columns[k];
        for (int i = 2; i < column.size(); ++i)
            QVERIFY2((column[i] - column[i - 1]) * (column[1] - column[0]) > 0,
                qPrintable(QStringLiteral("column %1, value %2").arg(k).arg(i)));
    }
}

void tst_hardconv::rows_data()
{
    QTest::addColumn<int>("druh");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("record");
    QTest::newRow("A.1 first row") << 0 << 0 << QStringLiteral("255;80;76.0;0;0;0;0;0;0;0;0");
    QTest::newRow("A.1 first HRB") << 0 << 1 << QStringLiteral("270;85;80.7;41.0;0;0;0;0;0;0;0");
    QTest::newRow("A.1 250 HV") << 0 << 34
                                << QStringLiteral("800;250;238;99.5;0;22.2;61.6;41.7;70.6;43.4;22.2");
    QTest::newRow("A.1 HB by hardmetal ball")
        << 0 << 62 << QStringLiteral("1555;480;-456;0;0;47.7;74.5;61.3;84.3;66.4;52.2");
    QTest::newRow("A.1 last row") << 0 << 96 << QStringLiteral("0;940;0;0;0;68.0;85.6;76.9;93.2;84.4;75.4");
}

void tst_hardconv::rows()
{
    QFETCH(int, druh);
    QFETCH(int, row);
    QFETCH(QString, record);
    const QStringList records = Table(static_cast<unsigned char>(druh));
    QVERIFY(row < records.size());
    QCOMPARE(records[row], Localised(record));
}

void tst_hardconv::otherSelectorsGiveNothing()
{
    QVERIFY(Table(6).isEmpty());
    QVERIFY(Table(255).isEmpty());
}

PELVANT_TEST(tst_hardconv)
#include "tst_hardconv.moc"
