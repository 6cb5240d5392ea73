#include "tests/mathematics/NahodneObrazce.h"
#include "tests/mathematics/rhombus/PripravekKosouhelniku.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>

using namespace kosouhelnik_test;
using obrazec_test::TDruh;

namespace {

constexpr double Stupen = std::numbers::pi / 180;

// A rhomboid by its sides a and b and the angle α between them (a rhombus: b = a). The height h
// stands on a, p is the diagonal between the vertices of α.
QList<double> Odvodit(double A, double B, double Alfa, bool Kosoctverec)
{
    QList<double> x(Vsechny.size());
    const double vyska = B * std::sin(Alfa * Stupen);
    x[int(a)] = A;
    x[int(b)] = B;
    x[int(h)] = vyska;
    x[int(p)] = std::sqrt(A * A + B * B + 2 * A * B * std::cos(Alfa * Stupen));
    x[int(q)] = std::sqrt(A * A + B * B - 2 * A * B * std::cos(Alfa * Stupen));
    x[int(r)] = Kosoctverec ? vyska / 2 : std::numeric_limits<double>::quiet_NaN();
    x[int(al)] = Alfa;
    x[int(be)] = 180 - Alfa;
    x[int(O)] = 2 * (A + B);
    x[int(S)] = A * vyska;
    return x;
}

// α acute, as the formulas from a sine take it (10° to 90°), a right angle one time in five.
double Uhel(QRandomGenerator &Nahoda)
{
    return obrazec_test::Obcas(Nahoda, 0.2) ? 90 : obrazec_test::Nahodne(Nahoda, 10, 90);
}

} // namespace

// Random rhombi and rhomboids, right-angled ones among them, against the sheet (see
// obrazec_test::OveritNahodne), in each case of obrazec_test::TPripad.
class tst_KosouhelnikNahodne : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void kosoctverec_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("rhombus");
    }
    void kosoctverec()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { "rhombus", Kosoctverec, { TDruh::Delka, TDruh::Uhel },
            [](QRandomGenerator &n) {
                return QList<double> { obrazec_test::Nahodne(n, 2, 100), Uhel(n) };
            },
            [](const QList<double> &t) { return Odvodit(t[0], t[0], t[1], true); } };
        obrazec_test::OveritNahodne(F, rodina, 5, 4, 1, pripad);
    }
    void kosodelnik_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("rhomboid");
    }
    void kosodelnik()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        const obrazec_test::TRodina rodina { "rhomboid", Kosodelnik,
            { TDruh::Delka, TDruh::Delka, TDruh::Uhel },
            [](QRandomGenerator &n) {
                return QList<double> { obrazec_test::Nahodne(n, 2, 100), obrazec_test::Nahodne(n, 2, 100),
                    Uhel(n) };
            },
            [](const QList<double> &t) { return Odvodit(t[0], t[1], t[2], false); } };
        obrazec_test::OveritNahodne(F, rodina, 5, 4, 2, pripad);
    }
};

PELVANT_TEST(tst_KosouhelnikNahodne)
#include "tst_KosouhelnikNahodne.moc"
