#pragma once

#include "frame/DialogZahlavi.h"

class QLabel;
class QLineEdit;
class QPushButton;

// Row dialog of the quantity-symbol lists: symbol, quantity and unit. The heading of adding or
// of editing shows only while the dialog is open in that mode; the page's actions fill and read
// the fields, which keep their texts between openings.
class TFormZnackyVelicinData : public TDialogZahlavi
{
    Q_OBJECT

public:
    explicit TFormZnackyVelicinData(QWidget *parent = nullptr);

    QLabel *lblZnacka, *lblVelicina, *lblJednotka;
    QLineEdit *edtZnacka, *edtVelicina, *edtJednotka;
    QPushButton *btnOK, *btnStorno;

protected:
    // Every opening starts in the symbol's field.
    void showEvent(QShowEvent *event) override;
};

extern TFormZnackyVelicinData *FormZnackyVelicinData;
