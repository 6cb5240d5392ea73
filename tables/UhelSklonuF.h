#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class NumericEdit;
}

// Helix angle calculation dialog: the helix angle of a helical gear pair from its centre
// distance, with the module and tooth counts the page stored in the helical gear model;
// "Vložit" closes it with OK. Created once, it keeps the last distance and angle.
class TFormUhelSklonu : public QDialog
{
    Q_OBJECT

public:
    explicit TFormUhelSklonu(QWidget *parent = nullptr);

    QLabel *lblVzdalenostOs, *lblVzdalenostOsJ;
    platform::NumericEdit *jvceVzdalenostOs, *jvceUhelSklonu;
    QPushButton *btnUhelSklonu, *btnVlozit, *btnStorno;

    void btnUhelSklonuClick();
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormUhelSklonu *FormUhelSklonu;
