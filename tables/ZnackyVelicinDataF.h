#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Row dialog of the quantity-symbol lists: symbol, quantity and unit. The heading of adding or
// of editing shows only while the dialog is open in that mode; the page's actions fill and read
// the fields, which keep their texts between openings.
class TFormZnackyVelicinData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormZnackyVelicinData(QWidget *parent = nullptr);

    QLabel *imgPridat, *lblPridat, *imgUpravit, *lblUpravit;
    QLabel *lblZnacka, *lblVelicina, *lblJednotka;
    QLineEdit *edtZnacka, *edtVelicina, *edtJednotka;
    QPushButton *btnOK, *btnStorno;

    // Shows the heading of adding (or of editing) alone; SkrytZahlavi hides both.
    void ZobrazitPridani();
    void ZobrazitUpravu();
    void SkrytZahlavi();

    void PrvekEnter(QObject *Sender);
    void PrvekExit(QObject *Sender);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TFormZnackyVelicinData *FormZnackyVelicinData;
