#include "platform/Exception.h"
#include "platform/NumberText.h"
#include "tables/units/PrevodJednotek.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using namespace PrevodJednotek;

namespace {

const QLocale Tecka(QLocale::English, QLocale::UnitedStates);
const QLocale Carka(QLocale::Czech, QLocale::CzechRepublic);

// The nine listed temperatures of X on scale Zdroj, in Format.
QStringList Teploty(TJednotkaStupen Zdroj, double X, const QLocale &Format)
{
    QStringList radky;
    for (int i = 0; i <= jsGasMark; ++i)
        radky << TPrevodyJednotek().Hodnota(true, X, Zdroj, i, {}, Format);
    return radky;
}

// A / B, which the scales' definitions make a whole number at their fixed points.
qint64 Podil(qint64 A, qint64 B)
{
    if (A % B != 0)
        qFatal("%lld / %lld is no whole number", A, B);
    return A / B;
}

// The defining relations of the scales, in whole hundred-thousandths of a degree: the reading on
// scale Stupnice of the temperature K (in hundred-thousandths of a kelvin).
qint64 Udaj(qint64 K, int Stupnice)
{
    const qint64 c = K - 27315000; // °C = K − 273.15
    const qint64 f = Podil(c * 9, 5) + 3200000; // °F = °C · 9/5 + 32
    switch (Stupnice) {
    case jsKelvin:
        return K;
    case jsCelsius:
        return c;
    case jsFahrenheit:
        return f;
    case jsRankine:
        return Podil(K * 9, 5); // °R = K · 9/5
    case jsReamur:
        return Podil(c * 4, 5); // °Ré = °C · 4/5
    case jsDelisle:
        return Podil((10000000 - c) * 3, 2); // °De = (100 − °C) · 3/2
    case jsNewton:
        return Podil(c * 33, 100); // °N = °C · 33/100
    case jsRomer:
        return Podil(c * 21, 40) + 750000; // °Rø = °C · 21/40 + 7.5
    default:
        return Podil(f - 25000000, 25); // gas mark = (°F − 250) / 25
    }
}

// The double of a reading in hundred-thousandths: the nearest to the decimal it stands for.
double Stupne(qint64 Udaj)
{
    return double(Udaj) / 100000;
}

} // namespace

