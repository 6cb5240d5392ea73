#include "libs/drawsymbols/drawsymbols.h"
#include "tests/support/TestSupport.h"

#include <QTest>

namespace {

using Export = void (*)(QStringList &);

Export exportNamed(const QString &name)
{
    static const QList<QPair<QString, Export>> exports {
        { QStringLiteral("SkupinySymbolu"), SkupinySymbolu },
        { QStringLiteral("SeznamProfilu"), SeznamProfilu },
        { QStringLiteral("SeznamSvaru"), SeznamSvaru },
        { QStringLiteral("SeznamToleranceTaP"), SeznamToleranceTaP },
        { QStringLiteral("SeznamValivaLoziska"), SeznamValivaLoziska },
        { QStringLiteral("SeznamPotrubi"), SeznamPotrubi },
        { QStringLiteral("SeznamKinemSchem"), SeznamKinemSchem },
        { QStringLiteral("SeznamHydPneuSchem"), SeznamHydPneuSchem },
    };
    for (const auto &[exportName, function] : exports) {
        if (exportName == name)
            return function;
    }
    return nullptr;
}

} // namespace

class tst_drawsymbols : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tables_data();
    void tables();
    void symbolKeysAreNumberedWithoutGaps_data();
    void symbolKeysAreNumberedWithoutGaps();
    void groups();
};

void tst_drawsymbols::tables_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");

    QTest::newRow("groups") << "SkupinySymbolu" << 7 << "TsProfily;0"
                            << "TsHydPneuSchem;6";
    QTest::newRow("profile material") << "SeznamProfilu" << 13 << "TsPm1"
                                      << "TsPm13";
    QTest::newRow("welds") << "SeznamSvaru" << 27 << "TsSv1"
                           << "TsSv27";
    QTest::newRow("form and position tolerances") << "SeznamToleranceTaP" << 15 << "TsTt1"
                                                  << "TsTt15";
    QTest::newRow("rolling bearings") << "SeznamValivaLoziska" << 24 << "TsVl1"
                                      << "TsVl24";
    QTest::newRow("piping") << "SeznamPotrubi" << 66 << "TsPo1"
                            << "TsPo66";
    QTest::newRow("kinematic diagrams") << "SeznamKinemSchem" << 20 << "TsKS1"
                                        << "TsKS20";
    QTest::newRow("hydraulic and pneumatic diagrams") << "SeznamHydPneuSchem" << 31 << "TsHPS1"
                                                      << "TsHPS31";
}

// A list that held rows comes back with exactly the table, and a second call gives the same.
void tst_drawsymbols::tables()
{
    QFETCH(QString, name);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    const Export function = exportNamed(name);
    QVERIFY(function);

    QStringList list { QStringLiteral("former"), QStringLiteral("rows") };
    function(list);
    QCOMPARE(list.size(), count);
    QCOMPARE(list.first(), first);
    QCOMPARE(list.last(), last);

    const QStringList once = list;
    function(list);
    QCOMPARE(list, once);
}

void tst_drawsymbols::symbolKeysAreNumberedWithoutGaps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("profile material") << "SeznamProfilu"
                                      << "TsPm";
    QTest::newRow("welds") << "SeznamSvaru"
                           << "TsSv";
    QTest::newRow("form and position tolerances") << "SeznamToleranceTaP"
                                                  << "TsTt";
    QTest::newRow("rolling bearings") << "SeznamValivaLoziska"
                                      << "TsVl";
    QTest::newRow("piping") << "SeznamPotrubi"
                            << "TsPo";
    QTest::newRow("kinematic diagrams") << "SeznamKinemSchem"
                                        << "TsKS";
    QTest::newRow("hydraulic and pneumatic diagrams") << "SeznamHydPneuSchem"
                                                      << "TsHPS";
}

// Row i is shown with picture i of the group, so the keys run 1, 2, … in number order
// (TsPm10 after TsPm9), not in text order.
void tst_drawsymbols::symbolKeysAreNumberedWithoutGaps()
{
    QFETCH(QString, name);
    QFETCH(QString, prefix);
    const Export function = exportNamed(name);
    QVERIFY(function);

    QStringList list;
    function(list);
    QVERIFY(!list.isEmpty());
    for (qsizetype i = 0; i < list.size(); ++i)
        QCOMPARE(list.at(i), prefix + QString::number(i + 1));
}

void tst_drawsymbols::groups()
{
    QStringList list;
    SkupinySymbolu(list);
    const QStringList expected { "TsProfily;0", "TsSvary;1", "TsTolTvarPol;2", "TsValLoziska;3",
        "TsPotrubi;4", "TsKinemSchem;5", "TsHydPneuSchem;6" };
    QCOMPARE(list, expected);
}

PELVANT_TEST(tst_drawsymbols)
#include "tst_drawsymbols.moc"
