#include "tests/mathematics/NahodneObrazce.h"

#include "frame/convar.h"
#include "platform/widgets/NumericEdit.h"
#include "shell/HlavniF.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace obrazec_test {

namespace {

using TVektor = std::vector<double>;

// The fit moves unbounded numbers; a figure's fixing numbers follow from them by their kind (an
// offset as sinh, so that a step changes a large one by a factor, as it does a length).
double ZNeomezeneho(TDruh Druh, double U)
{
    switch (Druh) {
    case TDruh::Delka:
        return std::exp(U);
    case TDruh::Uhel:
        return 180 / (1 + std::exp(-U));
    case TDruh::Posun:
        return std::sinh(U);
    case TDruh::Pocet:
        return 2 + std::exp(U);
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
        return std::asinh(X);
    case TDruh::Pocet:
        return std::log(std::max(X - 2, 1e-9));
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

// The fit of a family to the quantities a sheet shows, some fixing numbers held at set values:
// the least sum of the misfits' Mocnina-th powers (in half digits).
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
    // Sets the power the fit makes least the sum of.
    void Mocnina(double Mocnina) { FMocnina = Mocnina; }
    // How many quantities it fits.
    int Pocet() const { return int(FZnama.size()); }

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
    bool Odchylky(const TVektor &U, TVektor &R) const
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
    // The largest misfit; infinite where a quantity is no number.
    double Nejvetsi(const TVektor &U) const
    {
        TVektor r;
        if (!Odchylky(U, r))
            return std::numeric_limits<double>::infinity();
        double nejvetsi = 0;
        for (double x : r)
            nejvetsi = std::max(nejvetsi, std::abs(x));
        return nejvetsi;
    }
    // The residuals the fit squares: the misfits raised so that their squares are the Mocnina-th
    // powers.
    bool Zbytky(const TVektor &U, TVektor &R) const
    {
        if (!Odchylky(U, R))
            return false;
        if (FMocnina != 2) {
            for (double &r : R)
                r *= std::pow(std::abs(r), FMocnina / 2 - 1);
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
        return std::isfinite(c) ? c : std::numeric_limits<double>::infinity();
    }

    // Levenberg-Marquardt from U until the sum is below Dost or stops falling (see below); U
    // becomes the best point, its sum returned.
    double Minimalizovat(TVektor &U, double Dost) const
    {
        const int n = int(U.size());
        double cena = Cena(U);
        if (n == 0 || !std::isfinite(cena))
            return cena;
        double tlumeni = 1e-3;
        // The sums of the steps so far: a fit that at the pace of its last ten steps would not
        // reach Dost in the steps left has stopped, crawling along a valley or out to the edge of
        // the family.
        std::vector<double> drive;
        for (int iterace = 0; iterace < 300 && cena > Dost; ++iterace) {
            drive.push_back(cena);
            if (drive.size() > 10 && (drive[drive.size() - 11] - cena) / 10 * (300 - iterace) < cena - Dost)
                return cena;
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
                    // Geodesic acceleration: the second derivative of the residuals along the
                    // step bends it along a curved valley (Transtrum and Sethna), unless it would
                    // bend it much, where the step goes as it is.
                    const double h = 0.1;
                    TVektor kus = U, zrychleni;
                    TVektor rpp(std::size_t(m), 0.0), gpp(std::size_t(n), 0.0);
                    for (int a = 0; a < n; ++a)
                        kus[a] += h * krok[a];
                    const bool ohyb = Zbytky(kus, rh);
                    for (int i = 0; ohyb && i < m; ++i) {
                        double jv = 0;
                        for (int a = 0; a < n; ++a)
                            jv += J[i * n + a] * krok[a];
                        rpp[i] = 2 / h * ((rh[i] - r[i]) / h - jv);
                        for (int a = 0; a < n; ++a)
                            gpp[a] -= J[i * n + a] * rpp[i];
                    }
                    if (ohyb && Vyresit(B, gpp, n, zrychleni)) {
                        double v2 = 0, a2 = 0;
                        for (int a = 0; a < n; ++a) {
                            v2 += krok[a] * krok[a];
                            a2 += zrychleni[a] * zrychleni[a];
                        }
                        if (2 * std::sqrt(a2) <= 0.75 * std::sqrt(v2)) {
                            for (int a = 0; a < n; ++a)
                                krok[a] += zrychleni[a] / 2;
                        }
                    }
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
                    // Past a length of e^±20 times its unit (an angle that near to 0° or 180°),
                    // the figure is as good as degenerate: no further.
                    const bool naKraji
                        = std::any_of(U.begin(), U.end(), [](double u) { return std::abs(u) > 20; });
                    if (!znatelne || naKraji)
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
    double FMocnina = 2;
};

// The fit of Prilozeni from Start: the least squares, then (Zpresnit, unless that is within Dost)
// the least 16th powers from there.
TTvar Dolozit(TPrilozeni &Prilozeni, const QList<double> &Start, double Dost, bool Zpresnit = true)
{
    TVektor u = Prilozeni.U(Start);
    Prilozeni.Mocnina(2);
    const double soucet = Prilozeni.Minimalizovat(u, Dost * Dost);
    TTvar tvar { Prilozeni.Theta(u), Prilozeni.Nejvetsi(u) };
    // The largest misfit is at least the root of their mean square, which the least squares make
    // least: with that beyond Dost no figure comes within it.
    if (Zpresnit && tvar.Odchylka > Dost && soucet <= Dost * Dost * Prilozeni.Pocet()) {
        Prilozeni.Mocnina(16);
        Prilozeni.Minimalizovat(u, 0);
        const double odchylka = Prilozeni.Nejvetsi(u);
        if (odchylka < tvar.Odchylka)
            tvar = { Prilozeni.Theta(u), odchylka };
    }
    return tvar;
}

} // namespace

double Krok(const QWidget *Pole)
{
    const double hodnota = pripravek::Hodnota(Pole);
    if (const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole))
        return cislo->shownStep(hodnota) / 2;
    return std::max(1.0, std::abs(hodnota)) * 1e-9;
}

TTvar Prilozit(const TRodina &Rodina, const QList<TZnama> &Znama, const QList<QList<double>> &Starty,
    double Dost, bool CelyPocet)
{
    TTvar nejlepsi { {}, std::numeric_limits<double>::infinity() };
    const auto zapsat = [&nejlepsi](const TTvar &Tvar) {
        if (Tvar.Odchylka < nejlepsi.Odchylka || nejlepsi.Theta.isEmpty())
            nejlepsi = Tvar;
    };
    const qsizetype pocet = CelyPocet ? Rodina.Parametry.indexOf(TDruh::Pocet) : -1;
    // The first start, then six of the others, those that fit best at the outset.
    QList<std::pair<double, QList<double>>> poradi;
    for (qsizetype i = 1; i < Starty.size(); ++i) {
        const TPrilozeni prilozeni(Rodina, Znama);
        poradi.append({ prilozeni.Cena(prilozeni.U(Starty[i])), Starty[i] });
    }
    std::stable_sort(
        poradi.begin(), poradi.end(), [](const auto &X, const auto &Y) { return X.first < Y.first; });
    QList<QList<double>> vybrane = { Starty.value(0) };
    for (qsizetype i = 0; i < std::min<qsizetype>(poradi.size(), 6); ++i)
        vybrane.append(poradi[i].second);
    for (const QList<double> &start : vybrane) {
        TPrilozeni volne(Rodina, Znama);
        const TTvar tvar = Dolozit(volne, start, Dost, pocet < 0);
        if (pocet < 0) {
            zapsat(tvar);
        } else {
            for (double cele : { std::floor(tvar.Theta[pocet]), std::ceil(tvar.Theta[pocet]) }) {
                TPrilozeni drzene(Rodina, Znama);
                drzene.Drzet(int(pocet), std::max(cele, 3.0));
                zapsat(Dolozit(drzene, tvar.Theta, Dost));
            }
        }
        // At a right angle a sine stops growing: a figure whose height must reach a side's length
        // lies there, where the quantities do not move with the angle to first order, and the free
        // fit steps across it and back without getting on. An angle is also held there.
        for (qsizetype j = 0; j < Rodina.Parametry.size() && nejlepsi.Odchylka > Dost; ++j) {
            if (Rodina.Parametry[j] != TDruh::Uhel)
                continue;
            TPrilozeni pravy(Rodina, Znama);
            pravy.Drzet(int(j), 90);
            zapsat(Dolozit(pravy, tvar.Theta, Dost));
        }
        if (nejlepsi.Odchylka <= Dost)
            break;
    }
    return nejlepsi;
}

bool Sedi(const TRodina &Rodina, const QList<TZnama> &Vstupy, const TZnama &Vysledek,
    const QList<QList<double>> &Starty, double *Zbytek, bool CelyPocet)
{
    QList<TZnama> znama = Vstupy + QList<TZnama> { Vysledek };
    TTvar tvar = Prilozit(Rodina, znama, Starty, MezVysledku, CelyPocet);
    // Where the inputs fix the figure more than once, the result computed from them as they are
    // may lie beyond its last digit from every figure by what their rounding makes of it.
    if (tvar.Odchylka > MezVysledku && !tvar.Theta.isEmpty()) {
        const double rozpeti = Rozpeti(Rodina, tvar.Theta, Vstupy, Vysledek.Index);
        if (std::isfinite(rozpeti)) {
            znama.last().Krok += 2 * rozpeti;
            const TTvar siroky = Prilozit(
                Rodina, znama, QList<QList<double>> { tvar.Theta } + Starty, MezVysledku, CelyPocet);
            if (siroky.Odchylka < tvar.Odchylka)
                tvar = siroky;
        }
    }
    if (Zbytek)
        *Zbytek = tvar.Odchylka;
    return tvar.Odchylka <= MezVysledku;
}

namespace {

// How far fixing number J of Theta lies from the end of its kind's range (a length or an angle
// from 0, an angle from 180°, a count from 2 and from growing without bound); for an offset, which
// has none, its size (1 at least). The derivatives by the fixing numbers are taken in these units, so that a
// figure far out in its family (a side of ten thousand millions beside an angle of a millionth of a degree)
// still gives numbers of one size.
double Mira(const TRodina &Rodina, const QList<double> &Theta, int J)
{
    switch (Rodina.Parametry[J]) {
    case TDruh::Delka:
        return Theta[J];
    case TDruh::Uhel:
        return std::min(Theta[J], 180 - Theta[J]);
    case TDruh::Pocet:
        // Measured as 1/n, whose range ends at 1/2 and at 0, where a count grows without bound.
        return std::min(Theta[J], Theta[J] * (Theta[J] - 2) / 2);
    case TDruh::Posun:
        break;
    }
    return std::max(1.0, std::abs(Theta[J]));
}

// The derivatives of the quantities Indexy of the figure Theta by its fixing numbers in the units
// of Mira, by central differences: row by row, each of the size of Theta.
TVektor Derivace(const TRodina &Rodina, const QList<double> &Theta, const QList<int> &Indexy)
{
    const int p = int(Theta.size()), m = int(Indexy.size());
    TVektor J(std::size_t(m * p));
    for (int j = 0; j < p; ++j) {
        const double mira = Mira(Rodina, Theta, j), h = 1e-6 * mira;
        QList<double> nahoru = Theta, dolu = Theta;
        nahoru[j] += h;
        dolu[j] -= h;
        const QList<double> hn = Rodina.Odvodit(nahoru), hd = Rodina.Odvodit(dolu);
        for (int i = 0; i < m; ++i)
            J[i * p + j] = (hn[Indexy[i]] - hd[Indexy[i]]) / (2 * h) * mira;
    }
    return J;
}

// How far a number whose derivatives by the fixing numbers are Cil may move when it is computed
// from the inputs Vstupy of the derivatives J (row by input), each off by up to its half digit:
// the sum of the moves of the inputs' combination that gives it, the least such combination where
// the inputs fix it more than once. Infinite where the inputs do not fix it to first order.
double Sireni(const TVektor &J, const QList<TZnama> &Vstupy, const TVektor &Cil)
{
    const int m = int(Vstupy.size()), p = int(Cil.size());
    // The inputs in half digits: B = J / Krok by rows; the combination h (in half digits) with
    // Bᵀh = Cil of the least length is h = B·y, (BᵀB)·y = Cil.
    TVektor B(std::size_t(m * p)), A(std::size_t(p * p), 0.0), y;
    for (int a = 0; a < m; ++a) {
        for (int j = 0; j < p; ++j)
            B[a * p + j] = J[a * p + j] / Vstupy[a].Krok;
    }
    double nejvetsi = 0;
    for (int j = 0; j < p; ++j) {
        for (int k = 0; k < p; ++k) {
            for (int a = 0; a < m; ++a)
                A[j * p + k] += B[a * p + j] * B[a * p + k];
        }
        nejvetsi = std::max(nejvetsi, A[j * p + j]);
    }
    // A little in the directions the inputs do not fix, so that the solution exists; the check
    // below then finds a target in them, off by its whole size (one the inputs fix but poorly is
    // off by far less than the tenth it allows).
    for (int j = 0; j < p; ++j)
        A[j * p + j] += nejvetsi * 1e-12 + std::numeric_limits<double>::min();
    if (!Vyresit(A, Cil, p, y))
        return std::numeric_limits<double>::infinity();
    TVektor h(std::size_t(m), 0.0);
    for (int a = 0; a < m; ++a) {
        for (int j = 0; j < p; ++j)
            h[a] += B[a * p + j] * y[j];
    }
    double chyba = 0, velikost = 0;
    for (int j = 0; j < p; ++j) {
        double s = 0;
        for (int a = 0; a < m; ++a)
            s += h[a] * B[a * p + j];
        chyba = std::max(chyba, std::abs(s - Cil[j]));
        velikost = std::max(velikost, std::abs(Cil[j]));
    }
    if (!(chyba <= 0.1 * velikost + 1e-12))
        return std::numeric_limits<double>::infinity();
    double sireni = 0;
    for (double x : h)
        sireni += std::abs(x);
    return sireni;
}

QList<int> Indexy(const QList<TZnama> &Znama)
{
    QList<int> indexy;
    for (const TZnama &z : Znama)
        indexy.append(z.Index);
    return indexy;
}

} // namespace

double Rozpeti(const TRodina &Rodina, const QList<double> &Theta, const QList<TZnama> &Vstupy, int Index)
{
    // A sheet computes the quantity from some of the inputs, which the test does not know: the
    // largest spread of those that fix it.
    const TVektor J = Derivace(Rodina, Theta, Indexy(Vstupy)), cil = Derivace(Rodina, Theta, { Index });
    const qsizetype p = Theta.size();
    double rozpeti = -1;
    for (int maska = 1; maska < 1 << Vstupy.size(); ++maska) {
        QList<TZnama> cast;
        TVektor j;
        for (int a = 0; a < Vstupy.size(); ++a) {
            if (maska & 1 << a) {
                cast.append(Vstupy[a]);
                j.insert(j.end(), J.begin() + a * p, J.begin() + (a + 1) * p);
            }
        }
        const double r = Sireni(j, cast, cil);
        if (std::isfinite(r))
            rozpeti = std::max(rozpeti, r);
    }
    return rozpeti < 0 ? std::numeric_limits<double>::infinity() : rozpeti;
}

bool UKraje(const TRodina &Rodina, const QList<double> &Theta, const QList<TZnama> &Vstupy)
{
    const TVektor J = Derivace(Rodina, Theta, Indexy(Vstupy));
    for (int j = 0; j < Theta.size(); ++j) {
        if (Rodina.Parametry[j] == TDruh::Posun)
            continue;
        // The spread in the units of Mira: the distance to the end of the range is 1.
        TVektor cil(std::size_t(Theta.size()), 0.0);
        cil[std::size_t(j)] = 1;
        const double sireni = Sireni(J, Vstupy, cil);
        if (std::isfinite(sireni) && 2 * sireni >= 1)
            return true;
    }
    return false;
}

QScopeGuard<std::function<void()>> NastavitMista(TFormHlavni &Okno, TPripad Pripad)
{
    const auto nastavit = [&Okno](quint8 Mist, bool Vsechna) {
        convar::DesetinnychMist = Mist;
        convar::VsechnaDesetinnaMista = Vsechna;
        Okno.NastavFormatyCisel();
    };
    // The options dialog takes one decimal place at least.
    nastavit(Pripad == TPripad::NejmeneMist ? 1 : 3, Pripad == TPripad::VsechnaMista);
    return qScopeGuard(std::function<void()>([nastavit] { nastavit(3, false); }));
}

namespace {

// Whether Hodnota lies inside the range of the field Pole (one that has none takes any).
bool VPoli(const QWidget *Pole, double Hodnota)
{
    const auto *cislo = qobject_cast<const platform::NumericEdit *>(Pole);
    return !cislo || cislo->minValue() == cislo->maxValue()
        || (Hodnota > cislo->minValue() && Hodnota < cislo->maxValue());
}

} // namespace

bool MuzeOdmitnout(const TRodina &Rodina, const QList<TZnama> &Vstupy, const QList<const QWidget *> &Pole,
    int Index, const QWidget *PoleVysledku, const QList<double> &Presny, const QList<QList<double>> &Starty,
    bool Zaokrouhlovana, QByteArray &Tvar)
{
    const TTvar tvar = Presny.isEmpty() ? Prilozit(Rodina, Vstupy, Starty, MezVstupu, !Zaokrouhlovana)
                                        : TTvar { Presny, 0 };
    const double hodnota = Rodina.Odvodit(tvar.Theta).value(Index);
    for (qsizetype i = 0; i < Vstupy.size(); ++i) {
        if (!VPoli(Pole[i], Vstupy[i].Hodnota))
            return true;
    }
    if (tvar.Odchylka > MezVstupu || (Zaokrouhlovana && !(hodnota >= 3)) || UKraje(Rodina, tvar.Theta, Vstupy)
        || !VPoli(PoleVysledku, hodnota))
        return true;
    QStringList cisla;
    for (double t : tvar.Theta)
        cisla.append(QString::number(t, 'g', 10));
    Tvar = "(" + cisla.join(QStringLiteral(", ")).toUtf8() + "), misfit " + QByteArray::number(tvar.Odchylka);
    return false;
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
