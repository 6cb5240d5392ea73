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

// Random regular polygons (3 to 12 sides) against the sheet: each line of the priority lists
// pressed with exactly its inputs gives the quantity the polygon has, and with one input scaled
// gives nothing and a reason, or a result that forms a polygon of a whole side count with the
// inputs again. A side count shown with "≈" says itself that it is rounded.
class tst_PravidelnyMnohouhelnikNahodne : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void mnohouhelnik()
    {
        const obrazec_test::TRodina rodina { "regular polygon", 0, { TDruh::Pocet, TDruh::Delka },
            [](QRandomGenerator &g) {
                return QList<double> { double(g.bounded(3, 13)), obrazec_test::Nahodne(g, 2, 100) };
            },
            Odvodit };
        obrazec_test::OveritNahodne(
            F, rodina, 7, 8, 3, [this] { return F.List->lblPravmnPocetStran->isVisible(); });
    }
};

PELVANT_TEST(tst_PravidelnyMnohouhelnikNahodne)
#include "tst_PravidelnyMnohouhelnikNahodne.moc"
