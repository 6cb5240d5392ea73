#include "tests/mathematics/NahodneObrazce.h"

#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/SpinEdit.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace obrazec_test {

namespace {

using TVektor = std::vector<double>;

// The fit moves unbounded numbers; a figure's fixing numbers follow from them by their kind.
double ZNeomezeneho(TDruh Druh, double U)
{
    switch (Druh) {
    case TDruh::Delka:
        return std::exp(U);
    case TDruh::Uhel:
        return 180 / (1 + std::exp(-U));
    case TDruh::Posun:
        return U;
    case TDruh::Pocet:
        return 3 + std::exp(U);
    }
    return U;
}
double DoNeomezeneho(TDruh Druh, double X)
{
    switch (Druh) {
    case TDruh::Delka:
        return std::log(std::max(X, 1e-300));
    case TDruh::Uhel:
        return -std::log(180 / std::clamp(X, 1e-9, 180 - 1e-9) - 1);
    case TDruh::Posun:
        return X;
    case TDruh::Pocet:
        return std::log(std::max(X - 3, 1e-9));
    }
    return X;
}

// Solves A·x = b of size N (row-major A) by elimination with the largest pivot; false when A is
// singular as far as the doubles tell.
bool Vyresit(TVektor A, TVektor b, int N, TVektor &X)
{
    double nejvetsi = 0;
    for (double a : A)
        nejvetsi = std::max(nejvetsi, std::abs(a));
    for (int k = 0; k < N; ++k) {
        int pivot = k;
        for (int i = k + 1; i < N; ++i) {
            if (std::abs(A[i * N + k]) > std::abs(A[pivot * N + k]))
                pivot = i;
        }
        if (!(std::abs(A[pivot * N + k]) > nejvetsi * 1e-13))
            return false;
        for (int j = 0; j < N; ++j)
            std::swap(A[k * N + j], A[pivot * N + j]);
        std::swap(b[k], b[pivot]);
        for (int i = k + 1; i < N; ++i) {
            const double f = A[i * N + k] / A[k * N + k];
            for (int j = k; j < N; ++j)
                A[i * N + j] -= f * A[k * N + j];
            b[i] -= f * b[k];
        }
    }
    X.assign(N, 0);
    for (int k = N - 1; k >= 0; --k) {
        double s = b[k];
        for (int j = k + 1; j < N; ++j)
            s -= A[k * N + j] * X[j];
        X[k] = s / A[k * N + k];
    }
    return true;
}

// The fit of a family to the quantities a sheet shows, some fixing numbers held at set values.
class TPrilozeni
{
public:
    TPrilozeni(const TRodina &Rodina, const QList<TZnama> &Znama)
        : FRodina(Rodina)
        , FZnama(Znama)
        , FPevne(Rodina.Parametry.size(), std::numeric_limits<double>::quiet_NaN())
    { }

    // Holds fixing number I at Hodnota (NaN: frees it).
    void Drzet(int I, double Hodnota) { FPevne[I] = Hodnota; }

    // The fixing numbers of U (the free ones) with the held ones.
    QList<double> Theta(const TVektor &U) const
    {
        QList<double> theta;
        int k = 0;
        for (int i = 0; i < FRodina.Parametry.size(); ++i)
            theta.append(std::isnan(FPevne[i]) ? ZNeomezeneho(FRodina.Parametry[i], U[k++]) : FPevne[i]);
        return theta;
    }
    TVektor U(const QList<double> &Theta) const
    {
        TVektor u;
        for (int i = 0; i < FRodina.Parametry.size(); ++i) {
            if (std::isnan(FPevne[i]))
                u.push_back(DoNeomezeneho(FRodina.Parametry[i], Theta[i]));
        }
        return u;
    }
    // The misfits in half digits; false when a quantity is no number.
    bool Zbytky(const TVektor &U, TVektor &R) const
    {
        const QList<double> hodnoty = FRodina.Odvodit(Theta(U));
        R.clear();
        for (const TZnama &z : FZnama) {
            const double r
                = (hodnoty.value(z.Index, std::numeric_limits<double>::quiet_NaN()) - z.Hodnota) / z.Krok;
            if (!std::isfinite(r))
                return false;
            R.push_back(r);
        }
        return true;
    }
    double Cena(const TVektor &U) const
    {
        TVektor r;
        if (!Zbytky(U, r))
            return std::numeric_limits<double>::infinity();
        double c = 0;
        for (double x : r)
            c += x * x;
        return c;
    }

