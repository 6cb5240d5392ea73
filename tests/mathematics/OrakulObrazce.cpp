/*
 * Estimates how far a computed quantity may stray from a figure given by a few free numbers, and
 * fits such numbers to wanted quantities. Both tasks rest on the small solver Resit: Sirena
 * reaches it through Citlivost with gradients the caller takes from Gradient, and Prolozit hands
 * it the damped system of each step. The numerical functions keep no state between calls.
 */
#include "tests/mathematics/OrakulObrazce.h"

#include <QDebug>

#include <algorithm>

namespace orakul {

namespace {

using TMatice = std::vector<TCisla>;

// The solution of A·x = b (A square) by elimination with the largest pivot; false when a pivot
// is not above Mez times A's largest element (A singular or nearly so).
bool Resit(TMatice A, TCisla b, TCisla &x, double Mez = 1e-12)
{
    const std::size_t n = b.size();
    double nejvetsi = 0;
    for (const TCisla &radek : A) {
        for (double v : radek)
            nejvetsi = std::max(nejvetsi, std::abs(v));
    }
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        for (std::size_t i = k + 1; i < n; ++i) {
            if (std::abs(A[i][k]) > std::abs(A[p][k]))
                p = i;
        }
        // Written as a negated comparison so that a NaN pivot is refused too. With Mez = 0 a tiny
        // pivot still passes, while a zero one does not.
        if (!(std::abs(A[p][k]) > Mez * nejvetsi))
            return false;
        std::swap(A[k], A[p]);
        std::swap(b[k], b[p]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = A[i][k] / A[k][k];
            for (std::size_t j = k; j < n; ++j)
                A[i][j] -= f * A[k][j];
            b[i] -= f * b[k];
        }
    }
    x.assign(n, 0);
    for (std::size_t k = n; k-- > 0;) {
        double s = b[k];
        for (std::size_t j = k + 1; j < n; ++j)
            s -= A[k][j] * x[j];
        x[k] = s / A[k][k];
    }
    return true;
}

double Skalar(const TCisla &A, const TCisla &B)
{
    double s = 0;
    for (std::size_t i = 0; i < A.size(); ++i)
        s += A[i] * B[i];
    return s;
}

// s with Σ s_i·Vstupy[i] = Vysledek, the least such when the inputs leave freedom; false when
// they do not fix the result.
bool Citlivost(const TMatice &Vstupy, const TCisla &Vysledek, TCisla &s)
{
    // Multiplying Σ s_i·Vstupy[i] = Vysledek by each input gradient gives the square system G·s =
    // c. For gradients (1, 0) and (0, 2) and the result (3, 4), G is diag(1, 4), c is (3, 8) and s
    // is (3, 2). Dependent gradients make G singular, which Resit reports as false.
    const std::size_t k = Vstupy.size();
    TMatice G(k, TCisla(k));
    TCisla c(k);
    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = 0; j < k; ++j)
            G[i][j] = Skalar(Vstupy[i], Vstupy[j]);
        c[i] = Skalar(Vstupy[i], Vysledek);
    }
    return Resit(G, c, s);
}

} // namespace

double Nahodne(std::mt19937 &Generator, double Od, double Do)
{
    return std::uniform_real_distribution<double>(Od, Do)(Generator);
}

void RadkyTvaru(const QList<std::pair<const char *, int>> &Tvary)
{
    QTest::addColumn<int>("typ");
    for (const auto &[nazev, typ] : Tvary)
        QTest::newRow(nazev) << typ;
}

QString Souhrn(const QStringList &Chyby)
{
    for (const QString &chyba : Chyby)
        qWarning().noquote() << chyba;
    return QStringLiteral("%1 cases fail").arg(Chyby.size());
}

double Sirena(const std::vector<TCisla> &Vstupy, const TCisla &Vysledek, const TCisla &Odchylky)
{
    const std::size_t k = Vstupy.size(), n = Vysledek.size();
    TCisla nejvic(k, 0);
    // Up to n inputs are solved at once; if that fails, nejvic stays 0 and so does the returned
    // spread.
    if (k <= n) {
        TCisla s;
        if (Citlivost(Vstupy, Vysledek, s)) {
            for (std::size_t i = 0; i < k; ++i)
                nejvic[i] = std::abs(s[i]);
        }
    } else {
        // Every choice of n inputs that fixes the figure, by the bits of a mask.
        for (unsigned maska = 0; maska < (1u << k); ++maska) {
            // Only masks with n bits set count: for k = 3 and n = 2 these are 3, 5 and 6, the
            // pairs (0, 1), (0, 2) and (1, 2). The shifts need k below the bit width of unsigned.
            if (std::size_t(__builtin_popcount(maska)) != n)
                continue;
            TMatice vybrane;
            std::vector<std::size_t> indexy;
            for (std::size_t i = 0; i < k; ++i) {
                if (maska & (1u << i)) {
                    vybrane.push_back(Vstupy[i]);
                    indexy.push_back(i);
                }
            }
            TCisla s;
            if (!Citlivost(vybrane, Vysledek, s))
                continue;
            // s is numbered by the choice, so indexy leads back to the input. The maximum is kept
            // for each input apart, hence the sum below may exceed what a single choice gives.
            for (std::size_t j = 0; j < n; ++j)
                nejvic[indexy[j]] = std::max(nejvic[indexy[j]], std::abs(s[j]));
        }
    }
    double sirena = 0;
    for (std::size_t i = 0; i < k; ++i)
        sirena += nejvic[i] * Odchylky[i];
    return sirena;
}

