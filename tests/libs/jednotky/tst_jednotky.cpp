#include "libs/outside/jednotky/jednotky.h"
#include "platform/NumberText.h"
#include "tests/support/TestSupport.h"

#include <QRegularExpression>
#include <QTest>

#include <charconv>
#include <iterator>
#include <utility>

namespace {

using Export = void (*)(QStringList &);

const std::pair<const char *, Export> Lists[] = { { "RovinnyUhel", RovinnyUhel }, { "Delka", Delka },
    { "Plocha", Plocha }, { "Objem", Objem }, { "Cas", Cas }, { "Rychlost", Rychlost },
    { "Hmotnost", Hmotnost }, { "PlosnaHustota", PlosnaHustota }, { "ObjemovaHustota", ObjemovaHustota },
    { "Sila", Sila }, { "Tlak", Tlak }, { "Energie", Energie }, { "Vykon", Vykon },
    { "PametovaKapacita", PametovaKapacita } };

const QLocale Locales[] = { QLocale(QLocale::Czech, QLocale::Czechia), QLocale::c() };

// The double nearest to a decimal written with a point (from_chars rounds correctly).
double Nearest(const QByteArray &decimal)
{
    double value = 0;
    std::from_chars(decimal.cbegin(), decimal.cend(), value);
    return value;
}

QStringList Records(Export list)
{
    QStringList records;
    list(records);
    return records;
}

// A row of a unit list: its symbol and its exact size in the base unit, as defined (rounded to
// 45 significant digits where the decimal does not end).
void Radek(int list, int row, const char *symbol, const char *exact)
{
    QTest::addRow("%s %d %s", Lists[list].first, row, symbol)
        << list << row << QString::fromUtf8(symbol) << QByteArray(exact);
}

} // namespace

class tst_jednotky : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia)); }

    void units_data();
    void units();
    void rowCounts_data();
    void rowCounts();
    void temperature_data();
    void temperature();
};

