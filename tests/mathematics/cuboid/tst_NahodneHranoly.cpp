#include "tests/mathematics/OrakulObrazce.h"
#include "tests/mathematics/cuboid/PripravekHranolu.h"

#include <QTest>

using namespace hranol_test;
using orakul::Nahodne;
using orakul::TCisla;

namespace {

// The solid of three edges.
orakul::TObrazec<TVel> Kvadr3(double A, double B, double C)
{
    return { { a, A }, { b, B }, { c, C }, { u, std::sqrt(A * A + B * B + C * C) }, { V, A * B * C },
        { S, 2 * (A * B + A * C + B * C) } };
}

// The shapes by their free numbers: the edges (as their logarithms), one for the cube.
orakul::TTvar<TVel> Tvar(int Typ)
{
    if (Typ == Krychle) {
        return { Krychle, "cube",
            [](const TCisla &x) {
                const double e = std::exp(x[0]);
                return Kvadr3(e, e, e);
            },
            [](std::mt19937 &g) { return TCisla { std::log(Nahodne(g, 1, 40)) }; } };
    }
    return { Kvadr, "cuboid",
        [](const TCisla &x) { return Kvadr3(std::exp(x[0]), std::exp(x[1]), std::exp(x[2])); },
        [](std::mt19937 &g) {
            return TCisla { std::log(Nahodne(g, 1, 30)), std::log(Nahodne(g, 1, 30)),
                std::log(Nahodne(g, 1, 30)) };
        } };
}

} // namespace

// Random cubes and cuboids against every line of the sheet's priority lists, with the test's own
// geometry (see orakul::Overit): fed its inputs as the fields show them, a line computes the
// solid's value; fed one of them halved, half as large again or tripled, it writes nothing and
// says why, or a result that forms a solid with its inputs.
class tst_NahodneHranoly : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void tvary_data() { orakul::RadkyTvaru({ { "cube", Krychle }, { "cuboid", Kvadr } }); }
    void tvary()
    {
        QFETCH(int, typ);
        orakul::OveritTvar(F, Tvar(typ), 4, 4400 + typ);
    }
};

PELVANT_TEST(tst_NahodneHranoly)
#include "tst_NahodneHranoly.moc"
