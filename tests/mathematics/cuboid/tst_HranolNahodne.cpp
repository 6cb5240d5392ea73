/*
 * Checks the sheet against figures computed independently: each test describes a family of solids
 * by a generator of random edges and a function deriving every quantity from them, then passes it
 * to the shared random check with the fixture F. The data methods supply the case that each run
 * fetches.
 */
#include "tests/mathematics/NahodneObrazce.h"
#include "tests/mathematics/cuboid/PripravekHranolu.h"

#include <QTest>

#include <cmath>

using namespace hranol_test;
using obrazec_test::Nahodne;
using obrazec_test::TDruh;

namespace {

// The quantities of the solid of the edges A, B and C.
QList<double> Odvodit(double A, double B, double C)
{
    // Indexed by the TVel value itself, so each value used below must be less than the size of
    // Vsechny. Edges 2, 3 and 6 give u 7, V 36 and S 72.
    QList<double> x(Vsechny.size());
    x[int(a)] = A;
    x[int(b)] = B;
    x[int(c)] = C;
    x[int(u)] = std::sqrt(A * A + B * B + C * C);
    x[int(V)] = A * B * C;
    x[int(S)] = 2 * (A * B + A * C + B * C);
    return x;
}

} // namespace

// Random cubes and cuboids against the sheet (see obrazec_test::OveritNahodne), in each case of
// obrazec_test::TPripad.
class tst_HranolNahodne : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void krychle_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("cube");
    }
    void krychle()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        // One drawn length serves as all three edges, which keeps a, b and c equal.
        const obrazec_test::TRodina rodina { "cube", Krychle, { TDruh::Delka },
            [](QRandomGenerator &n) { return QList<double> { Nahodne(n, 1, 40) }; },
            [](const QList<double> &p) { return Odvodit(p[0], p[0], p[0]); } };
        obrazec_test::OveritNahodne(F, rodina, 11, 4, 2, pripad);
    }
    void kvadr_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("cuboid");
    }
    void kvadr()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        // The three edges are drawn independently, and the list must hold as many values as the
        // second lambda reads.
        const obrazec_test::TRodina rodina { "cuboid", Kvadr, { TDruh::Delka, TDruh::Delka, TDruh::Delka },
            [](QRandomGenerator &n) {
                return QList<double> { Nahodne(n, 1, 30), Nahodne(n, 1, 30), Nahodne(n, 1, 30) };
            },
            [](const QList<double> &p) { return Odvodit(p[0], p[1], p[2]); } };
        obrazec_test::OveritNahodne(F, rodina, 12, 4, 2, pripad);
    }
};

PELVANT_TEST(tst_HranolNahodne)
#include "tst_HranolNahodne.moc"
