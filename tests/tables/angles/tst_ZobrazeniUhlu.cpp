#include "tables/angles/Obrazky.h"
#include "tables/angles/ZobrazeniUhlu.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/support/TestSupport.h"

#include <QImage>
#include <QTest>

#include <cmath>

using Obrazky::TImageDraw;
using ZobrazeniUhlu::TZobrazeniUhlu;

namespace {

// Whether a pixel of colour Barva lies within Okoli pixels of (X, Y).
bool Blizko(const QImage &Obrazek, int X, int Y, QRgb Barva, int Okoli = 2)
{
    for (int y = Y - Okoli; y <= Y + Okoli; ++y)
        for (int x = X - Okoli; x <= X + Okoli; ++x)
            if (Obrazek.valid(x, y) && Obrazek.pixel(x, y) == Barva)
                return true;
    return false;
}

int Pocet(const QImage &Obrazek, QRgb Barva)
{
    int n = 0;
    for (int y = 0; y < Obrazek.height(); ++y)
        for (int x = 0; x < Obrazek.width(); ++x)
            n += Obrazek.pixel(x, y) == Barva;
    return n;
}

const QRgb Cerna = qRgb(0, 0, 0);
const QRgb Cervena = qRgb(255, 0, 0);

} // namespace

// The angle model (both conversions and the class name) and the drawing of an angle.
class tst_ZobrazeniUhlu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { pripravek::Start(); }

    void naDesetinne_data()
    {
        QTest::addColumn<int>("stupne");
        QTest::addColumn<int>("minuty");
        QTest::addColumn<double>("vteriny");
        QTest::addColumn<double>("uhel");
        QTest::newRow("30° 30' 0\"") << 30 << 30 << 0.0 << 30.5;
        QTest::newRow("10° 5' 59.99999999999872\"") << 10 << 5 << 59.99999999999872 << 10.1;
        QTest::newRow("359° 59' 59.999\"") << 359 << 59 << 59.999 << 359.99999972222224;
    }
    void naDesetinne()
    {
        QFETCH(int, stupne);
        QFETCH(int, minuty);
        QFETCH(double, vteriny);
        QFETCH(double, uhel);
        PRESNE(TZobrazeniUhlu().VyslednyDesetinnyStupen(quint16(stupne), quint16(minuty), vteriny), uhel);
    }

    void naStupne_data()
    {
        QTest::addColumn<double>("uhel");
        QTest::addColumn<int>("stupne");
        QTest::addColumn<int>("minuty");
        QTest::addColumn<double>("vteriny");
        QTest::newRow("30.5") << 30.5 << 30 << 30 << 0.0;
        QTest::newRow("10.1 keeps every digit of the seconds") << 10.1 << 10 << 5 << 59.99999999999872;
        QTest::newRow("0") << 0.0 << 0 << 0 << 0.0;
    }
    void naStupne()
    {
        QFETCH(double, uhel);
        QFETCH(int, stupne);
        QFETCH(int, minuty);
        QFETCH(double, vteriny);
        TZobrazeniUhlu m;
        m.VyslednyStupen(uhel);
        QCOMPARE(int(m.Stupne), stupne);
        QCOMPARE(int(m.Minuty), minuty);
        PRESNE(m.Vteriny, vteriny);
    }

    void nazevUhlu_data()
    {
        QTest::addColumn<double>("uhel");
        QTest::addColumn<QString>("klic");
        QTest::newRow("0") << 0.0 << "Uhel0";
        QTest::newRow("just above 0") << 1e-300 << "Uhel090";
        QTest::newRow("89.999") << 89.999 << "Uhel090";
        QTest::newRow("90") << 90.0 << "Uhel90";
        QTest::newRow("90.5") << 90.5 << "Uhel90180";
        QTest::newRow("180") << 180.0 << "Uhel180";
        QTest::newRow("359.9989") << 359.9989 << "Uhel180360";
        QTest::newRow("359.999 already full") << 359.999 << "Uhel360";
        QTest::newRow("359.99999999") << 359.99999999 << "Uhel360";
        QTest::newRow("negative") << -1.0 << "Uhel0";
    }
    void nazevUhlu()
    {
        QFETCH(double, uhel);
        QFETCH(QString, klic);
        QCOMPARE(TZobrazeniUhlu::KlicUhlu(uhel), klic);
        const QString nazev = TZobrazeniUhlu().NazevUhlu(uhel);
        QVERIFY(!nazev.isEmpty());
        QCOMPARE(nazev, pripravek::Text(QStringLiteral("Polozky"), klic));
    }

    // The 268 × 265 picture of the page: origin, axis length and the 30° ray in logical units.
    void meritko()
    {
        TImageDraw kresba;
        QImage obrazek(268, 265, QImage::Format_RGB32);
        kresba.AngleView(obrazek, 30);
        QCOMPARE(kresba.OriginX(), 134);
        QCOMPARE(kresba.OriginY(), 132);
        QCOMPARE(kresba.Length(), 3404);
        QCOMPARE(TImageDraw::KonecPaprsku(3404, 30), QPoint(2948, 1702));
        QCOMPARE(TImageDraw::KonecPaprsku(3404, 90), QPoint(0, 3404));
        QCOMPARE(TImageDraw::KonecPaprsku(3404, 180), QPoint(-3404, 0));
    }

    // 0°: the axes and the ray in the red axis pen, no arc, nothing black.
    void nulovyUhel()
    {
        QImage obrazek(268, 265, QImage::Format_RGB32);
        Obrazky::ImageDraw.AngleView(obrazek, 0);
        QCOMPARE(Pocet(obrazek, Cerna), 0);
        QVERIFY(Pocet(obrazek, Cervena) > 0);
        QVERIFY(Blizko(obrazek, 134 + 60, 132, Cervena, 0));
    }

    // 90°: a black quarter arc upward from the positive x axis, the ray up the y axis; the lower
    // half keeps only the red axis.
    void pravyUhel()
    {
        QImage obrazek(268, 265, QImage::Format_RGB32);
        Obrazky::ImageDraw.AngleView(obrazek, 90);
        const double r = TImageDraw::NaPixely(3404);
        const int d = int(std::lround(r / std::sqrt(2.0)));
        QVERIFY(Blizko(obrazek, 134 + d, 132 - d, Cerna));
        QVERIFY(!Blizko(obrazek, 134 + d, 132 + d, Cerna));
        QVERIFY(!Blizko(obrazek, 134 - d, 132 - d, Cerna));
        QVERIFY(Blizko(obrazek, 134, 132 - 60, Cerna, 0));
        QVERIFY(!Blizko(obrazek, 134, 132 + 60, Cerna));
        QVERIFY(Blizko(obrazek, 134, 132 + 60, Cervena, 6));
    }
};

PELVANT_TEST(tst_ZobrazeniUhlu)
#include "tst_ZobrazeniUhlu.moc"
