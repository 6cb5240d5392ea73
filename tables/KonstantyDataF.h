#pragma once

#include "frame/DialogZahlavi.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Row dialog of the constants list: name, value and unit. The heading of adding or of editing
// shows only while the dialog is open in that mode; the page's actions fill and read the
// fields, which keep their texts between openings. OK (or Enter) keeps no row without a value.
class TFormKonstantyData : public TDialogZahlavi
{
    Q_OBJECT

public:
    explicit TFormKonstantyData(QWidget *parent = nullptr);

    QLabel *lblNazev, *lblHodnota, *lblJednotka;
    QLineEdit *edtNazev, *edtHodnota, *edtJednotka;
    QPushButton *btnOK, *btnStorno;

    // A typed key of the value: digits, "-", "E", backspace and one decimal separator; letters
    // in upper case. A paste or a drop is held to the same rule whole, so OK never takes a value
    // the keys could not have typed.
    void KlavesaRealVeda(QChar &Klavesa) const;

    // OK: a value that holds no number (nothing but blanks, signs, separators and "E") is
    // refused in an error box that asks for one, and the value takes the focus; any other closes
    // the dialog.
    void accept() override;

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormKonstantyData *FormKonstantyData;
