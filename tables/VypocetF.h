#pragma once

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace platform {
class NumericEdit;
}

// The layout both small calculation dialogs of the transmission-wheels page share: one input
// row (caption, field, unit), a calculation button, the read-only result field and the two
// closing buttons. The dialog and its controls take their texts from the language file, the
// unit label keeps its own. The input keeps every digit typed (three decimals at least shown);
// the result shows three decimals of the number it holds whole.
namespace vypocetf {

struct TPrvky
{
    QLabel *Popisek, *Jednotka;
    platform::NumericEdit *Vstup, *Vysledek;
    QPushButton *Vypocet, *Vlozit, *Zavrit;
};

struct TNazvy
{
    const char *Titulek;
    const char *Popisek, *PopisekText, *Jednotka;
    const char *Vstup, *Vysledek;
    const char *Vypocet, *VypocetText;
    const char *Zavrit, *ZavritText;
};

TPrvky Vytvorit(QDialog *Okno, const TNazvy &Nazvy);

// The result field in the read-only colour (the dialog's show).
void ZobrazitVysledek(platform::NumericEdit *Vysledek);

// What the dialog's "Vložit" inserts: the result its last press showed, while the input it was
// computed from stands as it was. A press empties the result before it computes, so a press
// whose formula fails (the model's box), whose input is missing or gives no result leaves none;
// typing into the input empties it too. "Vložit" with no result shown presses the calculation
// button first (Enter after the input typed gives what the button and "Vložit" give), and closes
// the dialog only with a result.
class TVysledek : public QObject
{
public:
    TVysledek(const TPrvky &Prvky, QObject *Rodic);

    // Empties the result, then shows what Vzorec gives of the input, the number as typed
    // (std::nullopt: nothing). An input that is empty or not above zero computes nothing: an
    // error box asks for it by its caption. An error the formula raises goes on to the
    // application's handler, the result left empty.
    void Vypocitat(const std::function<std::optional<double>(double Vstup)> &Vzorec);
    void Vyprazdnit();
    std::optional<double> Hodnota() const { return FHodnota; }

private:
    QLabel *FPopisek;
    platform::NumericEdit *FVstup, *FPole;
    std::optional<double> FHodnota;
};

} // namespace vypocetf
