// A press of a figure sheet's result button in the real main window, offscreen: the median time
// per press of lines whose inputs fix the figure once, beside lines whose relations the press
// checks within the rounding of the fields (each input moved by half its last digit, the line
// computed again): two lengths of a regular polygon, four sides of a trapezoid, an area with a
// side of a rhombus, and a right angle from a rounded area, whose inputs are moved to where the
// relation holds.
//
//   bench_obrazce [presses]
#include "bench/Median.h"
#include "bench/ProgramOffscreen.h"
#include "mathematics/polygon/PravidelnyMnohouhelnik.h"
#include "mathematics/polygon/PravidelnyMnohouhelnikL.h"
#include "mathematics/rhombus/KosouhelnikL.h"
#include "mathematics/trapezoid/LichobeznikL.h"
#include "platform/widgets/NumericEdit.h"
#include "platform/widgets/ResultButton.h"
#include "platform/widgets/SpinEdit.h"

#include <QElapsedTimer>

#include <cmath>

#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

namespace {

class TUzivatel : public platform::ModalResponder
{
public:
    int messageBox(const platform::MessageBoxRequest &) override { return platform::mb::IdOk; }
    int dialog(QDialog &) override { return 0; }
};

// The sheet L opened by its action.
template<typename L> L *Otevrit(const char *Akce, const char *Nazev)
{
    FormHlavni->SpustitAkci(QLatin1String(Akce), nullptr);
    return qobject_cast<L *>(FormHlavni->List(QLatin1String(Nazev)));
}

// The median time of one press of Vysledek on List, its fields filled with Hodnoty, in
// microseconds; the field's text after the press goes to Text.
template<typename L, typename V>
double Stisk(L &List, const std::vector<std::pair<V, double>> &Hodnoty, V Vysledek, int Pocet, QString &Text)
{
    for (const auto &[velicina, hodnota] : Hodnoty) {
        QWidget *pole = List.Pole(velicina);
        if (auto *cislo = qobject_cast<platform::NumericEdit *>(pole))
            cislo->setValue(hodnota);
        else if (auto *spin = qobject_cast<platform::SpinEdit *>(pole))
            spin->setValue(hodnota);
    }
    std::vector<double> casy;
    for (int opakovani = 0; opakovani < 5; ++opakovani) {
        QElapsedTimer hodiny;
        hodiny.start();
        for (int i = 0; i < Pocet; ++i)
            List.Tlacitko(Vysledek)->click();
        casy.push_back(double(hodiny.nsecsElapsed()) / 1000 / Pocet);
    }
    QWidget *pole = List.Pole(Vysledek);
    const auto *cislo = qobject_cast<platform::NumericEdit *>(pole);
    Text = cislo ? cislo->displayText() : qobject_cast<platform::SpinEdit *>(pole)->text();
    return Median(casy);
}

void Vypis(const char *Nazev, double Mikrosekundy, const QString &Text)
{
    std::printf("%-58s %9.1f us  (%s)\n", Nazev, Mikrosekundy, qPrintable(Text));
}

} // namespace

int main(int argc, char **argv)
{
    const int pocet = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    TUzivatel uzivatel;
    TProgramOffscreen program(argc, argv, uzivatel);
    if (!program.Bezi())
        return 1;
    QString text;

    auto *mnohouhelnik
        = Otevrit<TListPravidelnyMnohouhelnik>("aPravidelnyMnohouhelnik", "tsPravidelnyMnohouhelnik");
    if (!mnohouhelnik)
        return 1;
    {
        using namespace mnohouhelnik;
        double cas = Stisk(*mnohouhelnik, { { n, 6 }, { R, 10 } }, a, pocet, text);
        Vypis("polygon a from n and R (no relation)", cas, text);
        cas = Stisk(*mnohouhelnik, { { n, 0 }, { R, 10 }, { r, 8.66 } }, a, pocet, text);
        Vypis("polygon a from R and r (whole side count)", cas, text);
        cas = Stisk(*mnohouhelnik, { { n, 0 }, { R, 10 }, { r, 9 } }, a, pocet, text);
        Vypis("polygon a from R and r, refused (6.97 sides)", cas, text);
    }

    auto *lichobeznik = Otevrit<TListLichobeznik>("aLichobeznik", "tsLichobeznik");
    if (!lichobeznik)
        return 1;
    {
        using namespace lichobeznik;
        double cas = Stisk(*lichobeznik, { { a, 10 }, { c, 4 }, { h, 4 } }, S, pocet, text);
        Vypis("trapezoid S from a, c and h (no relation)", cas, text);
        cas = Stisk(*lichobeznik, { { b, 5 }, { d, 5 } }, O, pocet, text);
        Vypis("trapezoid O from four sides (sides close a trapezoid)", cas, text);
    }

    auto *kosouhelnik = Otevrit<TListKosouhelnik>("aKosouhelnik", "tsKosouhelnik");
    if (!kosouhelnik)
        return 1;
    {
        using namespace kosouhelnik;
        double cas = Stisk(*kosouhelnik, { { a, 10 }, { S, 50 } }, al, pocet, text);
        Vypis("rhombus alpha from a and S (S at most a squared)", cas, text);
        cas = Stisk(*kosouhelnik, { { S, 100.001 } }, al, pocet, text);
        Vypis("rhombus alpha from a and S 100.001 (moved to 90 degrees)", cas, text);
    }

    // The relation check alone, as a press of a from R and r runs it: the spread of the polygon's
    // side-count relation over the two inputs, each moved both ways and the side computed again.
    {
        PravidelnyMnohouhelnik::TPravidelnyMnohouhelnik model;
        model.PolomerO = 10;
        model.PolomerV = 8.66;
        model.VypocetStranaA(5);
        const auto rozdil = [](const PravidelnyMnohouhelnik::TPravidelnyMnohouhelnik &m) {
            const double pocet = std::numbers::pi / std::acos(m.PolomerV / m.PolomerO);
            return pocet - std::nearbyint(pocet);
        };
        std::vector<double> casy;
        double souhlasi = 0;
        for (int opakovani = 0; opakovani < 5; ++opakovani) {
            QElapsedTimer hodiny;
            hodiny.start();
            for (int i = 0; i < pocet * 100; ++i) {
                const obrazec::TRozptyl r
                    = obrazec::Rozptyl({ 0.0005, 0.0005 }, [&](qsizetype Vstup, double Posun) {
                          if (Vstup < 0)
                              return rozdil(model);
                          auto kopie = model;
                          (Vstup == 0 ? kopie.PolomerO : kopie.PolomerV) += Posun;
                          kopie.VypocetStranaA(5);
                          return rozdil(kopie);
                      });
                souhlasi += r.Souhlasi();
            }
            casy.push_back(double(hodiny.nsecsElapsed()) / 1000 / (pocet * 100));
        }
        Vypis("the relation check alone (two inputs, four computations)", Median(casy),
            QString::number(souhlasi / (5.0 * pocet * 100)));
    }
    return 0;
}
