#pragma once

#include "frame/KostraListu.h"

#include <QChar>

class PictureBox;
class QLabel;

namespace platform {
class ComboBox;
class ListView;
class NumberLabel;
class PageControl;
class TabSheet;
} // namespace platform

// The quantities of the taper, named by their control codes: the large and small diameters D
// and d, the length L, the slant length l, the taper C, the cone angle α and the slope angle α/2.
enum class TVelicinaKZ : quint8 { Velky, Maly, Delka, Sklon, Kuzelovitost, UhelKuzelu, UhelSklonu };

// The formula variants of the taper (one situation), tried and named in table order; the
// hints, the computable buttons and the marking read them too.
const QList<varianty::TVariantaVelicin<TVelicinaKZ>> &VariantyKuzelovitosti();

// The taper sheet (A08, "tsKuzelovitost") with two sub-pages: the calculation (a row per
// quantity; the taper C is typed or chosen in an editable list as a designation "1:20", "30°"
// or a plain number, with the ratio it stands for beside it; the page's picture on the right)
// and the overview of standard tapers. The sheet opens on the overview. The hint of the inputs
// a result needs is at the bottom, with the page's icon. The page object
// Obrabeni::StrankaKuzelovitost marks the fields and fills the report; its valid result stays
// across the switch of the sub-pages.
class TListKuzelovitost : public TListVelicin<TVelicinaKZ>
{
    Q_OBJECT

public:
    static constexpr int Soustruzeni = 0, Prehled = 1;

    TListKuzelovitost();

    platform::PageControl *pcKuzelovitost;
    platform::TabSheet *tsKuzelSoustruzeni, *tsKuzelPrehled;
    platform::ComboBox *cbxKuzelKuzelovitost;
    QLabel *lblKuzelKuzelovitostR; // "=", shown while the ratio beside it is shown
    platform::NumberLabel *lblKuzelKuzelovitost; // the ratio of the designation read on leaving the list
    PictureBox *imgKuzelovitosti;
    platform::ListView *lvKuzelovitost;
    QLabel *lblKuzelVyplnit, *lblKuzelCoVyplnit;
    QLabel *imgKuzelovitost; // the page icon

    // The controls of quantity V on the calculation sub-page; the field of C is the list.
    platform::ResultButton *Tlacitko(TVelicinaKZ V) const { return TListVelicin::Tlacitko(Soustruzeni, V); }
    QWidget *Pole(TVelicinaKZ V) const { return TListVelicin::Pole(Soustruzeni, V); }
    QString Jednotka(TVelicinaKZ V) const { return TListVelicin::Jednotka(Soustruzeni, V); }
    // The quantities top to bottom.
    static QList<TVelicinaKZ> Veliciny();

    // The calculation's action: no valid result, the picture, both lists read again from the
    // taper table, the sheet shown. A missing table's message stays pending; a table that
    // cannot be read is told in the error box at once.
    void aKuzelovitostExecute(QObject *Sender);
    // A field changed: no valid result; on the calculation sub-page the marks are removed and
    // the computable buttons underlined again. No value and neither label beside the list
    // changes.
    void KuzelovitostChange();
    void NactiHodnotyKuzel();

    void bbKuzelVelkyClick();
    void bbKuzelMalyClick();
    void bbKuzelDelkaClick();
    void bbKuzelSklonClick();
    void bbKuzelKuzelovitostClick();
    void bbKuzelUhelKuzeluClick();
    void bbKuzelUhelSklonuClick();

    void bbKuzelVelkyMouseMove();
    void bbKuzelMalyMouseMove();
    void bbKuzelDelkaMouseMove();
    void bbKuzelSklonMouseMove();
    void bbKuzelKuzelovitostMouseMove();
    void bbKuzelUhelKuzeluMouseMove();
    void bbKuzelUhelSklonuMouseMove();
    void ZobrazitCoVyplnitKuzel(const QString &Text);
    void SkrytCoVyplnitKuzel();

    // The user changed the taper's text: as any change.
    void cbxKuzelKuzelovitostChange();
    // Leaving the list: a designation of an angle no cone has is refused (the box of its
    // range); the sender's background becomes the window colour.
    void cbxKuzelKuzelovitostExit(QObject *Sender);
    // The key filter of the list: digits, the decimal separator (the other one typed becomes
    // it), ":", "°" and backspace; a second separator, ":" or "°" only over a selection that
    // holds the first. A refused key becomes QChar() and beeps.
    void cbxKuzelKuzelovitostKeyPress(QChar &Key);
    // The page's picture in the picture window.
    void imgKuzelovitostiDblClick();

private:
    void VytvoritSoustruzeni();
    void VytvoritPrehled();
    void Propojit();
    void VysledekClick(TVelicinaKZ V);
    void VysledekMouseMove(TVelicinaKZ V);
    // Both lists from the taper table; a list whose file is missing keeps what it shows.
    // Whether the table could not be read: missing, or not a table.
    bool NacistSeznamy();
    // The ratio beside the list, for its text as it stands, typed, chosen or computed: "=" and
    // the ratio with the decimal places of the special results where the text is a designation
    // (with ":" or "°") of a cone, else hidden.
    void ZobrazitPomer();
};