void tst_jednotky::units_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QByteArray>("exact");

    Radek(0, 0, "rad", "1");
    Radek(0, 1, "mrad", "0.001");
    Radek(0, 2, "gon", "0.0157079632679489661923132169163975144209858470");
    Radek(0, 3, "°", "0.0174532925199432957692369076848861271344287189");
    Radek(0, 4, "′", "0.000290888208665721596153948461414768785573811981");
    Radek(0, 5, "″", "0.00000484813681109535993589914102357947975956353302");
    Radek(0, 6, "ot", "6.28318530717958647692528676655900576839433880");
    Radek(0, 7, "mil", "0.000981747704246810387019576057274844651311615437");
    Radek(1, 0, "Å", "0.0000000001");
    Radek(1, 1, "nm", "0.000000001");
    Radek(1, 2, "μm", "0.000001");
    Radek(1, 3, "mm", "0.001");
    Radek(1, 4, "cm", "0.01");
    Radek(1, 5, "dm", "0.1");
    Radek(1, 6, "m", "1");
    Radek(1, 7, "km", "1000");
    Radek(1, 8, "thou", "0.0000254");
    Radek(1, 9, "in", "0.0254");
    Radek(1, 10, "ft", "0.3048");
    Radek(1, 11, "yd", "0.9144");
    Radek(1, 12, "mi", "1609.344");
    Radek(1, 13, "NM", "1852");
    Radek(2, 0, "μm²", "0.000000000001");
    Radek(2, 1, "mm²", "0.000001");
    Radek(2, 2, "cm²", "0.0001");
    Radek(2, 3, "dm²", "0.01");
    Radek(2, 4, "m²", "1");
    Radek(2, 5, "a", "100");
    Radek(2, 6, "ha", "10000");
    Radek(2, 7, "km²", "1000000");
    Radek(2, 8, "in²", "0.00064516");
    Radek(2, 9, "ft²", "0.09290304");
    Radek(2, 10, "yd²", "0.83612736");
    Radek(2, 11, "acre", "4046.8564224");
    Radek(2, 12, "mi²", "2589988.110336");
    Radek(3, 0, "m³", "1");
    Radek(3, 1, "mm³", "0.000000001");
    Radek(3, 2, "cm³", "0.000001");
    Radek(3, 3, "dm³", "0.001");
    Radek(3, 4, "ml", "0.000001");
    Radek(3, 5, "l", "0.001");
    Radek(3, 6, "hl", "0.1");
    Radek(3, 7, "in³", "0.000016387064");
    Radek(3, 8, "ft³", "0.028316846592");
    Radek(3, 9, "yd³", "0.764554857984");
    Radek(3, 10, "fl oz (US)", "0.0000295735295625");
    Radek(3, 11, "gal (US)", "0.003785411784");
    Radek(3, 12, "gal (UK)", "0.00454609");
    Radek(3, 13, "bbl", "0.158987294928");
    Radek(4, 0, "ps", "0.000000000001");
    Radek(4, 1, "ns", "0.000000001");
    Radek(4, 2, "μs", "0.000001");
    Radek(4, 3, "ms", "0.001");
    Radek(4, 4, "s", "1");
    Radek(4, 5, "min", "60");
    Radek(4, 6, "h", "3600");
    Radek(4, 7, "d", "86400");
    Radek(4, 8, "týden", "604800");
    Radek(4, 9, "a", "31557600");
    Radek(5, 0, "m/s", "1");
    Radek(5, 1, "mm/s", "0.001");
    Radek(5, 2, "mm/min", "0.0000166666666666666666666666666666666666666666667");
    Radek(5, 3, "cm/s", "0.01");
    Radek(5, 4, "cm/min", "0.000166666666666666666666666666666666666666666667");
    Radek(5, 5, "m/h", "0.000277777777777777777777777777777777777777777778");
    Radek(5, 6, "km/h", "0.277777777777777777777777777777777777777777778");
    Radek(5, 7, "m/min", "0.0166666666666666666666666666666666666666666667");
    Radek(5, 8, "in/s", "0.0254");
    Radek(5, 9, "in/min", "0.000423333333333333333333333333333333333333333333");
    Radek(5, 10, "ft/s", "0.3048");
    Radek(5, 11, "ft/min", "0.00508");
    Radek(5, 12, "mph", "0.44704");
    Radek(5, 13, "kn", "0.514444444444444444444444444444444444444444444");
    Radek(6, 0, "kg", "1");
    Radek(6, 1, "dkg", "0.01");
    Radek(6, 2, "g", "0.001");
    Radek(6, 3, "mg", "0.000001");
    Radek(6, 4, "μg", "0.000000001");
    Radek(6, 5, "q", "100");
    Radek(6, 6, "t", "1000");
    Radek(6, 7, "ct", "0.0002");
    Radek(6, 8, "gr", "0.00006479891");
    Radek(6, 9, "oz", "0.028349523125");
    Radek(6, 10, "lb", "0.45359237");
    Radek(6, 11, "st", "6.35029318");
    Radek(6, 12, "sh tn", "907.18474");
    Radek(6, 13, "long tn", "1016.0469088");
    Radek(7, 0, "kg/m²", "1");
    Radek(7, 1, "g/cm²", "10");
    Radek(7, 2, "g/dm²", "0.1");
    Radek(7, 3, "kg/ha", "0.0001");
    Radek(7, 4, "t/ha", "0.1");
    Radek(7, 5, "g/m²", "0.001");
    Radek(7, 6, "mg/cm²", "0.01");
    Radek(7, 7, "oz/yd²", "0.0339057474748822954436032328854781166352456162");
    Radek(7, 8, "oz/ft²", "0.305151727273940658992429095969303049717210546");
    Radek(7, 9, "lb/ft²", "4.88242763638305054387886553550884879547536873");
    Radek(7, 10, "lb/in²", "703.069579639159278318556637113274226548453097");
    Radek(8, 0, "kg/m³", "1");
    Radek(8, 1, "g/cm³", "1000");
    Radek(8, 2, "kg/dm³", "1000");
    Radek(8, 3, "t/m³", "1000");
    Radek(8, 4, "g/l", "1");
    Radek(8, 5, "g/m³", "0.001");
    Radek(8, 6, "lb/in³", "27679.9047102031211936439620910737884467894920");
    Radek(8, 7, "lb/ft³", "16.0184633739601395796550706545565905363365116");
    Radek(8, 8, "lb/gal (US)", "119.826427316896628543913255805514235700387411");
    Radek(8, 9, "oz/in³", "1729.99404438769507460274763069211177792434325");
    Radek(9, 0, "N", "1");
    Radek(9, 1, "mN", "0.001");
    Radek(9, 2, "kN", "1000");
    Radek(9, 3, "MN", "1000000");
    Radek(9, 4, "dyn", "0.00001");
    Radek(9, 5, "p", "0.00980665");
    Radek(9, 6, "kp", "9.80665");
    Radek(9, 7, "Mp", "9806.65");
    Radek(9, 8, "ozf", "0.27801385095378125");
    Radek(9, 9, "lbf", "4.4482216152605");
    Radek(9, 10, "kip", "4448.2216152605");
    Radek(9, 11, "pdl", "0.138254954376");
    Radek(10, 0, "Pa", "1");
    Radek(10, 1, "kPa", "1000");
    Radek(10, 2, "MPa", "1000000");
    Radek(10, 3, "N/mm²", "1000000");
    Radek(10, 4, "GPa", "1000000000");
    Radek(10, 5, "mbar", "100");
    Radek(10, 6, "bar", "100000");
    Radek(10, 7, "at", "98066.5");
    Radek(10, 8, "atm", "101325");
    Radek(10, 9, "Torr", "133.322368421052631578947368421052631578947368");
    Radek(10, 10, "mm Hg", "133.322387415");
    Radek(10, 11, "mm H₂O", "9.80665");
    Radek(10, 12, "kp/mm²", "9806650");
    Radek(10, 13, "psi", "6894.75729316836133672267344534689069378138756");
    Radek(10, 14, "ksi", "6894757.29316836133672267344534689069378138756");
    Radek(11, 0, "J", "1");
    Radek(11, 1, "kJ", "1000");
    Radek(11, 2, "MJ", "1000000");
    Radek(11, 3, "Wh", "3600");
    Radek(11, 4, "kWh", "3600000");
    Radek(11, 5, "cal", "4.1868");
    Radek(11, 6, "kcal", "4186.8");
    Radek(11, 7, "kpm", "9.80665");
    Radek(11, 8, "erg", "0.0000001");
    Radek(11, 9, "eV", "0.0000000000000000001602176634");
    Radek(11, 10, "BTU (IT)", "1055.05585262");
    Radek(11, 11, "ft·lbf", "1.3558179483314004");
    Radek(12, 0, "W", "1");
    Radek(12, 1, "kW", "1000");
    Radek(12, 2, "MW", "1000000");
    Radek(12, 3, "mW", "0.001");
    Radek(12, 4, "J/h", "0.000277777777777777777777777777777777777777777778");
    Radek(12, 5, "J/min", "0.0166666666666666666666666666666666666666666667");
    Radek(12, 6, "kJ/min", "16.6666666666666666666666666666666666666666667");
    Radek(12, 7, "kJ/h", "0.277777777777777777777777777777777777777777778");
    Radek(12, 8, "kcal/h", "1.163");
    Radek(12, 9, "k (PS)", "735.49875");
    Radek(12, 10, "hp", "745.69987158227022");
    Radek(12, 11, "kpm/s", "9.80665");
    Radek(12, 12, "BTU/h", "0.293071070172222222222222222222222222222222222");
    Radek(12, 13, "ft·lbf/s", "1.3558179483314004");
    Radek(13, 0, "bit", "0.125");
    Radek(13, 1, "B", "1");
    Radek(13, 2, "kB", "1000");
    Radek(13, 3, "KiB", "1024");
    Radek(13, 4, "MB", "1000000");
    Radek(13, 5, "MiB", "1048576");
    Radek(13, 6, "GB", "1000000000");
    Radek(13, 7, "GiB", "1073741824");
    Radek(13, 8, "TB", "1000000000000");
    Radek(13, 9, "TiB", "1099511627776");
    Radek(13, 10, "PB", "1000000000000000");
    Radek(13, 11, "PiB", "1125899906842624");
}

