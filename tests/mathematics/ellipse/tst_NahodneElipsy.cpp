#include "tests/mathematics/OrakulObrazce.h"
#include "tests/mathematics/ellipse/PripravekElipsy.h"

#include <QTest>

#include <numbers>

using namespace elipsa_test;
using orakul::Nahodne;
using orakul::TCisla;

namespace {

constexpr double Pi = std::numbers::pi;

// The perimeter of the ellipse of semi-axes A and B, by the arithmetic-geometric mean: 2π/M(A, B)
// times A² less the sum of 2^(n−1)·c_n², c_0² = A² − B² and c_n the half difference of the n-th
// means.
double Obvod(double A, double B)
{
    if (B > A)
        std::swap(A, B);
    double an = A, bn = B, soucet = (A * A - B * B) / 2, mocnina = 1;
    for (int n = 0; n < 40 && an - bn > 1e-15 * A; ++n) {
        const double cn = (an - bn) / 2;
        const double a1 = (an + bn) / 2;
        bn = std::sqrt(an * bn);
        an = a1;
        mocnina *= 2;
        soucet += mocnina * cn * cn / 2;
    }
    return 2 * Pi / an * (A * A - soucet);
}

// The ellipse by its free numbers, the logarithms of its semi-axes (either the larger).
const orakul::TTvar<V> NahodnaElipsa { 0, "ellipse",
    [](const TCisla &x) {
        const double p = std::exp(x[0]), q = std::exp(x[1]);
        return orakul::TObrazec<V> { { D, 2 * p }, { d, 2 * q }, { a, p }, { b, q }, { O, Obvod(p, q) },
            { S, Pi * p * q } };
    },
    [](std::mt19937 &g) {
        const double p = Nahodne(g, 2, 40);
        return TCisla { std::log(p), std::log(p * Nahodne(g, 0.25, 4)) };
    } };

// The perimeters the sheet approximates: from the axes the mean circle's, which lies below the
// ellipse's perimeter and above π/4 of it (the bounding rectangle's 4(a + b) is longer); from the
// semi-axes Ramanujan's, short by 1.1·10⁻⁴ of it for semi-axes 1 : 4 and by at most
// 1 − π(3 − √3)/4 (4.2·10⁻³, the flattest ellipse).
const QList<orakul::TPriblizne<V>> Priblizne = {
    { O, D, Pi / 4 - 1, 0 },
    { O, a, -4.2e-3, 0 },
};

} // namespace

// Random ellipses against every line of the sheet's priority lists, with the test's own
// geometry (see orakul::Overit): fed its inputs as the fields show them, a line computes the
// ellipse's value (a perimeter within its approximation); fed one of them halved, half as large
// again or tripled, it writes nothing and says why, or a result that forms an ellipse with its
// inputs.
class tst_NahodneElipsy : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void elipsy()
    {
        QVERIFY(std::abs(Obvod(10, 10) - 20 * Pi) < 1e-12);
        QVERIFY(std::abs(Obvod(10, 5) - 48.442241102738) < 1e-9);
        orakul::OveritTvar(F, NahodnaElipsa, 8, 4409, Priblizne);
    }
};

PELVANT_TEST(tst_NahodneElipsy)
#include "tst_NahodneElipsy.moc"
