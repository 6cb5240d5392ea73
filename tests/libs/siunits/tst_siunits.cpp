/*
 * Checks the semicolon-separated records that three table functions write into a QStringList:
 * decimal prefixes, the Greek alphabet and units. The data-driven tests make a locale the default
 * before they call a function, because the separators in the text are expected to follow it.
 * Records are compared as whole strings, so a changed field, blank or sign fails the test.
 */
#include "libs/outside/siunits/siunits.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QTest>

class tst_siunits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after each data row, even a failed one, so greekAlphabet(), which sets no
    // locale itself, does not inherit the one of the last prefixes() row.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Values written out in groups of three, the locale's separator below 1.
    void prefixes_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("record");
        const QLocale cs(QLocale::Czech, QLocale::Czechia), en(QLocale::English, QLocale::UnitedStates);
        // Rows run from the largest exponent down. The first ten go in steps of three, so row 9 is
        // 30 - 3 * 9 = 3; row 11 is 10^1 and row 12 already 10^-1.
        QTest::newRow("quetta") << cs << 0 << "10^30;quetta;Q;1 000 000 000 000 000 000 000 000 000 000";
        QTest::newRow("kilo") << cs << 9 << "10^3;kilo;k;1 000";
        QTest::newRow("deka") << cs << 11 << "10^1;deka;da;10";
        QTest::newRow("deci, comma") << cs << 12 << "10^-1;deci;d;0,1";
        QTest::newRow("mili, comma") << cs << 14 << "10^-3;mili;m;0,001";
        QTest::newRow("mikro, point") << en << 15 << QString::fromUtf8("10^-6;mikro;\xce\xbc;0.000 001");
        QTest::newRow("quekto") << cs << 23 << "10^-30;quekto;q;0,000 000 000 000 000 000 000 000 000 001";
    }

    void prefixes()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, row);
        QFETCH(QString, record);
        QLocale::setDefault(locale);
        // The stale entry proves that the list is cleared: if it were kept, the size would be 25
        // instead of 24.
        QStringList list { QStringLiteral("left over") };
        PredponyJednotekSI(list);
        QCOMPARE(list.size(), 24);
        QCOMPARE(list[row], record);
    }

    void greekAlphabet()
    {
        QStringList list;
        NazvyReckeAbecedy(list);
        QCOMPARE(list.size(), 24);
        QCOMPARE(list[0], QStringLiteral("ReckeAlfa;U+0391;U+03B1;&Alpha;1;0"));
        QCOMPARE(list[2], QStringLiteral("ReckeGama;U+0393;U+03B3;&Gamma;1;1"));
        QCOMPARE(list[14], QStringLiteral("ReckeOmikron;U+039F;U+03BF;&Omicron;0;0"));
        // The code points skip one before sigma: index 14 is U+0391 + 14 = U+039F, but index 17 is
        // U+03A3, not U+03A2.
        QCOMPARE(list[17], QStringLiteral("ReckeSigma;U+03A3;U+03C3;&Sigma;1;1"));
        QCOMPARE(list[23], QStringLiteral("ReckeOmega;U+03A9;U+03C9;&Omega;1;1"));
        // Fourteen capitals look like Latin letters.
        QCOMPARE(list.filter(QRegularExpression(QStringLiteral(";0$"))).size(), 14);
    }

    // Groups in order with the sizes of the brochure's tables; five fields everywhere.
    void unitsByGroup()
    {
        QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
        QStringList list;
        JednotkySI(list);
        QList<int> sizes(5, 0);
        int last = 1;
        for (const QString &record : list) {
            const QStringList fields = record.split(QLatin1Char(';'));
            QCOMPARE(fields.size(), 5);
            const int group = fields[4].toInt();
            // Keeps the groups in order and guards the index below: a field that is no number
            // reads as 0, which is less than the starting 1, so sizes[-1] is never reached.
            QVERIFY(group >= last);
            last = group;
            ++sizes[group - 1];
        }
        QCOMPARE(sizes, QList<int>({ 7, 19, 3, 9, 4 }));
        QVERIFY(
            list.contains(QString::fromUtf8("SISila;SINewton;N;kg\xc2\xb7m\xc2\xb7s\xe2\x81\xbb\xc2\xb2;2")));
        QVERIFY(list.contains(QStringLiteral("SICas;SIHodina;h;1 h = 3 600 s;4")));
    }

    // The units of group 5 with the values of the SI Brochure's 9th edition, in the locale's
    // decimal separator.
    void currentValues_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("record");
        const QLocale cs(QLocale::Czech, QLocale::Czechia), en(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("electronvolt, exact, comma")
            << cs << QStringLiteral("SIEnergie;SIElektronvolt;eV;1 eV = 1,602 176 634·10⁻¹⁹ J;5");
        QTest::newRow("electronvolt, exact, point")
            << en << QStringLiteral("SIEnergie;SIElektronvolt;eV;1 eV = 1.602 176 634·10⁻¹⁹ J;5");
        QTest::newRow("dalton, CODATA 2018")
            << cs << QStringLiteral("SIHmotnost;SIDalton;Da;1 Da = 1,660 539 066 60(50)·10⁻²⁷ kg;5");
        // The English row still expects blanks between the groups, not the commas an English
        // locale would use.
        QTest::newRow("astronomical unit, exact")
            << en << QStringLiteral("SIDelka;SIAstronomickaJednotka;au;1 au = 149 597 870 700 m;5");
    }
    void currentValues()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, record);
        QLocale::setDefault(locale);
        QStringList list;
        JednotkySI(list);
        // On failure the message lists the records containing the second field, such as SIDalton,
        // so the value actually written can be read from the log.
        QVERIFY2(
            list.contains(record), qPrintable(list.filter(record.section(QLatin1Char(';'), 1, 1)).join('|')));
    }
};

PELVANT_TEST(tst_siunits)
#include "tst_siunits.moc"
