#pragma once

#include <QDialog>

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
class TFormPorMatData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormPorMatData(QWidget *parent = nullptr);

    QLabel *imgPridat, *lblPridat, *imgUpravit, *lblUpravit;
    QLabel *lblSkupina;
    // The groups with their pictures, filled by the page from the materials library.
    platform::ComboBox *cbxSkupina;
    // edtCZ to edtJ, in the order of the list's columns 1 to 14.
    std::array<QLineEdit *, 14> Pole {};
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

extern TFormPorMatData *FormPorMatData;
