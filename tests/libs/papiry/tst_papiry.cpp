#include "libs/outside/papiry/papiry.h"
#include "tests/support/TestSupport.h"

#include <QLocale>
#include <QTest>

namespace {

// A record written with "." as the decimal separator, in the locale the library was loaded in.
QString Mistni(QString Zaznam)
{
    return Zaznam.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

} // namespace

class tst_papiry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void series()
    {
        QStringList list { QStringLiteral("left over") };
        DruhyFormatu(list);
        QCOMPARE(list,
            QStringList({ "fpISOA;0", "fpISOB;1", "fpISOC;2", "fpISOD;3", "fpISOE;4", "fpISORA;5",
                "fpISOSRA;6", "fpISOObalky;7", "fpISOIDKarty;8", "fpUSANSI;9" }));
    }

    void formats_data()
    {
        QTest::addColumn<int>("druh");
        QTest::addColumn<int>("pocet");
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("zaznam");
        QTest::newRow("A4") << 0 << 11 << 4 << "A4;210;297;8.27;11.69";
        QTest::newRow("A10, last of A") << 0 << 11 << 10 << "A10;26;37;1.02;1.46";
        QTest::newRow("B0") << 1 << 11 << 0 << "B0;1000;1414;39.37;55.67";
        QTest::newRow("C4") << 2 << 11 << 4 << "C4;229;324;9.02;12.76";
        QTest::newRow("D0") << 3 << 7 << 0 << "D0;771;1090;30.35;42.91";
        QTest::newRow("E4") << 4 << 7 << 4 << "E4;220;310;8.66;12.20";
        QTest::newRow("RA0") << 5 << 5 << 0 << "RA0;860;1220;33.86;48.03";
        QTest::newRow("SRA3") << 6 << 5 << 3 << "SRA3;320;450;12.60;17.72";
        QTest::newRow("envelope DL") << 7 << 12 << 9 << "DL;110;220;4.33;8.66";
        QTest::newRow("envelope C7/6") << 7 << 12 << 10 << "C7/6;81;162;3.19;6.38";
        QTest::newRow("ID-1, decimal millimetres") << 8 << 4 << 0 << "ID-1;85.60;53.98;3.37;2.13";
        QTest::newRow("Letter, exact inches") << 9 << 9 << 0 << "Letter;215.9;279.4;8.50;11.00";
        QTest::newRow("Executive") << 9 << 9 << 3 << "Executive;184.15;266.7;7.25;10.50";
        QTest::newRow("ANSI E") << 9 << 9 << 8 << "ANSI E;863.6;1117.6;34.00;44.00";
    }

    void formats()
    {
        QFETCH(int, druh);
        QFETCH(int, pocet);
        QFETCH(int, radek);
        QFETCH(QString, zaznam);
        QStringList list { QStringLiteral("left over") };
        FormatyListuPapiru(list, quint8(druh));
        QCOMPARE(list.size(), pocet);
        QCOMPARE(list[radek], Mistni(zaznam));
        for (const QString &z : std::as_const(list))
            QCOMPARE(z.count(QLatin1Char(';')), 4);
    }

    void unknownSeriesGivesNothing()
    {
        QStringList list { QStringLiteral("left over") };
        FormatyListuPapiru(list, 10);
        QVERIFY(list.isEmpty());
    }
};

PELVANT_TEST(tst_papiry)
#include "tst_papiry.moc"
