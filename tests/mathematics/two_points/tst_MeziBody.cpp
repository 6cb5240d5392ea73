#include "mathematics/two_points/MeziBody.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <limits>

using MeziBody::TBod;

class tst_MeziBody : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void distanceAndAngle_data()
    {
        QTest::addColumn<double>("ax");
        QTest::addColumn<double>("ay");
        QTest::addColumn<double>("bx");
        QTest::addColumn<double>("by");
        QTest::addColumn<double>("vzdalenost");
        QTest::addColumn<double>("uhel");
        QTest::newRow("origin twice") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("A (3, 4), B origin") << 3.0 << 4.0 << 0.0 << 0.0 << 5.0 << 53.13010235415598;
        QTest::newRow("opposite diagonals") << 1.0 << 1.0 << -1.0 << -1.0 << std::sqrt(8.0) << 180.0;
        QTest::newRow("across the negative X axis, not reduced")
            << -1.0 << 0.001 << -1.0 << -0.001 << std::sqrt(0.002 * 0.002) << 359.885408479171;
        QTest::newRow("negative and positive X axis") << -1.0 << 0.0 << 1.0 << 0.0 << 2.0 << 180.0;
    }

    void distanceAndAngle()
    {
        QFETCH(double, ax);
        QFETCH(double, ay);
        QFETCH(double, bx);
        QFETCH(double, by);
        QFETCH(double, vzdalenost);
        QFETCH(double, uhel);
        const TBod a { ax, ay }, b { bx, by };
        PRESNE(MeziBody::MeziBody.Vzdalenost(a, b), vzdalenost);
        PRESNE(MeziBody::MeziBody.UhelAB(a, b), uhel);
    }

    // Sums beyond the double range give infinities, never an exception.
    void hugeCoordinatesGiveInfinity()
    {
        const double max = std::numeric_limits<double>::max();
        const TBod a { max, max }, b { -max, -max };
        QVERIFY(std::isinf(MeziBody::MeziBody.Vzdalenost(a, b)));
        QCOMPARE(MeziBody::MeziBody.UhelAB(a, b), 180.0);
    }
};

PELVANT_TEST(tst_MeziBody)
#include "tst_MeziBody.moc"
