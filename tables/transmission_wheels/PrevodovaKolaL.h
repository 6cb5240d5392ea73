#pragma once

#include "frame/KostraListu.h"

#include <optional>
#include <variant>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace PrevodKola {
class TOzubeneKolo;
}

namespace platform {
class ComboBox;
class ListView;
class NumericEdit;
class PageControl;
class SpinEdit;
} // namespace platform

// The transmission-wheels sheet (E12, "tsPrevodovaKola"): chain wheels for welded and roller
// chains and spur gears with straight and helical teeth. The inputs stand on inner sheets, the
// results in a list of rows (dimension, symbol, value, unit) below them; any change of an input
// empties the values and the warning. A calculation computes only from the inputs it needs, all
// given, and shows only a wheel that exists; otherwise the warning line says why. Helpers pick a
// standard chain, compute the driven wheel's teeth or speed, a module from a pitch and a helix
// angle from a centre distance. The page has no report.
class TListPrevodovaKola : public TKostraListu
{
    Q_OBJECT

public:
    TListPrevodovaKola();

    // The inputs of one gear sheet; the helix angle only on the helical one.
    struct TOzubeni
    {
        platform::ComboBox *cbeModul = nullptr;
        QToolButton *sbtModul = nullptr;
        platform::NumericEdit *jvceUhel = nullptr;
        platform::NumericEdit *jvceSklon = nullptr;
        QToolButton *sbtSklon = nullptr;
        platform::SpinEdit *jvseZubuC = nullptr, *jvseOtacekC = nullptr;
        platform::SpinEdit *jvseZubuN = nullptr, *jvseOtacekN = nullptr;
        QPushButton *btnZubuN = nullptr, *btnOtacekN = nullptr, *btnVypocet = nullptr;
    };

    platform::PageControl *pcPkRetezovaKola, *pcPkOzubenaKola;
    platform::TabSheet *tsPkRetezova, *tsPkOzubena;
    QRadioButton *rbtPkSrKratkoclankovy, *rbtPkSrDlouhoclankovy;
    platform::SpinEdit *jvsePkRkTloustka, *jvsePkRkZubu, *jvsePkRkZubuV;
    platform::NumericEdit *jvcePkRkRoztec, *jvcePkRkSirka, *jvcePkRkPrumerV, *jvcePkRkRoztecV,
        *jvcePkRkSirkaV;
    QPushButton *btnPkRkVyber, *btnPkRkVypocet, *btnPkRkVyberV, *btnPkRkVypocetV;
    TOzubeni Prime, Sikme;
    platform::ListView *lvPkRetezova, *lvPkOzubena;
    QLabel *lblPrevodovaKola, *imgPrevodovaKola;
    QMenu *pabPrevodovaKola;
    QAction *pmnPkKopirovat;

    void aPrevodovaKolaExecute(QObject *Sender);
    void pcPevodovaKolaChange();
    // Empty the result list of the chain (gear) sheet, its rows there, their values empty, and
    // the warning.
    void pcPkRetezovaKolaChange();
    void pcPkOzubenaKolaChange();
    void rbtPkSrKratkoclankovyClick();
    // Pick a standard chain from the chain table window into the inputs.
    void btnPkRkVyberClick();
    void btnPkRkVyberVClick();
    void btnPkRkVypocetClick();
    void btnPkRkVypocetVClick();
    void btnPkOkVypocetPClick();
    void btnPkOkVypocetSClick();
    // The driven wheel's teeth or speed from the other three fields of the sheet.
    void btnPkOkZubuNClick(const TOzubeni &Ozubeni);
    void btnPkOkOtacekNClick(const TOzubeni &Ozubeni);
    // The module dialog for the combo box of the sheet; the helical sheet's starts from 0.
    void sbtPkOkModulClick(const TOzubeni &Ozubeni);
    void sbtPkOkSklonSJClick();
    void pabPrevodovaKolaPopup();
    void KopirovatPrevodovaKolaClick();
    void lvPkDblClick(platform::ListView *Seznam);

private:
    void VytvoritObsah();
    void VytvoritRetezova();
    void VytvoritOzubena();
    TOzubeni VytvoritOzubeni(platform::TabSheet *List, QChar Pismeno, bool Sikme);
    void Propojit();
    void PropojitOzubeni(const TOzubeni &Ozubeni);
    // The list of the sheet pcPevodovaKola shows.
    platform::ListView *ZobrazenySeznam() const;
    // The value of the selected row of the shown list; "" without one.
    QString VybranaHodnota() const;
    // Fills the result list from the first rows of Hodnoty.
    static void ZapsatHodnoty(platform::ListView *Seznam, const QStringList &Hodnoty);
    // The module typed or chosen on a gear sheet; ConversionError for a text that is no number.
    static double Modul(const TOzubeni &Ozubeni);

    // The name of an input as the user sees it: the caption of its label, after the title of the
    // group the label stands in.
    QString NazevVstupu(const QWidget *Pole) const;
    // Names the input Pole on the warning line as one to be given, above zero.
    void ChybiVstup(const QWidget *Pole);
    // Whether every field of Pole holds a value above zero; an empty field holds none, whatever
    // a spin field kept. The first field that does not is named on the warning line.
    bool Zadano(std::initializer_list<const QWidget *> Pole);
    // The angle of Pole, in degrees as the field holds it, when it lies above 0° (from 0° on with
    // OdNuly) and below 90°; else nothing, and the field is named on the warning line with the
    // range.
    std::optional<double> Uhel(const platform::NumericEdit *Pole, bool OdNuly);
    // The module, teeth and pressure angle of a gear sheet into Kolo; false when one is missing
    // (named on the warning line) or the module is no number (the error box): nothing is read
    // then.
    bool PrevzitOzubeni(const TOzubeni &Ozubeni, PrevodKola::TOzubeneKolo &Kolo);
    // A result row's value: a dimension, or a text shown as it is.
    using TRozmer = std::variant<double, QString>;
    // Writes a wheel's values into the rows of Seznam from the first, a dimension that is not
    // finite (the lead of straight teeth) as an empty row. A negative dimension is a wheel that
    // does not exist: nothing is written then and its row is named on the warning line (false).
    bool ZapsatRozmery(platform::ListView *Seznam, const QList<TRozmer> &Rozmery);
    // Writes a computed count into its spin field, which takes the focus; a count the field
    // cannot hold is not written (see TKostraListu::ZapsatPocet).
    static void ZapsatCelyPocet(platform::SpinEdit *Pole, int Pocet);
};
