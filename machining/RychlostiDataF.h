#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Row dialog of the cutting-speed lists: description, cutting speed and feed of one row, with
// the header of adding or of editing and the feed label of the list's discipline (per
// revolution or per tooth). OK is accepted only when both numbers can be read. The fields refuse
// characters that no list file can hold (typed or pasted).
class TFormRychlostiData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormRychlostiData(QWidget *parent = nullptr);

    QLabel *imgPridat, *lblPridat, *imgUpravit, *lblUpravit;
    QLabel *lblPopis;
    QLineEdit *edtPopis;
    QLabel *lblReznaRychlost, *lblReznaRychlostJ;
    QLineEdit *edtReznaRychlost;
    QLabel *lblPosuvOt, *lblPosuvOtJ, *lblPosuvZ, *lblPosuvZJ;
    QLineEdit *edtPosuv;
    QPushButton *btnOK, *btnStorno;

    // Shows the header of adding (or of editing) alone and the feed labels of the discipline.
    void ZobrazitPridani(bool PosuvNaZub);
    void ZobrazitUpravu(bool PosuvNaZub);
    // Hides both headers, as designed.
    void SkrytZahlavi();

    // The numbers of the last accepted OK, in the locale's number format.
    double Rychlost() const { return FRychlost; }
    double Posuv() const { return FPosuv; }

    void FormShow();
    void PrvekEnter(QObject *Sender);
    void PrvekExit(QObject *Sender);
    // Converts both numbers; an unreadable one shows the error box and keeps the dialog open.
    void btnOKClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ZobrazitPosuv(bool PosuvNaZub);

    double FRychlost = 0;
    double FPosuv = 0;
};

extern TFormRychlostiData *FormRychlostiData;
