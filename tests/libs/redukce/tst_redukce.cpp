#include "libs/redukce/redukce.h"
#include "tests/support/TestSupport.h"

#include <QSet>
#include <QTest>

namespace {

const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale Czech(QLocale::Czech, QLocale::Czechia);

// Calls an export by name into `list`; the selector is ignored by Moduly.
void call(const QString &name, int selector, QStringList &list)
{
    const auto kind = static_cast<unsigned char>(selector);
    if (name == u"DataSvarovanychRetezu")
        DataSvarovanychRetezu(kind, list);
    else if (name == u"DataValeckovychRetezu")
        DataValeckovychRetezu(kind, list);
    else if (name == u"PolozkyKol")
        PolozkyKol(kind, list);
    else if (name == u"Moduly")
        Moduly(list);
    else
        QFAIL("unknown export");
}

QStringList call(const QString &name, int selector)
{
    QStringList list;
    call(name, selector, list);
    return list;
}

const QStringList Former { QStringLiteral("former;1"), QStringLiteral("former;2") };

} // namespace

class tst_redukce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { testsupport::setLocale(Czech); }

    void tables_data();
    void tables();
    void records_data();
    void records();
    void unservedChainKindLeavesListAsPassed_data();
    void unservedChainKindLeavesListAsPassed();
    void unservedWheelKindEmptiesList_data();
    void unservedWheelKindEmptiesList();
    void rollerChainPitchIsSixteenthsOfAnInch();
    void wheelItemKeysAreDistinct();
    void modulesAlternateSeriesInIncreasingOrder();
};

void tst_redukce::tables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("fields");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("short-link welded chains")
        << "DataSvarovanychRetezu" << 0 << 14 << 5 << "5;18.5;17;250;0.5"
        << "36;101;122;12500;29";
    QTest::newRow("long-link welded chains") << "DataSvarovanychRetezu" << 1 << 14 << 5 << "5;20;17;250;0.5"
                                             << "36;126;122;12500;26.5";
    QTest::newRow("roller chains") << "DataValeckovychRetezu" << 2 << 24 << 6 << "05 B;8;3;5;7.2;0.18"
                                   << "48 B;76.2;45.72;48.26;70;26";
    QTest::newRow("welded-chain wheel") << "PolozkyKol" << 0 << 11 << 3 << "SrD;D;mm"
                                        << "SrR3;R3;mm";
    QTest::newRow("roller-chain wheel") << "PolozkyKol" << 1 << 10 << 3 << "VrDt;Dt;mm"
                                        << "VrB1;B1;mm";
    QTest::newRow("spur gear") << "PolozkyKol" << 2 << 19 << 3 << "Cpu;i; "
                               << QString::fromUtf16(u"Cpea;\u03B5a; ");
    QTest::newRow("helical gear") << "PolozkyKol" << 3 << 24 << 3
                                  << QString::fromUtf16(u"Csbb;\u03B2b;\u00B0")
                                  << QString::fromUtf16(u"Csea;\u03B5a; ");
    QTest::newRow("gear modules") << "Moduly" << 0 << 67 << 2 << "1;0.05"
                                  << "1;100";
}

// A list that held rows comes back with exactly the table, and a second call gives the same.
void tst_redukce::tables()
{
    QFETCH(QString, name);
    QFETCH(int, selector);
    QFETCH(int, count);
    QFETCH(int, fields);
    QFETCH(QString, first);
    QFETCH(QString, last);
    testsupport::setLocale(English);

    QStringList list = Former;
    call(name, selector, list);
    QCOMPARE(list.size(), count);
    QCOMPARE(list.first(), first);
    QCOMPARE(list.last(), last);
    for (const QString &record : std::as_const(list)) {
        const QStringList parts = record.split(u';');
        QCOMPARE(parts.size(), fields);
        QVERIFY2(!parts.contains(QString()), qPrintable(record));
    }

    const QStringList once = list;
    call(name, selector, list);
    QCOMPARE(list, once);
}

