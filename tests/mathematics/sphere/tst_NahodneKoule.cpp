#include "tests/mathematics/OrakulObrazce.h"
#include "tests/mathematics/sphere/PripravekKoule.h"

#include <QTest>

#include <numbers>

using namespace koule_test;
using orakul::Logit;
using orakul::Nahodne;
using orakul::Sigmoida;
using orakul::TCisla;

namespace {

constexpr double Pi = std::numbers::pi;

// The shapes by their free numbers: the sphere's radius (as its logarithm); the height of the
// sector's or cap's cap as a part of the diameter; the zone's two planes, the lower as a place
// on the diameter and the upper as a part of the way from it to the top.
orakul::TTvar<Vel> Tvar(int Typ)
{
    switch (Typ) {
    case Cela:
        return { Cela, "whole sphere",
            [](const TCisla &x) {
                const double r = std::exp(x[0]);
                return orakul::TObrazec<Vel> { { D, 2 * r }, { R, r }, { V, 4 * Pi * r * r * r / 3 },
                    { S, 4 * Pi * r * r } };
            },
            [](std::mt19937 &g) { return TCisla { std::log(Nahodne(g, 1, 40)) }; } };
    case Vysec:
    case Usec:
        return { Typ, Typ == Vysec ? "sector" : "cap",
            [Typ](const TCisla &x) {
                const double r = std::exp(x[0]), v = 2 * r * Sigmoida(x[1]);
                const double zaklad = std::sqrt(v * (2 * r - v));
                orakul::TObrazec<Vel> o { { D, 2 * r }, { R, r }, { a, zaklad }, { h, v } };
                if (Typ == Vysec) {
                    o[V] = 2 * Pi * r * r * v / 3;
                    o[S] = Pi * r * (2 * v + zaklad);
                } else {
                    o[M] = 2 * Pi * r * v;
                    o[V] = Pi * v * v * (3 * r - v) / 3;
                    o[S] = o[M] + Pi * zaklad * zaklad;
                }
                return o;
            },
            [](std::mt19937 &g) {
                return TCisla { std::log(Nahodne(g, 2, 40)), Logit(Nahodne(g, 0.05, 0.95)) };
            } };
    default:
        return { Vrstva, "zone",
            [](const TCisla &x) {
                const double r = std::exp(x[0]);
                const double y1 = r * (2 * Sigmoida(x[1]) - 1), y2 = y1 + (r - y1) * Sigmoida(x[2]);
                const double v = y2 - y1;
                const double a2 = r * r - y1 * y1, b2 = r * r - y2 * y2;
                orakul::TObrazec<Vel> o { { D, 2 * r }, { R, r }, { a, std::sqrt(a2) }, { b, std::sqrt(b2) },
                    { h, v }, { M, 2 * Pi * r * v } };
                o[V] = Pi * (r * r * v - (y2 * y2 * y2 - y1 * y1 * y1) / 3);
                o[S] = o[M] + Pi * (a2 + b2);
                return o;
            },
            [](std::mt19937 &g) {
                return TCisla { std::log(Nahodne(g, 3, 40)), Logit((Nahodne(g, -0.9, 0.7) + 1) / 2),
                    Logit(Nahodne(g, 0.1, 0.9)) };
            } };
    }
}

} // namespace

// Random spheres, sectors, caps and zones against every line of the sheet's priority lists, with
// the test's own geometry (see orakul::Overit): fed its inputs as the fields show them, a line
// computes the figure's value; fed one of them halved, half as large again or tripled, it writes
// nothing and says why, or a result that forms a figure with its inputs.
class tst_NahodneKoule : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void tvary_data()
    {
        orakul::RadkyTvaru(
            { { "whole sphere", Cela }, { "sector", Vysec }, { "cap", Usec }, { "zone", Vrstva } });
    }
    void tvary()
    {
        QFETCH(int, typ);
        orakul::OveritTvar(F, Tvar(typ), 4, 4400 + typ);
    }
};

PELVANT_TEST(tst_NahodneKoule)
#include "tst_NahodneKoule.moc"
