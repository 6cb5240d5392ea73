#pragma once

#include "frame/KostraListu.h"

class QLabel;
class TOdporyNaStrance;

namespace platform {
class ListItem;
class NumericEdit;
class ResultButton;
} // namespace platform

// The quantities of the cutting-force sheet: the inputs A and kc, the force Fz and the three
// approximate forces of the Fz its field holds (read-only).
enum class TVelicinaRS : quint8 { Prurez, Odpor, SilaZ, SilaY, SilaX, SilaXYZ };

// The cutting-force sheet (A14, "tsReznaSila"): rows of the chip cross-section, the specific
// cutting resistance and, under the button of the forces, Fz and the approximate Fy, Fx and F;
// on the right the user's resistance list. It carries the handlers of the calculation; the page
// object Obrabeni::StrankaReznaSila marks the fields and fills the report.
class TListReznaSila : public TListVelicin<TVelicinaRS>
{
    Q_OBJECT

public:
    TListReznaSila();

    platform::ResultButton *bbRezSilaPrurez, *bbRezSilaOdpor, *bbRezSilaSila;
    platform::NumericEdit *jvceRezSilaPrurez, *jvceRezSilaOdpor, *jvceRezSilaSilaZ;
    platform::NumericEdit *jvceRezSilaSilaY, *jvceRezSilaSilaX, *jvceRezSilaSilaXYZ;
    QLabel *lblRezSilaSilaZ, *lblRezSilaSilaY, *lblRezSilaSilaX, *lblRezSilaSilaXYZ;
    QLabel *lblRezSilaVyplnit, *lblRezSilaCoVyplnit;
    QLabel *imgReznaSila;
    TOdporyNaStrance *lvReznaSila;

    // The field and the unit text of a quantity.
    platform::NumericEdit *Pole(TVelicinaRS Velicina) const;
    QString Jednotka(TVelicinaRS Velicina) const;

    void aReznaSilaExecute(QObject *Sender);
    // Any input changed: no valid result, marks removed, computable buttons underlined again.
    void ReznaSilaChange();
    void NactiHodnotyRezSila();

    void bbRezSilaPrurezClick();
    void bbRezSilaOdporClick();
    void bbRezSilaSilaClick();
    void bbRezSilaPrurezMouseMove();
    void bbRezSilaOdporMouseMove();
    void bbRezSilaSilaMouseMove();
    void ZobrazitCoVyplnitRezSila(const QString &Text);
    void SkrytCoVyplnitRezSila();

    // The sheet is shown: the resistance list is read; left: it is saved when it changed.
    void tsReznaSilaShow();
    void tsReznaSilaExit();

    void aRezSilaPridatExecute();
    void aRezSilaUpravitExecute();
    void aRezSilaSmazatExecute();
    void lvReznaSilaSelectItem(platform::ListItem *Polozka, bool Vybrana);

private:
    void Propojit();
};
