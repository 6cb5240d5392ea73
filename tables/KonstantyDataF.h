#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// Row dialog of the constants list: name, value and unit. The heading of adding or of editing
// shows only while the dialog is open in that mode; the page's actions fill and read the
// fields, which keep their texts between openings.
class TFormKonstantyData : public QDialog
{
    Q_OBJECT

public:
    explicit TFormKonstantyData(QWidget *parent = nullptr);

    QLabel *imgPridat, *lblPridat, *imgUpravit, *lblUpravit;
    QLabel *lblNazev, *lblHodnota, *lblJednotka;
    QLineEdit *edtNazev, *edtHodnota, *edtJednotka;
    QPushButton *btnOK, *btnStorno;

    // Shows the heading of adding (or of editing) alone; SkrytZahlavi hides both.
    void ZobrazitPridani();
    void ZobrazitUpravu();
    void SkrytZahlavi();

    void PrvekEnter(QObject *Sender);
    void PrvekExit(QObject *Sender);
    // The value takes digits, "-", "E", backspace and one decimal separator; letters in upper case.
    void KlavesaRealVeda(QChar &Klavesa) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
};

extern TFormKonstantyData *FormKonstantyData;
