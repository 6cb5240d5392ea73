#pragma once

#include "mathematics/TabulkyObrazce.h"
#include "tests/machining/PripravekObrabeni.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <functional>
#include <utility>

class QWidget;

// A test of a figure sheet against an oracle of its own: random valid figures built from the few
// numbers that fix them, every quantity derived from those numbers by the test's own formulas,
// and a reconstruction that fits such numbers to what a sheet shows. Every line of the sheet's
// priority lists is pressed (a) with exactly its inputs as the fields show them: the result must
// be written and equal the derived quantity within what the rounding of the inputs allows, and
// (b) with one input scaled by 0.5, 1.5 and 3: the sheet must write nothing and say why, or a
// result that forms a figure with the inputs again.
namespace obrazec_test {

// What a number that fixes a figure is: a length (above zero), an angle strictly between 0° and
// 180°, an offset of either sign, a whole count of three at least.
enum class TDruh { Delka, Uhel, Posun, Pocet };

// A figure family on one shape of a sheet.
struct TRodina
{
    const char *Nazev;
    int Typ; // the selector's item; 0 on a sheet without one
    QList<TDruh> Parametry;
    // A random figure, as the sheet's formulas take it where the inputs leave a choice (an angle
    // from its sine is the acute one).
    std::function<QList<double>(QRandomGenerator &)> Nahodny;
    // Every quantity of the figure the numbers fix, by the quantity's index in the sheet's enum;
    // NaN for a quantity the shape does not have.
    std::function<QList<double>(const QList<double> &)> Odvodit;
    // A random figure of the whole family, where Nahodny keeps to a part of it: where the fit of
    // the reconstruction starts from.
    std::function<QList<double>(QRandomGenerator &)> Cely = {};
};

// A quantity a sheet shows: its index, its value and half the last digit its field shows.
struct TZnama
{
    int Index;
    double Hodnota;
    double Krok;
};

// Half the last digit the field Pole shows: its decimal places, none for a spin field's whole
// numbers (a billionth of the value then, for the arithmetic).
double Krok(const QWidget *Pole);

// Whether a figure of Rodina shows the inputs Vstupy and the result Vysledek within their last
// digits: the least squares of their misfits (in half digits) fitted from each of Starty (fixing
// numbers) in turn, a whole count tried at the whole numbers beside the best fraction; it fits
// when that sum stays within twice the number of quantities. Where inputs fix the figure more
// than once (a whole count), the result may also lie off by what their rounding makes of it
// (twice Rozpeti). Zbytek gets the smallest sum found.
bool Sedi(const TRodina &Rodina, const QList<TZnama> &Vstupy, const TZnama &Vysledek,
    const QList<QList<double>> &Starty, double *Zbytek = nullptr);

// How far quantity Index of the figure Theta may move when it is computed from the inputs Vstupy,
// each off by up to its half digit: first-order propagation through the family's own derivatives
// (the inputs' and the quantity's by the fixing numbers). Infinite where the inputs do not fix
// the quantity to first order (a right angle from its sine).
double Rozpeti(const TRodina &Rodina, const QList<double> &Theta, const QList<TZnama> &Vstupy, int Index);

// A uniform random number between Od and Do.
double Nahodne(QRandomGenerator &Nahoda, double Od, double Do);
// With probability Podil: true.
bool Obcas(QRandomGenerator &Nahoda, double Podil);

// The press of a figure sheet on the fixture F (obrazec_test::TPripravek): every line of the
// priority lists of Rodina's shape, with Presnych random figures for (a) and Zmenenych for (b)
// (see above), the generator seeded with Semeno. Priblizne tells whether the sheet marks the
// result of its field as rounded on purpose (a side count with "≈"): such a result is held to
// (a) only.
template<typename P>
void OveritNahodne(const P &F, const TRodina &Rodina, quint32 Semeno, int Presnych, int Zmenenych,
    const std::function<bool()> &Priblizne = {})
{
    using V = typename P::TVelicina;
    const auto &popis = F.List->PopisObrazce();
    QRandomGenerator nahoda(Semeno);
    F.Typ(Rodina.Typ);
    const auto znama = [&F](V Velicina) {
        const QWidget *pole = F.List->Pole(Velicina);
        return TZnama { int(Velicina), pripravek::Hodnota(pole), Krok(pole) };
    };
    for (const auto *tabulka : { &popis.Poradi, &popis.Posledni }) {
        for (const auto &radek : *tabulka) {
            if (!obrazec::PlatiPro(radek.Situace, Rodina.Typ))
                continue;
            for (int i = 0; i < Presnych + Zmenenych; ++i) {
                const QList<double> theta = Rodina.Nahodny(nahoda);
                const QList<double> odvozene = Rodina.Odvodit(theta);
                const int x = int(radek.Vysledek);
                // (a) the inputs as derived; (b) each of them scaled in turn.
                QList<std::pair<int, double>> zmeny = { { -1, 1 } };
                if (i >= Presnych) {
                    zmeny.clear();
                    for (int j = 0; j < radek.Vstupy.size(); ++j) {
                        for (double k : { 0.5, 1.5, 3.0 })
                            zmeny.append({ j, k });
                    }
                }
                for (const auto &[zmenena, nasobek] : zmeny) {
                    QList<std::pair<V, double>> hodnoty;
                    for (int j = 0; j < radek.Vstupy.size(); ++j)
                        hodnoty.append({ radek.Vstupy[j],
                            odvozene[int(radek.Vstupy[j])] * (j == zmenena ? nasobek : 1) });
                    F.Vyplnit(hodnoty);
                    QList<TZnama> vstupy;
                    QStringList popisVstupu;
                    for (V v : radek.Vstupy) {
                        vstupy.append(znama(v));
                        popisVstupu.append(F.List->Tlacitko(v)->text() + QLatin1Char(' ')
                            + QString::number(vstupy.last().Hodnota, 'g', 10));
                    }
                    F.Tlacitko(radek.Vysledek)->click();
                    const TZnama vysledek = znama(radek.Vysledek);
                    const QString zprava = F.List->Hlaseni()->text();
                    QStringList cisla;
                    for (double t : theta)
                        cisla.append(QString::number(t, 'g', 10));
                    const QByteArray pripad
                        = QStringLiteral("%1 (%2): %3 by variant %4 from %5 gives %6, expected %7; %8")
                              .arg(QLatin1String(Rodina.Nazev), cisla.join(QStringLiteral(", ")),
                                  F.List->Tlacitko(radek.Vysledek)->text())
                              .arg(radek.Cislo)
                              .arg(popisVstupu.join(QStringLiteral(", ")))
                              .arg(vysledek.Hodnota, 0, 'g', 10)
                              .arg(odvozene[x], 0, 'g', 10)
                              .arg(zprava)
                              .toUtf8();
                    const bool zapsano = vysledek.Hodnota != 0;
                    if (zmenena < 0) {
                        QVERIFY2(zapsano && zprava.isEmpty(), pripad.constData());
                        const double rozpeti = Rozpeti(Rodina, theta, vstupy, x);
                        if (std::isfinite(rozpeti)) {
                            const double mez = 2 * rozpeti + vysledek.Krok + std::abs(odvozene[x]) * 1e-9;
                            QVERIFY2(std::abs(vysledek.Hodnota - odvozene[x]) <= mez, pripad.constData());
                        }
                    } else if (!zapsano) {
                        QVERIFY2(!zprava.isEmpty(), pripad.constData());
                        continue;
                    }
                    if (Priblizne && Priblizne())
                        continue;
                    QList<QList<double>> starty = { theta };
                    for (int k = 0; k < 6; ++k)
                        starty.append((Rodina.Cely ? Rodina.Cely : Rodina.Nahodny)(nahoda));
                    double zbytek = 0;
                    QVERIFY2(Sedi(Rodina, vstupy, vysledek, starty, &zbytek),
                        (pripad + " no figure fits, misfit " + QByteArray::number(zbytek)).constData());
                }
            }
        }
    }
}

} // namespace obrazec_test
