#include "platform/Exception.h"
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

} // namespace

// The unit conversions: the nine temperature scales with their constants as written, and the
// ratio of two unit sizes, as listed texts.
class tst_PrevodJednotek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void teploty_data()
    {
        QTest::addColumn<int>("zdroj");
        QTest::addColumn<double>("x");
        QTest::addColumn<QLocale>("format");
        QTest::addColumn<QStringList>("radky");
        QTest::newRow("0 °C, decimal point")
            << int(jsCelsius) << 0.0 << Tecka
            << QStringList { "273.15", "0", "32", "491.67", "0", "150", "0", "7.5", "-8.72001" };
        QTest::newRow("0 °C, decimal comma")
            << int(jsCelsius) << 0.0 << Carka
            << QStringList { "273,15", "0", "32", "491,67", "0", "150", "0", "7,5", "-8,72001" };
        QTest::newRow("gas mark 1: 13.889 to K, 13.8889 to °C")
            << int(jsGasMark) << 1.0 << Tecka
            << QStringList { "408.15", "134.9999", "275", "734.67", "108", "-52.5000000000533", "44.55003",
                   "78.37496", "1" };
        QTest::newRow("212 °F") << int(jsFahrenheit) << 212.0 << Tecka
                                << QStringList { "373.15", "100", "212", "671.67", "80", "0", "33", "60",
                                       "-1.52" };
        QTest::newRow("0 K") << int(jsKelvin) << 0.0 << Tecka
                             << QStringList { "0", "-273.15", "-459.67", "5.6843418860808E-14", "-218.52",
                                    "559.725", "-90.1395", "-135.90375", "-28.3868" };
    }
    void teploty()
    {
        QFETCH(int, zdroj);
        QFETCH(double, x);
        QFETCH(QLocale, format);
        QFETCH(QStringList, radky);
        QCOMPARE(Teploty(static_cast<TJednotkaStupen>(zdroj), x, format), radky);
    }

    // A constant that differs in its last digits shows in the fifteenth: 100 °C in gas marks.
    void plynovaZnacka()
    {
        QCOMPARE(TPrevodyJednotek().Hodnota(true, 100, jsCelsius, jsGasMark, {}, Tecka),
            QStringLiteral("-1.52000000062611"));
        PRESNE(TPrevodyJednotek().Celsius(100, jsGasMark), 100 / 13.8888696 - 8.72001);
    }

    void mimoStupnice()
    {
        QCOMPARE(TPrevodyJednotek().Hodnota(true, 5, 9, 0, {}, Tecka), QStringLiteral("?"));
        QCOMPARE(TPrevodyJednotek().Hodnota(true, 5, -1, 0, {}, Tecka), QStringLiteral("?"));
        QCOMPARE(TPrevodyJednotek().Hodnota(true, 5, jsCelsius, 9, {}, Tecka), QStringLiteral("0"));
        PRESNE(TPrevodyJednotek().Kelvin(5, static_cast<TJednotkaStupen>(9)), 0.0);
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
