#pragma once

#include "platform/Modal.h"
#include "tests/machining/PripravekObrabeni.h"

#include <QList>
#include <QString>

#include <memory>

class QWidget;
class TFormHlavni;

// What the tests of the figure sheets share: the real main window with a figure's sheet opened
// through its action, the inputs read back from the marks, and the checks of the model's error
// box and of a line of the RTF print set.
namespace obrazec_test {

// The picture and RTF preview windows, and the main window with the shell's three decimal places
// (inputs marked in pripravek::Vstup, Obarvovat 1); nullptr when the window did not show.
std::unique_ptr<TFormHlavni> Okno();
// The sheet Nazev of figure class L opened by its action Akce in a new Okno(); nullptr when
// there is none.
template<typename L> L *Otevrit(std::unique_ptr<TFormHlavni> &Okno, const char *Akce, const char *Nazev)
{
    Okno = obrazec_test::Okno();
    return Okno ? pripravek::Otevrit<L>(*Okno, Akce, Nazev) : nullptr;
}
// The end of a figure test: the picture window hidden, the window closed, the Czech locale back.
void Zavrit(std::unique_ptr<TFormHlavni> &Okno);

// The built-in colours of a result and of a field not used: marked bold, and struck out.
inline constexpr convar::TColor Spocitana = 0x0080FF80;
inline constexpr convar::TColor Nepocitana = 0x008080FF;

// Whether a field is marked as an input.
bool JeVstup(const QWidget *Pole);
// The quantities of Vsechny whose fields (Pole(v)) are marked as inputs, in that order.
template<typename V, typename FPole> QList<V> Vstupy(FPole Pole, const QList<V> &Vsechny)
{
    QList<V> vstupy;
    for (V v : Vsechny) {
        if (JeVstup(Pole(v)))
            vstupy.append(v);
    }
    return vstupy;
}

// The boxes of a computation the model refused: exactly one, the error box titled "Chyba" whose
// text ends with the error title in capitals, ": ", Zprava and ".".
void OveritChybu(const QList<platform::MessageBoxRequest> &Boxy, const QString &Zprava);

// A parameter line of the RTF print set: the caption, the value and the unit ("%-35s%15s %-1s").
QString RadekTisku(const QString &Popis, const QString &Hodnota, const QString &Jednotka);

} // namespace obrazec_test
