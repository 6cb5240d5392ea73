#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class NumericEdit;
}

// The layout both small calculation dialogs of the transmission-wheels page share: one input
// row (caption, field, unit), a calculation button, the read-only result field and the two
// closing buttons. The dialog and its controls take their texts from the language file, the
// unit label keeps its own.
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

} // namespace vypocetf