// The unit conversions: the nine temperature scales by their definitions, and the ratio of two
// unit sizes, as listed texts.
class tst_PrevodJednotek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Absolute zero, the freezing and the boiling point of water, given on each scale, are on
    // every scale exactly what the scales' definitions make them: the double of that decimal,
    // no rounding residue.
    void pevneBody_data()
    {
        QTest::addColumn<qint64>("kelvin");
        QTest::addColumn<int>("zdroj");
        const char *nazvy[] = { "K", "°C", "°F", "°R", "°Ré", "°De", "°N", "°Rø", "gas mark" };
        for (const auto &[bod, kelvin] :
            { std::pair { "absolute zero", qint64(0) }, std::pair { "freezing point", qint64(27315000) },
                std::pair { "boiling point", qint64(37315000) } })
            for (int zdroj = jsKelvin; zdroj <= jsGasMark; ++zdroj)
                QTest::addRow("%s in %s", bod, nazvy[zdroj]) << kelvin << zdroj;
    }
    void pevneBody()
    {
        QFETCH(qint64, kelvin);
        QFETCH(int, zdroj);
        const double x = Stupne(Udaj(kelvin, zdroj));
        for (int vystup = jsKelvin; vystup <= jsGasMark; ++vystup) {
            const double ocekavano = Stupne(Udaj(kelvin, vystup));
            PRESNE(TPrevodyJednotek().Teplota(
                       static_cast<TJednotkaStupen>(zdroj), x, static_cast<TJednotkaStupen>(vystup)),
                ocekavano);
            // A zero shows as "0", never "-0".
            QCOMPARE(TPrevodyJednotek().Hodnota(true, x, zdroj, vystup, {}, Carka),
                platform::formatGeneral(ocekavano, Carka));
        }
    }

    void teploty_data()
    {
        QTest::addColumn<int>("zdroj");
        QTest::addColumn<double>("x");
        QTest::addColumn<QLocale>("format");
        QTest::addColumn<QStringList>("radky");
        QTest::newRow("0 °C, decimal point")
            << int(jsCelsius) << 0.0 << Tecka
            << QStringList { "273.15", "0", "32", "491.67", "0", "150", "0", "7.5", "-8.72" };
        QTest::newRow("0 °C, decimal comma")
            << int(jsCelsius) << 0.0 << Carka
            << QStringList { "273,15", "0", "32", "491,67", "0", "150", "0", "7,5", "-8,72" };
        QTest::newRow("gas mark 1: 275 °F")
            << int(jsGasMark) << 1.0 << Tecka
            << QStringList { "408.15", "135", "275", "734.67", "108", "-52.5", "44.55", "78.375", "1" };
        QTest::newRow("1 °F: repeating decimals to 15 digits")
            << int(jsFahrenheit) << 1.0 << Tecka
            << QStringList { "255.927777777778", "-17.2222222222222", "1", "460.67", "-13.7777777777778",
                   "175.833333333333", "-5.68333333333333", "-1.54166666666667", "-9.96" };
        QTest::newRow("0 K: 0 °R, no residue") << int(jsKelvin) << 0.0 << Carka
                                               << QStringList { "0", "-273,15", "-459,67", "0", "-218,52",
                                                      "559,725", "-90,1395", "-135,90375", "-28,3868" };
    }
    void teploty()
    {
        QFETCH(int, zdroj);
        QFETCH(double, x);
        QFETCH(QLocale, format);
        QFETCH(QStringList, radky);
        QCOMPARE(Teploty(static_cast<TJednotkaStupen>(zdroj), x, format), radky);
    }

    void mimoStupnice()
    {
        QCOMPARE(TPrevodyJednotek().Hodnota(true, 5, 9, 0, {}, Tecka), QStringLiteral("?"));
        QCOMPARE(TPrevodyJednotek().Hodnota(true, 5, -1, 0, {}, Tecka), QStringLiteral("?"));
        QCOMPARE(TPrevodyJednotek().Hodnota(true, 5, jsCelsius, 9, {}, Tecka), QStringLiteral("0"));
        PRESNE(TPrevodyJednotek().Teplota(jsKelvin, 5, static_cast<TJednotkaStupen>(9)), 0.0);
    }

    void pomer_data()
    {
        QTest::addColumn<QLocale>("format");
        QTest::addColumn<QStringList>("velikosti");
        QTest::addColumn<double>("x");
        QTest::addColumn<int>("vybrany");
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("hodnota");
        QTest::newRow("25.4 mm in inches")
            << Tecka << QStringList { "0.001", "0.0254" } << 25.4 << 0 << 1 << "1";
        QTest::newRow("25,4 mm in inches")
            << Carka << QStringList { "0,001", "0,0254" } << 25.4 << 0 << 1 << "1";
        QTest::newRow("the input unit itself")
            << Tecka << QStringList { "0.001", "0.0254" } << 7.0 << 1 << 1 << "7";
        QTest::newRow("1 in in mm") << Tecka << QStringList { "0.001", "0.0254" } << 1.0 << 1 << 0 << "25.4";
        QTest::newRow("15 significant digits")
            << Tecka << QStringList { "1", "3" } << 1.0 << 0 << 1 << "0.333333333333333";
        QTest::newRow("small values in scientific notation")
            << Carka << QStringList { "1", "1000000000" } << 1.0 << 0 << 1 << "1E-9";
    }
    void pomer()
    {
        QFETCH(QLocale, format);
        QFETCH(QStringList, velikosti);
        QFETCH(double, x);
        QFETCH(int, vybrany);
        QFETCH(int, radek);
        QFETCH(QString, hodnota);
        QCOMPARE(TPrevodyJednotek().Hodnota(false, x, vybrany, radek, velikosti, format), hodnota);
    }

    // A size that is not a number in the locale's format is an error, never 0.
    void chybnaVelikost()
    {
        QVERIFY_THROWS_EXCEPTION(platform::ConversionError,
            TPrevodyJednotek().Hodnota(false, 1, 0, 1, { "0,001", "0,0254" }, Tecka));
    }
};

PELVANT_TEST(tst_PrevodJednotek)
#include "tst_PrevodJednotek.moc"
