#include "tests/mathematics/NahodneObrazce.h"
#include "tests/mathematics/polygon/PripravekMnohouhelniku.h"

#include <QLabel>
#include <QTest>

#include <cmath>
#include <numbers>

using namespace mnohouhelnik_test;
using obrazec_test::TDruh;

namespace {

// A regular polygon by its side count n and its circumscribed radius R.
QList<double> Odvodit(const QList<double> &T)
{
    const double N = T[0], Rv = T[1];
    const double polovina = std::numbers::pi / N;
    QList<double> x(Vsechny.size());
    x[int(a)] = 2 * Rv * std::sin(polovina);
    x[int(n)] = N;
    x[int(R)] = Rv;
    x[int(r)] = Rv * std::cos(polovina);
    x[int(alfa)] = 360 / N;
    x[int(omega)] = 180 - 360 / N;
    x[int(O)] = N * x[int(a)];
    x[int(S)] = N / 2 * Rv * Rv * std::sin(2 * polovina);
    return x;
}

} // namespace

// Random regular polygons against the sheet (see obrazec_test::OveritNahodne), in each case of
// obrazec_test::TPripad: 3 to 12 sides, and 100 sides, of radii large enough that the fields still tell the
// radii apart at one decimal place. A side count the sheet shows rounded, with "≈", is the nearest whole
// number to the count of a polygon of the inputs.
class tst_PravidelnyMnohouhelnikNahodne : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void mnohouhelnik_data()
    {
        QTest::addColumn<int>("strany");
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("3 to 12 sides", 0);
        obrazec_test::RadkyPripadu("100 sides", 100);
    }
    void mnohouhelnik()
    {
        QFETCH(int, strany);
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { "regular polygon", 0, { TDruh::Pocet, TDruh::Delka },
            [strany](QRandomGenerator &g) {
                return strany ? QList<double> { double(strany), obrazec_test::Nahodne(g, 1000, 2000) }
                              : QList<double> { double(g.bounded(3, 13)), obrazec_test::Nahodne(g, 2, 100) };
            },
            Odvodit };
        obrazec_test::OveritNahodne(F, rodina, 7 + strany, 8, 3, pripad,
            { int(n), [this] { return F.List->lblPravmnPocetStran->isVisible(); } });
    }
};

PELVANT_TEST(tst_PravidelnyMnohouhelnikNahodne)
#include "tst_PravidelnyMnohouhelnikNahodne.moc"