TCisla Gradient(const std::function<double(const TCisla &)> &f, const TCisla &X)
{
    TCisla g(X.size());
    for (std::size_t j = 0; j < X.size(); ++j) {
        // The step grows with the number, 1e-6 at 0 and 1e-5 at 9, so that it is not lost in the
        // rounding of a large one.
        const double krok = 1e-6 * (1 + std::abs(X[j]));
        TCisla plus = X, minus = X;
        plus[j] += krok;
        minus[j] -= krok;
        g[j] = (f(plus) - f(minus)) / (2 * krok);
    }
    return g;
}

TProlozeni Prolozit(
    const std::function<TCisla(const TCisla &)> &Rezidua, const std::vector<TCisla> &Starty, double Dost)
{
    const auto soucet = [](const TCisla &r) {
        double s = 0;
        for (double v : r)
            s += v * v;
        // A NaN sum becomes infinity, which ranks behind every finite one, so such a point is not
        // accepted as a step.
        return std::isfinite(s) ? s : INFINITY;
    };
    TProlozeni nejlepsi;
    for (const TCisla &start : Starty) {
        // Levenberg–Marquardt over the free numbers, kept within ±40 (far past any figure the
        // fields can show).
        TCisla x = start;
        TCisla r = Rezidua(x);
        double c = soucet(r);
        if (c <= Dost)
            return { x, c };
        double lambda = 1e-3;
        const std::size_t n = x.size();
        for (int krok = 0; krok < 500 && std::isfinite(c) && c > 1e-20; ++krok) {
            TMatice J(r.size(), TCisla(n));
            for (std::size_t j = 0; j < n; ++j) {
                const double h = 1e-7 * (1 + std::abs(x[j]));
                TCisla plus = x, minus = x;
                plus[j] += h;
                minus[j] -= h;
                const TCisla rp = Rezidua(plus), rm = Rezidua(minus);
                for (std::size_t i = 0; i < r.size(); ++i)
                    J[i][j] = (rp[i] - rm[i]) / (2 * h);
            }
            // A is JᵀJ and g is −Jᵀr, so A·d = g is the undamped step.
            TMatice A(n, TCisla(n, 0));
            TCisla g(n, 0);
            for (std::size_t i = 0; i < r.size(); ++i) {
                for (std::size_t a = 0; a < n; ++a) {
                    g[a] -= J[i][a] * r[i];
                    for (std::size_t b = 0; b < n; ++b)
                        A[a][b] += J[i][a] * J[i][b];
                }
            }
            bool lepsi = false;
            // lambda carries over between steps: a third after a success, four times as much after
            // a failure. From 1e-3 it takes 25 failures in a row to pass 1e12 and give up.
            while (lambda < 1e12) {
                // A free number no residual depends on keeps its value.
                TMatice B = A;
                // Such a number has a zero row in A and 0 in g; the 1 on its diagonal keeps the
                // system solvable and makes its d zero.
                for (std::size_t a = 0; a < n; ++a)
                    B[a][a] += lambda * A[a][a] + (A[a][a] == 0 ? 1 : 0);
                TCisla d;
                if (Resit(B, g, d, 0)) {
                    TCisla y = x;
                    for (std::size_t a = 0; a < n; ++a)
                        y[a] = std::clamp(y[a] + d[a], -40.0, 40.0);
                    const TCisla ry = Rezidua(y);
                    const double cy = soucet(ry);
                    if (cy < c) {
                        // A gain of at most 1e-12 of c is still taken, yet leaves lepsi false,
                        // which ends this start.
                        lepsi = c - cy > 1e-12 * c;
                        x = y;
                        r = ry;
                        c = cy;
                        lambda = std::max(lambda / 3, 1e-12);
                        break;
                    }
                }
                lambda *= 4;
            }
            if (!lepsi)
                break;
        }
        // A start whose sum is infinite cannot replace nejlepsi; if that holds for each of them,
        // Cisla comes back empty with an infinite Soucet.
        if (c < nejlepsi.Soucet)
            nejlepsi = { x, c };
        if (nejlepsi.Soucet <= Dost)
            break;
    }
    return nejlepsi;
}

} // namespace orakul
