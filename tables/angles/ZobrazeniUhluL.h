#pragma once

#include "frame/KostraListu.h"

#include <QImage>

class QAction;
class QLabel;
class QToolButton;

namespace platform {
class ListView;
class NumericEdit;
class SpinEdit;
} // namespace platform

// The angle sheet (D06, "tsZobrazeniUhlu"): the angle in decimal degrees and in degrees, minutes
// and seconds with a button for each direction, the class of the angle and its drawing below;
// on the right the list of converted angles with its add and delete actions. The page object
// Prevod::StrankaZobrazeniUhlu fills the report.
class TListZobrazeniUhlu : public TKostraListu
{
    Q_OBJECT

public:
    TListZobrazeniUhlu();

    platform::ResultButton *btnZuDekadicky;
    platform::NumericEdit *jvceZuDekadicky;
    QToolButton *sbZuDekadicky;
    QPushButton *btnZuStupne;
    QLabel *lblZuStupne, *lblZuMinuty, *lblZuVteriny;
    platform::SpinEdit *jvseZuStupne, *jvseZuMinuty;
    platform::NumericEdit *jvceZuVteriny;
    QLabel *lblZuStupneJednotka, *lblZuMinutyJednotky, *lblZuVterinyJednotky;
    QLabel *lblZuTypUhluP, *lblZuNazevTypuUhlu;
    QLabel *lblZuVyplnit, *lblZuCoVyplnit; // the hint of what a conversion needs
    // The drawn angle, 268 × 265 pixels; Obrazek() is what it shows (null when emptied).
    QLabel *imgObrazekUhlu;
    platform::ListView *lvZuStupne;
    QAction *aZuPridat, *aZuSmazat;

    const QImage &Obrazek() const { return FObrazek; }

    // Checks the action, stores the command code and shows the sheet.
    void aZobrazeniUhluExecute(QObject *Sender);
    // Degrees, minutes and seconds to decimal degrees. Each conversion starts as a change of a
    // field does: the marks of the one before go, so a field that was its result and is this
    // one's input is marked as an input.
    void btnZuDekadickyClick();
    // Decimal degrees to degrees, minutes and seconds.
    void btnZuStupneClick();
    // Adds the shown angle to the list, unless it is 0.
    void aZuPridatExecute();
    // Deletes the selected row after a confirmation; an error box without a selected row.
    void aZuSmazatExecute();
    // A field changed (Sender; nullptr from code): no valid result, no class name, no picture, no
    // hint, the four fields unmarked, the changed field in the focus colour while it has the focus.
    void ZobrazeniUhluChange(QObject *Sender);

private:
    void VytvoritObsah();
    void Propojit();
    QList<QWidget *> Pole() const;
    // The hint of a conversion's inputs, shown while the mouse is over the decimal button and
    // hidden when it leaves.
    QString PotrebneStupne() const;
    void SkrytNapovedu();
    // The valid result, the marking of inputs and results, the class name, the drawing and the
    // list: what both conversions do after writing their results.
    void Dokoncit(const QList<QWidget *> &Vstupy, const QList<QWidget *> &Vysledky);
    // Whether every one of a conversion's Vstupy gives an input; otherwise its Vysledky are
    // emptied and the hint says what it needs (Potreba).
    bool Zadano(const QList<QWidget *> &Vstupy, const QString &Potreba, const QList<QWidget *> &Vysledky);

    QImage FObrazek;
};
