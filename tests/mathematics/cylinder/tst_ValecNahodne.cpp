#include "tests/mathematics/NahodneObrazce.h"
#include "tests/mathematics/cylinder/PripravekValce.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace valec_test;
using obrazec_test::Nahodne;
using obrazec_test::TDruh;

namespace {

constexpr double Pi = std::numbers::pi;

// The quantities of the cylinder of the outer radius P, the bore Q (0: solid) and the height V.
QList<double> Odvodit(double P, double Q, double Vyska)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QList<double> x(Vsechny.size(), nan);
    const double plast = 2 * Pi * Vyska * (P + Q), podstavy = 2 * Pi * (P * P - Q * Q);
    x[int(D)] = 2 * P;
    x[int(R)] = P;
    x[int(d)] = Q > 0 ? 2 * Q : nan;
    x[int(r)] = Q > 0 ? Q : nan;
    x[int(t)] = Q > 0 ? P - Q : nan;
    x[int(h)] = Vyska;
    x[int(Sp)] = plast;
    x[int(V)] = Pi * Vyska * (P * P - Q * Q);
    x[int(S)] = plast + podstavy;
    return x;
}

} // namespace

// Random solid and hollow cylinders against the sheet (see obrazec_test::OveritNahodne), in each case of
// obrazec_test::TPripad.
class tst_ValecNahodne : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void plny_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("solid cylinder");
    }
    void plny()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { "solid cylinder", TypPlny, { TDruh::Delka, TDruh::Delka },
            [](QRandomGenerator &n) {
                return QList<double> { Nahodne(n, 1, 30), Nahodne(n, 1, 60) };
            },
            [](const QList<double> &p) { return Odvodit(p[0], 0, p[1]); } };
        obrazec_test::OveritNahodne(F, rodina, 21, 3, 2, pripad);
    }
    void duty_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("hollow cylinder");
    }
    void duty()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        // The tube by its outer radius R, the angle φ of its bore r = R·sin²(φ / 2) and its height.
        const obrazec_test::TRodina rodina { "hollow cylinder", TypDuty,
            { TDruh::Delka, TDruh::Uhel, TDruh::Delka },
            [](QRandomGenerator &n) {
                const double p = Nahodne(n, 2, 30), q = Nahodne(n, 0.1, 0.9);
                return QList<double> { p, 360 / Pi * std::asin(std::sqrt(q)), Nahodne(n, 1, 60) };
            },
            [](const QList<double> &p) {
                const double sinus = std::sin(p[1] * Pi / 360);
                return Odvodit(p[0], p[0] * sinus * sinus, p[2]);
            } };
        obrazec_test::OveritNahodne(F, rodina, 22, 3, 2, pripad);
    }
};

PELVANT_TEST(tst_ValecNahodne)
#include "tst_ValecNahodne.moc"
