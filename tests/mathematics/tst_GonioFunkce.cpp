/*
 * Checks the conversion between an angle in degrees and a goniometric value, in both directions.
 * Each direction has a table and a test body that runs once per row: it fills the input field of a
 * fresh TGonioFunkce, puts a marker in the output field, calls the conversion and compares both
 * fields. The function travels through the tables as int, so that numbers outside the six can be
 * passed too.
 */
#include "mathematics/GonioFunkce.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <limits>

using GonioFunkce::TGonioFunkce;
using GonioFunkce::TGonioFunkceTyp;

Q_DECLARE_METATYPE(TGonioFunkceTyp)

// The goniometric model: each function and inverse exactly, the zero limit, undefined values
// and function bytes outside the six.
class tst_GonioFunkce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hodnota_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("uhel");
        QTest::addColumn<double>("hodnota");
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("sin 30") << int(GonioFunkce::gtSinus) << 30.0 << 0.5;
        // The double nearest to π has a sine of about 1.2e-16, so a plain sine would leave a
        // residue where 0 is expected.
        QTest::newRow("sin 180 is 0") << int(GonioFunkce::gtSinus) << 180.0 << 0.0;
        QTest::newRow("sin 360 is 0") << int(GonioFunkce::gtSinus) << 360.0 << 0.0;
        QTest::newRow("cos 90 is 0") << int(GonioFunkce::gtCosinus) << 90.0 << 0.0;
        QTest::newRow("tan 90") << int(GonioFunkce::gtTangens) << 90.0 << inf;
        // The infinity takes the sign of the sine: 1 at 90°, -1 at 270°.
        QTest::newRow("tan 270") << int(GonioFunkce::gtTangens) << 270.0 << -inf;
        QTest::newRow("cot 0") << int(GonioFunkce::gtCotangens) << 0.0 << inf;
        QTest::newRow("cot 45") << int(GonioFunkce::gtCotangens) << 45.0 << 1.0;
        QTest::newRow("cot 90") << int(GonioFunkce::gtCotangens) << 90.0 << 0.0;
        QTest::newRow("sec 60") << int(GonioFunkce::gtSecant) << 60.0 << 2.0;
        QTest::newRow("sec 90") << int(GonioFunkce::gtSecant) << 90.0 << inf;
        QTest::newRow("cosec 0") << int(GonioFunkce::gtCosecant) << 0.0 << inf;
        QTest::newRow("cosec 30") << int(GonioFunkce::gtCosecant) << 30.0 << 2.0;
        QTest::newRow("cosec 180") << int(GonioFunkce::gtCosecant) << 180.0 << inf;
        QTest::newRow("sin 10 as the angle times pi/180")
            << int(GonioFunkce::gtSinus) << 10.0 << 0.17364817766693033;
        // The expected 0 differs from the marker 7, so an unknown function must still write the
        // result.
        QTest::newRow("byte 6") << 6 << 30.0 << 0.0;
        QTest::newRow("byte 255") << 255 << 30.0 << 0.0;
    }
    void hodnota()
    {
        QFETCH(int, typ);
        QFETCH(double, uhel);
        QFETCH(double, hodnota);
        TGonioFunkce g;
        // No row expects 7, so a call that leaves the field untouched fails.
        g.Hodnota = 7;
        g.Uhel = uhel;
        g.GoniometrickeFunkceHodnota(static_cast<TGonioFunkceTyp>(typ));
        PRESNE(g.Hodnota, hodnota);
        PRESNE(g.Uhel, uhel);
    }

    void uhel_data()
    {
        QTest::addColumn<int>("typ");
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<double>("uhel");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("asin 1") << int(GonioFunkce::gtSinus) << 1.0 << 90.0;
        QTest::newRow("asin 0.5") << int(GonioFunkce::gtSinus) << 0.5 << 30.000000000000004;
        QTest::newRow("asin 1.5") << int(GonioFunkce::gtSinus) << 1.5 << nan;
        QTest::newRow("acos -1") << int(GonioFunkce::gtCosinus) << -1.0 << 180.0;
        QTest::newRow("acos 2") << int(GonioFunkce::gtCosinus) << 2.0 << nan;
        QTest::newRow("atan 1") << int(GonioFunkce::gtTangens) << 1.0 << 45.0;
        QTest::newRow("acot 0") << int(GonioFunkce::gtCotangens) << 0.0 << 90.0;
        QTest::newRow("acot 1e-12") << int(GonioFunkce::gtCotangens) << 1e-12 << 90.0;
        // A plain arc tangent of 1 / x would give about -90 here; within the zero limit the sign
        // is dropped and the angle is 90.
        QTest::newRow("acot -1e-12") << int(GonioFunkce::gtCotangens) << -1e-12 << 90.0;
        QTest::newRow("acot 1") << int(GonioFunkce::gtCotangens) << 1.0 << 45.0;
        QTest::newRow("asec 0") << int(GonioFunkce::gtSecant) << 0.0 << inf;
        QTest::newRow("asec 2") << int(GonioFunkce::gtSecant) << 2.0 << 59.99999999999999;
        // The cosine would be 1 / 0.5 = 2, which has no arc cosine.
        QTest::newRow("asec 0.5") << int(GonioFunkce::gtSecant) << 0.5 << nan;
        // Counted as zero, hence infinity; the arc sine of 1e12 would be NaN instead.
        QTest::newRow("acosec 1e-12") << int(GonioFunkce::gtCosecant) << 1e-12 << inf;
        QTest::newRow("acosec 2") << int(GonioFunkce::gtCosecant) << 2.0 << 30.000000000000004;
        QTest::newRow("byte 6") << 6 << 0.5 << 0.0;
    }
    void uhel()
    {
        QFETCH(int, typ);
        QFETCH(double, hodnota);
        QFETCH(double, uhel);
        TGonioFunkce g;
        g.Uhel = 7;
        g.Hodnota = hodnota;
        g.GoniometrickeFunkceUhel(static_cast<TGonioFunkceTyp>(typ));
        // NaN never equals itself under ==, so the NaN rows need a comparison that matches two
        // NaNs.
        PRESNE(g.Uhel, uhel);
        PRESNE(g.Hodnota, hodnota);
    }
};

PELVANT_TEST(tst_GonioFunkce)
#include "tst_GonioFunkce.moc"