// Each record is "row;name;symbol;size": the size is the shortest fixed-notation decimal of the
// double nearest to the exact definition, with the locale's separator and no grouping, and it
// reads back as that double.
void tst_jednotky::units()
{
    QFETCH(int, list);
    QFETCH(int, row);
    QFETCH(QString, symbol);
    QFETCH(QByteArray, exact);

    const double size = Nearest(exact);
    for (const QLocale &locale : Locales) {
        testsupport::setLocale(locale);
        const QStringList fields = Records(Lists[list].second).value(row).split(u';');
        QCOMPARE(fields.size(), 4);
        QCOMPARE(fields[0], QString::number(row));
        QVERIFY(!fields[1].isEmpty());
        QCOMPARE(fields[2], symbol);
        const QString separator = locale.decimalPoint();
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]+(\\") + separator + QStringLiteral("[0-9]+)?$"))
                     .match(fields[3])
                     .hasMatch(),
            qPrintable(fields[3]));
        QCOMPARE(
            fields[3], QString::number(size, 'f', QLocale::FloatingPointShortest).replace(u'.', separator));
        PRESNE(platform::stringToFloat(fields[3], locale), size);
    }
}

void tst_jednotky::rowCounts_data()
{
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("count");

    const int counts[] = { 8, 14, 13, 14, 10, 14, 14, 11, 10, 12, 15, 12, 14, 12 };
    static_assert(std::size(counts) == std::size(Lists));
    for (std::size_t i = 0; i < std::size(Lists); ++i)
        QTest::newRow(Lists[i].first) << int(i) << counts[i];
}

