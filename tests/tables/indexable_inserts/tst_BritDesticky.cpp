#include "tables/indexable_inserts/BritDesticky.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QTest>

using BritDesticky::Desticky;

namespace {

// The decoders of the positions with a letter and a description.
using TDvojice = void (BritDesticky::TDesticky::*)(QString &, QString &, int) const;

} // namespace

Q_DECLARE_METATYPE(TDvojice)

// The insert decoder with the records of insertcodes and the Czech texts of the language file.
class tst_BritDesticky : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    // Inscribed circle from shape and size code, then the tolerances of a class at it.
    void tolerances_data()
    {
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("tolClass");
        QTest::addColumn<double>("diameter");
        QTest::addColumn<double>("d");
        QTest::addColumn<double>("s");
        QTest::addColumn<double>("m");
        QTest::newRow("ISO C 12 M") << 0 << "C" << 12 << "M" << 12.7 << 0.08 << 0.13 << 0.13;
        QTest::newRow("ISO C 12 N") << 0 << "C" << 12 << "N" << 12.7 << 0.08 << 0.025 << 0.13;
        QTest::newRow("ISO C 5 M") << 0 << "C" << 5 << "M" << 5.56 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ISO T 16 U") << 0 << "T" << 16 << "U" << 9.525 << 0.08 << 0.13 << 0.13;
        QTest::newRow("ISO T 27 U") << 0 << "T" << 27 << "U" << 15.875 << 0.18 << 0.13 << 0.27;
        QTest::newRow("ISO S 25 U") << 0 << "S" << 25 << "U" << 25.4 << 0.25 << 0.13 << 0.38;
        QTest::newRow("ISO S 15 L") << 0 << "S" << 15 << "L" << 15.875 << 0.1 << 0.025 << 0.025;
        QTest::newRow("ISO W 8 K") << 0 << "W" << 8 << "K" << 12.7 << 0.08 << 0.025 << 0.013;
        QTest::newRow("ISO D 15 M") << 0 << "D" << 15 << "M" << 12.7 << 0.08 << 0.13 << 0.15;
        QTest::newRow("ISO D 15 J, no d1 row") << 0 << "D" << 15 << "J" << 12.7 << 0.0 << 0.025 << 0.005;
        QTest::newRow("ISO D 7 N") << 0 << "D" << 7 << "N" << 6.35 << 0.05 << 0.025 << 0.11;
        QTest::newRow("ISO D 6 is 6, not listed") << 0 << "D" << 6 << "M" << 6.0 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ISO D 15 U, no d3 row") << 0 << "D" << 15 << "U" << 12.7 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ISO V 22 M, 0.15") << 0 << "V" << 22 << "M" << 12.7 << 0.08 << 0.13 << 0.15;
        QTest::newRow("ISO V 16 M") << 0 << "V" << 16 << "M" << 9.525 << 0.05 << 0.13 << 0.18;
        QTest::newRow("ISO V 13 M, 7.94 not listed") << 0 << "V" << 13 << "M" << 7.94 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ISO R 10 M") << 0 << "R" << 10 << "M" << 10.0 << 0.05 << 0.13 << 0.08;
        QTest::newRow("ISO R 20 M") << 0 << "R" << 20 << "M" << 20.0 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ISO H") << 0 << "H" << 12 << "M" << 0.0 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ISO C unlisted code") << 0 << "C" << 13 << "M" << 0.0 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ISO lower-case c") << 0 << "c" << 12 << "M" << 0.0 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ISO no shape, class A") << 0 << "" << 12 << "A" << 0.0 << 0.025 << 0.025 << 0.005;
        QTest::newRow("ISO class G") << 0 << "S" << 12 << "G" << 12.7 << 0.025 << 0.13 << 0.025;
        QTest::newRow("ANSI C 4") << 1 << "C" << 4 << "M" << 12.7 << 0.08 << 0.13 << 0.13;
        QTest::newRow("ANSI R 10") << 1 << "R" << 10 << "U" << 31.75 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ANSI W 4, no row") << 1 << "W" << 4 << "M" << 0.0 << 0.0 << 0.13 << 0.0;
        QTest::newRow("ANSI S 7, unlisted") << 1 << "S" << 7 << "M" << 0.0 << 0.0 << 0.13 << 0.0;
        QTest::newRow("system 2") << 2 << "C" << 4 << "M" << 0.0 << 0.0 << 0.13 << 0.0;
    }

    void tolerances()
    {
        QFETCH(int, system);
        QFETCH(QString, shape);
        QFETCH(int, code);
        QFETCH(QString, tolClass);
        QFETCH(double, diameter);
        QFETCH(double, d);
        QFETCH(double, s);
        QFETCH(double, m);
        const QChar tvar = shape.isEmpty() ? QChar() : shape[0];
        const double prumer = Desticky.VyberVepsaneKruznice(system, tvar, code);
        PRESNE(prumer, diameter);
        double tolD = -1, tolS = -1, tolM = -1;
        Desticky.VyberTolerance(tolClass[0], tolD, tolS, tolM, tvar, prumer);
        PRESNE(tolD, d);
        PRESNE(tolS, s);
        PRESNE(tolM, m);
    }

    // A class the table does not list leaves the three outputs as they were.
    void unknownClass()
    {
        for (const QChar trida : { QChar(u'm'), QChar(u'B'), QChar() }) {
            double d = 1, s = 2, m = 3;
            Desticky.VyberTolerance(trida, d, s, m, QChar(u'C'), 12.7);
            QCOMPARE(QList<double>({ d, s, m }), QList<double>({ 1, 2, 3 }));
        }
    }

    // The code text is matched whole; anything unlisted resets the output to 0.
    void sizes_data()
    {
        QTest::addColumn<bool>("radius");
        QTest::addColumn<int>("system");
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("value");
        QTest::newRow("thickness ISO 01") << false << 0 << "01" << 1.59;
        QTest::newRow("thickness ISO T1") << false << 0 << "T1" << 1.98;
        QTest::newRow("thickness ISO 04") << false << 0 << "04" << 4.76;
        QTest::newRow("thickness ISO 12") << false << 0 << "12" << 12.0;
        QTest::newRow("thickness ISO 08 unlisted") << false << 0 << "08" << 0.0;
        QTest::newRow("thickness ISO 4 is not 04") << false << 0 << "4" << 0.0;
        QTest::newRow("thickness ANSI 2") << false << 1 << "2" << 3.18;
        QTest::newRow("thickness ANSI 6") << false << 1 << "6" << 9.52;
        QTest::newRow("thickness ANSI 04 unlisted") << false << 1 << "04" << 0.0;
        QTest::newRow("thickness system 2") << false << 2 << "2" << 0.0;
        QTest::newRow("radius ISO 08") << true << 0 << "08" << 0.8;
        QTest::newRow("radius ISO 32") << true << 0 << "32" << 3.2;
        QTest::newRow("radius ISO M0") << true << 0 << "M0" << 0.0;
        QTest::newRow("radius ISO X") << true << 0 << "X" << 0.0;
        QTest::newRow("radius ANSI 6") << true << 1 << "6" << 2.4;
        QTest::newRow("radius ANSI 1") << true << 1 << "1" << 0.4;
        QTest::newRow("radius ANSI 08 unlisted") << true << 1 << "08" << 0.0;
        QTest::newRow("radius empty") << true << 0 << "" << 0.0;
    }

    void sizes()
    {
        QFETCH(bool, radius);
        QFETCH(int, system);
        QFETCH(QString, code);
        QFETCH(double, value);
        double vysledek = 99;
        if (radius)
            Desticky.VyberRadiusu(system, code, vysledek);
        else
            Desticky.VyberTloustky(system, code, vysledek);
        PRESNE(vysledek, value);
    }

    void wiperAngles_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("clearance");
        QTest::newRow("A") << "A" << QString::fromUtf8("45°") << QString::fromUtf8("3°");
        QTest::newRow("B, no setting angle") << "B"
                                             << "?" << QString::fromUtf8("5°");
        QTest::newRow("F") << "F" << QString::fromUtf8("85°") << QString::fromUtf8("25°");
        QTest::newRow("N") << "N"
                           << "?" << QString::fromUtf8("0°");
        QTest::newRow("P") << "P" << QString::fromUtf8("90°") << QString::fromUtf8("11°");
        QTest::newRow("Z") << "Z" << QString::fromUtf8("Speciální") << QString::fromUtf8("Speciální");
        QTest::newRow("lower-case a") << "a"
                                      << "?"
                                      << "?";
    }

    void wiperAngles()
    {
        QFETCH(QString, letter);
        QFETCH(QString, setting);
        QFETCH(QString, clearance);
        QString nastaveni = QStringLiteral("old"), fazetka = QStringLiteral("old");
        Desticky.VyberUhluNastaveni(letter[0], nastaveni);
        Desticky.VyberUhluFazetky(letter[0], fazetka);
        QCOMPARE(nastaveni, setting);
        QCOMPARE(fazetka, clearance);
    }

    void shape_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("outputs");
        QTest::newRow("first, hexagon")
            << 0
            << QStringList({ "H", QString::fromUtf8("120°"), QString::fromUtf8("Šestiúhelník"),
                   QString::fromUtf8("Rovnostranné a rovnoúhlé") });
        QTest::newRow("round") << 3
                               << QStringList(
                                      { "R", QString::fromUtf8("–"), "Kruh", QString::fromUtf8("Kruhové") });
        QTest::newRow("last, parallelogram")
            << 15
            << QStringList({ "K", QString::fromUtf8("55°"), QString::fromUtf8("Rovnoběžník 55°"),
                   QString::fromUtf8("Nerovnostranné a nerovnoúhlé") });
        QTest::newRow("past the end keeps") << 16 << QStringList({ "a", "b", "c", "d" });
        QTest::newRow("none chosen keeps") << -1 << QStringList({ "a", "b", "c", "d" });
    }

    void shape()
    {
        QFETCH(int, index);
        QFETCH(QStringList, outputs);
        QStringList vystupy { "a", "b", "c", "d" };
        Desticky.VyberTvaru(vystupy[0], vystupy[1], vystupy[2], vystupy[3], index);
        QCOMPARE(vystupy, outputs);
    }

    // Letter and description of the other library positions; the last clearance angle is a key.
    void pairs_data()
    {
        QTest::addColumn<TDvojice>("decode");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("text");
        const TDvojice uhel = &BritDesticky::TDesticky::VyberUhluHrbetu;
        const TDvojice provedeni = &BritDesticky::TDesticky::VyberProvedeni;
        const TDvojice hrana = &BritDesticky::TDesticky::VyberRezneHrany;
        const TDvojice posuv = &BritDesticky::TDesticky::VyberSmeruPosuvu;
        QTest::newRow("clearance A") << uhel << 0 << "A" << QString::fromUtf8("3°");
        QTest::newRow("clearance P") << uhel << 8 << "P" << QString::fromUtf8("11°");
        QTest::newRow("clearance O, a key") << uhel << 9 << "O" << QString::fromUtf8("jiný");
        QTest::newRow("clearance past the end") << uhel << 10 << "x"
                                                << "y";
        QTest::newRow("type N") << provedeni << 0 << "N"
                                << QString::fromUtf8("Bez upínacího otvoru, bez utvařeče třísky");
        QTest::newRow("type X") << provedeni << 14 << "X" << QString::fromUtf8("Zvláštní provedení");
        QTest::newRow("type past the end") << provedeni << 15 << "x"
                                           << "y";
        QTest::newRow("edge F") << hrana << 0 << "F" << QString::fromUtf8("Ostrá hrana");
        QTest::newRow("edge P") << hrana << 5 << "P" << QString::fromUtf8("Dvojitě sražená a zaoblená hrana");
        QTest::newRow("feed R") << posuv << 0 << "R" << QString::fromUtf8("Pravý");
        QTest::newRow("feed N") << posuv << 2 << "N" << QString::fromUtf8("Neutrální (oboustranný)");
        QTest::newRow("feed past the end") << posuv << 3 << "x"
                                           << "y";
    }

    // Every key the library delivers has its Czech text.
    void everyKeyHasText()
    {
        for (int i = 0; i < 16; ++i) {
            QString znak, uhel, popis, skupina;
            Desticky.VyberTvaru(znak, uhel, popis, skupina, i);
            QVERIFY2(!popis.isEmpty() && !skupina.isEmpty(), qPrintable(znak));
        }
        const std::pair<TDvojice, int> pozice[] = { { &BritDesticky::TDesticky::VyberUhluHrbetu, 10 },
            { &BritDesticky::TDesticky::VyberProvedeni, 15 },
            { &BritDesticky::TDesticky::VyberRezneHrany, 6 },
            { &BritDesticky::TDesticky::VyberSmeruPosuvu, 3 } };
        for (const auto &[dekodovat, pocet] : pozice)
            for (int i = 0; i < pocet; ++i) {
                QString znak, popis;
                (Desticky.*dekodovat)(znak, popis, i);
                QVERIFY2(!znak.isEmpty() && !popis.isEmpty(), qPrintable(znak));
            }
    }

    void pairs()
    {
        QFETCH(TDvojice, decode);
        QFETCH(int, index);
        QFETCH(QString, letter);
        QFETCH(QString, text);
        QString znak = QStringLiteral("x"), popis = QStringLiteral("y");
        (Desticky.*decode)(znak, popis, index);
        QCOMPARE(znak, letter);
        QCOMPARE(popis, text);
    }
};

PELVANT_TEST(tst_BritDesticky)
#include "tst_BritDesticky.moc"
