#include "precision/thread_deviations/RadkyZavitu.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using radkyzavitu::TBunky;

Q_DECLARE_METATYPE(TBunky)

// The writers of the row kinds, with the decimal point.
class tst_RadkyZavitu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kinds_data()
    {
        QTest::addColumn<TBunky>("bunky");
        QTest::addColumn<QString>("mm");
        QTest::addColumn<QString>("treti");
        const QLocale c = QLocale::c();
        using namespace radkyzavitu;
        QTest::newRow("length") << Delka(9.026, 3, c) << "9.026"
                                << "-";
        QTest::newRow("length -1 does not apply") << Delka(-1.0, 3, c) << "-"
                                                  << "-";
        QTest::newRow("length half away from zero") << Delka(2.5, 0, c) << "3"
                                                    << "-";
        QTest::newRow("length near -1 is a value") << Delka(-1.0001, 3, c) << "-1.000"
                                                   << "-";
        QTest::newRow("deviation") << Uchylka(25, false, 3, c) << "0.025"
                                   << "25";
        QTest::newRow("deviation five places") << Uchylka(25, false, 5, c) << "0.02500"
                                               << "25";
        QTest::newRow("deviation 0 is a value") << Uchylka(0, false, 3, c) << "0.000"
                                                << "0";
        QTest::newRow("negative deviation") << Uchylka(-249, false, 3, c) << "-0.249"
                                            << "-249";
        QTest::newRow("deviation not applying") << Uchylka(180, true, 3, c) << "-"
                                                << "-";
        QTest::newRow("rounded half to even down") << ZaokrouhlenaUchylka(0.0125, 3, c) << "0.013"
                                                   << "12";
        QTest::newRow("rounded half to even up") << ZaokrouhlenaUchylka(0.0135, 4, c) << "0.0135"
                                                 << "14";
        QTest::newRow("rounded negative") << ZaokrouhlenaUchylka(-0.249, 3, c) << "-0.249"
                                          << "-249";
        QTest::newRow("rounded -1") << ZaokrouhlenaUchylka(-1.0, 3, c) << "-"
                                    << "-";
        QTest::newRow("text") << Text(QStringLiteral("5.000 - 15.000")) << "5.000 - 15.000"
                              << "-";
        QTest::newRow("empty text") << Text(QString()) << "-"
                                    << "-";
        QTest::newRow("inch") << Palce(0.25, false, 4, c) << "6.3500"
                              << "0.2500";
        QTest::newRow("inch six places") << Palce(0.05, false, 6, c) << "1.2700"
                                         << "0.050000";
        QTest::newRow("inch not applying") << Palce(0.25, true, 4, c) << "-"
                                           << "-";
        QTest::newRow("decimal comma") << Uchylka(-13, false, 3, QLocale(QLocale::Czech)) << "-0,013"
                                       << "-13";
    }

    void kinds()
    {
        QFETCH(TBunky, bunky);
        QFETCH(QString, mm);
        QFETCH(QString, treti);
        QCOMPARE(bunky.Mm, mm);
        QCOMPARE(bunky.Treti, treti);
    }

    // The companions of a D3 row and the test field of an inch row decide "-".
    void testedThroughOtherFields()
    {
        using namespace radkyzavitu;
        const QLocale c = QLocale::c();
        Zavity::TZavitM m;
        m.UchylkaHorniStredni = 180;
        m.ToleranceStredni = 180;
        m.ZakladniUchylkaStredni = 0;
        const TRadek<Zavity::TZavitM> &horni = RadkyM(Zavity::tztVnitrni)[10];
        QCOMPARE(Bunky(horni, m, 3, c), (TBunky { "0.180", "180" }));
        m.ZakladniUchylkaStredni = -1;
        QCOMPARE(Bunky(horni, m, 3, c), (TBunky { "-", "-" }));

        Zavity::TZavitUNx u;
        u.RozmerHorniVelky = 0.25;
        u.ToleranceVelky = -1;
        QCOMPARE(Bunky(RadkyUNx()[2], u, 3, c), (TBunky { "-", "-" }));
        u.RozmerHorniMaly = -0.5;
        QCOMPARE(Bunky(RadkyUNx()[10], u, 3, c), (TBunky { "-", "-" }));
        u.RozmerDolniMaly = -0.5;
        QCOMPARE(Bunky(RadkyUNx()[11], u, 3, c), (TBunky { "-12.7000", "-0.5000" }));
    }
};

PELVANT_TEST(tst_RadkyZavitu)
#include "tst_RadkyZavitu.moc"
