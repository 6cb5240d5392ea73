#include "tests/mathematics/OrakulObrazce.h"
#include "tests/mathematics/circle/PripravekKruhu.h"

#include <QTest>

#include <numbers>

using namespace kruh_test;
using orakul::Logit;
using orakul::Nahodne;
using orakul::Sigmoida;
using orakul::TCisla;

namespace {

constexpr double Pi = std::numbers::pi;

// The shapes by their free numbers: the radius (as its logarithm), the central angle as a part
// of the full turn, the annulus's inner radius as a part of the outer one.
orakul::TTvar<V> Tvar(int Typ)
{
    const auto uhel = [](double x) { return 360 * Sigmoida(x); };
    switch (Typ) {
    case Cely:
        return { Cely, "circle",
            [](const TCisla &x) {
                const double p = std::exp(x[0]);
                return orakul::TObrazec<V> { { D, 2 * p }, { R, p }, { O, 2 * Pi * p }, { S, Pi * p * p } };
            },
            [](std::mt19937 &g) { return TCisla { std::log(Nahodne(g, 1, 40)) }; } };
    case Vysec:
        return { Vysec, "sector",
            [uhel](const TCisla &x) {
                const double p = std::exp(x[0]), u = uhel(x[1]), oblouk = p * u * Pi / 180;
                return orakul::TObrazec<V> { { D, 2 * p }, { R, p }, { alfa, u }, { l, oblouk },
                    { O, oblouk + 2 * p }, { S, p * oblouk / 2 } };
            },
            [](std::mt19937 &g) {
                return TCisla { std::log(Nahodne(g, 2, 40)), Logit(Nahodne(g, 15, 170) / 360) };
            } };
    case Usec:
        return { Usec, "segment",
            [uhel](const TCisla &x) {
                const double p = std::exp(x[0]), u = uhel(x[1]) * Pi / 180;
                const double tetiva = 2 * p * std::sin(u / 2);
                return orakul::TObrazec<V> { { D, 2 * p }, { R, p }, { alfa, u * 180 / Pi }, { l, p * u },
                    { h, p * (1 - std::cos(u / 2)) }, { t, tetiva }, { O, p * u + tetiva },
                    { S, p * p * (u - std::sin(u)) / 2 } };
            },
            [](std::mt19937 &g) {
                return TCisla { std::log(Nahodne(g, 3, 40)), Logit(Nahodne(g, 30, 170) / 360) };
            } };
    default:
        return { Mezikruzi, "annulus",
            [uhel](const TCisla &x) {
                const double p = std::exp(x[0]), q = p * Sigmoida(x[1]), u = uhel(x[2]);
                const double radiany = u * Pi / 180;
                return orakul::TObrazec<V> { { D, 2 * p }, { d, 2 * q }, { R, p }, { r, q }, { alfa, u },
                    { w, p - q }, { Ov, radiany * (p + q) + 2 * (p - q) },
                    { Sv, radiany * (p * p - q * q) / 2 }, { O, 2 * Pi * (p + q) },
                    { S, Pi * (p * p - q * q) } };
            },
            [](std::mt19937 &g) {
                return TCisla { std::log(Nahodne(g, 3, 40)), Logit(Nahodne(g, 0.1, 0.9)),
                    Logit(Nahodne(g, 15, 170) / 360) };
            } };
    }
}

} // namespace

// Random circles, sectors, segments and annuli against every line of the sheet's priority lists,
// with the test's own geometry (see orakul::Overit): fed its inputs as the fields show them, a
// line computes the figure's value; fed one of them halved, half as large again or tripled, it
// writes nothing and says why, or a result that forms a figure with its inputs.
class tst_NahodneKruhy : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void tvary_data()
    {
        orakul::RadkyTvaru(
            { { "circle", Cely }, { "sector", Vysec }, { "segment", Usec }, { "annulus", Mezikruzi } });
    }
    void tvary()
    {
        QFETCH(int, typ);
        orakul::OveritTvar(F, Tvar(typ), 3, 4400 + typ);
    }
};

PELVANT_TEST(tst_NahodneKruhy)
#include "tst_NahodneKruhy.moc"
