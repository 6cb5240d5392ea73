/*
 * Checks the tables of cutting materials and tool steels that functions with one common signature
 * write as semicolon-separated records. tables() gets the function itself as a column of the data
 * row and applies the same shape checks to whichever table it is given. The remaining tests call
 * one table each and check what a single sample record cannot show: grouping, order and
 * uniqueness.
 */
#include "libs/outside/toolgrades/toolgrades.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QSet>
#include <QTest>

using TExport = void (*)(QStringList &);
// Lets addColumn() and QFETCH carry a function pointer as a column value.
Q_DECLARE_METATYPE(TExport)

class tst_toolgrades : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Every record of a table has the table's fields, none empty, and the list is cleared first;
    // numbers carry the locale's decimal separator.
    void tables_data()
    {
        QTest::addColumn<TExport>("table");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("record");
        const QLocale cs(QLocale::Czech, QLocale::Czechia), en(QLocale::English, QLocale::UnitedStates);
        // The cast to TExport matters: the stream operator takes the type from its argument, and
        // it has to be exactly the type of the column.
        QTest::newRow("kinds") << TExport(TvrdeMaterialy) << cs << 3 << 14 << "NmDiamantDP;DP;2";
        QTest::newRow("carbides, comma")
            << TExport(OznaceniSlinuteKarbidy) << cs << 5 << 15 << "HW;1700;1550;14,7;K20";
        QTest::newRow("carbides, point")
            << TExport(OznaceniSlinuteKarbidy) << en << 5 << 15 << "HW;750;1800;7.2;P01";
        QTest::newRow("ceramics") << TExport(OznaceniKeramika) << cs << 4 << 7
                                  << QString::fromUtf8("CM;Al₂O₃ + TiC;Al₂O₃ + 30 % TiC;NmKeramikaSmesna");
        // ISO 513 puts whisker-reinforced alumina in CR, not among the mixed ceramics.
        QTest::newRow("reinforced ceramics")
            << TExport(OznaceniKeramika) << cs << 4 << 7
            << QString::fromUtf8("CR;Al₂O₃ + SiCw;Al₂O₃ + 25 % SiC;NmKeramikaVyztuzena");
        QTest::newRow("diamond") << TExport(OznaceniDiamant) << cs << 6 << 6
                                 << QString::fromUtf8("DP;PCD 10 µm;8500;4,0;540;NmDiamantStredni");
        QTest::newRow("boron nitride")
            << TExport(OznaceniNitridBoru) << en << 6 << 6 << "BH;PCBN 95 %;4500;3.5;130;NmNitridBoruKovove";
        QTest::newRow("application") << TExport(PouzitiReznychMaterialu) << cs << 4 << 6
                                     << QString::fromUtf8("0;P;NmPouzitiP;01–50");
        // The two lone dashes count as fields. tables() refuses empty ones, so the record needs
        // them to reach its ten.
        QTest::newRow("tool steels") << TExport(NastrojoveOceli) << cs << 10 << 16
                                     << QString::fromUtf8(
                                            "1;19 436;248;–;800–840;650–700;–;940–970;150–400;1050–850");
    }

    void tables()
    {
        QFETCH(TExport, table);
        QFETCH(QLocale, locale);
        QFETCH(int, fields);
        QFETCH(int, rows);
        QFETCH(QString, record);
        QLocale::setDefault(locale);
        // A table that only appended would end with one row too many, and this entry would also
        // split into a single field.
        QStringList list { QStringLiteral("left over") };
        table(list);
        QCOMPARE(list.size(), rows);
        QVERIFY2(list.contains(record), qPrintable(list.join(QLatin1Char('\n'))));
        for (const QString &r : list) {
            const QStringList f = r.split(QLatin1Char(';'));
            QCOMPARE(f.size(), fields);
            // A null QString equals an empty one, so this finds the gap in a record like
            // "HW;;1550", which splits into three parts with "" in the middle.
            QVERIFY2(!f.contains(QString()), qPrintable(r));
        }
    }

    // The ISO 513 kinds by family: four carbides, five ceramics, two diamonds, three nitrides.
    void kindsByFamily()
    {
        QStringList list;
        TvrdeMaterialy(list);
        QString codes[4];
        for (const QString &r : list) {
            const QStringList f = r.split(QLatin1Char(';'));
            // The third field picks the family and the codes are joined in table order, so a
            // reordering within a family fails too. A third field that is no number reads as 0 and
            // would spoil the carbides' string.
            codes[f[2].toInt()] += f[1] + QLatin1Char(' ');
        }
        QCOMPARE(codes[0], QStringLiteral("HW HF HT HC "));
        QCOMPARE(codes[1], QStringLiteral("CA CM CN CR CC "));
        QCOMPARE(codes[2], QStringLiteral("DP DM "));
        QCOMPARE(codes[3], QStringLiteral("BL BH BC "));
    }

    // Steels of both kinds, each designation once, ČSN 41 9xxx numbers.
    void toolSteels()
    {
        QStringList list;
        NastrojoveOceli(list);
        QSet<QString> designations, kinds;
        for (const QString &r : list) {
            const QStringList f = r.split(QLatin1Char(';'));
            kinds.insert(f[0]);
            // The prefix and the length together leave three characters after the blank, as in "19
            // 436".
            QVERIFY2(f[1].startsWith(QStringLiteral("19 ")) && f[1].size() == 6, qPrintable(f[1]));
            designations.insert(f[1]);
        }
        // The set drops duplicates, so one repeated designation among 16 records would leave 15
        // here.
        QCOMPARE(designations.size(), list.size());
        // Both kinds have to occur and no third one may.
        QCOMPARE(kinds, QSet<QString>({ "0", "1" }));
    }
};

PELVANT_TEST(tst_toolgrades)
#include "tst_toolgrades.moc"
