#include "tests/mathematics/NahodneObrazce.h"
#include "tests/mathematics/circle/PripravekKruhu.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace kruh_test;
using obrazec_test::Nahodne;
using obrazec_test::TDruh;

namespace {

constexpr double Pi = std::numbers::pi;

// The quantities of the shape Typ of a circle of radius P: the sector or segment of the central
// angle 2·Pul (in degrees; a half angle of the selector's kind spans every central angle), the
// annulus with the inner radius Q and its sector of that angle.
QList<double> Odvodit(int Typ, double P, double Pul = 0, double Q = 0)
{
    QList<double> x(Vsechny.size(), std::numeric_limits<double>::quiet_NaN());
    const double uhel = 2 * Pul * Pi / 180;
    x[int(D)] = 2 * P;
    x[int(R)] = P;
    switch (Typ) {
    case Cely:
        x[int(O)] = 2 * Pi * P;
        x[int(S)] = Pi * P * P;
        break;
    case Vysec:
        x[int(alfa)] = 2 * Pul;
        x[int(l)] = P * uhel;
        x[int(O)] = P * uhel + 2 * P;
        x[int(S)] = P * P * uhel / 2;
        break;
    case Usec:
        x[int(alfa)] = 2 * Pul;
        x[int(l)] = P * uhel;
        x[int(h)] = P * (1 - std::cos(uhel / 2));
        x[int(t)] = 2 * P * std::sin(uhel / 2);
        x[int(O)] = x[int(l)] + x[int(t)];
        x[int(S)] = P * P * (uhel - std::sin(uhel)) / 2;
        break;
    default:
        x[int(d)] = 2 * Q;
        x[int(r)] = Q;
        x[int(alfa)] = 2 * Pul;
        x[int(w)] = P - Q;
        x[int(Ov)] = uhel * (P + Q) + 2 * (P - Q);
        x[int(Sv)] = uhel * (P * P - Q * Q) / 2;
        x[int(O)] = 2 * Pi * (P + Q);
        x[int(S)] = Pi * (P * P - Q * Q);
    }
    return x;
}

// A random circle, sector or segment (radius, half angle) with the central angle between Od and
// Do degrees, which its field shows.
QList<double> Nahodny(QRandomGenerator &n, double Od, double Do)
{
    return { Nahodne(n, 2, 40), Nahodne(n, Od, Do) / 2 };
}

} // namespace

// Random circles, sectors, segments and annuli against the sheet (see
// obrazec_test::OveritNahodne), in each case of obrazec_test::TPripad. The lines of a segment with its
// chord and area besides the circle and the height fix it more than once.
class tst_KruhNahodne : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void kruh_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("circle");
    }
    void kruh()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { "circle", Cely, { TDruh::Delka },
            [](QRandomGenerator &n) { return QList<double> { Nahodne(n, 1, 40) }; },
            [](const QList<double> &p) { return Odvodit(Cely, p[0]); } };
        obrazec_test::OveritNahodne(F, rodina, 8, 4, 2, pripad);
    }
    void vysecAUsec_data()
    {
        QTest::addColumn<int>("typ");
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("sector", Vysec);
        obrazec_test::RadkyPripadu("segment", Usec);
    }
    void vysecAUsec()
    {
        QFETCH(int, typ);
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { NazevTypu(typ), typ, { TDruh::Delka, TDruh::Uhel },
            [typ](QRandomGenerator &n) { return Nahodny(n, typ == Vysec ? 15 : 30, 170); },
            [typ](const QList<double> &p) { return Odvodit(typ, p[0], p[1]); },
            [](QRandomGenerator &n) { return Nahodny(n, 2, 358); } };
        obrazec_test::OveritNahodne(F, rodina, 8 + typ, 3, 2, pripad);
    }
    void mezikruzi_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("annulus");
    }
    void mezikruzi()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        // The inner radius and the width: the outer radius is their sum.
        const obrazec_test::TRodina rodina { "annulus", Mezikruzi,
            { TDruh::Delka, TDruh::Delka, TDruh::Uhel },
            [](QRandomGenerator &n) {
                const double p = Nahodne(n, 3, 40), q = p * Nahodne(n, 0.1, 0.9);
                return QList<double> { q, p - q, Nahodne(n, 15, 170) / 2 };
            },
            [](const QList<double> &p) { return Odvodit(Mezikruzi, p[0] + p[1], p[2], p[0]); },
            [](QRandomGenerator &n) {
                return QList<double> { Nahodne(n, 1, 40), Nahodne(n, 1, 40), Nahodne(n, 1, 179) };
            } };
        obrazec_test::OveritNahodne(F, rodina, 11, 3, 2, pripad);
    }
};

PELVANT_TEST(tst_KruhNahodne)
#include "tst_KruhNahodne.moc"
