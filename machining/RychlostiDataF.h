#pragma once

#include "machining/DialogRadku.h"

// Row dialog of the cutting-speed lists: description, cutting speed and feed of one row, with
// the feed label of the list's discipline (per revolution or per tooth). OK is accepted only
// when both numbers are above zero; the number fields take digits and the separator alone, and
// no more decimals than a row keeps, so that a row holds the number typed.
class TFormRychlostiData : public TDialogRadku
{
    Q_OBJECT

public:
    explicit TFormRychlostiData(QWidget *parent = nullptr);

    QLabel *lblReznaRychlost, *lblReznaRychlostJ;
    QLineEdit *edtReznaRychlost;
    QLabel *lblPosuvOt, *lblPosuvOtJ, *lblPosuvZ, *lblPosuvZJ;
    QLineEdit *edtPosuv;

    // Shows the heading of adding (or of editing) alone and the feed labels of the discipline.
    void ZobrazitPridani(bool PosuvNaZub);
    void ZobrazitUpravu(bool PosuvNaZub);

    // The numbers of the last accepted OK, in the locale's number format.
    double Rychlost() const { return FRychlost; }
    double Posuv() const { return FPosuv; }

    // The decimal places of a row's numbers: those of the options, at least one.
    static int DesetinnaMista();

    // Converts both numbers; an empty, unreadable or zero one shows the error box and keeps the
    // dialog open.
    void btnOKClick();

private:
    void ZobrazitPosuv(bool PosuvNaZub);

    double FRychlost = 0;
    double FPosuv = 0;
};

extern TFormRychlostiData *FormRychlostiData;
