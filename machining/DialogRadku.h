#pragma once

#include "frame/DialogZahlavi.h"

#include <initializer_list>

class QGridLayout;
class QLabel;
class QLineEdit;
class QLocale;
class QPushButton;

// What the row dialogs of the machining user lists share beyond the headings: the description
// field, OK and Storno. The description refuses characters that no list file can hold (typed or
// pasted).
class TDialogRadku : public TDialogZahlavi
{
    Q_OBJECT

public:
    QLabel *lblPopis;
    QLineEdit *edtPopis;
    QPushButton *btnOK, *btnStorno;

    // Focuses the description.
    void FormShow();

protected:
    // The window Nazev with the caption Titulek and the two headings' texts.
    TDialogRadku(const char *Nazev, const char *Titulek, const char *TextPridani, const char *TextUpravy,
        QWidget *parent);

    // Lays the window out: the headings, the description in row 0 of Pole above the dialog's own
    // fields Vlastni (label, field, unit in columns 0 to 2 from row 1, top to bottom), the
    // buttons. The description and Vlastni are coloured while they have the focus; Tab goes
    // through them from the top, then to OK and Storno, and Enter in any of them is OK.
    void Rozvrhnout(QGridLayout *Pole, std::initializer_list<QLineEdit *> Vlastni);

    // Whether Text, the number of the field Pole captioned by Popisek, is one a row may keep: a
    // number above zero in Format, which goes to Hodnota. Otherwise an error box asks for a number
    // above zero (says that a text is no number), Pole takes the focus, and false.
    static bool CisloRadku(
        QWidget *Pole, const QLabel *Popisek, const QString &Text, const QLocale &Format, double &Hodnota);

    void showEvent(QShowEvent *event) override;
};
