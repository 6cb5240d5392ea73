#pragma once

#include <QDialog>
#include <QString>

class QGroupBox;
class QPushButton;
class QToolButton;

namespace platform {
class ListView;
class NumericEdit;
} // namespace platform

// The speed optimisation dialog: the factor of the planned tool life ("opt_trvanlivost.xml")
// and of the material's hardness ("opt_tvrdost.xml"), one row chosen in each. "Použít"
// closes it with fFaktor = the product of the two chosen factors (1 for a list without a
// choice); the caller multiplies its cutting speed by it.
class TFormOptimalizace : public QDialog
{
    Q_OBJECT

public:
    explicit TFormOptimalizace(QWidget *parent = nullptr);

    QGroupBox *gbxTrvanlivost, *gbxTvrdost;
    platform::ListView *lvTrvanlivost, *lvTvrdost;
    QPushButton *btnPouzit, *btnStorno;

    // The factor of the last "Použít"; 1 until then.
    double fFaktor = 1;

    // Fills both lists again (each show): a missing table shows its error box and keeps the
    // list as it was; a table that cannot be read shows the box with code 0816001 or 0816002.
    void FormShow();
    // Sets fFaktor and closes the dialog; a factor that is not a number shows the error box and
    // keeps the dialog open.
    void btnPouzitClick();

    // Rows at even indexes in convar::RadekSeznamu while convar::BarvitRadkySeznamu is on (read
    // again at each show, so a change of the options shows at the next opening).
    void BarvenRadkuListView(platform::ListView *Seznam);

    // Tool lives in minutes ("Min"), groups by "Typ": 0 normal machining, 1 heavy roughing.
    void NactiTrvanlivost(platform::ListView *Seznam);
    // Brinell hardness ("HB"), groups by "Typ": P steel, M stainless, K1 grey and K2 ductile
    // cast iron; the picture of the group (both cast irons share one).
    void NactiTvrdost(platform::ListView *Seznam);

protected:
    void showEvent(QShowEvent *event) override;
};

extern TFormOptimalizace *FormOptimalizace;

// The optimisation button of a sheet, beside its cutting speed: the dialog's icon, the hint
// "Optimalizační tabulka" and help context Kontext (0: none).
QToolButton *TlacitkoOptimalizace(QWidget *Rodic, const QString &Nazev, int Kontext);
// The click of such a button: the dialog, modal; on "Použít" the cutting speed Rezna is
// multiplied by the factor, the product entered as typed (its change handler then resets the
// page's marks; a product the field refuses leaves it and is reported). An empty field stays
// empty.
void Optimalizovat(platform::NumericEdit *Rezna);
