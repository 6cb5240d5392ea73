#include "platform/CheckedFloat.h"
#include "platform/Degrees.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

constexpr double ToRadians = 0.017453292519943295;
constexpr long double PiLong = 3.141592653589793238462643383279502884L;

// What an angle of a whole number of degrees has as its value, worked out in long double and
// then rounded once to a double. At a multiple of 15° the only rational values are 0, ±1/2 and
// ±1 (and 0, ±1 for the tangent); they are taken exactly, as long double's π is not π either.
// Every other value is irrational: no double holds it, and the nearest one is the best there is.
double Exactly(long double value)
{
    const long double twice = std::nearbyint(value * 2);
    if (std::fabs(value * 2 - twice) < 1e-15L && std::fabs(twice) <= 2)
        return static_cast<double>(twice / 2);
    return static_cast<double>(value);
}

// The angle within one turn, 0 to 359, of a whole number of degrees.
long double WithinTurn(qint64 degrees)
{
    return static_cast<long double>(((degrees % 360) + 360) % 360);
}

} // namespace

// The sine, cosine and tangent of an angle in degrees: the exact value at every multiple of 15°
// (0, ±0.5, ±1 exactly; √2/2, √3/2, (√6 ± √2)/4, √3/3, √3 and 2 ± √3 to the last bit, since no
// double holds them), an infinity with the division-by-zero flag at the tangent's poles, and any
// other angle bit for bit as the angle times π/180.
class tst_Degrees : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void multiplesOf15_data()
    {
        QTest::addColumn<qint64>("degrees");
        for (qint64 k = -48; k <= 48; ++k)
            QTest::addRow("%lld", static_cast<long long>(15 * k)) << 15 * k;
        // Whole turns far away: the turns are taken off exactly, not through π.
        QTest::newRow("a million turns and 30") << qint64(360000030);
        QTest::newRow("a million turns back and 135") << qint64(-360000000 + 135);
        QTest::newRow("near 2^53, 225 within the turn") << qint64(9007199254740825);
    }
    void multiplesOf15()
    {
        QFETCH(qint64, degrees);
        const double angle = static_cast<double>(degrees);
        QCOMPARE(static_cast<qint64>(angle), degrees);
        const long double x = WithinTurn(degrees) * PiLong / 180;
        PRESNE(sinDegrees(angle), Exactly(std::sin(x)));
        PRESNE(cosDegrees(angle), Exactly(std::cos(x)));
        // The two-argument form takes the exact value whatever radians it is given.
        PRESNE(sinDegrees(angle, 1.0), Exactly(std::sin(x)));
        PRESNE(cosDegrees(angle, 1.0), Exactly(std::cos(x)));
        const SineCosine together = sinCosDegrees(angle);
        PRESNE(together.sine, Exactly(std::sin(x)));
        PRESNE(together.cosine, Exactly(std::cos(x)));
        if (WithinTurn(degrees) == 90 || WithinTurn(degrees) == 270) {
            const double tangent = tanDegrees(angle);
            QVERIFY(std::isinf(tangent));
            QVERIFY_THROWS_EXCEPTION(
                DivisionByZeroError, checkedFloat([angle] { return tanDegrees(angle); }));
        } else {
            PRESNE(tanDegrees(angle), Exactly(std::tan(x)));
            PRESNE(tanDegrees(angle, 1.0), Exactly(std::tan(x)));
            checkedFloat([angle] { return tanDegrees(angle); });
        }
        // A zero is +0, so that no "-0" is shown; cos² + sin² is 1 within the last bit.
        QVERIFY(!std::signbit(sinDegrees(angle)) || sinDegrees(angle) != 0);
        QVERIFY(!std::signbit(cosDegrees(angle)) || cosDegrees(angle) != 0);
        const double s = sinDegrees(angle), c = cosDegrees(angle);
        QVERIFY(std::fabs(s * s + c * c - 1) <= 2 * std::numeric_limits<double>::epsilon());
    }

    // The published values of the pages stay as they were: the function of the angle times
    // π/180, or of the caller's own conversion.
    void otherAnglesAsBefore_data()
    {
        QTest::addColumn<double>("degrees");
        for (double angle : { 1.0, 7.5, 10.0, 20.0, 44.99999999999999, 59.0, 89.99999999, 90.5, 100.0, 118.0,
                 359.99999999, -37.0, 1000.25, 1e-300, 1180591620717411303424.0 /* 2^70 */ })
            QTest::addRow("%.17g", angle) << angle;
    }
    void otherAnglesAsBefore()
    {
        QFETCH(double, degrees);
        PRESNE(sinDegrees(degrees), std::sin(degrees * ToRadians));
        PRESNE(cosDegrees(degrees), std::cos(degrees * ToRadians));
        PRESNE(tanDegrees(degrees), std::tan(degrees * ToRadians));
        const double own = degrees * 3.141592653589793 / 180;
        PRESNE(sinDegrees(degrees, own), std::sin(own));
        PRESNE(cosDegrees(degrees, own), std::cos(own));
        PRESNE(tanDegrees(degrees, own), std::tan(own));
        PRESNE(sinCosDegrees(degrees).sine, std::sin(degrees * ToRadians));
        PRESNE(sinCosDegrees(degrees).cosine, std::cos(degrees * ToRadians));
        PRESNE(sinCosDegrees(degrees, own).sine, std::sin(own));
        PRESNE(sinCosDegrees(degrees, own).cosine, std::cos(own));
    }

    // -0 keeps its sign in the sine and tangent, as std::sin has it; what is no number stays
    // an invalid operation.
    void zeroAndNoNumber()
    {
        QVERIFY(std::signbit(sinDegrees(-0.0)));
        QVERIFY(std::signbit(tanDegrees(-0.0)));
        QVERIFY(std::signbit(sinCosDegrees(-0.0).sine));
        PRESNE(cosDegrees(-0.0), 1.0);
        QVERIFY(std::isnan(sinDegrees(std::numeric_limits<double>::quiet_NaN())));
        const double inf = std::numeric_limits<double>::infinity();
        QVERIFY_THROWS_EXCEPTION(InvalidOperationError, checkedFloat([inf] { return sinDegrees(inf); }));
        QVERIFY_THROWS_EXCEPTION(InvalidOperationError, checkedFloat([inf] { return cosDegrees(-inf); }));
    }
};

PELVANT_TEST(tst_Degrees)
#include "tst_Degrees.moc"