    // Levenberg-Marquardt from U until the sum is below Dost or stops falling; U becomes the best
    // point, its sum returned.
    double Minimalizovat(TVektor &U, double Dost) const
    {
        const int n = int(U.size());
        double cena = Cena(U);
        if (n == 0 || !std::isfinite(cena))
            return cena;
        double tlumeni = 1e-3;
        for (int iterace = 0; iterace < 300 && cena > Dost; ++iterace) {
            TVektor r, rh;
            Zbytky(U, r);
            const int m = int(r.size());
            TVektor J(std::size_t(m * n));
            for (int j = 0; j < n; ++j) {
                TVektor uh = U;
                const double h = 1e-7 * std::max(1.0, std::abs(U[j]));
                uh[j] += h;
                if (!Zbytky(uh, rh))
                    return cena;
                for (int i = 0; i < m; ++i)
                    J[i * n + j] = (rh[i] - r[i]) / h;
            }
            TVektor A(std::size_t(n * n)), g(std::size_t(n), 0.0);
            for (int a = 0; a < n; ++a) {
                for (int i = 0; i < m; ++i)
                    g[a] -= J[i * n + a] * r[i];
                for (int b = 0; b < n; ++b) {
                    for (int i = 0; i < m; ++i)
                        A[a * n + b] += J[i * n + a] * J[i * n + b];
                }
            }
            bool prijato = false;
            while (!prijato && tlumeni < 1e14) {
                // Marquardt's damping, and a little in the directions no quantity depends on.
                TVektor B = A, krok;
                double nejvetsi = 0;
                for (int a = 0; a < n; ++a)
                    nejvetsi = std::max(nejvetsi, A[a * n + a]);
                for (int a = 0; a < n; ++a)
                    B[a * n + a] += tlumeni * std::max(A[a * n + a], nejvetsi * 1e-6);
                TVektor nove = U;
                if (Vyresit(B, g, n, krok)) {
                    // No more than half a unit at a time: a length by a factor of 1.6 at most,
                    // so that one far from its value does not jump to the edge of the family.
                    double nejvic = 0;
                    for (double k : krok)
                        nejvic = std::max(nejvic, std::abs(k));
                    for (int a = 0; a < n; ++a)
                        nove[a] += krok[a] * std::min(1.0, 0.5 / nejvic);
                }
                const double c = Cena(nove);
                if (c < cena) {
                    prijato = true;
                    const bool znatelne = cena - c > cena * 1e-12;
                    U = nove;
                    cena = c;
                    tlumeni = std::max(tlumeni / 3, 1e-12);
                    if (!znatelne)
                        return cena;
                } else {
                    tlumeni *= 4;
                }
            }
            if (!prijato)
                break;
        }
        return cena;
    }

private:
    const TRodina &FRodina;
    const QList<TZnama> &FZnama;
    QList<double> FPevne;
};

} // namespace

double Krok(const QWidget *Pole)
{
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return std::pow(10.0, -cislo->decimalPlaces()) / 2;
    return std::max(1.0, std::abs(pripravek::Hodnota(Pole))) * 1e-9;
}

namespace {

// The smallest sum of squared misfits of Znama that a fit of Rodina reaches from each of Starty
// in turn (a whole count tried at the whole numbers beside the count fitted), stopping at one
// within Dost; Nejlepsi gets the fixing numbers of that fit.
double Prilozit(const TRodina &Rodina, const QList<TZnama> &Znama, const QList<QList<double>> &Starty,
    double Dost, QList<double> &Nejlepsi)
{
    double nejlepe = std::numeric_limits<double>::infinity();
    const auto zapsat = [&](double Cena, const QList<double> &Theta) {
        if (Cena < nejlepe) {
            nejlepe = Cena;
            Nejlepsi = Theta;
        }
    };
    const qsizetype pocet = Rodina.Parametry.indexOf(TDruh::Pocet);
    for (const QList<double> &start : Starty) {
        TPrilozeni volne(Rodina, Znama);
        TVektor u = volne.U(start);
        const double cena = volne.Minimalizovat(u, Dost * 0.01);
        const QList<double> theta = volne.Theta(u);
        if (pocet < 0) {
            zapsat(cena, theta);
        } else {
            for (double cele : { std::floor(theta[pocet]), std::ceil(theta[pocet]) }) {
                TPrilozeni drzene(Rodina, Znama);
                drzene.Drzet(int(pocet), std::max(cele, 3.0));
                TVektor v = drzene.U(theta);
                const double c = drzene.Minimalizovat(v, Dost * 0.01);
                zapsat(c, drzene.Theta(v));
            }
        }
        if (nejlepe <= Dost)
            break;
    }
    return nejlepe;
}

} // namespace