// The list is cleared before the rows are appended.
void tst_jednotky::rowCounts()
{
    QFETCH(int, list);
    QFETCH(int, count);

    QStringList records { QStringLiteral("former;row") };
    Lists[list].second(records);
    QCOMPARE(records.size(), count);
    QVERIFY(records.first().startsWith(QStringLiteral("0;")));
}

void tst_jednotky::temperature_data()
{
    QTest::addColumn<double>("kelvin");
    QTest::addColumn<QStringList>("values");

    // The defining relations: °C = K − 273.15, °F = °C · 9/5 + 32, °Ra = K · 9/5, °Ré = °C · 4/5,
    // °De = (100 − °C) · 3/2, °N = °C · 33/100, °Rø = °C · 21/40 + 7.5, gas mark = (°F − 250) / 25.
    QTest::newRow("melting ice") << 273.15
                                 << QStringList { "273.15", "0", "32", "491.67", "0", "150", "0", "7.5",
                                        "-8.72" };
    QTest::newRow("absolute zero") << 0.0
                                   << QStringList { "0", "-273.15", "-459.67", "0", "-218.52", "559.725",
                                          "-90.1395", "-135.90375", "-28.3868" };
    QTest::newRow("boiling water") << 373.15
                                   << QStringList { "373.15", "100", "212", "671.67", "80", "0", "33", "60",
                                          "-1.52" };
    QTest::newRow("1 K: the digits of the larger term")
        << 1.0
        << QStringList { "1", "-272.15", "-457.87", "1.8", "-217.72", "558.225", "-89.8095", "-135.37875",
               "-28.3148" };
}

// Nine scales, the value given in kelvins expressed on each by its definition, exact at the fixed
// points and zeros, in the locale's decimal notation.
void tst_jednotky::temperature()
{
    QFETCH(double, kelvin);
    QFETCH(QStringList, values);

    const QStringList symbols { "K", "°C", "°F", "°Ra", "°Ré", "°De", "°N", "°Rø", " " };
    for (const QLocale &locale : Locales) {
        testsupport::setLocale(locale);
        QStringList records { QStringLiteral("former;row") };
        Teplota(records, kelvin);
        QCOMPARE(records.size(), 9);
        for (int i = 0; i < 9; ++i) {
            const QStringList fields = records[i].split(u';');
            QCOMPARE(fields.size(), 4);
            QCOMPARE(fields[0], QString::number(i));
            QCOMPARE(fields[2], symbols[i]);
            QCOMPARE(fields[3], QString(values[i]).replace(u'.', locale.decimalPoint()));
        }
    }
}

PELVANT_TEST(tst_jednotky)
#include "tst_jednotky.moc"
