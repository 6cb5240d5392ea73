#pragma once

#include "mathematics/ListObrazce.h"
#include "mathematics/TabulkyObrazce.h"
#include "tests/machining/PripravekObrabeni.h"
#include "tests/mathematics/PripravekObrazce.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

// Random figures against a figure sheet, judged by the test's own geometry: a shape is a few free
// numbers (any real numbers give a figure, so a fit over them never leaves the shape), and every
// quantity of the figure follows from them by the test's formulas. Each line of the sheet's
// priority lists is fed exactly its inputs as the fields show them, and then the same inputs with
// one of them scaled; the sheet's answer is compared with the figure, or a figure is sought that
// fits the inputs and the answer.
namespace orakul {

using TCisla = std::vector<double>;

// The maps from any real number onto (0, 1) and back, which keep a fit inside a shape's bounds.
inline double Sigmoida(double x)
{
    return 1 / (1 + std::exp(-x));
}
inline double Logit(double p)
{
    return std::log(p / (1 - p));
}
// A number drawn evenly from [Od, Do].
double Nahodne(std::mt19937 &Generator, double Od, double Do);

// How far a result computed from inputs each off by Odchylky[i] may lie from the figure's value:
// Vstupy holds the inputs' gradients and Vysledek the result's, over the shape's free numbers.
// Where the inputs fix the result on the shape, the first-order change; where they fix it more
// than once, the largest change any set of inputs that fixes it gives, input by input.
double Sirena(const std::vector<TCisla> &Vstupy, const TCisla &Vysledek, const TCisla &Odchylky);

// The free numbers where the residuals Rezidua (each meant to be at most 1 in size) are least in
// the sum of their squares, sought from each of Starty until that sum is at most Dost; returns
// that sum with the numbers.
struct TProlozeni
{
    TCisla Cisla;
    double Soucet = INFINITY;
};
TProlozeni Prolozit(
    const std::function<TCisla(const TCisla &)> &Rezidua, const std::vector<TCisla> &Starty, double Dost);

// The gradient of f over the free numbers at X, by central differences.
TCisla Gradient(const std::function<double(const TCisla &)> &f, const TCisla &X);

// The quantities of a figure by the sheet's enum of them (a fit asks for many, so no list is
// allocated); a quantity the figure has not reads 0.
template<typename V> class TObrazec
{
public:
    TObrazec(std::initializer_list<std::pair<V, double>> Hodnoty = {})
    {
        for (const auto &[v, x] : Hodnoty)
            (*this)[v] = x;
    }
    double &operator[](V Velicina) { return FHodnoty.at(std::size_t(Velicina)); }
    double value(V Velicina) const { return FHodnoty.at(std::size_t(Velicina)); }

private:
    std::array<double, 16> FHodnoty {};
};

// A shape of the test's own: its item on the sheet's selector, its name, its figure from the free
// numbers and the free numbers of a random figure whose every quantity its field can show.
template<typename V> struct TTvar
{
    int Typ;
    const char *Nazev;
    std::function<TObrazec<V>(const TCisla &)> Obrazec;
    std::function<TCisla(std::mt19937 &)> Nahodny;
};

// A result the sheet gives as an approximation: Vysledek computed from inputs among which is
// Vstup lies within [Dolu, Nahoru] times the figure's value from it (beside the rounding).
template<typename V> struct TPriblizne
{
    V Vysledek;
    V Vstup;
    double Dolu, Nahoru;
};

// The rows of a test of a sheet's shapes: "typ", each shape's item named by its name.
void RadkyTvaru(const QList<std::pair<const char *, int>> &Tvary);
// Every failed case as a warning of its own, and their count.
QString Souhrn(const QStringList &Chyby);

// The factors one input is scaled by.
inline const QList<double> Nasobky = { 0.5, 1.5, 3 };

// The checks of the shapes of one sheet on its fixture F (obrazec_test::TPripravek), with the
// results the sheet approximates.
template<typename P> class TOrakulum
{
public:
    using V = typename P::TVelicina;
    using THodnoty = QList<std::pair<V, double>>;

    TOrakulum(const P &F, const QList<TPriblizne<V>> &Priblizne = {})
        : F(F)
        , FPriblizne(Priblizne)
    { }

    // Every line of the priority lists that serves the shape Tvar, on Pocet random figures of it
    // drawn from Seed; returns what failed, one line a case.
    QStringList Overit(const TTvar<V> &Tvar, int Pocet, unsigned Seed)
    {
        QList<obrazec::TVarianta<V>> radky;
        const auto &popis = F.List->PopisObrazce();
        for (const auto *seznam : { &popis.Poradi, &popis.Posledni }) {
            for (const obrazec::TVarianta<V> &v : *seznam) {
                if (obrazec::PlatiPro(v.Situace, Tvar.Typ))
                    radky.append(v);
            }
        }
        QStringList chyby;
        std::mt19937 generator(Seed);
        F.Typ(Tvar.Typ);
        for (int n = 0; n < Pocet; ++n) {
            const TCisla x = Tvar.Nahodny(generator);
            for (const obrazec::TVarianta<V> &radek : radky) {
                const QString pripad = QStringLiteral("%1 %2, %3 from %4")
                                           .arg(QLatin1String(Tvar.Nazev))
                                           .arg(n + 1)
                                           .arg(Nazev(radek.Vysledek), Nazvy(radek.Vstupy));
                chyby += Presne(Tvar, x, radek, pripad);
                chyby += Zmenene(Tvar, x, radek, pripad);
            }
        }
        return chyby;
    }

private:
    const P &F;
    QList<TPriblizne<V>> FPriblizne;

    QString Nazev(V Velicina) const { return QLatin1String(F.NazevVeliciny(Velicina)); }
    QString Nazvy(const QList<V> &Veliciny) const
    {
        QStringList n;
        for (V v : Veliciny)
            n.append(Nazev(v));
        return n.join(QLatin1String(", "));
    }
    QString Popis(const THodnoty &Hodnoty) const
    {
        QStringList n;
        for (const auto &[v, x] : Hodnoty)
            n.append(QStringLiteral("%1 %2").arg(Nazev(v)).arg(x, 0, 'g', 10));
        return n.join(QLatin1String(", "));
    }
    double Pul(V Velicina, double Hodnota) const
    {
        return obrazec::PulKroku(F.List->Pole(Velicina), Hodnota);
    }

    // The allowance of Vysledek approximated from Vstupy, relative to the figure's value.
    std::pair<double, double> Meze(V Vysledek, const QList<V> &Vstupy) const
    {
        std::pair<double, double> meze { 0, 0 };
        for (const TPriblizne<V> &p : FPriblizne) {
            if (p.Vysledek == Vysledek && Vstupy.contains(p.Vstup))
                meze = { p.Dolu, p.Nahoru };
        }
        return meze;
    }
    // How far Vysledek of the value Hodnota may lie from the figure of the free numbers X when
    // its inputs Vstupy are rounded as their fields show them, and the result as its own does.
    double Tolerance(
        const TTvar<V> &Tvar, const TCisla &X, V Vysledek, const QList<V> &Vstupy, double Hodnota) const
    {
        const auto velicina
            = [&Tvar](V v) { return [&Tvar, v](const TCisla &x) { return Tvar.Obrazec(x).value(v); }; };
        const TObrazec<V> o = Tvar.Obrazec(X);
        std::vector<TCisla> gradienty;
        TCisla odchylky;
        for (V v : Vstupy) {
            gradienty.push_back(Gradient(velicina(v), X));
            odchylky.push_back(Pul(v, o.value(v)));
        }
        const double sirena = Sirena(gradienty, Gradient(velicina(Vysledek), X), odchylky);
        return 2 * sirena + Pul(Vysledek, Hodnota) + 1e-9 * std::abs(Hodnota);
    }
    // Presses Vysledek: the field's value then and the message line.
    std::pair<double, QString> Stisknout(V Vysledek) const
    {
        F.Tlacitko(Vysledek)->click();
        return { pripravek::Hodnota(F.List->Pole(Vysledek)), F.List->Hlaseni()->text() };
    }

    // Exactly the line's inputs of the figure of X, as their fields show them: the figure's value
    // within the rounding, and no refusal.
    QStringList Presne(const TTvar<V> &Tvar, const TCisla &X, const obrazec::TVarianta<V> &Radek,
        const QString &Pripad) const
    {
        const TObrazec<V> obrazec = Tvar.Obrazec(X);
        THodnoty vstupy;
        for (V v : Radek.Vstupy)
            vstupy.append({ v, obrazec.value(v) });
        F.Vyplnit(vstupy);
        const auto [vysledek, zprava] = Stisknout(Radek.Vysledek);
        const double ocekavano = obrazec.value(Radek.Vysledek);
        const double tol = Tolerance(Tvar, X, Radek.Vysledek, Radek.Vstupy, ocekavano);
        const auto [dolu, nahoru] = Meze(Radek.Vysledek, Radek.Vstupy);
        if (vysledek == 0 || !zprava.isEmpty() || !F.Platny())
            return { Pripad + QStringLiteral(" (%1): refused, \"%2\"").arg(Popis(vstupy), zprava) };
        if (vysledek < ocekavano * (1 + dolu) - tol || vysledek > ocekavano * (1 + nahoru) + tol) {
            return { Pripad
                + QStringLiteral(" (%1): %2, not %3 within %4")
                      .arg(Popis(vstupy))
                      .arg(vysledek, 0, 'g', 10)
                      .arg(ocekavano, 0, 'g', 10)
                      .arg(tol, 0, 'g', 3) };
        }
        return {};
    }

    // The same inputs (left in the fields by Presne) with one of them scaled by each of Nasobky:
    // nothing written with a reason, or a result that forms a figure with the inputs as the fields
    // show them.
    QStringList Zmenene(const TTvar<V> &Tvar, const TCisla &X, const obrazec::TVarianta<V> &Radek,
        const QString &Pripad) const
    {
        QStringList chyby;
        for (V menena : Radek.Vstupy) {
            QWidget *pole = F.List->Pole(menena);
            const double puvodni = pripravek::Hodnota(pole);
            for (double nasobek : Nasobky) {
                pripravek::Zadat(pole, puvodni * nasobek);
                const auto [vysledek, zprava] = Stisknout(Radek.Vysledek);
                THodnoty zobrazene;
                for (V v : Radek.Vstupy)
                    zobrazene.append({ v, pripravek::Hodnota(F.List->Pole(v)) });
                const QString pripad = Pripad
                    + QStringLiteral(" (%1, %2 × %3)").arg(Popis(zobrazene), Nazev(menena)).arg(nasobek);
                if (vysledek == 0) {
                    if (zprava.isEmpty())
                        chyby.append(pripad + QStringLiteral(": nothing written, no reason given"));
                } else if (!zprava.isEmpty() || !F.Platny()) {
                    chyby.append(pripad + QStringLiteral(": written, yet \"%1\"").arg(zprava));
                } else if (const QString nejblizsi = Nejblizsi(Tvar, X, Radek, zobrazene, vysledek);
                           !nejblizsi.isEmpty()) {
                    chyby.append(pripad
                        + QStringLiteral(": %1 forms no figure with them (nearest: %2)")
                              .arg(vysledek, 0, 'g', 10)
                              .arg(nejblizsi));
                }
            }
            pripravek::Zadat(pole, puvodni);
        }
        return chyby;
    }

    // Whether a figure of the shape fits the inputs Vstupy of Radek and its result Vysledek, each
    // within how far it may lie off: empty when one does, else the nearest one found. It is sought
    // from the figure of X and from free numbers around it, first for the inputs alone (each
    // relative to its size), then for the inputs and the result.
    QString Nejblizsi(const TTvar<V> &Tvar, const TCisla &X, const obrazec::TVarianta<V> &Radek,
        const THodnoty &Vstupy, double Vysledek) const
    {
        // Vaha(j): the weight of input j; of the result for j = −1 (0: left out).
        const auto rezidua = [&](const std::function<double(int)> &Vaha) {
            return [&, Vaha](const TCisla &x) {
                const TObrazec<V> o = Tvar.Obrazec(x);
                TCisla r;
                for (int j = 0; j < Vstupy.size(); ++j)
                    r.push_back((o.value(Vstupy[j].first) - Vstupy[j].second) / Vaha(j));
                if (Vaha(-1) > 0)
                    r.push_back((o.value(Radek.Vysledek) - Vysledek) / Vaha(-1));
                return r;
            };
        };
        std::vector<TCisla> starty = { X, TCisla(X.size(), 0.0) };
        for (std::size_t j = 0; j < X.size(); ++j) {
            for (double posun : { -1.5, 1.5 }) {
                TCisla s = X;
                s[j] += posun;
                starty.push_back(s);
            }
        }
        double presnost = 0;
        for (const auto &[v, hodnota] : Vstupy)
            presnost += std::pow(Pul(v, hodnota) / (1 + std::abs(hodnota)), 2);
        const TProlozeni bezVysledku = Prolozit(
            rezidua([&](int j) { return j < 0 ? 0 : 1 + std::abs(Vstupy[j].second); }), starty, presnost);
        const auto [dolu, nahoru] = Meze(Radek.Vysledek, Radek.Vstupy);
        const double vahaVysledku = Tolerance(Tvar, bezVysledku.Cisla, Radek.Vysledek, Radek.Vstupy, Vysledek)
            + std::max(std::abs(dolu), std::abs(nahoru)) * Vysledek;
        starty.insert(starty.begin(), bezVysledku.Cisla);
        const double dost = Vstupy.size() + 1;
        const TProlozeni prolozeni = Prolozit(rezidua([&](int j) {
            return j < 0 ? vahaVysledku
                         : 2 * Pul(Vstupy[j].first, Vstupy[j].second) + 1e-9 * std::abs(Vstupy[j].second);
        }),
            starty, dost);
        if (prolozeni.Soucet <= dost)
            return QString();
        const TObrazec<V> o = Tvar.Obrazec(prolozeni.Cisla);
        THodnoty nejblizsi = { { Radek.Vysledek, o.value(Radek.Vysledek) } };
        for (const auto &[v, hodnota] : Vstupy)
            nejblizsi.append({ v, o.value(v) });
        return Popis(nejblizsi);
    }
};

// Checks the shape Tvar on Pocet random figures drawn from Seed (see TOrakulum): every failed
// case a warning of its own, and the test fails with their count.
template<typename P>
void OveritTvar(const P &F, const TTvar<typename P::TVelicina> &Tvar, int Pocet, unsigned Seed,
    const QList<TPriblizne<typename P::TVelicina>> &Priblizne = {})
{
    const QStringList chyby = TOrakulum<P>(F, Priblizne).Overit(Tvar, Pocet, Seed);
    QVERIFY2(chyby.isEmpty(), qPrintable(Souhrn(chyby)));
}

} // namespace orakul
