#pragma once

#include "frame/KostraListu.h"
#include "machining/pre_drilling/PredvrtaniOtvoru.h"

#include <array>

class QAction;
class QActionGroup;
class QLabel;
class QPushButton;
class QToolBar;

namespace platform {
class ComboBox;
class ListView;
class NumberLabel;
class NumericEdit;
class PageControl;
} // namespace platform

// The rows of the reaming sheet, top to bottom.
enum class TRadekVys : quint8 { Prumer, Toler, Vrtak, Pridavek, Vyhrubnik, Zmenseni, Vystruznik };
inline constexpr int PocetRadkuVys = 7;

// The pre-drilling sheet (A11, "tsPredvrtaniOtvoru") with two sheets. Tapping: the 19 thread-kind
// actions on two tool bars (one radio group, the metric kind first), the panel naming the chosen
// kind and the list of its sizes with pitch, threads per inch and the drills before cutting and
// forming the thread. Reaming: the finished diameter and the tolerance class, the button that
// looks the tools up, the drill, core drill and reamer (read only) with the two allowances. Below
// both the green message label and the page's icon. There is no hint of inputs and no check of
// computability: every choice has its table row. The page object Obrabeni::StrankaPredvrtaniOtvoru
// marks the reaming results and fills the report.
class TListPredvrtaniOtvoru : public TKostraListu
{
    Q_OBJECT

public:
    static constexpr int Zavitovani = 0, Vystruzovani = 1;

    TListPredvrtaniOtvoru();

    platform::PageControl *pcPredvrtaniOtvoru;
    platform::TabSheet *tsPredvrtOtZavitovani, *tsPredvrtOtvVystruzovani;

    QToolBar *atbPredvrtOtvZavitovani, *atbPredvrtOtvZavitovani2;
    QLabel *pnlPredvrtOtvZavitovani; // the chosen kind, framed
    platform::ListView *lvPredvrtaniOtvoru;

    platform::ComboBox *cbxPredvrtOtvVysPrumer, *cbxPredvrtOtvVysToler;
    QPushButton *bbPredvrtOtvPrumery;
    platform::NumericEdit *jvcePredvrtOtvVysVrtak, *jvcePredvrtOtvVysVyhrubnik, *jvcePredvrtOtvVysVystruznik;
    platform::NumberLabel *lblPredvrtOtvVysPridavekV,
        *lblPredvrtOtvVysZmenseniV; // mm, DesetinnychMist decimals

    QLabel *lblHlaseniPredvrtOt; // green
    QLabel *imgPredvrtaniOtvoru; // the page icon

    // The action of a thread kind ("aPredvrtOtvM" ... "aPredvrtOtvUNS").
    QAction *AkceDruhu(PredvrtaniOtvoru::TDruhZavitu Druh) const { return FAkce[Druh]; }
    // The controls of a reaming row: its caption, its value (list, field or label) and its unit
    // label (nullptr for the tolerance).
    QLabel *Popisek(TRadekVys R) const { return FRadky[static_cast<int>(R)].Popisek; }
    QWidget *Hodnota(TRadekVys R) const { return FRadky[static_cast<int>(R)].Hodnota; }
    QLabel *Jednotka(TRadekVys R) const { return FRadky[static_cast<int>(R)].Jednotka; }

    // The calculation's action: the metric list again while the metric kind is the chosen one,
    // the reaming sheet reset, the sheet shown.
    void aPredvrtaniOtvoruExecute(QObject *Sender);
    // A kind action: the panel takes the kind's name ("aPredvrtOtv<kind>-H" of "FormHlavni"), the
    // list the kind's rows.
    void aPredvrtOtvDruhExecute(PredvrtaniOtvoru::TDruhZavitu Druh);
    void aPredvrtOtvMExecute();

    // Reaming: no valid result, the results unmarked, the allowances and the message emptied,
    // the rows the choice has no tool for disabled, the reamer set to the chosen diameter (H7,
    // H8) or 0 (H11, H12, with the note that the core drill finishes a hole above 10 mm).
    void PredvrtaniOtvoruChange();
    // A new diameter or tolerance: the drill and the core drill of the one before go (the
    // button looks the new ones up), then the change handler.
    void VysPrumerTolerChange();
    // Looks the tools of the chosen diameter and tolerance up and marks them.
    void bbPredvrtOtvPrumeryClick();

    // A change of sheet: no valid result.
    void pcPredvrtaniOtvoruChange();
    void tsPredvrtOtZavitovaniShow();
    void tsPredvrtOtvVystruzovaniShow();

private:
    struct TPrvkyRadku
    {
        QLabel *Popisek = nullptr;
        QWidget *Hodnota = nullptr;
        QLabel *Jednotka = nullptr;
    };

    void VytvoritZavitovani();
    void VytvoritVystruzovani();
    void Propojit();
    // Enables or disables the controls of reaming row R.
    void PovolitRadek(TRadekVys R, bool Povolit) const;

    std::array<QAction *, PredvrtaniOtvoru::PocetDruhuZavitu> FAkce {};
    QActionGroup *FDruhy = nullptr;
    std::array<TPrvkyRadku, PocetRadkuVys> FRadky {};
};