void tst_redukce::records_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selector");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("record");

    QTest::newRow("comma in short-link pitch and mass")
        << Czech << "DataSvarovanychRetezu" << 0 << 1 << "6;18,5;20;350;0,75";
    QTest::newRow("point in short-link pitch and mass")
        << English << "DataSvarovanychRetezu" << 0 << 1 << "6;18.5;20;350;0.75";
    QTest::newRow("comma in long-link mass")
        << Czech << "DataSvarovanychRetezu" << 1 << 12 << "33;115;112;10000;22,3";
    QTest::newRow("whole plate height has no separator")
        << Czech << "DataValeckovychRetezu" << 2 << 13 << "20 B;31,75;19,56;19,05;27;3,64";
    QTest::newRow("designation without space")
        << English << "DataValeckovychRetezu" << 2 << 9 << "12B;19.05;11.68;12.07;16.4;1.25";
    QTest::newRow("48 A pitch is 48/16 inch")
        << English << "DataValeckovychRetezu" << 2 << 22 << "48 A;76.2;47.63;47.63;72.4;23.3";
    QTest::newRow("pitch with three decimals")
        << Czech << "DataValeckovychRetezu" << 2 << 1 << "06 B;9,525;5,72;6,35;8,4;0,41";
    QTest::newRow("symbol with two trailing spaces") << Czech << "PolozkyKol" << 3 << 4 << "Csmt;mt  ; ";
    QTest::newRow("alpha and degree sign")
        << Czech << "PolozkyKol" << 3 << 1 << QString::fromUtf16(u"Csa1;\u03B11;\u00B0");
    QTest::newRow("series 2 module with comma") << Czech << "Moduly" << 0 << 1 << "2;0,055";
    QTest::newRow("three-decimal module") << Czech << "Moduly" << 0 << 27 << "2;1,125";
    QTest::newRow("last series 2 module") << English << "Moduly" << 0 << 65 << "2;90";
}

void tst_redukce::records()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, name);
    QFETCH(int, selector);
    QFETCH(int, index);
    QFETCH(QString, record);
    testsupport::setLocale(locale);

    const QStringList list = call(name, selector);
    QVERIFY(index < list.size());
    QCOMPARE(list.at(index), record);
}

void tst_redukce::unservedChainKindLeavesListAsPassed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("selector");

    QTest::newRow("welded, roller kind") << "DataSvarovanychRetezu" << 2;
    QTest::newRow("welded, 3") << "DataSvarovanychRetezu" << 3;
    QTest::newRow("welded, 255") << "DataSvarovanychRetezu" << 255;
    QTest::newRow("roller, short-link kind") << "DataValeckovychRetezu" << 0;
    QTest::newRow("roller, long-link kind") << "DataValeckovychRetezu" << 1;
    QTest::newRow("roller, 3") << "DataValeckovychRetezu" << 3;
    QTest::newRow("roller, 255") << "DataValeckovychRetezu" << 255;
}

void tst_redukce::unservedChainKindLeavesListAsPassed()
{
    QFETCH(QString, name);
    QFETCH(int, selector);

    QStringList list = Former;
    call(name, selector, list);
    QCOMPARE(list, Former);
}

void tst_redukce::unservedWheelKindEmptiesList_data()
{
    QTest::addColumn<int>("selector");

    QTest::newRow("4") << 4;
    QTest::newRow("128") << 128;
    QTest::newRow("255") << 255;
}

void tst_redukce::unservedWheelKindEmptiesList()
{
    QFETCH(int, selector);

    QStringList list = Former;
    PolozkyKol(static_cast<unsigned char>(selector), list);
    QVERIFY(list.isEmpty());
}

// The first two digits of a roller-chain designation are its pitch in sixteenths of an inch;
// "05 B" is the one chain with a metric pitch (8 mm).
void tst_redukce::rollerChainPitchIsSixteenthsOfAnInch()
{
    testsupport::setLocale(English);
    const QStringList list = call(QStringLiteral("DataValeckovychRetezu"), 2);
    QCOMPARE(list.size(), 24);
    for (const QString &record : list) {
        const QString designation = record.section(u';', 0, 0);
        const double pitch = record.section(u';', 1, 1).toDouble();
        const double expected = designation == u"05 B" ? 8.0 : designation.left(2).toInt() * 25.4 / 16;
        QVERIFY2(qAbs(pitch - expected) < 1e-9, qPrintable(record));
    }
}

void tst_redukce::wheelItemKeysAreDistinct()
{
    QSet<QString> keys;
    int rows = 0;
    for (int kind = 0; kind <= 3; ++kind) {
        for (const QString &record : call(QStringLiteral("PolozkyKol"), kind)) {
            keys.insert(record.section(u';', 0, 0));
            ++rows;
        }
    }
    QCOMPARE(rows, 64);
    QCOMPARE(keys.size(), 64);
}

void tst_redukce::modulesAlternateSeriesInIncreasingOrder()
{
    testsupport::setLocale(Czech);
    const QStringList list = call(QStringLiteral("Moduly"), 0);
    QCOMPARE(list.size(), 67);
    double previous = 0;
    int perSeries[3] = {};
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QStringList fields = list.at(i).split(u';');
        QCOMPARE(fields.size(), 2);
        const int series = fields.at(0).toInt();
        QCOMPARE(series, i % 2 == 0 ? 1 : 2);
        bool ok = false;
        const double module = Czech.toDouble(fields.at(1), &ok);
        QVERIFY2(ok, qPrintable(list.at(i)));
        QVERIFY2(module > previous, qPrintable(list.at(i)));
        previous = module;
        ++perSeries[series];
    }
    QCOMPARE(perSeries[1], 34);
    QCOMPARE(perSeries[2], 33);
}

PELVANT_TEST(tst_redukce)
#include "tst_redukce.moc"
