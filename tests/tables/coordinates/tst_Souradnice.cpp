/*
 * Checks conversion between Cartesian and polar coordinates with Qt Test data tables. Qt runs each
 * slot ending in _data first, then calls the slot of the matching name once per row. The test
 * fills two fields of a fresh TSouradnice, calls a conversion that takes no arguments, and reads
 * the result from the other two fields. Angles are in degrees.
 */
#include "tables/coordinates/Souradnice.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using Souradnice::TSouradnice;

// The coordinate conversions, exact to the last bit: every quadrant, the axes, the origin and
// the full turn a tiny negative y would give.
class tst_Souradnice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void polarni_data()
    {
        // Each row must stream its values in this column order, and QFETCH looks them up by these
        // exact names and types.
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("uhel");
        // The four quadrant rows share one 3-4-5 triangle with base angle 53.13°: the expected
        // angles are 53.13, 180 - 53.13, 180 + 53.13 and 360 - 53.13.
        QTest::newRow("first quadrant") << 3.0 << 4.0 << 5.0 << 53.13010235415598;
        QTest::newRow("second quadrant") << -3.0 << 4.0 << 5.0 << 126.86989764584402;
        QTest::newRow("third quadrant") << -3.0 << -4.0 << 5.0 << 233.13010235415598;
        QTest::newRow("fourth quadrant") << 3.0 << -4.0 << 5.0 << 306.869897645844;
        QTest::newRow("positive y axis") << 0.0 << 5.0 << 5.0 << 90.0;
        QTest::newRow("negative y axis") << 0.0 << -5.0 << 5.0 << 270.0;
        // The origin has no direction, so the expected angle of 0 is a convention.
        QTest::newRow("origin") << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("negative x axis") << -5.0 << 0.0 << 5.0 << 180.0;
        QTest::newRow("positive x axis") << 5.0 << 0.0 << 5.0 << 0.0;
        // The true angle is about -5.7e-16°; adding 360 rounds to exactly 360.0, which lies
        // outside the half-open range, so 0 is expected.
        QTest::newRow("full turn below the x axis is 0") << 1.0 << -1e-17 << 1.0 << 0.0;
        // 4e-320 is below the smallest normal double, and 2 / 4e-320 would overflow to infinity.
        QTest::newRow("subnormal x counts as 0") << 4e-320 << 2.0 << 2.0 << 90.0;
    }
    void polarni()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, r);
        QFETCH(double, uhel);
        TSouradnice s;
        s.VzdalenostX = x;
        s.VzdalenostY = y;
        s.VyslednePolarniSouradnice();
        PRESNE(s.Pruvodic, r);
        PRESNE(s.Amplituda, uhel);
        QVERIFY(s.Amplituda >= 0 && s.Amplituda < 360);
    }

    void kartezske_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("uhel");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // 2 cos 30° is √3 as the nearest double gives it, 2 sin 30° is 1.
        QTest::newRow("30 degrees") << 2.0 << 30.0 << 1.7320508075688772 << 1.0;
        QTest::newRow("0 degrees") << 2.0 << 0.0 << 2.0 << 0.0;
        // In floating point, cos(π/2) is about 6e-17, so a plain product would leave about 6e-16
        // here instead of 0.
        QTest::newRow("90 degrees: x is 0") << 10.0 << 90.0 << 0.0 << 10.0;
        QTest::newRow("180 degrees: y is 0") << 10.0 << 180.0 << -10.0 << 0.0;
        QTest::newRow("270 degrees") << 10.0 << 270.0 << 0.0 << -10.0;
        QTest::newRow("an angle of no exact sine as before")
            << 1.0 << 10.0 << 0.984807753012208 << 0.17364817766693033;
        // -2 times sin 0° is negative zero in IEEE arithmetic, hence -0.0.
        QTest::newRow("negative radius is used as it stands") << -2.0 << 0.0 << -2.0 << -0.0;
    }
    void kartezske()
    {
        QFETCH(double, r);
        QFETCH(double, uhel);
        QFETCH(double, x);
        QFETCH(double, y);
        TSouradnice s;
        s.Pruvodic = r;
        s.Amplituda = uhel;
        s.VysledneKartezskeSouradnice();
        PRESNE(s.VzdalenostX, x);
        PRESNE(s.VzdalenostY, y);
    }

    // Back and forth keeps the point and the angle within 0 to below 360.
    void tamAZpet()
    {
        // One object serves both calls, so the second reads the x = 7, y = 0 stored by the first.
        TSouradnice s;
        s.Pruvodic = 7;
        s.Amplituda = 0;
        s.VysledneKartezskeSouradnice();
        s.VyslednePolarniSouradnice();
        PRESNE(s.Pruvodic, 7.0);
        PRESNE(s.Amplituda, 0.0);
    }
};

// The moc include must stay after the class, because a Q_OBJECT class defined in a .cpp needs its
// meta-object code compiled in the same unit.
PELVANT_TEST(tst_Souradnice)
#include "tst_Souradnice.moc"
