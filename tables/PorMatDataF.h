#pragma once

#include "frame/DialogZahlavi.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace platform {
class ComboBox;
}

// Row dialog of the material comparison: the group of the material and its designations in
// the fourteen standards, each field beside its country's flag. The heading of adding or of
// editing shows only while the dialog is open in that mode; the page's actions fill and read
// the fields.
class TFormPorMatData : public TDialogZahlavi
{
    Q_OBJECT

public:
    explicit TFormPorMatData(QWidget *parent = nullptr);

    QLabel *lblSkupina;
    // The groups with their pictures, filled by the page from the materials library.
    platform::ComboBox *cbxSkupina;
    // edtCZ to edtJ, in the order of the list's columns 1 to 14.
    std::array<QLineEdit *, 14> Pole {};
    QPushButton *btnOK, *btnStorno;
};

extern TFormPorMatData *FormPorMatData;
