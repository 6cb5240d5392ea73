/*
 * Checks the reader that fills three parallel lists (names, symbols, sizes) for one kind of unit,
 * and the conversion of a number between two such sizes. Sizes travel as text with a decimal
 * comma, so the Czech locale is state that the expected values rest on. The names file is found
 * relative to the working directory; the test of broken files moves that directory to a temporary
 * one, and cleanup() puts directory and locale back after each data row.
 */
#include "frame/KonverzeJednotek.h"
#include "platform/NumberText.h"
#include "platform/XmlDocument.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// chybnySoubor_data() keeps this type in a test column, and Qt's metatype system has to know a
// column's type.
Q_DECLARE_METATYPE(TNacteniJednotek)

// The reader the unit-conversion dialog and the units page share: the library's rows of a kind
// with the names of "lng/jednotky.xml".
class tst_KonverzeJednotek : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // chybnySoubor() leaves the working directory inside a QTemporaryDir that is deleted on
        // return; without this the next row would look for the names file in a folder that is
        // gone.
        QDir::setCurrent(testsupport::sourceDataDir());
        testsupport::setLocale(QLocale(QLocale::Czech, QLocale::Czechia));
    }

    void pevneRadky_data()
    {
        // Holds a TJednotkaKonverze, the dialog's kind; the column of the same name in
        // nazvy_data() holds a TDruhPrevodu instead.
        QTest::addColumn<int>("druh");
        // Zero-based position in the lists, so a unit inserted ahead of one of these rows shifts
        // it and fails the test.
        QTest::addColumn<int>("radek");
        QTest::addColumn<QString>("znacka");
        QTest::addColumn<double>("velikost");

        QTest::newRow("length um") << int(jkDelka) << 2 << "μm" << 0.000001;
        QTest::newRow("length mm") << int(jkDelka) << 3 << "mm" << 0.001;
        QTest::newRow("mass kg") << int(jkHmotnost) << 0 << "kg" << 1.0;
        QTest::newRow("mass g") << int(jkHmotnost) << 2 << "g" << 0.001;
        QTest::newRow("mass per area g/m2") << int(jkPlosnaHustota) << 5 << "g/m²" << 0.001;
        QTest::newRow("angle degree") << int(jkUhel) << 3 << "°" << 0.017453292519943295;
        QTest::newRow("area mm2") << int(jkPlocha) << 1 << "mm²" << 0.000001;
        QTest::newRow("volume mm3") << int(jkObjem) << 1 << "mm³" << 0.000000001;
        QTest::newRow("density kg/m3") << int(jkObjemovaHustota) << 0 << "kg/m³" << 1.0;
        // 1 mm/min is 0.001 m in 60 s, hence 0.001 / 60 = 1 / 60000.
        QTest::newRow("speed mm/min") << int(jkRychlost) << 2 << "mm/min" << 1.0 / 60000;
        QTest::newRow("speed m/min") << int(jkRychlost) << 7 << "m/min" << 1.0 / 60;
        QTest::newRow("time min") << int(jkCas) << 5 << "min" << 60.0;
        QTest::newRow("force N") << int(jkSila) << 0 << "N" << 1.0;
        QTest::newRow("power kW") << int(jkVykon) << 1 << "kW" << 1000.0;
        QTest::newRow("power J/min") << int(jkVykon) << 5 << "J/min" << 1.0 / 60;
        // 1 N over 0.000001 m² gives 1000000 in the base unit.
        QTest::newRow("pressure N/mm2") << int(jkTlak) << 3 << "N/mm²" << 1000000.0;
        QTest::newRow("energy J") << int(jkEnergie) << 0 << "J" << 1.0;
    }

    // The rows the unit buttons name by position, reached through the dialog's kinds.
    void pevneRadky()
    {
        QFETCH(int, druh);
        QFETCH(int, radek);
        QFETCH(QString, znacka);
        QFETCH(double, velikost);

        TJednotkyDruhu jednotky;
        QCOMPARE(NacistJednotky(DruhPrevodu(TJednotkaKonverze(druh)), jednotky), TNacteniJednotek::Nacteno);
        // value() yields an empty string past the end of the list, so a list that is too short
        // fails the comparison instead of stopping the program.
        QCOMPARE(jednotky.Znacky.value(radek), znacka);
        PRESNE(platform::stringToFloat(jednotky.Velikosti.value(radek)), velikost);
    }

    void nazvy_data()
    {
        QTest::addColumn<int>("druh");
        // The row label doubles as the section name: nazvy() builds the same "SK" plus number to
        // find the kind in the file.
        for (int d = dpRovinnyUhel; d <= dpTeplota; ++d)
            QTest::addRow("SK%d", d) << d;
    }

    // Every row has a name and a symbol, and the kind's section names no row beyond the list.
    void nazvy()
    {
        QFETCH(int, druh);

        TJednotkyDruhu jednotky;
        // The 300 is the temperature that the dpTeplota row converts.
        QCOMPARE(NacistJednotky(TDruhPrevodu(druh), jednotky, 300), TNacteniJednotek::Nacteno);
        const qsizetype pocet = jednotky.Nazvy.size();
        // With an empty list the loop below would check nothing and pass.
        QVERIFY(pocet > 0);
        QCOMPARE(jednotky.Znacky.size(), pocet);
        QCOMPARE(jednotky.Velikosti.size(), pocet);
        for (qsizetype i = 0; i < pocet; ++i) {
            QVERIFY2(!jednotky.Nazvy[i].trimmed().isEmpty(), qPrintable(QString::number(i)));
            // Not trimmed, unlike the name: the temperature list has a row whose symbol is a
            // single space.
            QVERIFY2(!jednotky.Znacky[i].isEmpty(), qPrintable(QString::number(i)));
        }
        platform::XmlDocument soubor;
        QVERIFY(soubor.load(SouborJednotek()));
        const QDomElement sekce = soubor.root().firstChildElement(QStringLiteral("SK%1").arg(druh));
        // A name left in the file for a row the library no longer has makes this count too high.
        QCOMPARE(sekce.childNodes().count(), pocet);
    }

    // The temperature list carries the given temperature on each scale.
    void teplota()
    {
        TJednotkyDruhu jednotky;
        QCOMPARE(NacistJednotky(dpTeplota, jednotky, 373.15), TNacteniJednotek::Nacteno);
        // 373.15 K less 273.15 is 100 °C, and 100 × 9 / 5 + 32 is 212 °F.
        QCOMPARE(jednotky.Velikosti.mid(0, 3), (QStringList { "373,15", "100", "212" }));
        QCOMPARE(jednotky.Nazvy.value(8), QStringLiteral("plynová značka"));
        QCOMPARE(jednotky.Znacky.value(8), QStringLiteral(" "));
    }

    void chybnySoubor_data()
    {
        QTest::addColumn<QByteArray>("obsah"); // null: no file
        QTest::addColumn<bool>("slozka"); // a folder of the file's name
        QTest::addColumn<TNacteniJednotek>("stav");

        QTest::newRow("missing") << QByteArray() << false << TNacteniJednotek::ChybiSoubor;
        QTest::newRow("not XML") << QByteArray("SK0;P0;radián") << false << TNacteniJednotek::ChybnySoubor;
        // The path exists but cannot be read as a file, which must be told apart from a missing
        // one.
        QTest::newRow("folder") << QByteArray() << true << TNacteniJednotek::ChybnySoubor;
        QTest::newRow("no sections") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Jednotky/>")
                                     << false << TNacteniJednotek::Nacteno;
    }

    // Without a names file that can be read the units stay as they were; a file without the
    // kind's section gives every row an empty name.
    void chybnySoubor()
    {
        QFETCH(QByteArray, obsah);
        QFETCH(bool, slozka);
        QFETCH(TNacteniJednotek, stav);

        QTemporaryDir adresar;
        // In the folder case mkpath() turns the file's own name into a directory; otherwise only
        // its parent is made.
        QVERIFY(
            QDir(adresar.path()).mkpath(slozka ? QStringLiteral("lng/jednotky.xml") : QStringLiteral("lng")));
        // Null also in the folder row, so nothing tries to write over the directory. Leaving the
        // block closes the file, which flushes it before the reader opens it.
        if (!obsah.isNull()) {
            QFile soubor(adresar.filePath(QStringLiteral("lng/jednotky.xml")));
            QVERIFY(soubor.open(QIODevice::WriteOnly));
            soubor.write(obsah);
        }
        QVERIFY(QDir::setCurrent(adresar.path()));

        TJednotkyDruhu jednotky { { QStringLiteral("předchozí") }, { QStringLiteral("x") },
            { QStringLiteral("1") } };
        QCOMPARE(NacistJednotky(dpDelka, jednotky), stav);
        if (stav == TNacteniJednotek::Nacteno) {
            // The length list has 14 rows. Their symbols come from the library, so row 3 is still
            // "mm" although no name was found.
            QCOMPARE(jednotky.Nazvy, QStringList(14, QString()));
            QCOMPARE(jednotky.Znacky.value(3), QStringLiteral("mm"));
        } else {
            QCOMPARE(jednotky.Nazvy, QStringList { QStringLiteral("předchozí") });
        }
    }

    void prevod_data()
    {
        QTest::addColumn<double>("hodnota");
        QTest::addColumn<QString>("zdroj");
        QTest::addColumn<QString>("cil");
        QTest::addColumn<double>("vysledek");

        // The result is value × source size / target size: 2 × 1 / 0.001 = 2000.
        QTest::newRow("m to mm") << 2.0 << "1"
                                 << "0,001" << 2000.0;
        QTest::newRow("in to mm") << 1.0 << "0,0254"
                                  << "0,001" << 25.4;
        // Two reciprocals, a product and a quotient leave a last binary digit the decimal sizes do
        // not mean: the result is the number of its 15 significant digits, as written by hand.
        QTest::newRow("PS to kW") << 1.0 << "735,49875"
                                  << "1000" << 0.73549875;
        QTest::newRow("ft to ft") << 0.1 << "0,3048"
                                  << "0,3048" << 0.1;
        // Sizes per second: 0.0254 / 60 against 0.001 / 60, so the sixtieths cancel and 25.4
        // remains.
        QTest::newRow("in/min to mm/min") << 1.0 << "0,00042333333333333334"
                                          << "0,000016666666666666667" << 25.4;
        QTest::newRow("ft/min to m/min") << 100.0 << "0,00508"
                                         << "0,016666666666666666" << 30.48;
        QTest::newRow("source size zero") << 2.0 << "0"
                                          << "0,001" << 0.0;
        // Plain arithmetic would give -2000 here; a target size that is not positive gives 0
        // instead.
        QTest::newRow("target size negative") << 2.0 << "1"
                                              << "-0,001" << 0.0;
        QTest::newRow("source size no number") << 2.0 << "abc"
                                               << "0,001" << 0.0;
        QTest::newRow("target size missing") << 2.0 << "1"
                                             << "" << 0.0;
        // Under the Czech locale the point is no decimal separator, so the text is not a number
        // and the result is 0.
        QTest::newRow("size with a point in Czech") << 2.0 << "1"
                                                    << "0.001" << 0.0;
    }

    void prevod()
    {
        QFETCH(double, hodnota);
        QFETCH(QString, zdroj);
        QFETCH(QString, cil);
        QFETCH(double, vysledek);

        PRESNE(PrevestJednotku(hodnota, zdroj, cil), vysledek);
    }
};

PELVANT_TEST(tst_KonverzeJednotek)
#include "tst_KonverzeJednotek.moc"
