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

// Helix angle calculation dialog: the helix angle of a helical gear pair from its centre
// distance, with the module and tooth counts the page stored in the helical gear model;
// "Vložit" closes it with OK, and the page inserts UhelSklonu(). Created once, it keeps the last
// distance and angle; the angle only while the page gives the module and teeth it came from. A
// distance shorter than the same wheels with straight teeth take has no angle: a box says why
// (varianty::Existuje), unless the distance's rounding explains it, which gives 0°.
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
    // The angle the dialog shows, computed from the distance it shows and the page's module and
    // teeth; none while it shows none.
    std::optional<double> UhelSklonu() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct TKolo
    {
        double Modul;
        int HnaciZuby, HnaneZuby;
        bool operator==(const TKolo &) const = default;
    };
    static TKolo Kolo();

    vypocetf::TVysledek *FUhel;
    TKolo FKolo {}; // what the angle shown was computed with
};

extern TFormUhelSklonu *FormUhelSklonu;
