#pragma once

#include <QDialog>

#include <optional>

class QLabel;
class QPushButton;

namespace platform {
class NumericEdit;
}

namespace vypocetf {
class TVysledek;
}

// Gear module calculation dialog: the module from a tooth pitch (module = pitch / π) into the
// gear model shared with the page; "Vložit" closes it with OK, and the page inserts Modul().
// Created once, it keeps the last pitch and module between showings.
class TFormModuly : public QDialog
{
    Q_OBJECT

public:
    explicit TFormModuly(QWidget *parent = nullptr);

    QLabel *lblRoztecZubu, *lblRoztecZubuJ;
    platform::NumericEdit *jvceRoztecZubu, *jvceModul;
    QPushButton *btnModul, *btnVlozit, *btnZavrit;

    // A pitch above zero gives the module; without one a box asks for it and no module is shown.
    void btnModulClick();
    void FormShow();
    // The module the dialog shows, computed from the pitch it shows; none while it shows none.
    std::optional<double> Modul() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    vypocetf::TVysledek *FModul;
};

extern TFormModuly *FormModuly;
