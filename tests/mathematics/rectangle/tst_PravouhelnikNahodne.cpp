/*
 * Draws random sides for a square and a rectangle and has OveritNahodne compare the sheet with
 * values derived here. Each family pairs a lambda that draws the sides with one that turns them
 * into the full list through Odvodit; the square draws one side and passes it as both. The _data
 * slots supply the cases, so each family runs once per case.
 */
#include "tests/mathematics/NahodneObrazce.h"
#include "tests/mathematics/rectangle/PripravekPravouhelniku.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace pravouhelnik_test;
using obrazec_test::TDruh;

namespace {

// A square by its side a, a rectangle by its sides a and b (2 to 100 mm each).
QList<double> Odvodit(double A, double B, bool Ctverec)
{
    // Places are addressed by the enum's value, so every value must lie below the list's size.
    // Sides 3 and 4 give u 5, R 2.5, O 14 and S 12.
    QList<double> x(Vsechny.size());
    const double uhlopricka = std::hypot(A, B);
    x[int(a)] = A;
    x[int(b)] = B;
    x[int(u)] = uhlopricka;
    x[int(R)] = uhlopricka / 2;
    // A rectangle with unequal sides has no circle touching all four, so NaN stands for a missing
    // r.
    x[int(r)] = Ctverec ? A / 2 : std::numeric_limits<double>::quiet_NaN();
    x[int(O)] = 2 * (A + B);
    x[int(S)] = A * B;
    return x;
}

} // namespace

// Random squares and rectangles against the sheet (see obrazec_test::OveritNahodne), in each case of
// obrazec_test::TPripad.
class tst_PravouhelnikNahodne : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void ctverec_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("square");
    }
    void ctverec()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { "square", 0, { TDruh::Delka },
            [](QRandomGenerator &n) { return QList<double> { obrazec_test::Nahodne(n, 2, 100) }; },
            [](const QList<double> &t) { return Odvodit(t[0], t[0], true); } };
        obrazec_test::OveritNahodne(F, rodina, 4, 6, 2, pripad);
    }
    void obdelnik_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("rectangle");
    }
    void obdelnik()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { "rectangle", 1, { TDruh::Delka, TDruh::Delka },
            [](QRandomGenerator &n) {
                return QList<double> { obrazec_test::Nahodne(n, 2, 100), obrazec_test::Nahodne(n, 2, 100) };
            },
            [](const QList<double> &t) { return Odvodit(t[0], t[1], false); } };
        obrazec_test::OveritNahodne(F, rodina, 4, 6, 2, pripad);
    }
};

PELVANT_TEST(tst_PravouhelnikNahodne)
#include "tst_PravouhelnikNahodne.moc"
