#include "tests/mathematics/NahodneObrazce.h"
#include "tests/mathematics/trapezoid/PripravekLichobezniku.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace lichobeznik_test;
using obrazec_test::TDruh;

namespace {

constexpr double Stupen = std::numbers::pi / 180;

// A trapezoid by its bases a and c, its height h and the offset x of c's start from a's start
// along a: d joins the starts at α, b the ends at β; p closes the triangle of a, b and β, q that
// of a, d and α.
QList<double> Odvodit(const QList<double> &T)
{
    const double A = T[0], C = T[1], H = T[2], X = T[3];
    const double B = std::hypot(A - C - X, H), D = std::hypot(X, H);
    const double Alfa = std::atan2(H, X) / Stupen, Beta = std::atan2(H, A - C - X) / Stupen;
    QList<double> x(Vsechny.size());
    x[int(a)] = A;
    x[int(b)] = B;
    x[int(c)] = C;
    x[int(d)] = D;
    x[int(m)] = (A + C) / 2;
    x[int(h)] = H;
    x[int(p)] = std::sqrt(A * A + B * B - 2 * A * B * std::cos(Beta * Stupen));
    x[int(q)] = std::sqrt(A * A + D * D - 2 * A * D * std::cos(Alfa * Stupen));
    x[int(alfa)] = Alfa;
    x[int(beta)] = Beta;
    x[int(O)] = A + B + C + D;
    x[int(S)] = (A + C) / 2 * H;
    return x;
}

// The base a the longer one and both its angles at most right, as the formulas from a sine take
// them; now and then a right angle at either end, and a rectangle (c = a).
QList<double> Nahodny(QRandomGenerator &Nahoda)
{
    using obrazec_test::Nahodne, obrazec_test::Obcas;
    const double A = Nahodne(Nahoda, 3, 100);
    const double C = Obcas(Nahoda, 0.1) ? A : Nahodne(Nahoda, 1, A - 1);
    const double H = Nahodne(Nahoda, 1, 100);
    const double volno = A - C;
    const double X = Obcas(Nahoda, 0.2) ? 0 : Obcas(Nahoda, 0.1) ? volno : Nahodne(Nahoda, 0, volno);
    return { A, C, H, X };
}

// An obtuse trapezoid: the base a the longer one, the angle at one end of it above a right one
// (c reaching beyond that end by up to 60 mm).
QList<double> Tupy(QRandomGenerator &Nahoda)
{
    using obrazec_test::Nahodne, obrazec_test::Obcas;
    const double A = Nahodne(Nahoda, 3, 100);
    const double C = Nahodne(Nahoda, 1, A - 1);
    const double presah = Nahodne(Nahoda, 0.5, 60);
    return { A, C, Nahodne(Nahoda, 1, 100), Obcas(Nahoda, 0.5) ? -presah : A - C + presah };
}

// Any trapezoid: either base the longer, the offset of either sign.
QList<double> Cely(QRandomGenerator &Nahoda)
{
    using obrazec_test::Nahodne;
    return { Nahodne(Nahoda, 1, 100), Nahodne(Nahoda, 1, 100), Nahodne(Nahoda, 1, 100),
        Nahodne(Nahoda, -100, 100) };
}

} // namespace

// Random trapezoids, right-angled ones and rectangles among them, and obtuse ones, against the
// sheet (see obrazec_test::OveritNahodne), in each case of obrazec_test::TPripad. The inputs of an obtuse
// one may fix an acute one too (an angle from its sine), whose result then fits.
class tst_LichobeznikNahodne : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void lichobeznik_data()
    {
        QTest::addColumn<bool>("tupy");
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("trapezoid", false);
        obrazec_test::RadkyPripadu("obtuse trapezoid", true);
    }
    void lichobeznik()
    {
        QFETCH(bool, tupy);
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { tupy ? "obtuse trapezoid" : "trapezoid", 0,
            { TDruh::Delka, TDruh::Delka, TDruh::Delka, TDruh::Posun }, tupy ? Tupy : Nahodny, Odvodit,
            Cely };
        obrazec_test::OveritNahodne(F, rodina, tupy ? 36 : 6, 6, 2, pripad);
    }
};

PELVANT_TEST(tst_LichobeznikNahodne)
#include "tst_LichobeznikNahodne.moc"
