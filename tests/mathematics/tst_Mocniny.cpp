/*
 * Exercises the cube root over a table of arguments, one row per run of the test slot, and the
 * whole-number powers and the cube in single checks.
 */
#include "mathematics/Mocniny.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <cmath>
#include <limits>

// The cube root through logarithms, with the last digits the solid models depend on, and the
// values it gives for arguments without a real root.
class tst_Mocniny : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tretiOdmocnina_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("odmocnina");
        const double inf = std::numeric_limits<double>::infinity();
        // The expected value is the next double above 3, one step of about 4.4E-16 away.
        QTest::newRow("27 only up to the last digit") << 27.0 << 3.0000000000000004;
        QTest::newRow("1000: whole exponent, exact") << 1000.0 << 10.0;
        QTest::newRow("0.001: whole negative exponent") << 0.001 << 0.1;
        QTest::newRow("8") << 8.0 << 2.0;
        QTest::newRow("0 gives 0") << 0.0 << 0.0;
        QTest::newRow("infinity") << inf << inf;
    }
    void tretiOdmocnina()
    {
        QFETCH(double, x);
        QFETCH(double, odmocnina);
        PRESNE(mocniny::TretiOdmocnina(x), odmocnina);
    }

    // NaN is unequal even to itself, so isnan decides here and not an expected value in the table.
    void zapornyArgumentDavaNaN() { QVERIFY(std::isnan(mocniny::TretiOdmocnina(-8.0))); }

    void celeMocniny()
    {
        PRESNE(mocniny::CelaMocnina(10.0, 3), 1000.0);
        PRESNE(mocniny::CelaMocnina(10.0, -2), 0.01);
        PRESNE(mocniny::CelaMocnina(2.5, 0), 1.0);
        // 1.1 has no exact binary form, so the expected value repeats the rounded products instead
        // of using 1.331.
        PRESNE(mocniny::Kub(1.1), 1.1 * (1.1 * 1.1));
    }
};

PELVANT_TEST(tst_Mocniny)
#include "tst_Mocniny.moc"
