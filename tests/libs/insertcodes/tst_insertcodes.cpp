#include "libs/outside/insertcodes/insertcodes.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using TExport = void (*)(QStringList &);
Q_DECLARE_METATYPE(TExport)

class tst_insertcodes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Record i belongs to item i of the sheet's combo box: the letters in the combo's order,
    // every record with its fields, the list cleared first.
    void letters_data()
    {
        QTest::addColumn<TExport>("call");
        QTest::addColumn<QString>("letters");
        QTest::addColumn<int>("fields");
        QTest::newRow("shapes") << TExport(TvarDesticky) << "HOPRSTCDEMVWLABK" << 4;
        QTest::newRow("clearance angles") << TExport(UhelHrbetu) << "ABCDEFGNPO" << 2;
        QTest::newRow("insert types") << TExport(Provedeni) << "NARMFGWQBCHJTUX" << 2;
        QTest::newRow("cutting edges") << TExport(ReznaHrana) << "FETSKP" << 2;
        QTest::newRow("feed directions") << TExport(SmerPosuvu) << "RLN" << 2;
    }

    void letters()
    {
        QFETCH(TExport, call);
        QFETCH(QString, letters);
        QFETCH(int, fields);
        QStringList list { QStringLiteral("left over") };
        call(list);
        QCOMPARE(list.size(), letters.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QStringList f = list[i].split(QLatin1Char(';'));
            QCOMPARE(f.size(), fields);
            QCOMPARE(f[0], QString(letters[i]));
            for (const QString &field : f)
                QVERIFY2(!field.isEmpty(), qPrintable(list[i]));
        }
    }

    void shapes_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("record");
        QTest::newRow("hexagon") << 0 << QString::fromUtf8("H;120°;BdTvarH;BdSkupinaStranyUhly");
        QTest::newRow("round") << 3 << QString::fromUtf8("R;–;BdTvarR;BdSkupinaKruhova");
        QTest::newRow("rhombic 80") << 6 << QString::fromUtf8("C;80°;BdTvarC;BdSkupinaStrany");
        QTest::newRow("rectangle") << 12 << QString::fromUtf8("L;90°;BdTvarL;BdSkupinaUhly");
        QTest::newRow("parallelogram 55") << 15 << QString::fromUtf8("K;55°;BdTvarK;BdSkupinaZadna");
    }

    void shapes()
    {
        QFETCH(int, row);
        QFETCH(QString, record);
        QStringList list;
        TvarDesticky(list);
        QCOMPARE(list[row], record);
    }

    // Angles are shown as they stand; the last record carries a key instead.
    void clearanceAngles()
    {
        QStringList list;
        UhelHrbetu(list);
        QCOMPARE(list.first(), QString::fromUtf8("A;3°"));
        QCOMPARE(list[7], QString::fromUtf8("N;0°"));
        QCOMPARE(list[8], QString::fromUtf8("P;11°"));
        QCOMPARE(list.last(), QStringLiteral("O;BdUhelHrbetuJiny"));
    }
};

PELVANT_TEST(tst_insertcodes)
#include "tst_insertcodes.moc"