bool Sedi(const TRodina &Rodina, const QList<TZnama> &Vstupy, const TZnama &Vysledek,
    const QList<QList<double>> &Starty, double *Zbytek)
{
    QList<TZnama> znama = Vstupy + QList<TZnama> { Vysledek };
    const double dost = 2.0 * znama.size();
    QList<double> theta;
    double nejlepe = Prilozit(Rodina, znama, Starty, dost, theta);
    // Where the inputs fix the figure more than once (a whole count), the result computed from
    // them as they are may lie beyond its last digit from every figure by what their rounding
    // makes of it.
    if (nejlepe > dost && !theta.isEmpty()) {
        const double rozpeti = Rozpeti(Rodina, theta, Vstupy, Vysledek.Index);
        if (std::isfinite(rozpeti)) {
            znama.last().Krok += 2 * rozpeti;
            nejlepe = std::min(
                nejlepe, Prilozit(Rodina, znama, QList<QList<double>> { theta } + Starty, dost, theta));
        }
    }
    if (Zbytek)
        *Zbytek = nejlepe;
    return nejlepe <= dost;
}

double Rozpeti(const TRodina &Rodina, const QList<double> &Theta, const QList<TZnama> &Vstupy, int Index)
{
    const int p = int(Theta.size()), m = int(Vstupy.size());
    // The derivatives of the inputs (rows 0 to m - 1) and of the quantity (row m) by the fixing
    // numbers, by central differences.
    TVektor J(std::size_t((m + 1) * p));
    for (int j = 0; j < p; ++j) {
        const double h = 1e-6 * std::max(1.0, std::abs(Theta[j]));
        QList<double> nahoru = Theta, dolu = Theta;
        nahoru[j] += h;
        dolu[j] -= h;
        const QList<double> hn = Rodina.Odvodit(nahoru), hd = Rodina.Odvodit(dolu);
        for (int i = 0; i <= m; ++i) {
            const int index = i < m ? Vstupy[i].Index : Index;
            J[i * p + j] = (hn[index] - hd[index]) / (2 * h);
        }
    }
    // The quantity's derivative by the inputs: g with g·J_inputs = J_quantity, in least squares.
    TVektor A(std::size_t(m * m)), b(std::size_t(m), 0.0), g;
    for (int a = 0; a < m; ++a) {
        for (int j = 0; j < p; ++j)
            b[a] += J[a * p + j] * J[m * p + j];
        for (int c = 0; c < m; ++c) {
            for (int j = 0; j < p; ++j)
                A[a * m + c] += J[a * p + j] * J[c * p + j];
        }
    }
    if (!Vyresit(A, b, m, g))
        return std::numeric_limits<double>::infinity();
    double chyba = 0, velikost = 0;
    for (int j = 0; j < p; ++j) {
        double s = 0;
        for (int a = 0; a < m; ++a)
            s += g[a] * J[a * p + j];
        chyba = std::max(chyba, std::abs(s - J[m * p + j]));
        velikost = std::max(velikost, std::abs(J[m * p + j]));
    }
    if (chyba > 1e-4 * velikost + 1e-12)
        return std::numeric_limits<double>::infinity();
    double rozpeti = 0;
    for (int a = 0; a < m; ++a)
        rozpeti += std::abs(g[a]) * Vstupy[a].Krok;
    return rozpeti;
}

double Nahodne(QRandomGenerator &Nahoda, double Od, double Do)
{
    return Od + (Do - Od) * Nahoda.generateDouble();
}

bool Obcas(QRandomGenerator &Nahoda, double Podil)
{
    return Nahoda.generateDouble() < Podil;
}

} // namespace obrazec_test
