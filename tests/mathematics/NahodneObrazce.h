#pragma once

#include "mathematics/TabulkyObrazce.h"
#include "tests/machining/PripravekObrabeni.h"

#include <QList>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QString>
#include <QStringList>
#include <QTest>

#include <cmath>
#include <functional>
#include <utility>

class QWidget;
class TFormHlavni;

// A test of a figure sheet against an oracle of its own: random valid figures built from the few
// numbers that fix them, every quantity derived from those numbers by the test's own formulas,
// and a reconstruction that fits such numbers to what a sheet shows. Every line of the sheet's
// priority lists is pressed (a) with exactly its inputs as the fields show them: the result must
// be written and be the derived quantity within what the rounding of the inputs allows (or, where
// the inputs fix another figure too, that figure's); and (b) with one input scaled by 0.5, 1.5
// and 3: where the scaled inputs still form a figure within their rounding the sheet must compute
// (unless a degenerate figure has them too, or the result's field cannot show its value), where
// they do not it must write nothing and say why, and a result it writes must form a figure with
// the inputs again.
namespace obrazec_test {

// What a number that fixes a figure is: a length (above zero), an angle strictly between 0° and
// 180°, an offset of either sign, a count above two (whole where the figure has it whole).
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

// Half the last digit the field Pole shows of its value: its decimal places or those of its display
// mask where that shows fewer (a value that would show as 0 with three significant digits); none for
// a spin field's whole numbers (a billionth of the value then, for the arithmetic).
double Krok(const QWidget *Pole);

// A figure of a family fitted to quantities a sheet shows: its fixing numbers, and the largest
// misfit of a quantity, in half its last digit.
struct TTvar
{
    QList<double> Theta;
    double Odchylka;
};

// The figure of Rodina nearest to Znama: from the first of Starty (fixing numbers) and from the
// six of the others that fit best at the outset in turn, the least squares of the misfits and then
// the least of their 16th powers, which comes near the least largest misfit; a whole count
// (CelyPocet) tried at the whole numbers beside the best fraction, an angle also held at 90°. Stops
// at the first figure whose largest misfit is within Dost.
TTvar Prilozit(const TRodina &Rodina, const QList<TZnama> &Znama, const QList<QList<double>> &Starty,
    double Dost, bool CelyPocet = true);

// Inputs within this many half digits of a figure form it, and the sheet must compute.
constexpr double MezVstupu = 0.95;
// A result fits when a figure lies within this many half digits of it and of its inputs.
constexpr double MezVysledku = 1.25;

// Whether a figure of Rodina shows the inputs Vstupy and the result Vysledek within MezVysledku
// (see Prilozit). Where the inputs fix the figure more than once, the result may also lie off by
// what their rounding makes of it (twice Rozpeti). Zbytek gets the smallest largest misfit found.
bool Sedi(const TRodina &Rodina, const QList<TZnama> &Vstupy, const TZnama &Vysledek,
    const QList<QList<double>> &Starty, double *Zbytek = nullptr, bool CelyPocet = true);

// How far quantity Index of the figure Theta may move when it is computed from the inputs Vstupy,
// each off by up to its half digit: first-order propagation through the family's own derivatives
// (the inputs' and the quantity's by the fixing numbers), from whichever of the inputs fix it
// moves it most. Infinite where the inputs do not fix the quantity to first order (a right angle
// from its sine).
double Rozpeti(const TRodina &Rodina, const QList<double> &Theta, const QList<TZnama> &Vstupy, int Index);

// Whether the inputs Vstupy, within their rounding, reach beyond the edge of Rodina from its
// figure Theta: a fixing number they fix to first order moves, by twice its spread, to the end of
// its kind's range (a length or an angle to 0, an angle to 180°, a count to 2 or, as 1/n to 0,
// without bound), where the figure is degenerate. Such inputs fix no one figure, and a sheet may
// refuse them.
bool UKraje(const TRodina &Rodina, const QList<double> &Theta, const QList<TZnama> &Vstupy);

// Whether a sheet may refuse the inputs Vstupy (in the fields Pole) of quantity Index (in the field
// PoleVysledku): no figure of Rodina has them within their rounding (the figure Presny, where they
// are its own, else as Prilozit finds one from Starty; a count the sheet rounds, Zaokrouhlovana, a
// fraction of three at least), one stands at the end of its field's range (an angle's 0° or 180°,
// those of its quantity), a degenerate figure has them too (UKraje), or the result's field cannot
// show the figure's value. Where it may not, Tvar gets the figure and how far it lies.
bool MuzeOdmitnout(const TRodina &Rodina, const QList<TZnama> &Vstupy, const QList<const QWidget *> &Pole,
    int Index, const QWidget *PoleVysledku, const QList<double> &Presny, const QList<QList<double>> &Starty,
    bool Zaokrouhlovana, QByteArray &Tvar);

// A uniform random number between Od and Do.
double Nahodne(QRandomGenerator &Nahoda, double Od, double Do);
// With probability Podil: true.
bool Obcas(QRandomGenerator &Nahoda, double Podil);

// What a row of a random-figure test presses: (a) at the shell's three decimal places, (b) at
// them, and (a) at the fewest places the options allow and with all places kept ("Počítat se
// všemi desetinnými místy", three places still shown).
enum class TPripad { Presne, Zmenene, NejmeneMist, VsechnaMista };
// Sets the options' decimal places and the keeping of all places for Pripad as the program takes
// them (the options dialog's setting, the other one from the start), and the fields of Okno take
// them as at start; the guard returned puts the shell's three places back.
[[nodiscard]] QScopeGuard<std::function<void()>> NastavitMista(TFormHlavni &Okno, TPripad Pripad);
// The column of the cases, "pripad", after a random-figure test's other columns; and the rows of
// such a test: the row Nazev with the values Dalsi of the other columns once for each case.
inline void SloupecPripadu()
{
    QTest::addColumn<TPripad>("pripad");
}
template<typename... T> void RadkyPripadu(const char *Nazev, T... Dalsi)
{
    const std::pair<TPripad, const char *> pripady[] = { { TPripad::Presne, "exact, three places" },
        { TPripad::Zmenene, "scaled, three places" }, { TPripad::NejmeneMist, "exact, fewest places" },
        { TPripad::VsechnaMista, "exact, all places" } };
    for (const auto &[pripad, popis] : pripady)
        ((QTest::addRow("%s, %s", Nazev, popis) << ... << Dalsi) << pripad);
}

// A whole count a sheet shows rounded where it computes a fraction, with a sign beside it that
// says so (the polygon's side count with "≈"): the quantity's index, and whether the sign shows.
struct TZaokrouhlena
{
    int Index = -1;
    std::function<bool()> Znak = {};
};

// The press of a figure sheet on the fixture F (obrazec_test::TPripravek) in the case Pripad:
// every line of the priority lists of Rodina's shape, with Presnych random figures for (a) or
// Zmenenych for (b) (see above), the generator seeded with Semeno. A refusal with its reason
// must be one MuzeOdmitnout allows. A result the sheet shows rounded with its sign (Zaokrouhlena)
// is a figure's within half a unit.
template<typename P>
void OveritNahodne(const P &F, const TRodina &Rodina, quint32 Semeno, int Presnych, int Zmenenych,
    TPripad Pripad, const TZaokrouhlena &Zaokrouhlena = {})
{
    using V = typename P::TVelicina;
    const auto mista = NastavitMista(*F.Okno, Pripad);
    if (Pripad == TPripad::Zmenene)
        Presnych = 0;
    else
        Zmenenych = 0;
    const auto &popis = F.List->PopisObrazce();
    QRandomGenerator nahoda(Semeno + quint32(Pripad));
    F.Typ(Rodina.Typ);
    const auto znama = [&F](V Velicina) {
        const QWidget *pole = F.List->Pole(Velicina);
        return TZnama { int(Velicina), pripravek::Hodnota(pole), Krok(pole) };
    };
    for (const auto *tabulka : { &popis.Poradi, &popis.Posledni }) {
        for (const auto &radek : *tabulka) {
            if (!obrazec::PlatiPro(radek.Situace, Rodina.Typ))
                continue;
            const int x = int(radek.Vysledek);
            const bool zaokrouhlovana = x == Zaokrouhlena.Index;
            for (int i = 0; i < Presnych + Zmenenych; ++i) {
                const QList<double> theta = Rodina.Nahodny(nahoda);
                const QList<double> odvozene = Rodina.Odvodit(theta);
                // (a) the inputs as derived; (b) each of them scaled in turn.
                QList<std::pair<int, double>> zmeny = { { -1, 1 } };
                if (i >= Presnych) {
                    zmeny.clear();
                    for (int j = 0; j < radek.Vstupy.size(); ++j) {
                        for (double k : { 0.5, 1.5, 3.0 })
                            zmeny.append({ j, k });
                    }
                }
                QList<QList<double>> starty = { theta };
                for (int k = 0; k < 60; ++k)
                    starty.append((Rodina.Cely ? Rodina.Cely : Rodina.Nahodny)(nahoda));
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
                    TZnama vysledek = znama(radek.Vysledek);
                    // A count shown rounded with its sign is a fraction's nearest whole number.
                    const bool znak = zaokrouhlovana && Zaokrouhlena.Znak();
                    if (znak)
                        vysledek.Krok = 0.5;
                    const QString zprava = F.List->Hlaseni()->text();
                    QStringList cisla;
                    for (double t : theta)
                        cisla.append(QString::number(t, 'g', 10));
                    const QByteArray pripad
                        = QStringLiteral("%1 (%2): %3 by variant %4 from %5 gives %6%7, expected %8; %9")
                              .arg(QLatin1String(Rodina.Nazev), cisla.join(QStringLiteral(", ")),
                                  F.List->Tlacitko(radek.Vysledek)->text())
                              .arg(radek.Cislo)
                              .arg(popisVstupu.join(QStringLiteral(", ")),
                                  znak ? QStringLiteral("≈ ") : QString())
                              .arg(vysledek.Hodnota, 0, 'g', 10)
                              .arg(odvozene[x], 0, 'g', 10)
                              .arg(zprava)
                              .toUtf8();
                    if (vysledek.Hodnota == 0) {
                        QVERIFY2(!zprava.isEmpty(), (pripad + " refused without a word").constData());
                        QList<const QWidget *> pole;
                        for (V v : radek.Vstupy)
                            pole.append(F.List->Pole(v));
                        QByteArray tvar;
                        QVERIFY2(MuzeOdmitnout(Rodina, vstupy, pole, x, F.List->Pole(radek.Vysledek),
                                     zmenena < 0 ? theta : QList<double> {}, starty, zaokrouhlovana, tvar),
                            (pripad + " refused, though the inputs form the figure " + tvar).constData());
                        continue;
                    }
                    QVERIFY2(zprava.isEmpty(), pripad.constData());
                    // (a) The derived quantity within the rounding of the inputs, or else one of
                    // another figure of exactly these inputs.
                    if (zmenena < 0) {
                        const double rozpeti = Rozpeti(Rodina, theta, vstupy, x);
                        const double mez = 2 * rozpeti + vysledek.Krok + std::abs(odvozene[x]) * 1e-9;
                        if (std::abs(vysledek.Hodnota - odvozene[x]) <= mez)
                            continue;
                    }
                    double zbytek = 0;
                    QVERIFY2(Sedi(Rodina, vstupy, vysledek, starty, &zbytek, !znak),
                        (pripad + " no figure fits, misfit " + QByteArray::number(zbytek)).constData());
                }
            }
        }
    }
}

} // namespace obrazec_test

Q_DECLARE_METATYPE(obrazec_test::TPripad)
