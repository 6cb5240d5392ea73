#include "platform/CheckedFloat.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace platform;

namespace {
// Operands the compiler cannot fold, so the operations really run.
volatile double zero = 0.0;
volatile double one = 1.0;
volatile double big = 1e308;
volatile double tiny = 1e-308;
} // namespace

class tst_CheckedFloat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void errors_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("message");
        QTest::newRow("0/0") << 0 << "Invalid floating point operation";
        QTest::newRow("1/0") << 1 << "Floating point division by zero";
        QTest::newRow("overflow") << 2 << "Floating point overflow";
        QTest::newRow("sqrt(-1)") << 3 << "Invalid floating point operation";
    }

    void errors()
    {
        QFETCH(int, operation);
        QFETCH(QString, message);
        auto compute = [operation]() -> double {
            switch (operation) {
            case 0:
                return zero / zero;
            case 1:
                return one / zero;
            case 2:
                return big * big;
            default:
                return std::sqrt(-one);
            }
        };
        try {
            checkedFloat(compute);
            QFAIL("no error raised");
        } catch (const Exception &e) {
            QCOMPARE(e.message(), message);
        }
    }

    void specificErrorTypes()
    {
        QVERIFY_THROWS_EXCEPTION(DivisionByZeroError, checkedFloat([] { return one / zero; }));
        QVERIFY_THROWS_EXCEPTION(OverflowError, checkedFloat([] { return big * 10.0; }));
        QVERIFY_THROWS_EXCEPTION(InvalidOperationError, checkedFloat([] { return zero / zero; }));
    }

    void underflowAndInexactAreNotErrors()
    {
        QCOMPARE(checkedFloat([] { return tiny * tiny; }), 0.0);
        QCOMPARE(checkedFloat([] { return one / 3.0; }), 1.0 / 3.0);
    }

    void earlierFlagsDoNotLeak()
    {
        volatile double leftover = one / zero; // raises the flag outside the guard
        Q_UNUSED(leftover);
        QCOMPARE(checkedFloat([] { return one + one; }), 2.0);
    }

    void voidComputation()
    {
        double out = 0;
        QVERIFY_THROWS_EXCEPTION(DivisionByZeroError, checkedFloat([&out] { out = one / zero; }));
        checkedFloat([&out] { out = one * 2; });
        QCOMPARE(out, 2.0);
    }
};

PELVANT_TEST(tst_CheckedFloat)
#include "tst_CheckedFloat.moc"
