#include "tests/mathematics/NahodneObrazce.h"
#include "tests/mathematics/sphere/PripravekKoule.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace koule_test;
using obrazec_test::Nahodne;
using obrazec_test::TDruh;

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Stupen = Pi / 180;

// The quantities of a sphere of radius P, none of its parts.
QList<double> CelaKoule(double P)
{
    QList<double> x(Vsechny.size(), std::numeric_limits<double>::quiet_NaN());
    x[int(D)] = 2 * P;
    x[int(R)] = P;
    x[int(V)] = 4 * Pi * P * P * P / 3;
    x[int(S)] = 4 * Pi * P * P;
    return x;
}

// The part of a sphere of radius P cut off by planes at the angles Fi1 and Fi2 from the axis
// (the plane at the angle φ lies R·cos φ below the centre): a cap of the height up to the first
// plane, or the zone between them, its base a at the first plane and b at the second.
QList<double> Cast(int Typ, double P, double Fi1, double Fi2 = 0)
{
    QList<double> x = CelaKoule(P);
    const double y1 = -P * std::cos(Fi1 * Stupen);
    const double y2 = Typ == Vrstva ? -P * std::cos(Fi2 * Stupen) : -P;
    const double a2 = P * P - y1 * y1, b2 = P * P - y2 * y2, v = std::abs(y2 - y1);
    x[int(a)] = std::sqrt(a2);
    x[int(h)] = v;
    switch (Typ) {
    case Vysec:
        x[int(V)] = 2 * Pi * P * P * v / 3;
        x[int(S)] = Pi * P * (2 * v + x[int(a)]);
        break;
    case Usec:
        x[int(M)] = 2 * Pi * P * v;
        x[int(V)] = Pi * v * v * (3 * P - v) / 3;
        x[int(S)] = x[int(M)] + Pi * a2;
        break;
    default:
        x[int(b)] = std::sqrt(b2);
        x[int(M)] = 2 * Pi * P * v;
        x[int(V)] = Pi * std::abs(P * P * (y2 - y1) - (y2 * y2 * y2 - y1 * y1 * y1) / 3);
        x[int(S)] = x[int(M)] + Pi * (a2 + b2);
    }
    return x;
}

} // namespace

// Random spheres, sectors, caps and zones against the sheet (see obrazec_test::OveritNahodne), at
// each of the options' places. The lines of a sector or zone with the surface fix it more than
// once.
class tst_KouleNahodne : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void cela_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("whole sphere");
    }
    void cela()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { "whole sphere", Cela, { TDruh::Delka },
            [](QRandomGenerator &n) { return QList<double> { Nahodne(n, 1, 40) }; },
            [](const QList<double> &t) { return CelaKoule(t[0]); } };
        obrazec_test::OveritNahodne(F, rodina, 13, 4, 2, pripad);
    }
    void vysecAUsec_data()
    {
        QTest::addColumn<int>("typ");
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("sector", Vysec);
        obrazec_test::RadkyPripadu("cap", Usec);
    }
    void vysecAUsec()
    {
        QFETCH(int, typ);
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { NazevTypu(typ), typ, { TDruh::Delka, TDruh::Uhel },
            [](QRandomGenerator &n) {
                return QList<double> { Nahodne(n, 2, 40), Nahodne(n, 25, 155) };
            },
            [typ](const QList<double> &t) { return Cast(typ, t[0], t[1]); },
            [](QRandomGenerator &n) {
                return QList<double> { Nahodne(n, 1, 100), Nahodne(n, 1, 179) };
            } };
        obrazec_test::OveritNahodne(F, rodina, 13 + typ, 3, 2, pripad);
    }
    void vrstva_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("zone");
    }
    void vrstva()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        // The planes a tenth of the radius apart at least, either above the other.
        const auto roviny = [](QRandomGenerator &n, double Od, double Do) {
            for (;;) {
                const double fi1 = Nahodne(n, Od, Do), fi2 = Nahodne(n, Od, Do);
                if (std::abs(std::cos(fi1 * Stupen) - std::cos(fi2 * Stupen)) > 0.1)
                    return std::pair { fi1, fi2 };
            }
        };
        const obrazec_test::TRodina rodina { "zone", Vrstva, { TDruh::Delka, TDruh::Uhel, TDruh::Uhel },
            [roviny](QRandomGenerator &n) {
                const double r = Nahodne(n, 3, 40);
                const auto [fi1, fi2] = roviny(n, 20, 160);
                return QList<double> { r, fi1, fi2 };
            },
            [](const QList<double> &t) { return Cast(Vrstva, t[0], t[1], t[2]); },
            [roviny](QRandomGenerator &n) {
                const double r = Nahodne(n, 1, 100);
                const auto [fi1, fi2] = roviny(n, 1, 179);
                return QList<double> { r, fi1, fi2 };
            } };
        obrazec_test::OveritNahodne(F, rodina, 16, 3, 2, pripad);
    }
};

PELVANT_TEST(tst_KouleNahodne)
#include "tst_KouleNahodne.moc"
