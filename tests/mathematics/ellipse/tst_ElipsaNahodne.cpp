#include "tests/mathematics/NahodneObrazce.h"
#include "tests/mathematics/ellipse/PripravekElipsy.h"

#include <QTest>

#include <cmath>
#include <numbers>

using namespace elipsa_test;
using obrazec_test::Nahodne;
using obrazec_test::TDruh;
using obrazec_test::TZnama;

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

// The ellipse of the semi-axes p[0] and p[1] (either the larger), its perimeter the true one.
const obrazec_test::TRodina Elipsy { "ellipse", 0, { TDruh::Delka, TDruh::Delka },
    [](QRandomGenerator &n) {
        const double p = Nahodne(n, 2, 40);
        return QList<double> { p, p * Nahodne(n, 0.25, 4) };
    },
    [](const QList<double> &p) {
        QList<double> x(Vsechny.size());
        x[int(D)] = 2 * p[0];
        x[int(d)] = 2 * p[1];
        x[int(a)] = p[0];
        x[int(b)] = p[1];
        x[int(O)] = Obvod(p[0], p[1]);
        x[int(S)] = Pi * p[0] * p[1];
        return x;
    } };

} // namespace

// Random ellipses against the sheet in each case of obrazec_test::TPripad, as
// obrazec_test::OveritNahodne presses a sheet, but for the
// perimeter, which the sheet approximates: each line of the priority lists pressed with exactly
// its inputs gives the quantity the ellipse has, and with one input scaled a result that forms an
// ellipse with the inputs again (any two axes or semi-axes do). A perimeter from the axes is the
// mean circle's, below the ellipse's and above π/4 of it (the bounding rectangle's 4(a + b) is
// longer); from the semi-axes it is Ramanujan's, short by 1.1·10⁻⁴ of it for semi-axes 1 : 4 and
// by at most 1 − π(3 − √3)/4 (4.2·10⁻³, the flattest ellipse).
class tst_ElipsaNahodne : public TTest
{
    Q_OBJECT

private:
    // Line Radek pressed for the ellipse of the semi-axes Theta, its input Zmenena (−1: none)
    // scaled by Nasobek.
    void Stisknout(
        const obrazec::TVarianta<V> &Radek, const QList<double> &Theta, int Zmenena, double Nasobek)
    {
        const QList<double> odvozene = Elipsy.Odvodit(Theta);
        QList<std::pair<V, double>> hodnoty;
        for (int j = 0; j < Radek.Vstupy.size(); ++j)
            hodnoty.append(
                { Radek.Vstupy[j], odvozene[int(Radek.Vstupy[j])] * (j == Zmenena ? Nasobek : 1) });
        F.Vyplnit(hodnoty);
        F.Tlacitko(Radek.Vysledek)->click();
        const auto znama = [this](V v) {
            return TZnama { int(v), F.Pole(v)->value(), obrazec_test::Krok(F.Pole(v)) };
        };
        QList<TZnama> vstupy;
        for (V v : Radek.Vstupy)
            vstupy.append(znama(v));
        const TZnama vysledek = znama(Radek.Vysledek);
        const QByteArray pripad
            = QStringLiteral("%1 from %2 × %3 of (%4, %5): %6; %7")
                  .arg(QLatin1String(Nazev(Radek.Vysledek)))
                  .arg(Zmenena < 0 ? QStringLiteral("all") : QLatin1String(Nazev(Radek.Vstupy[Zmenena])))
                  .arg(Nasobek)
                  .arg(Theta[0])
                  .arg(Theta[1])
                  .arg(vysledek.Hodnota, 0, 'g', 10)
                  .arg(F.List->Hlaseni()->text())
                  .toUtf8();
        // Any two axes or semi-axes above zero are an ellipse.
        QVERIFY2(vysledek.Hodnota != 0 && F.List->Hlaseni()->text().isEmpty(), pripad.constData());
        if (Radek.Vysledek == O) {
            // The perimeter of the ellipse of the semi-axes the inputs give, within the bounds.
            const bool osy = Radek.Vstupy.contains(D);
            const QList<double> poloosy
                = { vstupy[0].Hodnota / (osy ? 2 : 1), vstupy[1].Hodnota / (osy ? 2 : 1) };
            const double obvod = Obvod(poloosy[0], poloosy[1]);
            const double mez = 2 * obrazec_test::Rozpeti(Elipsy, poloosy, vstupy, int(O)) + vysledek.Krok;
            const double dolu = osy ? Pi / 4 : 1 - 4.2e-3;
            QVERIFY2(vysledek.Hodnota >= dolu * obvod - mez && vysledek.Hodnota <= obvod + mez,
                pripad.constData());
        } else if (Zmenena < 0) {
            const double mez = 2 * obrazec_test::Rozpeti(Elipsy, Theta, vstupy, vysledek.Index)
                + vysledek.Krok + std::abs(odvozene[vysledek.Index]) * 1e-9;
            QVERIFY2(std::abs(vysledek.Hodnota - odvozene[vysledek.Index]) <= mez, pripad.constData());
        } else {
            QVERIFY2(obrazec_test::Sedi(Elipsy, vstupy, vysledek, { Theta }), pripad.constData());
        }
    }

private Q_SLOTS:
    void obvod()
    {
        QVERIFY(std::abs(Obvod(10, 10) - 20 * Pi) < 1e-12);
        QVERIFY(std::abs(Obvod(10, 5) - 48.442241102738) < 1e-9);
        QVERIFY(std::abs(Obvod(5, 10) - 48.442241102738) < 1e-9);
    }
    void elipsy_data()
    {
        obrazec_test::SloupecPripadu();
        obrazec_test::RadkyPripadu("ellipse");
    }
    void elipsy()
    {
        QFETCH(obrazec_test::TPripad, pripad);
        const auto nastaveni = obrazec_test::NastavitMista(*F.Okno, pripad);
        QRandomGenerator nahoda(4409 + quint32(pripad));
        for (const auto &radek : F.List->PopisObrazce().Poradi) {
            for (int i = 0; i < 5; ++i) {
                const QList<double> theta = Elipsy.Nahodny(nahoda);
                if (pripad != obrazec_test::TPripad::Zmenene)
                    Stisknout(radek, theta, -1, 1);
                for (int j = 0; pripad == obrazec_test::TPripad::Zmenene && j < radek.Vstupy.size(); ++j) {
                    for (double nasobek : { 0.5, 1.5, 3.0 })
                        Stisknout(radek, theta, j, nasobek);
                }
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }
};

PELVANT_TEST(tst_ElipsaNahodne)
#include "tst_ElipsaNahodne.moc"
