#pragma once

#include "frame/KonverzeJednotek.h"

#include <QDialog>
#include <QStringList>

#include <optional>

class QLabel;
class QPushButton;

namespace platform {
class ComboBox;
class NumericEdit;
} // namespace platform

// The unit-conversion dialog behind the unit buttons of the numeric fields: the user picks a
// unit of the field's kind, types a value in it and takes it back converted into the field's
// unit. While it exists it is the installed TPrevodnikJednotek.
//
// It opens with the field's value as the input, the field's unit chosen and the field's value as
// the result, so OK before any change gives the value back exactly; on an empty field both are
// empty. Every change of the unit or the input converts the input (the value opened with, to all
// its digits, until one is typed; then the number typed, to every digit) into the field's unit.
// An empty input converts to nothing, and OK then gives nothing back.
class TFormKonverze : public QDialog, public TPrevodnikJednotek
{
    Q_OBJECT

public:
    explicit TFormKonverze(QWidget *parent = nullptr);
    ~TFormKonverze() override;

    QLabel *lblJednotka;
    platform::ComboBox *cbxJednotka;
    QLabel *lblVstupni;
    platform::NumericEdit *jvceVstupni;
    QLabel *lblVstupniJ;
    QLabel *lblVysledna;
    platform::NumericEdit *jvceVysledna;
    QLabel *lblVyslednaJ;
    QPushButton *btnOK, *btnStorno;

    std::optional<double> VystupniHodnota; // the value of the field that opened the dialog; none: empty
    QString VystupniJednotka; // that field's unit, as its button shows it
    int VystupniIndex = 0; // the row of that unit in the kind's list

    // Without "lng/jednotky.xml" (missing or not XML) the error box comes instead of the
    // dialog, and nothing is returned.
    std::optional<double> PrevodJednotky(
        std::optional<double> Hodnota, const QString &Jednotka, int Index) override;

    // Fills the unit list of JednotkaKonverze and presets the fields; false (after the error
    // box) when the names file cannot be read.
    bool FormShow();
    // Converts the input into the field's unit: 0 when the chosen unit or the field's unit is
    // not a row of the list or its size is not a positive number; nothing without an input.
    void cbxJednotkaChange();
    void PrvekEnter(QObject *Sender);
    void PrvekExit(QObject *Sender);

    // The result as computed, to all its digits (the field shows it to three places); nothing
    // while the field shows none.
    std::optional<double> Vysledek() const { return FVysledek; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void jvceVstupniChange();

    QStringList Symboly; // field 2 of each row of the kind last shown
    QStringList Zaklady; // field 3 of each row, as text
    std::optional<double> FVstup;
    std::optional<double> FVysledek;
    bool FPlneni = false;
};

extern TFormKonverze *FormKonverze;
