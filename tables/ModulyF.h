#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace platform {
class NumericEdit;
}

// Gear module calculation dialog: the module from a tooth pitch (module = pitch / π) into the
// gear model shared with the page; "Vložit" closes it with OK. Created once, it keeps the last
// pitch and module between showings.
class TFormModuly : public QDialog
{
    Q_OBJECT

public:
    explicit TFormModuly(QWidget *parent = nullptr);

    QLabel *lblRoztecZubu, *lblRoztecZubuJ;
    platform::NumericEdit *jvceRoztecZubu, *jvceModul;
    QPushButton *btnModul, *btnVlozit, *btnZavrit;

    void btnModulClick();
    void FormShow();

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormModuly *FormModuly;
