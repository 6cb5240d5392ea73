#include "tests/mathematics/OrakulObrazce.h"
#include "tests/mathematics/cylinder/PripravekValce.h"

#include <QTest>

#include <numbers>

using namespace valec_test;
using orakul::Logit;
using orakul::Nahodne;
using orakul::Sigmoida;
using orakul::TCisla;

namespace {

constexpr double Pi = std::numbers::pi;

// The shapes by their free numbers: the outer radius and the height (as their logarithms), and
// for the tube the inner radius as a part of the outer one.
orakul::TTvar<TV> Tvar(int Typ)
{
    if (Typ == TypPlny) {
        return { TypPlny, "solid cylinder",
            [](const TCisla &x) {
                const double p = std::exp(x[0]), v = std::exp(x[1]);
                return orakul::TObrazec<TV> { { D, 2 * p }, { R, p }, { h, v }, { Sp, 2 * Pi * p * v },
                    { V, Pi * p * p * v }, { S, 2 * Pi * p * (p + v) } };
            },
            [](std::mt19937 &g) {
                return TCisla { std::log(Nahodne(g, 1, 30)), std::log(Nahodne(g, 1, 60)) };
            } };
    }
    return { TypDuty, "hollow cylinder",
        [](const TCisla &x) {
            const double p = std::exp(x[0]), q = p * Sigmoida(x[1]), v = std::exp(x[2]);
            const double plast = 2 * Pi * v * (p + q);
            return orakul::TObrazec<TV> { { D, 2 * p }, { d, 2 * q }, { R, p }, { r, q }, { h, v },
                { t, p - q }, { Sp, plast }, { V, Pi * v * (p * p - q * q) },
                { S, plast + 2 * Pi * (p * p - q * q) } };
        },
        [](std::mt19937 &g) {
            return TCisla { std::log(Nahodne(g, 2, 30)), Logit(Nahodne(g, 0.1, 0.9)),
                std::log(Nahodne(g, 1, 60)) };
        } };
}

} // namespace

// Random solid and hollow cylinders against every line of the sheet's priority lists, with the
// test's own geometry (see orakul::Overit): fed its inputs as the fields show them, a line
// computes the solid's value; fed one of them halved, half as large again or tripled, it writes
// nothing and says why, or a result that forms a cylinder with its inputs.
class tst_NahodneValce : public TTest
{
    Q_OBJECT

private Q_SLOTS:
    void tvary_data() { orakul::RadkyTvaru({ { "solid", TypPlny }, { "hollow", TypDuty } }); }
    void tvary()
    {
        QFETCH(int, typ);
        orakul::OveritTvar(F, Tvar(typ), 3, 4400 + typ);
    }
};

PELVANT_TEST(tst_NahodneValce)
#include "tst_NahodneValce.moc"
