#pragma once

#include "frame/KostraListu.h"

class PictureBox;
class QLabel;
class QPushButton;
class QToolButton;
class TGrafGonioFunkce;

namespace platform {
class ListItem;
class ListView;
class NumericEdit;
class RadioGroup;
} // namespace platform

// The goniometric functions sheet (C02, "tsGoniometrickeFunkce"): the function selector with its
// formula and picture, the angle and the value with a button computing each from the other, the
// table of the function for every whole degree from 0 to 360 and its chart. The page object
// Matematika::StrankaGonFunkce fills the report.
class TListGoniometrickeFunkce : public TKostraListu
{
    Q_OBJECT

public:
    // The last angle of the table and the curve; a computed point needs 0 < angle < MaxUhel.
    static constexpr int MaxUhel = 360;

    TListGoniometrickeFunkce();

    platform::RadioGroup *rgpGonioFunkce;
    QLabel *lblGonioFunkce;
    PictureBox *imgGonioFunkce;
    platform::NumericEdit *jvceGfUhel, *jvceGfHodnota;
    QToolButton *sbGfUhel;
    QPushButton *btnGfUhel, *btnGfHodnota;
    platform::ListView *lvGonioFunkce;
    TGrafGonioFunkce *chGonioFunkce;
    // Below the sheet, red and bold: why a button computed nothing (a pole of the function, a
    // value no angle has, the field it needs empty or a value below 0); emptied by every change.
    QLabel *lblHlaseniGonioFunkce;

    // The formula of function Typ (0 sine ... 5 cosecant), as the sheet shows it.
    static QString Vzorec(int Typ);

    // Checks the action, stores the command code, rebuilds table and curve and shows the sheet.
    void aGoniometrickeFunkceExecute(QObject *Sender);
    // The chosen function: its formula, table and curve; no valid result, fields unmarked. A
    // switch has emptied the numbers the presses wrote for the function before first.
    void rgpGonioFunkceClick();
    // A field changed (Sender; the sheet when a button starts): no valid result, fields unmarked,
    // the changed field in the focus colour.
    void GonioFunkceChange(QObject *Sender);
    // The value of the angle; at a pole of the function or without an angle the value is
    // emptied and the message label says why (which field it needs).
    void btnGfHodnotaClick();
    // The angle of the value; for a value no angle has, or none given or one below 0, the value
    // stays, the angle is emptied and the message label says why.
    void btnGfUhelClick();
    // The point of the selected row; none for a row without a value.
    void lvGonioFunkceSelectItem(platform::ListItem *Item);

private:
    void VytvoritObsah();
    void Propojit();
    // The two fields back to the window colours, their font style kept.
    void Odbarvit();
    // After a result above 0: the valid result, the input and computed colours, the result bold.
    void Oznacit(platform::NumericEdit *Vstup, platform::NumericEdit *Vysledek);
};
